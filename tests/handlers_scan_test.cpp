// handle_scan in process: where its files come from, the limit, and what each match says.
#include <fcntl.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include "db_test_util.h"
#include "fsutil.h"
#include "handlers.h"
#include "hash.h"
#include "temp_tree.h"

namespace tessaly_service {
namespace {

using testing::TempTree;

// Order and duplicates are kept, so comparing the result checks both.
std::vector<std::string> uris(const ScanResult& result) {
  std::vector<std::string> out;
  for (const ScanMatch& match : result.matches) out.push_back(match.uri);
  return out;
}

// A candidate list is set even when it is empty, which differs from leaving it unset:
// handle_scan({}) walks the workspace, while an empty list yields nothing.
ScanParams with_candidates(std::vector<std::string> candidates, std::optional<std::uint64_t> max_files = {}) {
  ScanParams params;
  params.candidates = std::move(candidates);
  params.max_files = max_files;
  return params;
}

// GoogleTest builds a new fixture for each test, so no files or cached rows carry over. state is
// declared after tree and is therefore destroyed before it.
class HandleScan : public ::testing::Test {
 protected:
  // Called by the tests themselves rather than from SetUp, so that they can write files first or
  // leave the state uninitialized.
  void initialize() { state.handle_initialize({path_to_uri(tree.root()), tree.path("storage")}); }
  TempTree tree;
  AppState state;
};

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
  // Pins the walk itself to a literal list, since comparing the scan with walk_workspace alone
  // would pass if both were wrong. The file in the root comes before the one in sub, and
  // node_modules and the .md file are absent.
  ASSERT_EQ(expected, (std::vector<std::string>{path_to_uri(tree.path("x.ts")), path_to_uri(tree.path("sub/y.js"))}));
  EXPECT_EQ(uris(result), expected);
  EXPECT_EQ(result.matches[0].content_hash, content_hash("zzfx(1)"));
  EXPECT_TRUE(result.matches[0].has_candidate);
  // An empty file is reported with the hash of no bytes.
  EXPECT_EQ(result.matches[1].content_hash, content_hash(""));
  EXPECT_FALSE(result.matches[1].has_candidate);
}

TEST_F(HandleScan, PatternsAndLimitReachTheWalk) {
  tree.write("src/a.ts");
  tree.write("src/a.test.ts");
  tree.write("src/b.vue");
  initialize();
  ScanParams params;
  params.include = "**/*.vue";
  EXPECT_EQ(uris(state.handle_scan(params)), (std::vector<std::string>{path_to_uri(tree.path("src/b.vue"))}));
  // The same params object serves every step, so each pattern is cleared before the next one is
  // tried on its own.
  params.include.reset();
  params.exclude = "**/*.test.ts";
  // src/b.vue is missing too, although the exclude pattern does not match it: in this tree it is
  // found only when include names it.
  EXPECT_EQ(uris(state.handle_scan(params)), (std::vector<std::string>{path_to_uri(tree.path("src/a.ts"))}));
  params.exclude.reset();
  params.max_files = 1;
  EXPECT_EQ(state.handle_scan(params).matches.size(), 1u);
  // Zero is a real limit that yields no files, not a way of asking for no limit.
  params.max_files = 0;
  EXPECT_TRUE(state.handle_scan(params).matches.empty());
}

TEST_F(HandleScan, BeforeInitializeTheEmptyRootGivesNothing) {
  EXPECT_TRUE(state.handle_scan({}).matches.empty());
}

TEST_F(HandleScan, CandidatesAreReportedAsReceived) {
  const std::string existing = tree.write("a b.ts", "let a = 1;");
  const std::string uri = path_to_uri(existing);
  // Spells the space as %20 by hand, so the test does not depend on how path_to_uri writes it.
  const std::string encoded = "file://" + tree.root() + "/a%20b.ts";
  const std::string missing = path_to_uri(tree.path("missing.ts"));
  // The directory has a source file's extension, so its name alone gives no ground for leaving it
  // out.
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
  // The missing file comes first and uses up the limit of 1, so the present one is never reached.
  // With a limit of 2 it is.
  EXPECT_TRUE(state.handle_scan(with_candidates({missing, present}, 1)).matches.empty());
  EXPECT_EQ(uris(state.handle_scan(with_candidates({missing, present}, 2))), (std::vector<std::string>{present}));
  EXPECT_TRUE(state.handle_scan(with_candidates({present}, 0)).matches.empty());
}

TEST_F(HandleScan, AnEmptyCandidateListDoesNotWalk) {
  // The file and the initialized root give a walk something to find, so an empty result shows that
  // none took place.
  tree.write("a.ts");
  initialize();
  EXPECT_TRUE(state.handle_scan(with_candidates({})).matches.empty());
}

TEST_F(HandleScan, RecordsOneMetadataRowPerFileRead) {
  const std::string spaced = tree.write("a b.ts", "zzfx(1)");
  const std::string plain = tree.write("plain.js", "");
  // UTIME_OMIT leaves the access time alone. The modification time gets 0.9 seconds on top of
  // 1600000000, and the row below expects 1600000000, so the fraction is dropped, not rounded up.
  const timespec times[2] = {{0, UTIME_OMIT}, {1600000000, 900000000}};
  ASSERT_EQ(utimensat(AT_FDCWD, spaced.c_str(), times, 0), 0);
  initialize();
  const std::string encoded = "file://" + tree.root() + "/a%20b.ts";
  state.handle_scan(with_candidates({encoded, path_to_uri(spaced), plain, path_to_uri(tree.path("missing.ts"))}));

  // Both spellings of the spaced name address one row, keyed by the decoded path.
  testing_db::RawDb db(tree.path("storage/tessaly-cache.sqlite"));
  // Four candidates leave two rows, and the missing file leaves none. has_findings is 0 even for
  // the text with a candidate, because scanning does not store findings. Numbers are compared as
  // text, the form in which rows returns them.
  EXPECT_EQ(db.rows("SELECT path, mtime, size, content_hash, has_candidate, has_findings FROM files ORDER BY path"),
            (std::vector<std::vector<std::string>>{
                {spaced, "1600000000", "7", content_hash("zzfx(1)"), "1", "0"},
                {plain, std::to_string(modification_time(plain)), "0", content_hash(""), "0", "0"}}));
}

TEST_F(HandleScan, ScannedContentDecidesWhetherParsedFindingsStayFresh) {
  const std::string file = tree.write("sfx.js", "zzfx(1)");
  const std::string uri = path_to_uri(file);
  initialize();
  state.parse_and_cache(uri, "zzfx(1)");
  ASSERT_EQ(state.analyses_run, 1u);

  // Unchanged bytes on disk: the stored findings stay fresh.
  state.handle_scan({});
  state.parse_and_cache(uri, "zzfx(1)");
  EXPECT_EQ(state.analyses_run, 1u);

  // Changed bytes on disk: the next parse analyses again, even of the stored text.
  tree.write("sfx.js", "zzfx(2)");
  state.handle_scan({});
  // The text passed in is the same in all three calls, so only the changed file can raise the
  // count from 1 to 2. Both contents are 7 bytes long, so the size does not give the change away.
  state.parse_and_cache(uri, "zzfx(1)");
  EXPECT_EQ(state.analyses_run, 2u);
}

}  // namespace
}  // namespace tessaly_service
