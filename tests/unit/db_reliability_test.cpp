// The cache file under stress from other processes: writers killed mid-transaction
// and writers that must wait for another process's lock.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string_view>
#include <random>
#include <thread>

#include <gtest/gtest.h>

#include "child_process.h"
#include "cache_db.h"
#include "hash.h"

using namespace tessaly_service;
using namespace tessaly_test;
using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

namespace {

using tessaly_test::Signal;

using Rows = std::vector<std::vector<std::string>>;

const std::string kPath = "/w/song.js";
const std::string kOtherPath = "/w/other.js";

/// One complete state of a file: what write_through and write_line_hashes store.
struct Version {
  FileMeta meta;
  std::vector<Finding> findings;
  std::vector<std::uint64_t> line_hashes;
};

Version make_version(char tag, int findings, int lines) {
  Version v;
  v.meta = meta(hash_of(tag), 1700000000 + tag, 1000 + tag, true);
  v.findings = sample_findings(std::string(1, tag) + "-", findings);
  for (int k = 0; k < lines; ++k) v.line_hashes.push_back(line_hash(std::string(1, tag) + std::to_string(k)));
  return v;
}

void store(Db& db, const std::string& path, const Version& v) {
  db.write_through(path, v.meta, v.findings);
  db.write_line_hashes(path, v.line_hashes);
}

Rows findings_rows(const Version& v) {
  Rows rows;
  for (const Finding& f : v.findings) rows.push_back({f.id, write_finding(f)});
  return rows;
}

Rows line_hash_rows(const Version& v) {
  Rows rows;
  for (std::size_t k = 0; k < v.line_hashes.size(); ++k) {
    rows.push_back({std::to_string(k), std::to_string(static_cast<std::int64_t>(v.line_hashes[k]))});
  }
  return rows;
}

/// Which of the versions the stored files row and findings of `path` are, or -1 for a mix.
int stored_findings_version(RawDb& raw, const std::string& path, const std::vector<const Version*>& versions) {
  const Rows file = raw.rows("SELECT content_hash, has_findings FROM files WHERE path = '" + path + "'");
  const Rows findings = raw.rows("SELECT id, json FROM findings WHERE file_path = '" + path + "' ORDER BY rowid");
  for (std::size_t k = 0; k < versions.size(); ++k) {
    if (file == Rows{{versions[k]->meta.content_hash, "1"}} && findings == findings_rows(*versions[k])) {
      return static_cast<int>(k);
    }
  }
  return -1;
}

int stored_line_hash_version(RawDb& raw, const std::string& path, const std::vector<const Version*>& versions) {
  const Rows lines = raw.rows("SELECT line, hash FROM line_hashes WHERE file_path = '" + path + "' ORDER BY line");
  for (std::size_t k = 0; k < versions.size(); ++k) {
    if (lines == line_hash_rows(*versions[k])) return static_cast<int>(k);
  }
  return -1;
}

}  // namespace

