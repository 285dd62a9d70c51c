// The findings cache: opening, schema upgrade, fallback to memory with its
// diagnostics, and the five record operations.
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <limits>

#include <gtest/gtest.h>

#include "cache_db.h"
#include "hash.h"

using namespace tessaly_service;
using namespace tessaly_test;
using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

namespace {

// No test creates a file at this path; it serves only as a row key. It is pasted straight into SQL
// text below, so it must not contain a single quote.
const std::string kPath = "/w/song.js";
// Both expected lines stop before the reason. Tests append the reason and a newline and compare
// the result with all of the captured stderr, so a second line or a changed word fails them.
const std::string kOpenLine = "tessaly-service: db error (could not open on-disk cache): ";
const std::string kSchemaLine =
    "tessaly-service: db error (on-disk cache unusable (schema init failed), falling back to in-memory): ";

/// The process umask, set for one scope.
class ScopedUmask {
 public:
  // umask returns the mask it replaces, so this one call both sets the new mask and saves the old
  // one. The mask belongs to the whole process, so files created by other threads meanwhile are
  // affected too.
  explicit ScopedUmask(mode_t mask) : previous_(::umask(mask)) {}
  ~ScopedUmask() { ::umask(previous_); }

 private:
  mode_t previous_;
};

/// The working directory, changed for one scope.
class ScopedCwd {
 public:
  // The member initializer runs before the body, so the old directory is recorded before the
  // change. Relative paths in the whole process resolve against the new directory until the scope
  // ends.
  explicit ScopedCwd(const std::string& dir) : previous_(std::filesystem::current_path()) {
    std::filesystem::current_path(dir);
  }
  ~ScopedCwd() { std::filesystem::current_path(previous_); }

 private:
  std::filesystem::path previous_;
};

// Returns the nine permission bits plus set-user-ID, set-group-ID and sticky; the mask drops the
// file type. The struct starts zeroed, so a path that cannot be examined gives 0, which does not
// match the mode a test expects.
mode_t mode_of(const std::string& path) {
  struct stat info {};
  ::stat(path.c_str(), &info);
  return info.st_mode & 07777;
}

}  // namespace

// ---- opening and fallback ----

TEST(DbOpen, WithoutStorageDirectoryIsInMemoryAndSilent) {
  // GoogleTest allows one stderr capture at a time, so each CaptureStderr must be ended by
  // GetCapturedStderr before the next one starts.
  CaptureStderr();
  Db db = Db::open(std::nullopt);
  EXPECT_EQ(GetCapturedStderr(), "");
  EXPECT_TRUE(db.in_memory());
  db.write_through(kPath, meta(hash_of('a')), sample_findings("f", 3));
  // The result is an optional, and an empty one never equals a vector, so this checks freshness
  // and content together. It relies on sample_findings giving equal lists for equal arguments.
  EXPECT_EQ(db.fresh_findings(kPath, hash_of('a')), sample_findings("f", 3));
}

TEST(DbOpen, CreatesMissingParentsWithMode0777) {
  TempDir dir;
  const std::string storage = dir.path("a/b/c");
  // With the mask cleared, the modes found on disk are the ones asked for. Under a common mask of
  // 022, a request for 0777 would show up as 0755.
  ScopedUmask no_mask(0);
  CaptureStderr();
  // The trailing slash shows that the storage path may end in one: the database file is still
  // found directly inside the directory.
  Db db = Db::open(storage + "/");
  EXPECT_EQ(GetCapturedStderr(), "");
  EXPECT_FALSE(db.in_memory());
  EXPECT_TRUE(std::filesystem::is_regular_file(storage + "/tessaly-cache.sqlite"));
  // The two intermediate directories are checked as well as the last one, because all three were
  // missing at the start.
  for (const std::string& created : {dir.path("a"), dir.path("a/b"), storage}) {
    EXPECT_EQ(mode_of(created), 0777u) << created;
  }
}

