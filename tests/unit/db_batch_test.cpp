// Scanned files' rows stored in groups: the same rows as one write per file, refused
// rows failing alone, failed commits reported, other processes let in between groups,
// and a scan killed mid-group leaving every row either old or new.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <thread>

#include <gtest/gtest.h>

#include "child_process.h"
#include "cache_db.h"
#include "fsutil.h"
#include "handlers.h"
#include "hash.h"
#include "temp_dir.h"

using namespace tessaly_service;
using namespace tessaly_test;
using ::testing::internal::CaptureStderr;
using ::testing::internal::GetCapturedStderr;

namespace {

using tessaly_test::Signal;

using Rows = std::vector<std::vector<std::string>>;

const std::string kAllFiles = "SELECT path, mtime, size, content_hash, has_candidate, has_findings FROM files ORDER BY path";

/// Groups of a few rows, stored as soon as they are full and never for time's sake.
FileMetaGrouping small_groups(std::size_t files) {
  FileMetaGrouping grouping;
  grouping.files = files;
  grouping.max_wait = std::chrono::hours(1);
  grouping.unlocked = std::chrono::milliseconds(0);
  return grouping;
}

struct Write {
  std::string path;
  FileMeta meta;
};

/// Scan rows touching every case of the upsert: new paths, paths stored by an analysis
/// with the same and with another hash, and one path changing twice within a group.
std::vector<Write> scan_writes() {
  std::vector<Write> writes;
  for (int k = 0; k < 40; ++k) {
    writes.push_back({"/w/f" + std::to_string(k) + ".js", meta(hash_of('a' + k % 20), k, 100 + k, k % 3 == 0)});
  }
  writes.push_back({"/w/analysed-same.js", meta(hash_of('s'), 5, 50, true)});
  writes.push_back({"/w/analysed-other.js", meta(hash_of('x'), 6, 60, false)});
  writes.push_back({"/w/f3.js", meta(hash_of('z'), 7, 70, false)});
  writes.push_back({"/w/f3.js", meta(hash_of('a' + 3), 8, 80, true)});
  for (int k = 40; k < 55; ++k) {
    writes.push_back({"/w/f" + std::to_string(k) + ".js", meta(hash_of('b'), k, k, false)});
  }
  return writes;
}

/// Stores two analysed files, then the scan rows, through `db`.
void store_scan(Db& db, const std::vector<Write>& writes) {
  db.write_through("/w/analysed-same.js", meta(hash_of('s')), sample_findings("s", 2));
  db.write_through("/w/analysed-other.js", meta(hash_of('o')), sample_findings("o", 2));
  for (const Write& w : writes) db.write_file_meta(w.path, w.meta);
}

}  // namespace

TEST(DbBatch, RowsAreThoseOfOneWritePerFile) {
  const std::vector<Write> writes = scan_writes();
  TempDir one_by_one;
  TempDir grouped;
  {
    Db db = Db::open(one_by_one.root());
    store_scan(db, writes);
  }
  bool fresh_inside_batch = false;
  CaptureStderr();
  {
    Db db = Db::open(grouped.root());
    Db::FileMetaBatch batch(db, small_groups(8));
    store_scan(db, writes);
    // Held rows are stored before a read, so the read sees them.
    fresh_inside_batch = db.fresh_findings("/w/analysed-other.js", hash_of('o')).has_value();
  }
  EXPECT_EQ(GetCapturedStderr(), "");
  EXPECT_FALSE(fresh_inside_batch);
  const Rows expected = RawDb(cache_file(one_by_one)).rows(kAllFiles);
  ASSERT_EQ(expected.size(), 57u);
  EXPECT_EQ(RawDb(cache_file(grouped)).rows(kAllFiles), expected);
  EXPECT_EQ(RawDb(cache_file(grouped)).rows("SELECT file_path, id, json FROM findings ORDER BY rowid"),
            RawDb(cache_file(one_by_one)).rows("SELECT file_path, id, json FROM findings ORDER BY rowid"));
}

