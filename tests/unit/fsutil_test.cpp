#include "fsutil.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>

#include "temp_dir.h"

namespace tessaly_service {
namespace {

using tessaly_test::TempDir;
using Paths = std::vector<std::string>;

// --- URIs --------------------------------------------------------------------------

struct ConversionCase {
  std::string input;
  std::string expected;
};

TEST(PathToUri, Table) {
  const ConversionCase cases[] = {
      {"/home/u/a b.ts", "file:///home/u/a b.ts"},
      {"src/a.ts", "file:///src/a.ts"},
      {"", "file:///"},
      {"C:\\w\\a.ts", "file:///C:/w/a.ts"},
      {"//srv/x", "file:////srv/x"},
      {"/a\xFF", "file:///a\xEF\xBF\xBD"},
      {"/100%/#x?y", "file:///100%/#x?y"},  // nothing is percent-encoded
      // ...but a "%" that uri_to_path would decode, so that the URI names this file and not "100% done.js".
      {"/100%25 done.js", "file:///100%2525 done.js"},
      {"/%41%e2%82%AC", "file:///%2541%25e2%2582%25AC"},
      {"/%%41", "file:///%%2541"},          // the first "%" is followed by "%4"
      {"/a%4g%2", "file:///a%4g%2"},        // not two hex digits, or not two bytes left
      {"\\\\%41", "file:////%2541"},      // backslashes are slashes before the check
      {"/\xE2\x82\xAC.ts", "file:///\xE2\x82\xAC.ts"},
      // Each maximal ill-formed prefix becomes one U+FFFD: a truncated three-byte
      // sequence is one, a lead byte followed by a byte it cannot take is one each.
      {"/\xE2\x82", "file:///\xEF\xBF\xBD"},
      {"/\xE2\x82x", "file:///\xEF\xBF\xBDx"},
      {"/\xF0\x80", "file:///\xEF\xBF\xBD\xEF\xBF\xBD"},
      {"/\xED\xA0\x80", "file:///\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // an encoded surrogate
      {"/\xC0\xAF", "file:///\xEF\xBF\xBD\xEF\xBF\xBD"},                  // an overlong slash
      {"/a\\\xFF", "file:///a/\xEF\xBF\xBD"},
  };
  for (const ConversionCase& c : cases) EXPECT_EQ(path_to_uri(c.input), c.expected) << c.input;
}

TEST(UriToPath, Table) {
  const ConversionCase cases[] = {
      {"file:///home/u/a%20b.ts", "/home/u/a b.ts"},
      {"file:///x%2Fy", "/x/y"},
      {"file:///%E2%82%AC", "/\xE2\x82\xAC"},
      {"file:///%e2%82%ac", "/\xE2\x82\xAC"},
      {"file:///a%zz", "/a%zz"},
      {"file:///a%2", "/a%2"},
      {"file:///a%", "/a%"},
      {"file:///a%ff", "/a%ff"},  // 0xFF is not UTF-8: the undecoded rest
      {"file:///a%20%ff", "/a%20%ff"},
      {"file:///%2541", "/%41"},  // decoded bytes are not decoded again
      {"file://", ""},
      {"file://host/share/x", "host/share/x"},
      {"file:///C:/w", "/C:/w"},
      {"file:///a?b#c", "/a?b#c"},
      {"file:///a+b", "/a+b"},
      {"FILE:///x", "FILE:///x"},
      {"file:/x", "file:/x"},
      {"untitled:Untitled-1", "untitled:Untitled-1"},
      {"/plain/path", "/plain/path"},
      {"", ""},
  };
  for (const ConversionCase& c : cases) EXPECT_EQ(uri_to_path(c.input), c.expected) << c.input;
}

TEST(UriToPath, InvertsPathToUriForPlainAbsolutePaths) {
  // The scan keys a walked file by uri_to_path(path_to_uri(path)); a parse of the same
  // file by the client's URI, which may percent-encode.
  const char* paths[] = {"/home/u/a.ts",        "/w/a b/\xE2\x82\xAC.ts", "/x/100%.ts", "/a?b#c.js", "/",
                         "/x/100%25 done.js",   "/%2541",                  "/%%41%2",    "/a%ff",     "/%E2%82%AC"};
  for (const char* path : paths) EXPECT_EQ(uri_to_path(path_to_uri(path)), path) << path;
  EXPECT_EQ(uri_to_path("file:///w/a%20b/%E2%82%AC.ts"), "/w/a b/\xE2\x82\xAC.ts");
}

// --- reading files -----------------------------------------------------------------

TEST(ReadFile, ReadsRegularFilesWhole) {
  TempDir tree;
  const std::string binary("a\0b\xFF\r\n", 6);
  EXPECT_EQ(read_file(tree.write("bin.ts", binary)), binary);
  EXPECT_EQ(read_file(tree.write("empty.ts")), std::string());
  std::string big(3 * 1024 * 1024 + 17, 'x');
  big[12345] = 'y';
  EXPECT_EQ(read_file(tree.write("big.js", big)), big);
  // The size a file system reports may be 0 for generated content: read to the end.
  const std::optional<std::string> status = read_file("/proc/self/status");
  ASSERT_TRUE(status.has_value());
  EXPECT_NE(status->find("Pid:"), std::string::npos);
}

TEST(ReadFile, OnlyRegularFilesAreRead) {
  TempDir tree;
  tree.mkdir("dir");
  EXPECT_EQ(read_file(tree.path("missing.ts")), std::nullopt);
  EXPECT_EQ(read_file(tree.path("dir")), std::nullopt);
  EXPECT_EQ(read_file(""), std::nullopt);
  // A named pipe without writer would block an ordinary open and read forever.
  ASSERT_EQ(mkfifo(tree.path("pipe").c_str(), 0644), 0);
  EXPECT_EQ(read_file(tree.path("pipe")), std::nullopt);
  EXPECT_EQ(read_file("/dev/zero"), std::nullopt);
  // A link is read through.
  tree.write("target.ts", "x");
  tree.symlink(tree.path("target.ts"), "link.ts");
  EXPECT_EQ(read_file(tree.path("link.ts")), "x");
}

// Runs fn in a child process without root's right to read everything, so that
// permission tests mean the same under any user. Returns the child's text.
std::optional<std::string> run_unprivileged(const std::function<std::string()>& fn) {
  if (geteuid() != 0) return fn();
  int fds[2];
  if (pipe(fds) != 0) return std::nullopt;
  const pid_t child = fork();
  if (child == 0) {
    close(fds[0]);
    if (setgid(65534) != 0 || setuid(65534) != 0) _exit(2);
    const std::string out = fn();
    size_t done = 0;
    while (done < out.size()) {
      const ssize_t n = write(fds[1], out.data() + done, out.size() - done);
      if (n <= 0) _exit(3);
      done += static_cast<size_t>(n);
    }
    _exit(0);
  }
  close(fds[1]);
  std::string out;
  char buffer[4096];
  ssize_t n;
  while ((n = read(fds[0], buffer, sizeof buffer)) > 0) out.append(buffer, static_cast<size_t>(n));
  close(fds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
  return out;
}

std::string joined(const Paths& paths) {
  std::string out;
  for (const std::string& path : paths) out += path + '\n';
  return out;
}

TEST(ReadFile, UnreadableFileIsNotRead) {
  TempDir tree;
  tree.open_to_all();
  const std::string secret = tree.write("secret.ts", "x");
  chmod(secret.c_str(), 0);
  const auto outcome = run_unprivileged([&] { return read_file(secret) ? std::string("read") : "refused"; });
  EXPECT_EQ(outcome, "refused");
}

// --- modification times ------------------------------------------------------------

void set_mtime(const std::string& path, std::int64_t seconds, long nanoseconds) {
  const timespec times[2] = {{0, UTIME_OMIT}, {static_cast<time_t>(seconds), nanoseconds}};
  ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0) << path;
}

TEST(ModificationTime, WholeSecondsFollowingLinksZeroWhenUnknown) {
  TempDir tree;
  const std::string file = tree.write("a.ts");
  set_mtime(file, 1700000000, 999999999);
  EXPECT_EQ(modification_time(file), 1700000000);

  tree.symlink(file, "link.ts");
  const timespec link_time[2] = {{0, UTIME_OMIT}, {5, 0}};
  ASSERT_EQ(utimensat(AT_FDCWD, tree.path("link.ts").c_str(), link_time, AT_SYMLINK_NOFOLLOW), 0);
  EXPECT_EQ(modification_time(tree.path("link.ts")), 1700000000);

  tree.symlink(tree.path("gone.ts"), "dangling.ts");
  EXPECT_EQ(modification_time(tree.path("dangling.ts")), 0);
  EXPECT_EQ(modification_time(tree.path("missing.ts")), 0);
  EXPECT_EQ(modification_time(""), 0);

  const std::string old = tree.write("old.ts");
  set_mtime(old, -100, 0);
  EXPECT_EQ(modification_time(old), 0);
  set_mtime(old, -1, 500000000);  // half a second before the epoch
  EXPECT_EQ(modification_time(old), 0);
  set_mtime(old, 0, 700000000);
  EXPECT_EQ(modification_time(old), 0);
  set_mtime(old, 1, 0);
  EXPECT_EQ(modification_time(old), 1);
}

TEST(ReadFileWithTime, BringsTheBytesAndTheTimeOfTheFileItRead) {
  TempDir tree;
  const std::string file = tree.write("a.ts", "zzfx(1)");
  set_mtime(file, 1700000000, 999999999);
  tree.symlink(file, "link.ts");
  const timespec link_time[2] = {{0, UTIME_OMIT}, {5, 0}};
  ASSERT_EQ(utimensat(AT_FDCWD, tree.path("link.ts").c_str(), link_time, AT_SYMLINK_NOFOLLOW), 0);
  for (const std::string& path : {file, tree.path("link.ts")}) {
    const std::optional<FileContent> read = read_file_with_time(path);
    ASSERT_TRUE(read.has_value()) << path;
    EXPECT_EQ(read->bytes, "zzfx(1)") << path;
    EXPECT_EQ(read->modification_seconds, 1700000000) << path;  // the target's, as modification_time gives it
  }
  const std::string old = tree.write("old.ts", "x");
  set_mtime(old, -1, 500000000);
  EXPECT_EQ(read_file_with_time(old)->modification_seconds, 0);
  EXPECT_FALSE(read_file_with_time(tree.path("missing.ts")).has_value());
  EXPECT_FALSE(read_file_with_time(tree.path("")).has_value());  // the tree's directory
}

// --- the walk ----------------------------------------------------------------------

/// Names of a directory in the order the system lists them.
std::vector<std::string> listing(const std::string& dir) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) names.push_back(entry.path().filename());
  return names;
}

/// The order the walk promises, built from the system's listing order: a directory's
/// files first, then each subdirectory's subtree, the last listed subdirectory first.
void expected_order(const std::string& dir, const std::function<bool(const std::string&)>& accept, Paths& out) {
  std::vector<std::string> subdirectories;
  for (const std::string& name : listing(dir)) {
    const std::string full = dir + "/" + name;
    if (std::filesystem::is_symlink(full)) continue;
    if (std::filesystem::is_directory(full)) {
      subdirectories.push_back(full);
    } else if (accept(name)) {
      out.push_back(full);
    }
  }
  for (auto it = subdirectories.rbegin(); it != subdirectories.rend(); ++it) expected_order(*it, accept, out);
}

Paths walk(const std::string& root, std::uint64_t max_files = 20000) {
  return walk_workspace(root, std::nullopt, std::nullopt, max_files);
}

Paths walk_with(const std::string& root, std::optional<std::string> include, std::optional<std::string> exclude) {
  return walk_workspace(root, include, exclude, 20000);
}

Paths relative_sorted(const TempDir& tree, Paths paths) {
  for (std::string& path : paths) path = path.substr(tree.root().size() + 1);
  std::sort(paths.begin(), paths.end());
  return paths;
}

TEST(WalkWorkspace, DepthFirstInListingOrder) {
  TempDir tree;
  tree.write("x.ts");
  tree.write("sub/y.ts");
  Paths result = walk(tree.root());
  EXPECT_EQ(result, (Paths{tree.path("x.ts"), tree.path("sub/y.ts")}));

  // Enough entries per directory that the listing order is not creation order.
  for (const char* dir : {"a", "b", "c", "d", "e", "f", "a/a1", "a/a2", "a/a3", "c/c1/c2/c3", "f/f1"}) {
    for (int i = 0; i < 6; ++i) tree.write(std::string(dir) + "/file" + std::to_string(i) + ".js");
  }
  for (int i = 0; i < 6; ++i) tree.write(std::to_string(i) + ".tsx");
  Paths expected;
  expected_order(tree.root(), [](const std::string&) { return true; }, expected);
  ASSERT_EQ(expected.size(), 6u * 12 + 2);
  EXPECT_EQ(walk(tree.root()), expected);
}

TEST(WalkWorkspace, ExtensionRule) {
  TempDir tree;
  for (const char* name : {"a.ts", "b.JS", "c.mjs", "d.mts", "e.d.ts", ".js", ".eslintrc.js", "f.tsx", "g.jsx",
                           "h.cjs", "i.cts", "j.vue", "k.", "l", "..js", "m.ts.bak", "n.Ts"}) {
    tree.write(name);
  }
  EXPECT_EQ(relative_sorted(tree, walk(tree.root())),
            (Paths{"..js", ".eslintrc.js", "a.ts", "c.mjs", "e.d.ts", "f.tsx", "g.jsx", "h.cjs"}));
}

TEST(WalkWorkspace, SkipsToolDirectoriesAtEveryDepth) {
  TempDir tree;
  const char* skipped[] = {"node_modules", ".git", "dist", "build", "target", "out", ".turbo", ".next", "coverage"};
  for (const char* name : skipped) {
    tree.write(std::string(name) + "/a.ts");
    tree.write(std::string("src/") + name + "/b.ts");
    tree.write(std::string("src/deep/er/") + name + "/c.ts");
    tree.write(std::string("src/x/") + name + "/inner/d.ts");
  }
  for (const char* kept : {".vscode/a.ts", "src/Build/a.ts", "src/node_modules2/a.ts", "Dist/a.ts", "src/deep/e.ts",
                           "out.ts", "build.js", ".github/w.js"}) {
    tree.write(kept);
  }
  EXPECT_EQ(relative_sorted(tree, walk(tree.root())),
            (Paths{".github/w.js", ".vscode/a.ts", "Dist/a.ts", "build.js", "out.ts", "src/Build/a.ts",
                   "src/deep/e.ts", "src/node_modules2/a.ts"}));
}

TEST(WalkWorkspace, IncludeAndExcludePatterns) {
  TempDir tree;
  for (const char* name : {"src/a.ts", "src/a.test.ts", "src/b.vue", "c.vue", "src/deep/d.test.ts", "src/deep/e.ts",
                           "lib/f.js", "sub/g.ts"}) {
    tree.write(name);
  }
  EXPECT_EQ(relative_sorted(tree, walk_with(tree.root(), "**/*.vue", std::nullopt)), (Paths{"c.vue", "src/b.vue"}));
  EXPECT_EQ(relative_sorted(tree, walk_with(tree.root(), std::nullopt, "**/*.test.ts")),
            (Paths{"lib/f.js", "src/a.ts", "src/deep/e.ts", "sub/g.ts"}));
  // The include pattern replaces the extension rule; exclude wins over include.
  EXPECT_EQ(relative_sorted(tree, walk_with(tree.root(), "src/**", "**/*.test.ts")),
            (Paths{"src/a.ts", "src/b.vue", "src/deep/e.ts"}));
  // Patterns see paths relative to the root, not absolute ones.
  EXPECT_EQ(relative_sorted(tree, walk_with(tree.root(), "src/*.ts", std::nullopt)),
            (Paths{"src/a.test.ts", "src/a.ts"}));
  EXPECT_TRUE(walk_with(tree.root(), tree.root() + "/**", std::nullopt).empty());
  // Directories are not tested: excluding "sub" leaves sub/g.ts in.
  EXPECT_EQ(relative_sorted(tree, walk_with(tree.root(), std::nullopt, "sub")),
            relative_sorted(tree, walk(tree.root())));
  // An empty include pattern matches no file.
  EXPECT_TRUE(walk_with(tree.root(), "", std::nullopt).empty());
}

TEST(WalkWorkspace, PatternsSeeReplacedUtf8AndSlashesButResultKeepsBytes) {
  TempDir tree;
  const std::string odd = tree.write("\xFF.ts");
  const std::string backslashed = tree.write("a\\b.ts");
  // U+FFFD takes three bytes, so three "?" match it.
  EXPECT_EQ(walk_with(tree.root(), "???.ts", std::nullopt), (Paths{odd}));
  EXPECT_TRUE(walk_with(tree.root(), "?.ts", std::nullopt).empty());
  EXPECT_EQ(walk_with(tree.root(), "a/b.ts", std::nullopt), (Paths{backslashed}));
  EXPECT_EQ(walk_with(tree.root(), "**", "a/*"), (Paths{odd}));
}

TEST(WalkWorkspace, RootForms) {
  TempDir tree;
  tree.write("src/a.ts");
  const Paths plain = walk_with(tree.root(), "src/a.ts", std::nullopt);
  EXPECT_EQ(plain, (Paths{tree.path("src/a.ts")}));
  // A trailing slash changes neither the relative paths the patterns see nor the result.
  EXPECT_EQ(walk_with(tree.root() + "/", "src/a.ts", std::nullopt), plain);
  EXPECT_EQ(walk_with(tree.root() + "//", "src/a.ts", std::nullopt), (Paths{tree.root() + "//src/a.ts"}));
  EXPECT_EQ(walk_with(tree.root() + "/.", "src/a.ts", std::nullopt), (Paths{tree.root() + "/./src/a.ts"}));

  EXPECT_TRUE(walk(tree.path("missing")).empty());
  EXPECT_TRUE(walk(tree.path("src/a.ts")).empty());
  EXPECT_TRUE(walk("").empty());

  // The root may itself be a link; links below it are not followed.
  tree.symlink(tree.root() + "/src", "linked-root");
  EXPECT_EQ(walk(tree.path("linked-root")), (Paths{tree.path("linked-root/a.ts")}));
}

TEST(WalkWorkspace, SymbolicLinksAreNeitherListedNorFollowed) {
  TempDir tree;
  tree.write("real/a.ts");
  tree.write("outside/b.ts");
  tree.symlink(tree.path("real/a.ts"), "real/link.ts");
  tree.symlink(tree.path("outside"), "real/linked-dir");
  tree.symlink(tree.path("real"), "real/loop");
  tree.symlink(tree.path("nowhere.ts"), "real/dangling.ts");
  EXPECT_EQ(walk(tree.path("real")), (Paths{tree.path("real/a.ts")}));
  EXPECT_EQ(walk_with(tree.path("real"), "**", std::nullopt), (Paths{tree.path("real/a.ts")}));
}

TEST(WalkWorkspace, OtherEntryTypesAreSkipped) {
  TempDir tree;
  tree.write("a.ts");
  ASSERT_EQ(mkfifo(tree.path("pipe.ts").c_str(), 0644), 0);
  EXPECT_EQ(walk(tree.root()), (Paths{tree.path("a.ts")}));
}

TEST(WalkWorkspace, UnreadableDirectoriesAreLeftOut) {
  TempDir tree;
  tree.open_to_all();
  tree.write("a.ts");
  tree.write("locked/b.ts");
  tree.write("open/c.ts");
  tree.write("open/locked-too/d.ts");
  tree.lock("locked");
  tree.lock("open/locked-too");
  const auto outcome = run_unprivileged([&] { return joined(walk(tree.root())); });
  ASSERT_TRUE(outcome.has_value());
  std::set<std::string> listed;
  for (size_t start = 0, end; (end = outcome->find('\n', start)) != std::string::npos; start = end + 1) {
    listed.insert(outcome->substr(start, end - start));
  }
  EXPECT_EQ(listed, (std::set<std::string>{tree.path("a.ts"), tree.path("open/c.ts")}));

  // An unreadable root gives nothing.
  tree.lock("open");
  const auto from_locked_root = run_unprivileged([&] { return joined(walk(tree.path("open"))); });
  EXPECT_EQ(from_locked_root, "");
}

TEST(WalkWorkspace, LimitStopsMidDirectory) {
  TempDir tree;
  for (char name = 'a'; name < 'k'; ++name) tree.write(std::string(1, name) + ".ts");
  tree.write("sub/g.ts");
  Paths all;
  expected_order(tree.root(), [](const std::string&) { return true; }, all);
  ASSERT_EQ(all.size(), 11u);

  EXPECT_TRUE(walk(tree.root(), 0).empty());
  for (std::uint64_t limit : {1u, 3u, 10u, 11u, 12u}) {
    const Paths expected(all.begin(), all.begin() + std::min<std::uint64_t>(limit, all.size()));
    EXPECT_EQ(walk(tree.root(), limit), expected) << "limit " << limit;
  }
  // Only accepted files count.
  for (int i = 0; i < 5; ++i) tree.write(std::to_string(i) + ".txt");
  EXPECT_EQ(walk(tree.root(), 11).size(), 11u);
  EXPECT_EQ(walk_with(tree.root(), "**/*.txt", std::nullopt).size(), 5u);
}

// A path holding a NUL, cut there by the system, would name another file: it names none.
TEST(PathsHoldingNul, NameNoFile) {
  using namespace std::string_literals;
  TempDir tree;
  const std::string x = tree.write("x", "zzfx()");
  tree.write("sub/a.ts");
  ASSERT_TRUE(read_file(x));
  ASSERT_NE(modification_time(x), 0);
  ASSERT_EQ(walk(tree.root()).size(), 1u);
  EXPECT_EQ(system_path(x), x.c_str());

  for (const std::string& cut : {x + "\0.ts"s, x + "\0"s, "/etc/passwd\0.js"s}) {
    EXPECT_EQ(system_path(cut), nullptr);
    EXPECT_FALSE(read_file(cut));
    EXPECT_EQ(modification_time(cut), 0);
  }
  EXPECT_EQ(walk(tree.root() + "\0zz"s), Paths{});
  EXPECT_EQ(walk(tree.root() + "/sub\0"s), Paths{});
}

TEST(WalkWorkspace, DeepTreeNeedsNoDeepStack) {
  TempDir tree;
  std::string relative;
  for (int depth = 0; depth < 1000; ++depth) relative += "d/";
  tree.write(relative + "leaf.ts");
  const Paths result = walk(tree.root());
  ASSERT_EQ(result.size(), 1u);
  EXPECT_EQ(result[0], tree.path(relative + "leaf.ts"));
}

}  // namespace
}  // namespace tessaly_service