TEST(DbReliability, KilledWriterLeavesTheOldOrTheNewRows) {
  TempDir dir;
  const Version a = make_version('a', 20, 400);
  const Version b = make_version('b', 30, 700);
  const Version other = make_version('o', 5, 50);
  {
    Db db = Db::open(dir.root());
    ASSERT_FALSE(db.in_memory());
    store(db, kPath, a);
    store(db, kOtherPath, other);
  }
  std::mt19937 rng(7);
  int findings = 0;  // the version stored now, of a and b
  int lines = 0;
  int findings_changes = 0;  // kills after which the findings, or the line hashes,
  int lines_changes = 0;     // hold the other version than before: the writes under test
  // Fifty kills, and more until each kind of write has been seen to land.
  int kill = 0;
  for (; kill < 50 || ((findings_changes == 0 || lines_changes == 0) && kill < 300); ++kill) {
    Signal ready;
    const pid_t child = ::fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
      // Each operation alternates between the versions, starting with the one not stored.
      const Version* versions[] = {&a, &b};
      Db db = Db::open(dir.root());
      ready.send();
      for (int round = 1;; ++round) {
        db.write_through(kPath, versions[(findings + round) % 2]->meta, versions[(findings + round) % 2]->findings);
        db.write_line_hashes(kPath, versions[(lines + round) % 2]->line_hashes);
      }
    }
    ASSERT_TRUE(ready.wait());
    std::this_thread::sleep_for(std::chrono::microseconds(rng() % 60000));
    ASSERT_TRUE(tessaly_test::kill_and_reap(child));

    RawDb raw(cache_file(dir));  // rolls a hot journal back, as any later open would
    ASSERT_EQ(raw.rows("PRAGMA integrity_check"), Rows{{"ok"}}) << "after kill " << kill;
    const int now_findings = stored_findings_version(raw, kPath, {&a, &b});
    const int now_lines = stored_line_hash_version(raw, kPath, {&a, &b});
    ASSERT_NE(now_findings, -1) << "files row and findings are not one version after kill " << kill;
    ASSERT_NE(now_lines, -1) << "line hashes are not one version after kill " << kill;
    ASSERT_EQ(stored_findings_version(raw, kOtherPath, {&other}), 0) << "after kill " << kill;
    ASSERT_EQ(stored_line_hash_version(raw, kOtherPath, {&other}), 0) << "after kill " << kill;
    findings_changes += now_findings != findings;
    lines_changes += now_lines != lines;
    findings = now_findings;
    lines = now_lines;
  }
  // The service's own reads agree with the file after the last kill.
  Db db = Db::open(dir.root());
  CaptureStderr();
  const std::optional<std::vector<Finding>> from_a = db.fresh_findings(kPath, a.meta.content_hash);
  const std::optional<std::vector<Finding>> from_b = db.fresh_findings(kPath, b.meta.content_hash);
  EXPECT_EQ(GetCapturedStderr(), "");
  EXPECT_EQ(from_a.has_value(), findings == 0);
  EXPECT_EQ(from_b.has_value(), findings == 1);
  EXPECT_EQ(findings == 0 ? from_a : from_b, findings == 0 ? a.findings : b.findings);
  std::printf("%d kills changed the stored findings %d times, the line hashes %d times\n", kill, findings_changes,
              lines_changes);
  EXPECT_GT(findings_changes, 0) << "no write_through landed before a kill";
  EXPECT_GT(lines_changes, 0) << "no write_line_hashes landed before a kill";
}

TEST(DbReliability, WritesWaitForAnotherProcessesLock) {
  TempDir dir;
  { Db setup = Db::open(dir.root()); }
  const Version v = make_version('v', 10, 20);
  struct Case {
    const char* label;
    int hold_ms;
    void (*write)(Db&, const Version&);
    Rows expected;
  };
  const Case cases[] = {
      {"write_through", 1000, [](Db& db, const Version& w) { db.write_through(kPath, w.meta, w.findings); },
       Rows{{kPath, "1"}}},
      {"write_file_meta", 400, [](Db& db, const Version& w) { db.write_file_meta(kOtherPath, w.meta); },
       Rows{{kOtherPath, "0"}, {kPath, "1"}}},
      {"write_line_hashes", 400, [](Db& db, const Version& w) { db.write_line_hashes(kPath, w.line_hashes); },
       Rows{{kOtherPath, "0"}, {kPath, "1"}}},
  };
  int n = 0;
  for (const Case& c : cases) {
    const std::string marker = "/held/" + std::to_string(n++);
    Signal locked;
    const pid_t child = ::fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
      // Take the write lock, say so, hold it, then commit.
      RawDb raw(cache_file(dir));
      bool ok = raw.exec("BEGIN IMMEDIATE; INSERT INTO files VALUES ('" + marker + "', 0, 0, '', 0, 0);").empty();
      locked.send();
      std::this_thread::sleep_for(std::chrono::milliseconds(c.hold_ms));
      ok = ok && raw.exec("COMMIT").empty();
      ::_exit(ok ? 0 : 1);
    }
    ASSERT_TRUE(locked.wait());
    Db db = Db::open(dir.root());
    CaptureStderr();
    c.write(db, v);  // starts while the lock is held: succeeds only by waiting for it
    EXPECT_EQ(GetCapturedStderr(), "") << c.label;
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << c.label << ": the lock holder failed";
    RawDb raw(cache_file(dir));
    EXPECT_EQ(raw.rows("SELECT count(*) FROM files WHERE path = '" + marker + "'"), Rows{{"1"}}) << c.label;
    EXPECT_EQ(raw.rows("SELECT path, has_findings FROM files WHERE path NOT LIKE '/held/%' ORDER BY path"),
              c.expected)
        << c.label;
  }
  RawDb raw(cache_file(dir));
  EXPECT_EQ(raw.rows("SELECT count(*) FROM line_hashes"), Rows{{"20"}});
}