TEST(DbBatch, FullGroupsAreCommittedWhileTheBatchGoesOn) {
  TempDir dir;
  Db db = Db::open(dir.root());
  RawDb other(cache_file(dir));
  {
    Db::FileMetaBatch batch(db, small_groups(5));
    for (int k = 0; k < 12; ++k) db.write_file_meta("/w/" + std::to_string(k), meta(hash_of('a')));
    EXPECT_EQ(other.rows("SELECT count(*) FROM files"), Rows{{"10"}});
  }
  EXPECT_EQ(other.rows("SELECT count(*) FROM files"), Rows{{"12"}});

  // A row that has waited long enough is stored with the next one.
  FileMetaGrouping by_time = small_groups(1000);
  by_time.max_wait = std::chrono::milliseconds(0);
  Db::FileMetaBatch batch(db, by_time);
  db.write_file_meta("/w/late", meta(hash_of('b')));
  EXPECT_EQ(other.rows("SELECT count(*) FROM files"), Rows{{"13"}});
}

TEST(DbBatch, RefusedRowFailsAloneWithItsErrorLine) {
  // Each trigger refuses one path in its own way; FAIL keeps the statement's earlier
  // changes and ROLLBACK ends the whole transaction unless the batch guards against it.
  struct Case {
    const char* label;
    const char* raise;
    std::size_t bad_index;
  };
  const Case cases[] = {
      {"abort, first of a group", "ABORT", 8},     {"abort, mid group", "ABORT", 11},
      {"fail after a change", "FAIL", 13},         {"rollback, mid group", "ROLLBACK", 12},
      {"rollback, last of a group", "ROLLBACK", 15}, {"rollback, first row", "ROLLBACK", 0},
  };
  for (const Case& c : cases) {
    TempDir dir;
    { Db setup = Db::open(dir.root()); }
    RawDb raw(cache_file(dir));
    ASSERT_EQ(raw.exec("CREATE TABLE attempts (path TEXT);"
                       "CREATE TRIGGER refuse BEFORE INSERT ON files WHEN NEW.path = '/w/bad.js' BEGIN "
                       "INSERT INTO attempts VALUES (NEW.path); SELECT RAISE(" +
                       std::string(c.raise) + ", 'refused'); END;"),
              "");
    Rows expected;
    Db db = Db::open(dir.root());
    CaptureStderr();
    {
      Db::FileMetaBatch batch(db, small_groups(8));
      for (std::size_t k = 0; k < 20; ++k) {
        const std::string path = k == c.bad_index ? "/w/bad.js" : "/w/f" + std::to_string(k + 10) + ".js";
        db.write_file_meta(path, meta(hash_of('a'), 1, static_cast<std::int64_t>(k), false));
        if (k != c.bad_index) expected.push_back({path, std::to_string(k)});
      }
    }
    EXPECT_EQ(GetCapturedStderr(), "tessaly-service: db error (write_file_meta): refused\n") << c.label;
    EXPECT_EQ(raw.rows("SELECT path, size FROM files ORDER BY path"), expected) << c.label;
    EXPECT_EQ(raw.rows("SELECT count(*) FROM attempts"), Rows{{"0"}}) << c.label;
  }
}

TEST(DbBatch, WithoutItsTableEveryRowReportsAsAlone) {
  TempDir dir;
  Db db = Db::open(dir.root());
  RawDb(cache_file(dir)).exec("DROP TABLE files;");
  CaptureStderr();
  {
    Db::FileMetaBatch batch(db, small_groups(2));
    for (int k = 0; k < 3; ++k) db.write_file_meta("/w/" + std::to_string(k), meta(hash_of('a')));
  }
  const std::string line = "tessaly-service: db error (write_file_meta): no such table: files\n";
  EXPECT_EQ(GetCapturedStderr(), line + line + line);
}

