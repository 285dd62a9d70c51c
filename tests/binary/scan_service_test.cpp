// "workspace/scan" twice over: handle_scan in process (HandleScan), and the real binary
// over pipes (ScanService), which adds the wire form of the inventory. Both cover where
// the files come from (the walk and its order, patterns, limits, candidates as the
// client spells them), the rows a scan records, and how those rows decide whether a
// later parse is fresh. Over pipes, whether a parse was served from the cache is proved
// by emptying the stored findings behind the service's back: only a cache hit can
// answer with that empty list.
#include <fcntl.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "cache_db.h"
#include "fsutil.h"
#include "handlers.h"
#include "hash.h"
#include "service_process.h"
#include "temp_dir.h"

namespace tessaly_service {
namespace {

using tessaly_test::TempDir;
using tessaly_test::frame;
using tessaly_test::ServiceProcess;

// ---- in process ----

std::vector<std::string> uris(const ScanResult& result) {
  std::vector<std::string> out;
  for (const ScanMatch& match : result.matches) out.push_back(match.uri);
  return out;
}

ScanParams with_candidates(std::vector<std::string> candidates, std::optional<std::uint64_t> max_files = {}) {
  ScanParams params;
  params.candidates = std::move(candidates);
  params.max_files = max_files;
  return params;
}

class HandleScan : public ::testing::Test {
 protected:
  void initialize() { state.handle_initialize({path_to_uri(tree.root()), tree.path("storage"), {}}); }
  TempDir tree;
  AppState state;
};

// ---- over pipes ----

const char kAudioText[] = "zzfx(...[1, .05, 220, 0, .1]);\n";
const char kCacheFile[] = "tessaly-cache.sqlite";

std::string json_text(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    if (static_cast<unsigned char>(c) < 0x20) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\u%04x", c);
      out += escape;
      continue;
    }
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

/// Rows of a query on the cache file, each row its columns joined by "|".
std::vector<std::string> rows(const std::string& db_path, const std::string& sql) {
  std::vector<std::string> out;
  for (const std::vector<std::string>& columns : tessaly_test::RawDb(db_path).rows(sql)) {
    std::string row;
    for (std::size_t i = 0; i < columns.size(); ++i) row += (i ? "|" : "") + columns[i];
    out.push_back(row);
  }
  return out;
}

/// One service with an on-disk cache, initialized on a temporary workspace.
class ScanService : public ::testing::Test {
 protected:
  void SetUp() override {
    storage = tree.path("storage");
    tree.mkdir("w");
  }

  std::string root() const { return tree.path("w"); }
  std::string db_path() const { return storage + "/" + kCacheFile; }

  /// Sends one request and returns its answer's body.
  std::string call(const std::string& method, const std::string& params) {
    const std::string body = R"({"jsonrpc":"2.0","id":)" + std::to_string(++last_id) + R"(,"method":")" + method +
                             R"(","params":)" + params + "}";
    EXPECT_TRUE(service.send(frame(body)));
    const std::vector<std::string> answers = service.wait_for_bodies(static_cast<std::size_t>(last_id));
    if (answers.size() < static_cast<std::size_t>(last_id)) return "<no answer; stderr: " + service.err() + ">";
    return answers.back();
  }

  std::string result_of(const std::string& method, const std::string& params) {
    const std::string answer = call(method, params);
    const std::string prefix = R"({"jsonrpc":"2.0","id":)" + std::to_string(last_id) + R"(,"result":)";
    if (answer.rfind(prefix, 0) != 0 || answer.back() != '}') return "<not a result: " + answer + ">";
    return answer.substr(prefix.size(), answer.size() - prefix.size() - 1);
  }

  void initialize() {
    const std::string result = result_of(
        "initialize", R"({"workspaceRoot":)" + json_text(path_to_uri(root())) + R"(,"storageUri":)" + json_text(storage) + "}");
    ASSERT_EQ(result.find("degraded"), std::string::npos) << result;
  }

  std::string scan(const std::string& params = "{}") { return result_of("workspace/scan", params); }

  std::string parse(const std::string& uri, const std::string& text) {
    return result_of("document/parse", R"({"uri":)" + json_text(uri) + R"(,"text":)" + json_text(text) + "}");
  }

  static std::string match(const std::string& uri, std::string_view bytes, bool candidate) {
    return R"({"contentHash":")" + content_hash(bytes) + R"(","hasCandidate":)" + (candidate ? "true" : "false") +
           R"(,"uri":)" + json_text(uri) + "}";
  }
  static std::string matches(const std::vector<std::string>& each) {
    std::string out = R"({"matches":[)";
    for (std::size_t i = 0; i < each.size(); ++i) out += (i ? "," : "") + each[i];
    return out + "]}";
  }

  TempDir tree;
  std::string storage;
  ServiceProcess service;
  int last_id = 0;
};