// ---- a write of another connection between the freshness read and the findings read ----

namespace {

/// Runs another connection's write at one exact moment of the service's own work:
/// when its connection prepares a read of the findings table, which fresh_findings
/// does right after it has read the freshness. An authorizer on the service's
/// connection sees that moment; it is installed as the connection opens, through
/// SQLite's auto-extension hook, so the Db needs no door for tests.
struct Interloper {
  sqlite3* watched = nullptr;  // the first connection opened while this is set up
  bool armed = false;
  int writes = 0;
  std::function<void()> write;
};
Interloper* interloper = nullptr;

int write_when_findings_are_read(void*, int action, const char* table, const char*, const char*, const char*) {
  if (interloper != nullptr && interloper->armed && action == SQLITE_READ && table != nullptr && std::string_view(table) == "findings") {
    interloper->armed = false;
    ++interloper->writes;
    interloper->write();
  }
  return SQLITE_OK;
}

int watch_first_connection(sqlite3* db, const char**, const sqlite3_api_routines*) {
  if (interloper != nullptr && interloper->watched == nullptr) {
    interloper->watched = db;
    sqlite3_set_authorizer(db, write_when_findings_are_read, nullptr);
  }
  return SQLITE_OK;
}

void (*const watch_entry)() = reinterpret_cast<void (*)()>(&watch_first_connection);

}  // namespace

TEST(DbReliability, FreshFindingsNeverPairOneTextsFreshnessWithAnothersFindings) {
  TempDir dir;
  Interloper watch;
  interloper = &watch;
  ASSERT_EQ(sqlite3_auto_extension(watch_entry), SQLITE_OK);
  Db service = Db::open(dir.root());
  sqlite3_cancel_auto_extension(watch_entry);
  ASSERT_NE(watch.watched, nullptr);
  ASSERT_FALSE(service.in_memory());

  const Version a = make_version('a', 3, 0);
  const Version b = make_version('b', 2, 0);
  service.write_through(kPath, a.meta, a.findings);

  // The other connection stores text b's analysis; it does not wait for a lock, so a
  // read transaction of the service's shows as "database is locked" at once.
  RawDb other(cache_file(dir));
  sqlite3_busy_timeout(other.get(), 0);
  std::string write_error;
  watch.write = [&] {
    std::string script = "BEGIN IMMEDIATE; UPDATE files SET content_hash = '" + b.meta.content_hash +
                         "', has_findings = 1 WHERE path = '" + kPath + "'; DELETE FROM findings WHERE file_path = '" +
                         kPath + "';";
    for (const Finding& f : b.findings) {
      script += "INSERT INTO findings (file_path, id, json) VALUES ('" + kPath + "', '" + f.id + "', '" +
                write_finding(f) + "');";
    }
    write_error = other.exec(script + "COMMIT;");
    if (!write_error.empty()) other.exec("ROLLBACK;");
  };

  watch.armed = true;
  CaptureStderr();
  const std::optional<std::vector<Finding>> served = service.fresh_findings(kPath, a.meta.content_hash);
  const std::string diagnostics = GetCapturedStderr();
  interloper = nullptr;

  ASSERT_EQ(watch.writes, 1) << "the findings were never read: the test saw nothing";
  // Nothing, or exactly the findings of the hash that was checked.
  if (served) {
    EXPECT_EQ(*served, a.findings) << "served text b's findings for text a (b's write: "
                                   << (write_error.empty() ? "committed" : write_error) << ")";
  }
  EXPECT_EQ(diagnostics, "");
  // Whichever way it went, the next read agrees with what is stored.
  const bool b_stored = write_error.empty();
  EXPECT_EQ(service.fresh_findings(kPath, b.meta.content_hash).has_value(), b_stored);
  EXPECT_EQ(service.fresh_findings(kPath, a.meta.content_hash).has_value(), !b_stored);
}