// Takes five seconds: the commit gives up only after the busy timeout.
TEST(DbBatch, FailedCommitIsReportedAndTheScanGoesOn) {
  TempDir dir;
  { Db setup = Db::open(dir.root()); }
  Signal reading;
  Signal stop_reading;
  const pid_t reader = ::fork();
  ASSERT_NE(reader, -1);
  if (reader == 0) {
    // A read transaction keeps a shared lock, which a commit must wait for.
    RawDb raw(cache_file(dir));
    const bool ok = raw.exec("BEGIN; SELECT count(*) FROM files;").empty();
    reading.send();
    stop_reading.wait();
    ::_exit(ok && raw.exec("COMMIT").empty() ? 0 : 1);
  }
  ASSERT_TRUE(reading.wait());
  Db db = Db::open(dir.root());
  CaptureStderr();
  {
    Db::FileMetaBatch batch(db, small_groups(3));
    for (int k = 0; k < 3; ++k) db.write_file_meta("/w/lost" + std::to_string(k), meta(hash_of('a')));
    stop_reading.send();
    for (int k = 0; k < 4; ++k) db.write_file_meta("/w/kept" + std::to_string(k), meta(hash_of('b')));
  }
  EXPECT_EQ(GetCapturedStderr(), "tessaly-service: db error (write_file_meta): database is locked\n");
  int status = 0;
  ::waitpid(reader, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_EQ(RawDb(cache_file(dir)).rows("SELECT path FROM files ORDER BY path"),
            (Rows{{"/w/kept0"}, {"/w/kept1"}, {"/w/kept2"}, {"/w/kept3"}}));
}

TEST(DbBatch, NoGroupIsStoredSoonerThanTheUnlockedGapAfterThePrevious) {
  // SQLite's busy handler waits up to 100 ms between two tries: a shorter default gap
  // could fall between the tries of a writer waiting elsewhere.
  EXPECT_GE(FileMetaGrouping{}.unlocked, std::chrono::milliseconds(100));

  // A gap far longer than writing the rows takes: after the first group, full groups
  // wait in memory. (Before any group the previous one counts as stored at boot.)
  TempDir dir;
  Db db = Db::open(dir.root());
  FileMetaGrouping grouping = small_groups(10);
  grouping.unlocked = std::chrono::seconds(20);
  RawDb raw(cache_file(dir));
  {
    Db::FileMetaBatch batch(db, grouping);
    for (int k = 0; k < 100; ++k) db.write_file_meta("/w/" + std::to_string(k), meta(hash_of('a')));
    EXPECT_EQ(raw.rows("SELECT count(*) FROM files"), Rows{{"10"}});
  }
  EXPECT_EQ(raw.rows("SELECT count(*) FROM files"), Rows{{"100"}});
}

TEST(DbBatch, AnotherProcessWritesWhileALongBatchIsOpen) {
  TempDir dir;
  { Db setup = Db::open(dir.root()); }
  Signal go;
  const pid_t other = ::fork();
  ASSERT_NE(other, -1);
  if (other == 0) {
    // A busy timeout far below the service's: each write gets in only if the batch
    // leaves the file unlocked between its groups, not just at its end.
    go.wait();
    RawDb raw(cache_file(dir));
    sqlite3_busy_timeout(raw.get(), 1000);
    int failures = 0;
    for (int k = 0; k < 5; ++k) {
      failures += !raw.exec("INSERT INTO files VALUES ('/other/" + std::to_string(k) + "', 0, 0, '', 0, 0)").empty();
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ::_exit(failures);
  }
  Db db = Db::open(dir.root());
  int written = 0;
  int status = 0;
  bool other_done = false;
  const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(60);  // a hang guard only
  {
    Db::FileMetaBatch batch(db);
    CaptureStderr();
    while (!other_done && std::chrono::steady_clock::now() < give_up) {
      db.write_file_meta("/w/" + std::to_string(written), meta(hash_of('a')));
      if (++written == 2000) go.send();
      // Paced like a scan reading small files.
      std::this_thread::sleep_for(std::chrono::microseconds(50));
      if (written > 2000 && written % 50 == 0) other_done = ::waitpid(other, &status, WNOHANG) == other;
    }
  }
  EXPECT_EQ(GetCapturedStderr(), "");
  ASSERT_TRUE(other_done) << "the other writer did not finish";
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "writes of the other process failed";
  RawDb raw(cache_file(dir));
  EXPECT_EQ(raw.rows("SELECT count(*) FROM files WHERE path LIKE '/w/%'"), Rows{{std::to_string(written)}});
  EXPECT_EQ(raw.rows("SELECT count(*) FROM files WHERE path LIKE '/other/%'"), Rows{{"5"}});
}

TEST(DbBatch, ScanKilledMidGroupLeavesEachRowOldOrNew) {
  tessaly_test::TempDir tree;
  constexpr int kFiles = 2500;
  // Two versions of every file, told apart by hash, size and candidate flag. The scan
  // reads them through a directory link that each round points at the other version.
  auto text = [](int file, int version) {
    std::string t = "// file " + std::to_string(file) + "\n";
    return version == 0 ? t : t + "zzfx(1, 2, 3) // version " + std::to_string(version) + "\n";
  };
  ScanParams scan;
  scan.candidates.emplace();
  for (int k = 0; k < kFiles; ++k) {
    const std::string name = "/m" + std::to_string(k % 30) + "/f" + std::to_string(k) + ".js";
    for (int v : {0, 1}) tree.write((v == 0 ? "v0" : "v1") + name, text(k, v));
    scan.candidates->push_back(tree.path("current") + name);
  }
  auto point_at = [&](int version) {
    std::filesystem::remove(tree.path("current"));
    tree.symlink(tree.path("v" + std::to_string(version)), "current");
  };
  auto version_of = [&](const std::vector<std::string>& row, int k) {
    for (int v : {0, 1}) {
      const std::string t = text(k, v);
      if (row[1] == content_hash(t) && row[2] == std::to_string(t.size()) && row[3] == (v ? "1" : "0")) return v;
    }
    return -1;
  };
  auto scan_all = [&] {
    AppState state;
    state.handle_initialize({path_to_uri(tree.root()), tree.path("storage"), {}});
    return state.handle_scan(scan).matches.size();
  };

  point_at(0);
  const auto start = std::chrono::steady_clock::now();
  ASSERT_EQ(scan_all(), static_cast<std::size_t>(kFiles));
  const auto scan_us = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
  std::mt19937 rng(11);
  int stored = 0;  // the version every row holds after the previous round
  int mid_scan = 0;
  // Ten kills, and more until one has landed mid-scan: that is the case under test.
  int round = 1;
  for (; round <= 10 || (mid_scan == 0 && round <= 60); ++round) {
    const int next = 1 - stored;
    point_at(next);
    Signal scanning;
    const pid_t child = ::fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
      scanning.send();
      scan_all();
      ::pause();  // killed here when the kill comes after the scan
      ::_exit(0);
    }
    ASSERT_TRUE(scanning.wait());
    if (round % 2 == 0) {
      // Once the first group is in, so that the kill lands among the later ones.
      RawDb watcher(tree.path("storage/tessaly-cache.sqlite"));
      const std::string renewed_rows =
          "SELECT count(*) FROM files WHERE has_candidate = " + std::to_string(next);
      const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(60);  // a hang guard only
      while (watcher.rows(renewed_rows) == Rows{{"0"}} && std::chrono::steady_clock::now() < give_up) {
        std::this_thread::sleep_for(std::chrono::microseconds(500));
      }
    }
    // Anywhere from the opening of the cache (or the first group) to the end of the scan.
    const auto range = round % 2 == 0 ? scan_us.count() / 2 : scan_us.count() * 6 / 5;
    std::this_thread::sleep_for(std::chrono::microseconds(rng() % (range + 1)));
    ASSERT_TRUE(tessaly_test::kill_and_reap(child));

    RawDb raw(tree.path("storage/tessaly-cache.sqlite"));  // rolls a hot journal back
    ASSERT_EQ(raw.rows("PRAGMA integrity_check"), Rows{{"ok"}}) << "round " << round;
    const Rows rows = raw.rows("SELECT path, content_hash, size, has_candidate FROM files");
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(kFiles)) << "round " << round;
    std::size_t renewed = 0;
    for (const auto& row : rows) {
      const auto at = std::find(scan.candidates->begin(), scan.candidates->end(), row[0]);
      ASSERT_NE(at, scan.candidates->end()) << row[0];
      const int version = version_of(row, static_cast<int>(at - scan.candidates->begin()));
      ASSERT_TRUE(version == stored || version == next) << "round " << round << ": " << row[0];
      renewed += version == next;
    }
    mid_scan += renewed > 0 && renewed < rows.size();
    // Every row to the new version for the next round.
    ASSERT_EQ(scan_all(), static_cast<std::size_t>(kFiles));
    stored = next;
  }
  std::printf("%d kills, %d of them mid-scan\n", round - 1, mid_scan);
  EXPECT_GT(mid_scan, 0) << "no kill landed mid-scan";
}
