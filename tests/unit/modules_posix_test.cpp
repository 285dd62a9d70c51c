// Which file an import names inside the workspace, as bundlers resolve it, and
// which it never reads.
#include <gtest/gtest.h>

#include "fsutil.h"
#include "modules.h"
#include "temp_dir.h"

namespace {

using namespace tessaly_service;
using tessaly_test::TempDir;

TEST(WorkspaceModules, ResolvesRelativeSpecifiersInsideTheRoot) {
  TempDir tree;
  for (const char* file : {"src/a.js", "src/b.js", "src/c.ts", "src/d.mjs", "src/lib/index.js", "src/e.tsx", "f.js", "node_modules/p/index.js"}) {
    tree.write(file);
  }
  tree.write("src/g.ts");
  tree.write("src/real/h.js");
  // Both links point at entries inside the root, yet the table expects "./link/h.js" and
  // "./b-link.js" to find nothing: a link is refused wherever it leads.
  tree.symlink(tree.path("src/real"), "src/link");
  tree.symlink(tree.path("src/b.js"), "src/b-link.js");
  tree.fifo("src/pipe.js");
  const WorkspaceModules modules(tree.root());
  // The importer sits one folder below the root, so "../f.js" still lands inside it while
  // "../../f.js" climbs out and must give nothing.
  const std::string importer = tree.path("src/a.js");
  struct Case {
    const char* specifier;
    const char* found;  // below the root; nullptr: none
  };
  const Case cases[] = {
      {"./b.js", "src/b.js"},          {"./b", "src/b.js"},       {"./c", "src/c.ts"},
      {"./d", "src/d.mjs"},            {"./lib", "src/lib/index.js"}, {"./e", "src/e.tsx"},
      {"./g.js", "src/g.ts"},          {"../f.js", "f.js"},       {"./real/../b.js", "src/b.js"},
      {"../../f.js", nullptr},         {"b.js", nullptr},         {"/etc/passwd", nullptr},
      {"../node_modules/p/index.js", nullptr}, {"./link/h.js", nullptr}, {"./b-link.js", nullptr},
      {"./pipe.js", nullptr},          {"./missing.js", nullptr}, {"./b\\..\\b.js", nullptr},
      {"./lib/", "src/lib/index.js"},
  };
  for (const Case& c : cases) {
    const std::optional<std::string> found = modules.resolve(importer, c.specifier);
    if (c.found == nullptr) {
      EXPECT_EQ(found, std::nullopt) << c.specifier;
    } else {
      // The comparison is on the exact string, so the result must come back normalised:
      // "./real/../b.js" has to yield the path of src/b.js with no dots left in it.
      EXPECT_EQ(found, tree.path(c.found)) << c.specifier;
    }
  }
  // The explicit length 8 keeps the NUL and the x in the view; built from the bare literal it
  // would stop after the 6 characters of "./b.js" and resolve.
  EXPECT_EQ(modules.resolve(importer, std::string_view("./b.js\0x", 8)), std::nullopt) << "a NUL names no file";
  EXPECT_EQ(WorkspaceModules("").resolve(importer, "./b.js"), std::nullopt) << "no workspace, no modules";
}

TEST(WorkspaceModules, ReadsNoModuleOfAMebibyteOrMore) {
  TempDir tree;
  tree.write("a.js");
  // This is 1048575 bytes, one under the bound; the next file has exactly 1048576 and is already
  // refused.
  tree.write("small.js", std::string((1u << 20) - 1, ' '));
  tree.write("large.js", std::string(1u << 20, ' '));
  WorkspaceModules modules(tree.root());
  const std::string importer = path_to_uri(tree.path("a.js"));
  // Asserted rather than expected, because the next line dereferences the result of the same read.
  ASSERT_TRUE(modules.read(importer, "./small.js").has_value());
  EXPECT_EQ(modules.read(importer, "./small.js")->uri, path_to_uri(tree.path("small.js")));
  EXPECT_EQ(modules.read(importer, "./large.js"), std::nullopt);
}

}  // namespace
