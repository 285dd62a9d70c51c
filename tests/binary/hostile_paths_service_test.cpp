// Paths a hostile client can send, through the real binary: a NUL byte in a workspace
// root, a candidate or a document URI names no file (the system would read such a path
// cut at the NUL, naming another file), and a storage path holding control characters
// still gives one diagnostic line.

#include <sqlite3.h>
#include <sys/stat.h>
#include <utime.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hash.h"
#include "service_process.h"
#include "temp_dir.h"

namespace tessaly_service {
namespace {

using tessaly_test::TempDir;
using tessaly_test::bodies;
using tessaly_test::frame;
using tessaly_test::run_service;
using tessaly_test::ServiceOptions;

const char kAudioText[] = "zzfx(...[1, .05, 220, 0, .1]);\n";

std::string initialize(const std::string& root, const std::string& storage) {
  return frame(R"({"jsonrpc":"2.0","id":1,"method":"initialize","params":{"workspaceRoot":)" + root +
               R"(,"storageUri":)" + storage + "}}");
}

std::string in_quotes(const std::string& text) { return "\"" + text + "\""; }

/// Rows of a query on a database file, each row its columns joined by "|".
std::vector<std::string> rows(const std::string& db_path, const std::string& sql) {
  std::vector<std::string> out;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(db_path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    sqlite3_close(db);
    ADD_FAILURE() << "cannot open " << db_path;
    return out;
  }
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
    ADD_FAILURE() << sqlite3_errmsg(db) << " in " << sql;
  }
  while (statement && sqlite3_step(statement) == SQLITE_ROW) {
    std::string row;
    for (int i = 0; i < sqlite3_column_count(statement); ++i) {
      if (i) row += '|';
      const unsigned char* text = sqlite3_column_text(statement, i);
      row += text ? reinterpret_cast<const char*>(text) : "NULL";
    }
    out.push_back(row);
  }
  sqlite3_finalize(statement);
  sqlite3_close(db);
  return out;
}

/// A hang guard short enough that a walk that never ends fails the test soon.
ServiceOptions guarded() {
  ServiceOptions options;
  options.stall_limit = std::chrono::seconds(30);
  return options;
}

/// Every line of `err` starts with the prefix, and there are `count` lines.
void expect_diagnostic_lines(const std::string& err, std::size_t count) {
  std::size_t lines = 0;
  for (std::size_t start = 0; start < err.size(); ++lines) {
    std::size_t end = err.find('\n', start);
    if (end == std::string::npos) end = err.size();
    EXPECT_EQ(err.compare(start, 17, "tessaly-service: "), 0) << "line: " << err.substr(start, end - start);
    start = end + 1;
  }
  EXPECT_EQ(lines, count) << err;
}

TEST(HostilePathsService, RootHoldingNulIsAnsweredAtOnceWithNoMatches) {
  // The folder the cut path names exists and has subfolders with sources: a walk that
  // lists it would list it again for every subfolder path it queued.
  TempDir tree;
  tree.write("folder/a.ts", kAudioText);
  tree.write("folder/sub/b.ts", kAudioText);
  tree.write("folder/sub/deeper/c.js", kAudioText);
  const std::string folder = tree.path("folder");
  const std::string storage = in_quotes(tree.path("storage"));
  for (const std::string& root : {in_quotes("file://" + folder + "%00zz"), in_quotes(folder + "\\u0000zz"),
                                  in_quotes("file://" + folder + "/sub%00")}) {
    const tessaly_test::ServiceRun run =
        run_service(initialize(root, storage) + frame(R"({"jsonrpc":"2.0","id":2,"method":"workspace/scan","params":{}})"),
                    guarded());
    ASSERT_FALSE(run.stalled) << root;
    const std::vector<std::string> answers = bodies(run.out);
    ASSERT_EQ(answers.size(), 2u) << root;
    EXPECT_EQ(answers[1], R"({"jsonrpc":"2.0","id":2,"result":{"matches":[]}})") << root;
    EXPECT_EQ(run.err, "") << root;
  }
}

TEST(HostilePathsService, CandidatesHoldingNulAreDropped) {
  // Each candidate's path, cut at its NUL, names a readable file.
  TempDir tree;
  const std::string x = tree.write("x", kAudioText);
  std::string candidates = "[";  // not "[" + ...: GCC 12 warns wrongly (-Wrestrict) on that form
  candidates += in_quotes("file://" + x + "%00.ts") + "," + in_quotes(x + "\\u0000whatever.js") + "," +
                in_quotes("/etc/passwd\\u0000.js") + "," + in_quotes("file:///etc/passwd%00.js") + "," + in_quotes(x) + "]";
  const tessaly_test::ServiceRun run = run_service(
      initialize(in_quotes("file://" + tree.root()), in_quotes(tree.path("storage"))) +
      frame(R"({"jsonrpc":"2.0","id":2,"method":"workspace/scan","params":{"candidates":)" + candidates + "}}"));
  const std::vector<std::string> answers = bodies(run.out);
  ASSERT_EQ(answers.size(), 2u);
  // Only the last candidate, the plain path, is read.
  EXPECT_EQ(answers[1], R"({"jsonrpc":"2.0","id":2,"result":{"matches":[{"contentHash":")" + content_hash(kAudioText) +
                            R"(","hasCandidate":true,"uri":")" + x + R"("}]}})");
  EXPECT_EQ(run.err, "");
  // Nothing was recorded for the dropped ones.
  EXPECT_EQ(rows(tree.path("storage/tessaly-cache.sqlite"), "SELECT count(*) FROM files"), std::vector<std::string>{"1"});
}