TEST(DbOpen, UnusableStorageDirectoryFallsBackWithOneLine) {
  TempDir dir;
  // This plain file stands where a directory is wanted: once as the storage path itself, once as a
  // parent of it.
  write_bytes(dir.path("plain"), "not a directory\n");
  struct Case {
    const char* label;
    std::string storage;
    std::string line;
  };
  // The length 4 in the last case keeps the NUL inside the string. Built from the bare literal,
  // the string would end after "/a" and the case would test an ordinary path.
  const Case cases[] = {
      {"storage path is a regular file", dir.path("plain"), kOpenLine + "File exists\n"},
      {"storage path under a regular file", dir.path("plain/cache/x"), kOpenLine + "Not a directory\n"},
      {"NUL byte in the path", dir.root() + std::string("/a\0b", 4), kOpenLine + "path contains a NUL byte\n"},
  };
  for (const Case& c : cases) {
    CaptureStderr();
    Db db = Db::open(c.storage);
    EXPECT_EQ(GetCapturedStderr(), c.line) << c.label;
    EXPECT_TRUE(db.in_memory()) << c.label;
  }
  // Falling back must not overwrite the file that stood in the way.
  EXPECT_EQ(file_bytes(dir.path("plain")), "not a directory\n");
}

TEST(DbOpen, FileThatIsNotADatabaseIsLeftUntouched) {
  TempDir dir;
  std::string junk;
  // The loop produces 12190 bytes, well beyond the 100-byte header of an SQLite file, so the
  // content is rejected for what it says and not for being too short.
  for (int k = 0; k < 300; ++k) junk += "this is not an SQLite database, line " + std::to_string(k) + "\n";
  write_bytes(cache_file(dir), junk);
  CaptureStderr();
  Db db = Db::open(dir.root());
  // SQLite does not read a file's header while opening it, only when the first statement needs the
  // file. That is why bad content is reported with the schema line and not with the open line.
  EXPECT_EQ(GetCapturedStderr(), kSchemaLine + "file is not a database\n");
  EXPECT_TRUE(db.in_memory());
  // The fallback works, and the file is neither repaired nor touched.
  db.write_through(kPath, meta(hash_of('a')), sample_findings("f", 2));
  EXPECT_TRUE(db.fresh_findings(kPath, hash_of('a')).has_value());
  EXPECT_EQ(file_bytes(cache_file(dir)), junk);
  // SQLite keeps its rollback journal beside the database under this suffix, so a leftover one
  // would show that a write to the junk file had been started.
  EXPECT_FALSE(std::filesystem::exists(cache_file(dir) + "-journal"));
}

TEST(DbOpen, FileUriStorageDirectory) {
  // The directory is created under the literal text; SQLite reads the joined name as a URI.
  TempDir dir;
  // A name starting with "file:" has no leading slash, so as a literal path it is relative and the
  // directories land under the working directory. Declared after dir, this object is destroyed
  // first, and the process leaves the directory before dir goes away.
  ScopedCwd cwd(dir.root());
  // If the root were /r, the directories would be created as /r/file:/r/uri-missing, while SQLite
  // would look for /r/uri-missing/tessaly-cache.sqlite. That directory does not exist, so the open
  // fails although creating the directories succeeded.
  const std::string missing = "file:" + dir.path("uri-missing");
  CaptureStderr();
  Db fallback = Db::open(missing);
  EXPECT_EQ(GetCapturedStderr(),
            kOpenLine + "unable to open database file: " + missing + "/tessaly-cache.sqlite\n");
  EXPECT_TRUE(fallback.in_memory());
  EXPECT_TRUE(std::filesystem::is_directory(dir.root() + "/file:" + dir.path("uri-missing")));

  // Now the directory the URI points to exists as well, so the same kind of name opens on disk and
  // the database appears at the URI's path, not under the literal one.
  std::filesystem::create_directory(dir.path("uri-present"));
  CaptureStderr();
  Db on_disk = Db::open("file:" + dir.path("uri-present"));
  EXPECT_EQ(GetCapturedStderr(), "");
  EXPECT_FALSE(on_disk.in_memory());
  EXPECT_TRUE(std::filesystem::is_regular_file(dir.path("uri-present/tessaly-cache.sqlite")));
}