// ---- the walk and its order ----

TEST_F(HandleScan, WalksTheWorkspaceRootInWalkOrder) {
  tree.write("x.ts", "zzfx(1)");
  tree.write("sub/y.js", "");
  tree.write("node_modules/z.js", "");
  tree.write("notes.md", "");
  initialize();
  const ScanResult result = state.handle_scan({});
  std::vector<std::string> expected;
  for (const std::string& path : walk_workspace(tree.root(), std::nullopt, std::nullopt, 20000)) {
    expected.push_back(path_to_uri(path));
  }
  ASSERT_EQ(expected, (std::vector<std::string>{path_to_uri(tree.path("x.ts")), path_to_uri(tree.path("sub/y.js"))}));
  EXPECT_EQ(uris(result), expected);
  EXPECT_EQ(result.matches[0].content_hash, content_hash("zzfx(1)"));
  EXPECT_TRUE(result.matches[0].has_candidate);
  // An empty file is reported with the hash of no bytes.
  EXPECT_EQ(result.matches[1].content_hash, content_hash(""));
  EXPECT_FALSE(result.matches[1].has_candidate);
}

TEST_F(ScanService, WalkReportsEveryReadableSourceFileInWalkOrder) {
  tree.write("w/x.ts", kAudioText);
  tree.write("w/sub/y.js", "");
  tree.write("w/sub/deeper/z.mjs", "const a = 1;\n");
  tree.write("w/notes.md", kAudioText);
  tree.write("w/node_modules/dep/index.js", kAudioText);
  tree.write("w/dist/out.js", kAudioText);
  initialize();

  // The order is the walk's: it follows the system's listing of each directory.
  std::vector<std::string> expected;
  for (const std::string& path : walk_workspace(root(), std::nullopt, std::nullopt, 20000)) {
    const std::string bytes = *read_file(path);
    expected.push_back(match(path_to_uri(path), bytes, bytes == kAudioText));
  }
  ASSERT_EQ(expected.size(), 3u);
  EXPECT_EQ(expected[0], match(path_to_uri(tree.path("w/x.ts")), kAudioText, true));
  EXPECT_EQ(scan(), matches(expected));

  // One metadata row per file, keyed by the path the URI decodes to.
  const std::string x = tree.path("w/x.ts");
  EXPECT_EQ(rows(db_path(), "SELECT path, size, has_candidate, has_findings FROM files ORDER BY path"),
            (std::vector<std::string>{tree.path("w/sub/deeper/z.mjs") + "|13|0|0", tree.path("w/sub/y.js") + "|0|0|0",
                                      x + "|" + std::to_string(sizeof kAudioText - 1) + "|1|0"}));
}

// ---- patterns and limits ----

TEST_F(HandleScan, PatternsAndLimitReachTheWalk) {
  tree.write("src/a.ts");
  tree.write("src/a.test.ts");
  tree.write("src/b.vue");
  initialize();
  ScanParams params;
  params.include = "**/*.vue";
  EXPECT_EQ(uris(state.handle_scan(params)), (std::vector<std::string>{path_to_uri(tree.path("src/b.vue"))}));
  params.include.reset();
  params.exclude = "**/*.test.ts";
  EXPECT_EQ(uris(state.handle_scan(params)), (std::vector<std::string>{path_to_uri(tree.path("src/a.ts"))}));
  params.exclude.reset();
  params.max_files = 1;
  EXPECT_EQ(state.handle_scan(params).matches.size(), 1u);
  params.max_files = 0;
  EXPECT_TRUE(state.handle_scan(params).matches.empty());
}