TEST(HostilePathsService, DocumentUriHoldingNulHasNoModificationTime) {
  TempDir tree;
  const std::string x = tree.write("x", kAudioText);
  struct utimbuf times = {1000000000, 1000000000};
  ASSERT_EQ(utime(x.c_str(), &times), 0);
  const std::string parse = R"({"jsonrpc":"2.0","id":2,"method":"document/parse","params":{"uri":)" +
                            in_quotes("file://" + x + "%00.ts") + R"x(,"text":"zzfx(1)"}})x";
  const tessaly_test::ServiceRun run =
      run_service(initialize(in_quotes("file://" + tree.root()), in_quotes(tree.path("storage"))) + frame(parse));
  ASSERT_EQ(bodies(run.out).size(), 2u);
  EXPECT_EQ(run.err, "");
  // One row, under the key with the NUL, with no time; the cut path's file keeps its own.
  EXPECT_EQ(rows(tree.path("storage/tessaly-cache.sqlite"), "SELECT mtime, size, length(CAST(path AS BLOB)) FROM files"),
            std::vector<std::string>{"0|7|" + std::to_string(x.size() + 4)});
}

TEST(HostilePathsService, StoragePathsGiveOneDiagnosticLineEach) {
  struct Case {
    const char* label;
    std::string storage_json;  // the "storageUri" member as JSON text
    std::string expected_err;
  };
  TempDir tree;
  // The cache file's name taken by a folder: SQLite cannot open it and names the path.
  tree.mkdir("nl\ndir/tessaly-cache.sqlite");
  tree.mkdir("tab\tcr\rdir/tessaly-cache.sqlite");
  const std::string root = tree.root();
  const std::vector<Case> cases = {
      {"line feed", in_quotes(root + "/nl\\ndir"),
       "tessaly-service: db error (could not open on-disk cache): unable to open database file: " + root +
           "/nl\\x0adir/tessaly-cache.sqlite\n"},
      {"tab and carriage return", in_quotes(root + "/tab\\tcr\\rdir"),
       "tessaly-service: db error (could not open on-disk cache): unable to open database file: " + root +
           "/tab\\x09cr\\x0ddir/tessaly-cache.sqlite\n"},
      {"NUL", in_quotes(root + "/nul\\u0000dir"),
       "tessaly-service: db error (could not open on-disk cache): path contains a NUL byte\n"},
  };
  for (const Case& c : cases) {
    const tessaly_test::ServiceRun run = run_service(initialize(in_quotes("file://" + root), c.storage_json));
    const std::vector<std::string> answers = bodies(run.out);
    ASSERT_EQ(answers.size(), 1u) << c.label;
    EXPECT_NE(answers[0].find(R"("degraded":true)"), std::string::npos) << c.label;
    EXPECT_EQ(run.err, c.expected_err) << c.label;
    expect_diagnostic_lines(run.err, 1);
  }
}

}  // namespace
}  // namespace tessaly_service