TEST(DbOpen, UpgradesAFilesTableWithoutHasFindings) {
  TempDir dir;
  {
    // The inner block ends this connection before Db opens the file, so the upgrade does not meet
    // a second connection to it.
    RawDb raw(cache_file(dir));
    // The old layout has no has_findings column and no line_hashes table. The notes table is not
    // part of the cache and is there to show that the upgrade leaves other tables alone. A
    // non-empty result from exec is an error text and ends the test here.
    ASSERT_EQ(raw.exec("CREATE TABLE files (path TEXT PRIMARY KEY, mtime INTEGER NOT NULL, size INTEGER NOT NULL,"
                       " content_hash TEXT NOT NULL, has_candidate INTEGER NOT NULL);"
                       "CREATE TABLE findings (file_path TEXT NOT NULL, id TEXT NOT NULL, json TEXT NOT NULL,"
                       " PRIMARY KEY (file_path, id));"
                       "CREATE TABLE notes (text TEXT);"
                       "INSERT INTO files VALUES ('/w/old.js', 5, 10, '" + hash_of('o') + "', 1);"
                       "INSERT INTO files VALUES ('/w/two.js', 6, 11, '" + hash_of('t') + "', 0);"
                       "INSERT INTO findings VALUES ('/w/old.js', 'x', '{}');"
                       "INSERT INTO notes VALUES ('kept');"),
              "");
  }
  CaptureStderr();
  Db db = Db::open(dir.root());
  EXPECT_EQ(GetCapturedStderr(), "");
  EXPECT_FALSE(db.in_memory());
  RawDb raw(cache_file(dir));
  // The old values survive and the added column reads 0 in both rows, even for /w/old.js, which
  // already has a findings row.
  EXPECT_EQ(raw.rows("SELECT path, mtime, size, content_hash, has_candidate, has_findings FROM files ORDER BY path"),
            (std::vector<std::vector<std::string>>{{"/w/old.js", "5", "10", hash_of('o'), "1", "0"},
                                                   {"/w/two.js", "6", "11", hash_of('t'), "0", "0"}}));
  EXPECT_EQ(raw.rows("SELECT * FROM findings"), (std::vector<std::vector<std::string>>{{"/w/old.js", "x", "{}"}}));
  EXPECT_EQ(raw.rows("SELECT * FROM notes"), (std::vector<std::vector<std::string>>{{"kept"}}));
  // The count can be read only if the upgrade also created the missing table; a new table holds no
  // rows.
  EXPECT_EQ(raw.rows("SELECT count(*) FROM line_hashes"), (std::vector<std::vector<std::string>>{{"0"}}));
  // Rows from before the upgrade are not fresh until analysed again.
  EXPECT_FALSE(db.fresh_findings("/w/old.js", hash_of('o')).has_value());
  // An empty finding list still counts as a finished analysis, so this write alone turns the old
  // row fresh.
  db.write_through("/w/old.js", meta(hash_of('o')), {});
  EXPECT_TRUE(db.fresh_findings("/w/old.js", hash_of('o')).has_value());
}

TEST(DbOpen, RowsPersistAcrossConnectionsToOneFile) {
  TempDir dir;
  const std::vector<Finding> findings = sample_findings("p", 4);
  const std::uint64_t hashes[] = {1, 2, 3};
  Db first = Db::open(dir.root());
  first.write_through(kPath, meta(hash_of('a')), findings);
  // Only metadata is written for this path, so its row must keep has_findings 0, while the row
  // from write_through has 1.
  first.write_file_meta("/w/scanned.js", meta(hash_of('s')));
  first.write_line_hashes(kPath, hashes);
  // A second Db opened while the first is still open, as a repeated initialize does.
  Db second = Db::open(dir.root());
  // Assigning an in-memory Db replaces the on-disk one that first held. The rows must still be
  // readable through second, which was opened before that.
  first = Db::open(std::nullopt);
  EXPECT_FALSE(second.in_memory());
  EXPECT_EQ(second.fresh_findings(kPath, hash_of('a')), findings);
  second = Db::open(std::nullopt);
  // And after every connection is closed.
  Db third = Db::open(dir.root());
  EXPECT_EQ(third.fresh_findings(kPath, hash_of('a')), findings);
  RawDb raw(cache_file(dir));
  EXPECT_EQ(raw.rows("SELECT path, has_findings FROM files ORDER BY path"),
            (std::vector<std::vector<std::string>>{{"/w/scanned.js", "0"}, {kPath, "1"}}));
  EXPECT_EQ(raw.rows("SELECT line, hash FROM line_hashes ORDER BY line"),
            (std::vector<std::vector<std::string>>{{"0", "1"}, {"1", "2"}, {"2", "3"}}));
}