TEST_F(ScanService, PatternsAndLimits) {
  tree.write("w/src/a.ts", "a");
  tree.write("w/src/a.test.ts", "t");
  tree.write("w/src/b.vue", "v");
  initialize();
  const std::string a = path_to_uri(tree.path("w/src/a.ts"));
  EXPECT_EQ(scan(R"({"include":"**/*.vue"})"), matches({match(path_to_uri(tree.path("w/src/b.vue")), "v", false)}));
  EXPECT_EQ(scan(R"({"exclude":"**/*.test.ts"})"), matches({match(a, "a", false)}));
  EXPECT_EQ(scan(R"({"include":"src/a*","exclude":"**/*.test.ts","maxFiles":5})"), matches({match(a, "a", false)}));
  EXPECT_EQ(scan(R"({"maxFiles":0})"), matches({}));
  // A limit of one takes one file, whichever the walk lists first.
  const std::string one = scan(R"({"maxFiles":1})");
  EXPECT_EQ(one.find("},{"), std::string::npos) << one;
  EXPECT_NE(one.find("\"uri\":"), std::string::npos) << one;
}

// ---- before initialize ----

TEST_F(HandleScan, BeforeInitializeTheEmptyRootGivesNothing) {
  EXPECT_TRUE(state.handle_scan({}).matches.empty());
}

TEST_F(ScanService, ScanBeforeInitializeWalksNothing) {
  EXPECT_EQ(scan(), matches({}));
  const std::string file = tree.write("w/a.ts", "x");
  EXPECT_EQ(scan(R"({"candidates":[)" + json_text(file) + "]}"), matches({match(file, "x", false)}));
}

// ---- candidates ----

TEST_F(HandleScan, CandidatesAreReportedAsReceived) {
  const std::string existing = tree.write("a b.ts", "let a = 1;");
  const std::string uri = path_to_uri(existing);
  const std::string encoded = "file://" + tree.root() + "/a%20b.ts";
  const std::string missing = path_to_uri(tree.path("missing.ts"));
  tree.mkdir("dir.ts");
  const ScanResult result =
      state.handle_scan(with_candidates({missing, uri, existing, encoded, uri, path_to_uri(tree.path("dir.ts"))}));
  // The missing file and the directory are left out; the duplicate is reported twice;
  // each match keeps the exact string the client sent.
  EXPECT_EQ(uris(result), (std::vector<std::string>{uri, existing, encoded, uri}));
  for (const ScanMatch& match : result.matches) EXPECT_EQ(match.content_hash, content_hash("let a = 1;"));
}

TEST_F(HandleScan, EveryCandidateTakenCountsTowardsTheLimit) {
  const std::string present = path_to_uri(tree.write("a.ts"));
  const std::string missing = path_to_uri(tree.path("missing.ts"));
  EXPECT_TRUE(state.handle_scan(with_candidates({missing, present}, 1)).matches.empty());
  EXPECT_EQ(uris(state.handle_scan(with_candidates({missing, present}, 2))), (std::vector<std::string>{present}));
  EXPECT_TRUE(state.handle_scan(with_candidates({present}, 0)).matches.empty());
}

TEST_F(HandleScan, AnEmptyCandidateListDoesNotWalk) {
  tree.write("a.ts");
  initialize();
  EXPECT_TRUE(state.handle_scan(with_candidates({})).matches.empty());
}

TEST_F(ScanService, CandidatesAreReadFromTheirPathsAndReportedAsSent) {
  const std::string spaced = tree.write("w/a b.ts", kAudioText);
  const std::string plain = tree.write("w/plain.js", "let x;");
  const timespec times[2] = {{0, UTIME_OMIT}, {1600000000, 250000000}};
  ASSERT_EQ(utimensat(AT_FDCWD, spaced.c_str(), times, 0), 0);
  initialize();

  const std::string encoded = "file://" + tree.path("w/a%20b.ts");
  const std::string raw = path_to_uri(spaced);
  const std::string missing = path_to_uri(tree.path("w/missing.ts"));
  const std::string params = R"({"candidates":[)" + json_text(missing) + "," + json_text(encoded) + "," + json_text(plain) +
                             "," + json_text(raw) + "," + json_text(encoded) + "]}";
  EXPECT_EQ(scan(params), matches({match(encoded, kAudioText, true), match(plain, "let x;", false),
                                   match(raw, kAudioText, true), match(encoded, kAudioText, true)}));
  // Both spellings of the spaced name address one row; the plain path is its own key.
  EXPECT_EQ(rows(db_path(), "SELECT path, mtime, size, content_hash FROM files ORDER BY path"),
            (std::vector<std::string>{
                spaced + "|1600000000|" + std::to_string(sizeof kAudioText - 1) + "|" + content_hash(kAudioText),
                plain + "|" + std::to_string(modification_time(plain)) + "|6|" + content_hash("let x;")}));

  // The missing first candidate uses up a limit of one.
  EXPECT_EQ(scan(R"({"candidates":[)" + json_text(missing) + "," + json_text(raw) + R"(],"maxFiles":1})"), matches({}));
  // An empty list is not a walk.
  EXPECT_EQ(scan(R"({"candidates":[]})"), matches({}));
}

// ---- the rows a scan records ----

TEST_F(HandleScan, RecordsOneMetadataRowPerFileRead) {
  const std::string spaced = tree.write("a b.ts", "zzfx(1)");
  const std::string plain = tree.write("plain.js", "");
  const timespec times[2] = {{0, UTIME_OMIT}, {1600000000, 900000000}};
  ASSERT_EQ(utimensat(AT_FDCWD, spaced.c_str(), times, 0), 0);
  initialize();
  const std::string encoded = "file://" + tree.root() + "/a%20b.ts";
  state.handle_scan(with_candidates({encoded, path_to_uri(spaced), plain, path_to_uri(tree.path("missing.ts"))}));

  // Both spellings of the spaced name address one row, keyed by the decoded path.
  tessaly_test::RawDb db(tree.path("storage/tessaly-cache.sqlite"));
  EXPECT_EQ(db.rows("SELECT path, mtime, size, content_hash, has_candidate, has_findings FROM files ORDER BY path"),
            (std::vector<std::vector<std::string>>{
                {spaced, "1600000000", "7", content_hash("zzfx(1)"), "1", "0"},
                {plain, std::to_string(modification_time(plain)), "0", content_hash(""), "0", "0"}}));
}

TEST_F(ScanService, AFileNamedLikeAPercentEscapeKeepsItsOwnUriAndCacheRows) {
  // "100%25 done.js" written bare into a URI would decode to "100% done.js", the other file.
  const std::string escaped = tree.write("w/100%25 done.js", kAudioText);
  const std::string bare = tree.write("w/100% done.js", "let quiet;");
  initialize();

  const std::string escaped_uri = "file://" + root() + "/100%2525 done.js";
  const std::string bare_uri = "file://" + root() + "/100% done.js";
  const std::string inventory = scan();
  EXPECT_NE(inventory.find(match(escaped_uri, kAudioText, true)), std::string::npos) << inventory;
  EXPECT_NE(inventory.find(match(bare_uri, "let quiet;", false)), std::string::npos) << inventory;
  EXPECT_EQ(rows(db_path(), "SELECT path, size FROM files ORDER BY path"),
            (std::vector<std::string>{bare + "|10", escaped + "|" + std::to_string(sizeof kAudioText - 1)}));

  // A parse by the URI of the scan reaches the same file: its metadata is fresh, its findings are its own.
  const std::string findings = parse(escaped_uri, kAudioText);
  EXPECT_NE(findings.find("zzfx.call"), std::string::npos) << findings;
  EXPECT_EQ(parse(bare_uri, "let quiet;"), R"({"findings":[],"uri":)" + json_text(bare_uri) + "}");
  EXPECT_EQ(rows(db_path(), "SELECT DISTINCT file_path FROM findings"), (std::vector<std::string>{escaped}));
  // Each analysis is recorded on its own file's row, and no third row appeared.
  EXPECT_EQ(rows(db_path(), "SELECT path, has_findings FROM files ORDER BY path"),
            (std::vector<std::string>{bare + "|1", escaped + "|1"}));
}

// ---- freshness of parsed findings ----

TEST_F(HandleScan, ScannedContentDecidesWhetherParsedFindingsStayFresh) {
  const std::string file = tree.write("sfx.js", "zzfx(1)");
  const std::string uri = path_to_uri(file);
  initialize();
  std::uint64_t analyses = 0;
  state.on_analysis = [&analyses](std::string_view) { ++analyses; };
  state.parse_and_cache(uri, "zzfx(1)");
  ASSERT_EQ(analyses, 1u);

  // Unchanged bytes on disk: the stored findings stay fresh.
  state.handle_scan({});
  state.parse_and_cache(uri, "zzfx(1)");
  EXPECT_EQ(analyses, 1u);

  // Changed bytes on disk: the next parse analyses again, even of the stored text.
  tree.write("sfx.js", "zzfx(2)");
  state.handle_scan({});
  state.parse_and_cache(uri, "zzfx(1)");
  EXPECT_EQ(analyses, 2u);
}

TEST_F(ScanService, ScanOfUnchangedContentKeepsParsedFindingsFresh) {
  const std::string file = tree.write("w/sfx.js", kAudioText);
  const std::string uri = path_to_uri(file);
  initialize();

  const std::string analysed = parse(uri, kAudioText);
  ASSERT_NE(analysed.find("zzfx.call"), std::string::npos) << analysed;
  const std::string from_cache = R"({"findings":[],"uri":)" + json_text(uri) + "}";
  const auto empty_stored_findings = [&] { EXPECT_TRUE(rows(db_path(), "DELETE FROM findings").empty()); };

  // A scan that reads the same bytes leaves the findings fresh.
  empty_stored_findings();
  scan();
  EXPECT_EQ(parse(uri, kAudioText), from_cache);
  EXPECT_EQ(rows(db_path(), "SELECT has_findings FROM files"), (std::vector<std::string>{"1"}));

  // Changed bytes on disk make them stale: the next parse analyses again, even of the
  // text whose findings were stored.
  tree.write("w/sfx.js", std::string(kAudioText) + "// edited\n");
  scan();
  EXPECT_EQ(rows(db_path(), "SELECT has_findings FROM files"), (std::vector<std::string>{"0"}));
  EXPECT_EQ(parse(uri, kAudioText), analysed);
  EXPECT_EQ(rows(db_path(), "SELECT has_findings, size FROM files"),
            (std::vector<std::string>{"1|" + std::to_string(sizeof kAudioText - 1)}));
}

}  // namespace
}  // namespace tessaly_service
