/*
 * Checks glob matching on slash-separated paths by fixed verdicts, by comparison with a separate
 * reference matcher, and by the amount of work done. The random test builds pattern and path from
 * small pieces, asks the reference for the verdict and holds both the string entry point and the
 * one taking split segments to it. The cost tests use patterns that fail only at their last
 * segment, so that the matcher cannot stop early on a success. Work is read from a counter shared
 * through work_counts(), which has to be reset before each measured call.
 */
#include "glob.h"
#include "glob_internal.h"

#include <gtest/gtest.h>

#include "glob_reference.h"
#include "work_counts.h"

#include <random>
#include <string>
#include <vector>

namespace tessaly_service {
namespace {

struct GlobCase {
  const char* pattern;
  const char* path;
  bool expected;
};

TEST(GlobMatch, PatternTable) {
  // Two stars cross slashes only when they are a whole segment, so "**.js" rejects "x/a.js". A
  // star in the pattern that meets a star in the path is taken literally first: "*a" against "*ba"
  // leaves "a" against "ba" with no wildcard to fall back on, while "**b" against "*xb" still has
  // its second star to take the "x".
  const GlobCase cases[] = {
      {"src/*.ts", "src/a.ts", true},
      {"src/*.ts", "src/x/a.ts", false},
      {"src/*.ts", "lib/src/a.ts", false},
      {"**/*.ts", "a.ts", true},
      {"**/*.ts", "x/y/a.ts", true},
      {"**", "", true},
      {"**", "a", true},
      {"**", "a/b/c.js", true},
      {"src/**", "src", true},
      {"src/**", "src/a/b.js", true},
      {"src/**", "lib/a.js", false},
      {"**/node_modules/**", "a/node_modules/b/c.js", true},
      {"**/node_modules/**", "node_modules", true},
      {"**/node_modules/**", "a/node_modulesx/b.js", false},
      {"/src//a.ts/", "src/a.ts", true},
      {"src/a.ts", "/src//a.ts/", true},
      {"///", "", true},
      {"a?c", "abc", true},
      {"a?c", "ac", false},
      {"a?c", "a/c", false},
      {"??", "\xc3\xa9", true},  // one "?" per byte of a two-byte character
      {"?", "\xc3\xa9", false},
      {"*.TS", "a.ts", false},
      {"a**b", "axxb", true},
      {"a**b", "ax/xb", false},
      {"**.js", "x/a.js", false},
      {"**.js", "a.js", true},
      {"[ab].js", "a.js", false},
      {"[ab].js", "[ab].js", true},
      {"{a,b}.js", "a.js", false},
      {"!a.js", "!a.js", true},
      {"a\\*.js", "a\\x.js", true},  // the backslash is an ordinary byte, the star still a star
      {"*a", "*ba", false},          // the star is used up matching the path's star literally
      {"*a", "ba", true},
      {"**b", "*xb", true},
      {"*b", "*xb", false},
      {"*", "", false},
      {"*", "anything", true},
      {"a*", "a", true},
      {"*a*", "xxaxx", true},
      {"a*b*c", "aXbYbZc", true},
      {"a*b*c", "aXbYbZ", false},
      {"", "", true},
      {"", "a", false},
      {"a", "", false},
      {"**/a/**/b", "a/b", true},
      {"**/a/**/b", "x/a/y/z/b", true},
      {"**/a/**/b", "x/a/y/z/b/c", false},
  };
  for (const GlobCase& c : cases) {
    EXPECT_EQ(glob_match(c.pattern, c.path), c.expected) << "pattern \"" << c.pattern << "\" path \"" << c.path
                                                          << "\"";
  }
}

using tessaly_test::reference_split;

TEST(GlobMatch, AgreesWithRecursiveDefinitionOnRandomInputs) {
  // Small alphabets so that matches, literal stars and backtracking all happen often.
  const std::vector<std::string> pattern_pieces = {"**", "*", "?", "a", "b", "a*", "*a", "?b", "a?", "**a", "*b*", ""};
  const std::vector<std::string> path_pieces = {"a", "b", "ab", "ba", "*", "*a", "aa", "a*b", ""};
  // The fixed seed and plain remainders, instead of a library distribution, give the same inputs
  // with every standard library, so a failing round can be reproduced.
  std::mt19937 random(20240611);
  int matches = 0;
  for (int round = 0; round < 20000; ++round) {
    std::string pattern, path;
    // Zero to six pieces. The empty piece produces leading, trailing and doubled slashes: "a", "",
    // "b" becomes "a//b".
    const int pattern_length = static_cast<int>(random() % 7);
    for (int i = 0; i < pattern_length; ++i) {
      if (i) pattern += '/';
      pattern += pattern_pieces[random() % pattern_pieces.size()];
    }
    const int path_length = static_cast<int>(random() % 7);
    for (int i = 0; i < path_length; ++i) {
      if (i) path += '/';
      path += path_pieces[random() % path_pieces.size()];
    }
    const bool expected = tessaly_test::reference_glob(pattern, path);
    matches += expected;
    ASSERT_EQ(glob_match(pattern, path), expected) << "pattern \"" << pattern << "\" path \"" << path << "\"";
    const auto p = reference_split(pattern);
    const auto s = reference_split(path);
    // Feeding segments split by the reference tests the matching apart from the splitting that
    // glob_match needs for its strings.
    ASSERT_EQ(match_segments(p, s), expected) << "pattern \"" << pattern << "\" path \"" << path << "\"";
  }
  // Guard against a generator that only ever produces mismatches.
  EXPECT_GT(matches, 1000);
}

TEST(GlobMatch, ManyDoubleStarsAgainstDeepPathStayFast) {
  // Twelve `**` around literal segments against a 40-segment path: the recursive
  // definition takes on the order of 40^12 steps for the failing case.
  std::string path;
  for (int i = 0; i < 40; ++i) path += (i ? "/d" : "d") + std::to_string(i % 3);
  std::string pattern;
  for (int i = 0; i < 12; ++i) pattern += "**/d?/";
  EXPECT_TRUE(glob_match(pattern + "d0", path + "/d0"));
  // Everything but the final "x" can be matched in a great many ways, so a matcher that backtracks
  // would try them all before giving up.
  EXPECT_FALSE(glob_match(pattern + "x", path + "/d0"));
  EXPECT_FALSE(glob_match(pattern + "d0/d0/d0/d0/x", path));

  std::string only_stars;
  for (int i = 0; i < 12; ++i) only_stars += "**/";
  EXPECT_TRUE(glob_match(only_stars + "*.ts", path + "/a.ts"));
  EXPECT_FALSE(glob_match(only_stars + "*.ts", path + "/a.js"));
}

// The matcher fills one cell per pattern segment and path position: twice the path
// or twice the "**" takes twice the cells, where the recursive definition multiplies.
TEST(GlobMatch, WorkGrowsLinearlyWithPathAndPattern) {
  auto path_of = [](int depth) {
    std::string path;
    // The suffix below adds one segment: a depth of 2 gives "d0/d1/d0".
    for (int i = 0; i < depth; ++i) path += (i ? "/d" : "d") + std::to_string(i % 3);
    return path + "/d0";
  };
  auto pattern_of = [](int stars) {
    std::string pattern;
    for (int i = 0; i < stars; ++i) pattern += "**/d?/";
    return pattern + "x";
  };
  auto cells = [](const std::string& pattern, const std::string& path) {
    // The counter keeps adding up across calls, so without this reset a later measurement would
    // include the earlier ones.
    work_counts() = {};
    EXPECT_FALSE(glob_match(pattern, path));
    return work_counts().glob_cells;
  };
  const std::uint64_t base = cells(pattern_of(12), path_of(40));
  // With a count of zero, both bounds below would hold trivially.
  EXPECT_GT(base, 0u);
  // Multiplying before dividing keeps the factor 2.1 in integers. The path grows from 41 to 81
  // segments, and in the next check the pattern from 25 to 49, both slightly less than double.
  EXPECT_LE(cells(pattern_of(12), path_of(80)), base * 21 / 10);
  EXPECT_LE(cells(pattern_of(24), path_of(40)), base * 21 / 10);
}

TEST(GlobMatch, MatcherReusesOnePatternForManyPaths) {
  const std::string pattern = "**/**/src/**/*.test.ts";
  const GlobMatcher matcher(pattern);
  const char* paths[] = {"src/a.test.ts", "x/src/y/z/a.test.ts", "src/a.ts", "a.test.ts", "lib/x.test.ts"};
  // The two matching paths come first, so state left over from a success would show up in the
  // three misses after them.
  for (const char* path : paths) EXPECT_EQ(matcher.matches(path), tessaly_test::reference_glob(pattern, path)) << path;
}

}  // namespace
}  // namespace tessaly_service