namespace {

// A process-wide allocator that always fails, and an authorizer that forbids
// everything: the two ways SQLite itself can be made unusable.
void* fail_malloc(int) { return nullptr; }
// Nothing is ever handed out by fail_malloc or fail_realloc, so there is nothing to release.
void fail_free(void*) {}
void* fail_realloc(void*, int) { return nullptr; }
int fail_size(void*) { return 0; }
int fail_roundup(int n) { return n; }
// Reporting success here lets SQLite accept the allocator, so the failure comes from an allocation
// and carries the text "out of memory".
int fail_init(void*) { return SQLITE_OK; }
void fail_shutdown(void*) {}

// SQLite asks the authorizer while it prepares a statement; this answer makes the preparation fail
// with "not authorized".
int deny_everything(void*, int, const char*, const char*, const char*, const char*) { return SQLITE_DENY; }
// SQLite calls this for each new connection once it is registered as an automatic extension. It
// returns SQLITE_OK so that opening succeeds and the refusal first shows when the schema is
// applied, which has its own message.
int install_denying_authorizer(sqlite3* db, char**, const sqlite3_api_routines*) {
  sqlite3_set_authorizer(db, deny_everything, nullptr);
  return SQLITE_OK;
}

}  // namespace

// Meant to run only in a death test's child process, because it replaces the allocator for the
// whole process and does not put it back.
void open_with_failing_allocator() {
  static const sqlite3_mem_methods failing = {fail_malloc,  fail_free, fail_realloc,  fail_size,
                                              fail_roundup, fail_init, fail_shutdown, nullptr};
  // sqlite3_config is accepted only while the library is not initialised, so an earlier
  // initialisation has to be undone first; otherwise the allocator would not be replaced.
  sqlite3_shutdown();
  sqlite3_config(SQLITE_CONFIG_MALLOC, &failing);
  Db::open(std::nullopt);
}

void open_with_denying_authorizer() {
  // The registration function takes a plain void function pointer, hence the cast; SQLite calls
  // the entry point with its three real arguments. The registration must come before the open,
  // since it acts on connections made later.
  sqlite3_auto_extension(reinterpret_cast<void (*)()>(install_denying_authorizer));
  Db::open(std::nullopt);
}

// EXPECT_EXIT runs its statement in a child process, so neither the broken allocator nor the
// extension reaches the other statement or other tests. The anchored patterns accept the one line
// and nothing around it. GoogleTest runs suites whose names end in DeathTest before the others.
TEST(DbOpenDeathTest, UnusableInMemoryDatabaseStopsTheService) {
  EXPECT_EXIT(open_with_failing_allocator(), testing::ExitedWithCode(1),
              "^tessaly-service: in-memory sqlite must open: out of memory\n$");
  EXPECT_EXIT(open_with_denying_authorizer(), testing::ExitedWithCode(1),
              "^tessaly-service: in-memory sqlite schema must always apply: not authorized\n$");
}

// ---- records ----

class DbRecords : public testing::Test {
 protected:
  // The order of these two members matters: db_ is initialised from dir_, and on destruction db_
  // goes first, so the database is let go before its directory.
  TempDir dir_;
  Db db_ = Db::open(dir_.root());

  // Each call reads through a separate connection to the file, so it sees only what db_ has
  // committed, not the contents of an open transaction.
  std::vector<std::vector<std::string>> rows(const std::string& sql) { return RawDb(cache_file(dir_)).rows(sql); }
};

TEST_F(DbRecords, WriteThroughStoresAndReplacesFindings) {
  const std::vector<Finding> first = sample_findings("a", 5);
  std::vector<Finding> second = sample_findings("b", 3);
  std::swap(second[0], second[2]);  // the stored order is the list's, not the ids'
  CaptureStderr();
  // The arguments after the hash are the mtime, the size and the candidate flag. Both writes use
  // different values for all of them, so a column left over from the first write would show below.
  db_.write_through(kPath, meta(hash_of('1'), 11, 100, true), first);
  EXPECT_EQ(db_.fresh_findings(kPath, hash_of('1')), first);
  db_.write_through(kPath, meta(hash_of('2'), 22, 200, false), second);
  EXPECT_EQ(GetCapturedStderr(), "");
  EXPECT_EQ(db_.fresh_findings(kPath, hash_of('2')), second);
  // One path holds one version only: after the second write the first hash no longer matches.
  EXPECT_FALSE(db_.fresh_findings(kPath, hash_of('1')).has_value());
  EXPECT_EQ(rows("SELECT path, mtime, size, content_hash, has_candidate, has_findings FROM files"),
            (std::vector<std::vector<std::string>>{{kPath, "22", "200", hash_of('2'), "0", "1"}}));
  // Each row holds the compact written form under the finding's id.
  std::vector<std::vector<std::string>> expected;
  for (const Finding& f : second) expected.push_back({f.id, write_finding(f)});
  // Row ids grow with each insert here, so this order is the order of insertion; sorting by id
  // would hide the swap made above.
  EXPECT_EQ(rows("SELECT id, json FROM findings ORDER BY rowid"), expected);
}

TEST_F(DbRecords, EmptyFindingListIsFresh) {
  db_.write_through(kPath, meta(hash_of('1')), sample_findings("a", 2));
  db_.write_through(kPath, meta(hash_of('2')), {});
  // An optional holding an empty vector differs from an empty optional: the first means analysed
  // with no findings, the second means not fresh. The two findings of the first write must also be
  // gone.
  EXPECT_EQ(db_.fresh_findings(kPath, hash_of('2')), std::vector<Finding>{});
}

TEST_F(DbRecords, DuplicateIdsRollTheWholeCallBack) {
  const std::vector<Finding> earlier = sample_findings("a", 4);
  db_.write_through(kPath, meta(hash_of('1'), 11, 100, true), earlier);
  std::vector<Finding> clashing = sample_findings("b", 4);
  // The fourth finding takes the id of the second, so the clash appears only at the end of the
  // list, and the rows written earlier in the same call have to be undone with it.
  clashing[3].id = clashing[1].id;
  CaptureStderr();
  db_.write_through(kPath, meta(hash_of('2'), 22, 200, false), clashing);
  EXPECT_EQ(GetCapturedStderr(),
            "tessaly-service: db error (write_through): UNIQUE constraint failed: findings.file_path, findings.id\n");
  EXPECT_EQ(db_.fresh_findings(kPath, hash_of('1')), earlier);
  EXPECT_FALSE(db_.fresh_findings(kPath, hash_of('2')).has_value());
  // The files row belongs to the same transaction as the findings, so mtime, size, hash and
  // candidate flag all still come from the first write.
  EXPECT_EQ(rows("SELECT mtime, size, content_hash, has_candidate FROM files"),
            (std::vector<std::vector<std::string>>{{"11", "100", hash_of('1'), "1"}}));
  // No transaction was left open: the same write fails alike, and the next one commits.
  CaptureStderr();
  db_.write_through(kPath, meta(hash_of('2')), clashing);
  db_.write_through(kPath, meta(hash_of('3')), sample_findings("c", 2));
  EXPECT_EQ(GetCapturedStderr(),
            "tessaly-service: db error (write_through): UNIQUE constraint failed: findings.file_path, findings.id\n");
  EXPECT_EQ(db_.fresh_findings(kPath, hash_of('3')), sample_findings("c", 2));
}

TEST_F(DbRecords, FindingsThatWouldNotReadBackAreNeverFresh) {
  // An infinite param is written as null, which the reader refuses: serving the
  // set from the cache would silently drop that finding.
  std::vector<Finding> findings = sample_findings("a", 3);
  // This one bad finding joins three good ones, so the test shows that the whole set is refused,
  // not just the bad member.
  findings.push_back(zzfx_finding("inf", {1.0, std::numeric_limits<double>::infinity()}, 9));
  // The test means something only if this finding really fails to round-trip, so it stops here if
  // the reader ever starts to accept it.
  ASSERT_FALSE(finding_round_trips(findings.back()));
  // A fresh earlier set must exist first, so that the checks can show it is not served in place of
  // the refused one.
  db_.write_through(kPath, meta(hash_of('1')), sample_findings("old", 2));
  CaptureStderr();
  db_.write_through(kPath, meta(hash_of('2')), findings);
  EXPECT_EQ(GetCapturedStderr(), "");
  EXPECT_FALSE(db_.fresh_findings(kPath, hash_of('2')).has_value());
  EXPECT_FALSE(db_.fresh_findings(kPath, hash_of('1')).has_value());
  // The write goes through without an error: the row takes the new hash, and only has_findings is
  // held at 0.
  EXPECT_EQ(rows("SELECT content_hash, has_findings FROM files"),
            (std::vector<std::vector<std::string>>{{hash_of('2'), "0"}}));
  // A scan of the same content keeps it stale; the next complete analysis makes it fresh.
  db_.write_file_meta(kPath, meta(hash_of('2')));
  EXPECT_FALSE(db_.fresh_findings(kPath, hash_of('2')).has_value());
  // Removes the infinite finding, leaving the three that read back.
  findings.pop_back();
  db_.write_through(kPath, meta(hash_of('2')), findings);
  EXPECT_EQ(db_.fresh_findings(kPath, hash_of('2')), findings);
}

TEST_F(DbRecords, WriteFileMetaKeepsFreshnessOnlyForTheSameHash) {
  // The last two fields say whether findings are expected to be fresh for the hashes of '1' and
  // '2' after the scan. The analysis, where there is one, uses '1'.
  struct Case {
    const char* label;
    bool analysed_first;
    char scanned_hash;
    const char* has_findings;
    bool fresh_1;
    bool fresh_2;
  };
  // In the last case the analysis stored '1' and the scan brings '2'. The row then holds '2' with
  // has_findings 0, so '1' fails on the hash and '2' fails on the flag.
  const Case cases[] = {
      {"new file", false, '1', "0", false, false},
      {"same content after analysis", true, '1', "1", true, false},
      {"changed content after analysis", true, '2', "0", false, false},
  };
  int n = 0;
  for (const Case& c : cases) {
    // Each case has its own path, so rows left by an earlier case cannot affect it.
    const std::string path = "/w/meta-" + std::to_string(n++) + ".js";
    if (c.analysed_first) db_.write_through(path, meta(hash_of('1'), 1, 1, true), sample_findings("a", 2));
    CaptureStderr();
    // The scan passes other values than the analysis did, so the next check shows that the
    // metadata is replaced even when the hash, and with it the freshness, stays.
    db_.write_file_meta(path, meta(hash_of(c.scanned_hash), 77, 88, false));
    EXPECT_EQ(GetCapturedStderr(), "") << c.label;
    EXPECT_EQ(rows("SELECT mtime, size, content_hash, has_candidate, has_findings FROM files WHERE path = '" + path +
                   "'"),
              (std::vector<std::vector<std::string>>{{"77", "88", hash_of(c.scanned_hash), "0", c.has_findings}}))
        << c.label;
    EXPECT_EQ(db_.fresh_findings(path, hash_of('1')).has_value(), c.fresh_1) << c.label;
    EXPECT_EQ(db_.fresh_findings(path, hash_of('2')).has_value(), c.fresh_2) << c.label;
    if (c.analysed_first) {
      // The findings rows stay; with has_findings 0 they are simply not used.
      EXPECT_EQ(rows("SELECT count(*) FROM findings WHERE file_path = '" + path + "'"),
                (std::vector<std::vector<std::string>>{{"2"}}))
          << c.label;
    }
  }
}

TEST_F(DbRecords, FreshnessComparesHashesExactly) {
  const std::string hash = content_hash("zzfx(...[1,,220])");
  db_.write_through(kPath, meta(hash), sample_findings("a", 1));
  std::string upper = hash;
  // toupper is undefined for negative values other than EOF, and plain char may be signed, hence
  // the cast to unsigned char first.
  for (char& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  CaptureStderr();
  EXPECT_TRUE(db_.fresh_findings(kPath, hash).has_value());
  EXPECT_FALSE(db_.fresh_findings(kPath, upper).has_value());
  // A shortened, a padded and an empty hash must all miss, as must an unknown path and the same
  // path in other letter case. None of these is an error, so stderr stays empty.
  EXPECT_FALSE(db_.fresh_findings(kPath, hash.substr(0, 63)).has_value());
  EXPECT_FALSE(db_.fresh_findings(kPath, hash + " ").has_value());
  EXPECT_FALSE(db_.fresh_findings(kPath, "").has_value());
  EXPECT_FALSE(db_.fresh_findings("/w/never-seen.js", hash).has_value());
  EXPECT_FALSE(db_.fresh_findings("/W/SONG.JS", hash).has_value());
  EXPECT_EQ(GetCapturedStderr(), "");
}

TEST_F(DbRecords, UnreadableFilesRowIsReportedAndNotFresh) {
  db_.write_through(kPath, meta(hash_of('1')), {});
  // SQLite stores text it cannot convert even in an integer column, so the row stays in place with
  // a value of the wrong type.
  RawDb(cache_file(dir_)).exec("UPDATE files SET has_findings = 'yes'");
  CaptureStderr();
  EXPECT_FALSE(db_.fresh_findings(kPath, hash_of('1')).has_value());
  EXPECT_EQ(GetCapturedStderr(), "tessaly-service: db error (has_fresh_findings): has_findings holds text, not integer\n");
}

TEST_F(DbRecords, UndecodableRowsAreSkippedSilently) {
  const std::vector<Finding> good = sample_findings("g", 2);
  // Only the first good finding is stored the normal way; the last raw insert below supplies the
  // second.
  db_.write_through(kPath, meta(hash_of('1')), std::span(good).first(1));
  {
    RawDb raw(cache_file(dir_));
    const std::string insert = "INSERT INTO findings (file_path, id, json) VALUES ('" + kPath + "', ";
    ASSERT_EQ(raw.exec(insert + "'old', '{\"id\":\"old\",\"kind\":\"zzfx\"}');" +  // an earlier form
                       insert + "'trailing', '" + write_finding(good[0]) + " {}');" +  // two values
                       insert + "'number', 42);" +                                       // not text
                       insert + "'blob', x'7b7d');" +                                    // not text
                       insert + "'" + good[1].id + "', '  " + write_finding(good[1]) + "\n');"),
              "");
  }
  CaptureStderr();
  // The last inserted row has spaces before and a line feed after its JSON and is still accepted.
  // The rows between the two good ones are left out without making the set stale.
  EXPECT_EQ(db_.fresh_findings(kPath, hash_of('1')), good);
  EXPECT_EQ(GetCapturedStderr(), "");
}

TEST_F(DbRecords, LineHashesKeepTheirBitsAndReplaceTheOldList) {
  // SQLite integers are signed 64-bit, so hashes from 2^63 up are stored as the negative number
  // with the same bits: 2^63 becomes -9223372036854775808 and the largest value becomes -1. The
  // hash of the empty line, 14695981039346656037, lies in that upper half too.
  const std::uint64_t hashes[] = {0, (1ULL << 63) - 1, 1ULL << 63, ULLONG_MAX, line_hash("")};
  CaptureStderr();
  db_.write_line_hashes(kPath, hashes);
  EXPECT_EQ(GetCapturedStderr(), "");
  EXPECT_EQ(rows("SELECT line, hash FROM line_hashes WHERE file_path = '" + kPath + "' ORDER BY line"),
            (std::vector<std::vector<std::string>>{{"0", "0"},
                                                   {"1", "9223372036854775807"},
                                                   {"2", "-9223372036854775808"},
                                                   {"3", "-1"},
                                                   {"4", "-3750763034362895579"}}));
  // Line hashes need no files row; a shorter list replaces the whole old one.
  EXPECT_EQ(rows("SELECT count(*) FROM files"), (std::vector<std::vector<std::string>>{{"0"}}));
  // The text ends in a line feed, which does not start a third line, so there are two hashes.
  const std::vector<std::uint64_t> shorter = line_hashes("a\nb\n");
  db_.write_line_hashes(kPath, shorter);
  EXPECT_EQ(rows("SELECT line FROM line_hashes ORDER BY line"), (std::vector<std::vector<std::string>>{{"0"}, {"1"}}));
  db_.write_line_hashes("/w/other.js", shorter);
  // An empty list removes this path's rows and leaves those of the other path alone.
  db_.write_line_hashes(kPath, {});
  EXPECT_EQ(rows("SELECT file_path, count(*) FROM line_hashes GROUP BY file_path"),
            (std::vector<std::vector<std::string>>{{"/w/other.js", "2"}}));
}

TEST_F(DbRecords, FailedLineHashWriteLeavesTheOldList) {
  const std::uint64_t old_hashes[] = {7, 8};
  db_.write_line_hashes(kPath, old_hashes);
  RawDb(cache_file(dir_))
      .exec("CREATE TRIGGER refuse BEFORE INSERT ON line_hashes WHEN NEW.line = 3 BEGIN SELECT RAISE(ABORT, 'line 3 "
            "refused'); END;");
  const std::uint64_t new_hashes[] = {1, 2, 3, 4, 5};
  CaptureStderr();
  db_.write_line_hashes(kPath, new_hashes);
  EXPECT_EQ(GetCapturedStderr(), "tessaly-service: db error (write_line_hashes): line 3 refused\n");
  EXPECT_EQ(rows("SELECT line, hash FROM line_hashes ORDER BY line"),
            (std::vector<std::vector<std::string>>{{"0", "7"}, {"1", "8"}}));
  // Nothing was left open: the next write commits.
  const std::uint64_t short_hashes[] = {9};
  db_.write_line_hashes(kPath, short_hashes);
  EXPECT_EQ(rows("SELECT line, hash FROM line_hashes"), (std::vector<std::vector<std::string>>{{"0", "9"}}));
}

TEST_F(DbRecords, FailedFileMetaWriteIsReported) {
  // Having no condition, the trigger refuses every insert into files, and both kinds of write need
  // one.
  RawDb(cache_file(dir_)).exec("CREATE TRIGGER refuse BEFORE INSERT ON files BEGIN SELECT RAISE(ABORT, 'no'); END;");
  CaptureStderr();
  db_.write_file_meta(kPath, meta(hash_of('1')));
  db_.write_through(kPath, meta(hash_of('1')), sample_findings("a", 1));
  EXPECT_EQ(GetCapturedStderr(),
            "tessaly-service: db error (write_file_meta): no\n"
            "tessaly-service: db error (write_through): no\n");
  EXPECT_FALSE(db_.fresh_findings(kPath, hash_of('1')).has_value());
  // write_through must leave no findings behind when its files row is refused, even though the
  // trigger does not touch the findings table.
  EXPECT_EQ(rows("SELECT count(*) FROM findings"), (std::vector<std::vector<std::string>>{{"0"}}));
}

TEST_F(DbRecords, MissingTablesAreReportedUnderEachLabel) {
  db_.write_through(kPath, meta(hash_of('1')), {});
  // The files row says fresh, so the read goes on to the findings, and notices the new schema.
  RawDb(cache_file(dir_)).exec("DROP TABLE findings;");
  CaptureStderr();
  EXPECT_FALSE(db_.fresh_findings(kPath, hash_of('1')).has_value());
  // With files gone too, the same read now stops at its first step, so the label changes from
  // cached_findings prepare to has_fresh_findings.
  RawDb(cache_file(dir_)).exec("DROP TABLE files;");
  EXPECT_FALSE(db_.fresh_findings(kPath, hash_of('1')).has_value());
  db_.write_through(kPath, meta(hash_of('1')), {});
  EXPECT_EQ(GetCapturedStderr(),
            "tessaly-service: db error (cached_findings prepare): no such table: findings\n"
            "tessaly-service: db error (has_fresh_findings): no such table: files\n"
            "tessaly-service: db error (write_through): no such table: files\n");
}
