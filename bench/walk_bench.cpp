// walk_workspace against `find` listing the same tree with the same rules (skipped
// directories pruned, the same extensions), both on a warm page cache.
//
//   walk_bench [files]     (default 30000; TESSALY_CORPUS=dir walks that tree instead)
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "bench_result.h"
#include "bench_workspace.h"
#include "fsutil.h"

namespace {

// Builds one find expression with two branches: directories with a skipped name are pruned,
// otherwise files with a listed extension are printed. The names and extensions have to match what
// walk_workspace applies, or the count check in main fails.
std::vector<std::string> find_command(const std::string& root, bool exclude_tests) {
  // -mindepth 1: the walk never skips its root, even one named like a skipped directory.
  std::vector<std::string> argv = {"find", root, "-mindepth", "1", "(", "-type", "d", "("};
  const char* skipped[] = {"node_modules", ".git", "dist", "build", "target", "out", ".turbo", ".next", "coverage"};
  for (const char* name : skipped) {
    // The last argument is "(" only before the first name, so -o lands between names and never in
    // front of them.
    if (argv.back() != "(") argv.push_back("-o");
    argv.insert(argv.end(), {"-name", name});
  }
  // Opens two groups: the outer one holds the whole file branch, the inner one the extensions.
  // Without the inner one, -o would bind looser than the implied "and", leaving -type f on *.ts
  // alone and -print on *.cjs alone.
  argv.insert(argv.end(), {")", "-prune", ")", "-o", "(", "-type", "f", "("});
  for (const char* ext : {"*.ts", "*.js", "*.tsx", "*.jsx", "*.mjs", "*.cjs"}) {
    if (argv.back() != "(") argv.push_back("-o");
    argv.insert(argv.end(), {"-name", ext});
  }
  argv.push_back(")");
  if (exclude_tests) argv.insert(argv.end(), {"!", "-name", "*.test.ts"});
  argv.insert(argv.end(), {"-print", ")"});
  return argv;
}

}  // namespace

int main(int argc, char** argv) {
  const std::size_t files = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 30000;
  bench::Workspace workspace(files);
  const std::string& root = workspace.root();

  struct Case {
    const char* label;
    std::optional<std::string> exclude;
  };
  const Case cases[] = {{"no patterns", std::nullopt}, {"exclude **/*.test.ts", "**/*.test.ts"}};
  // Parallel to cases: entry i names the result of case i, so both arrays must grow together.
  const char* result_names[] = {"walk.no_patterns", "walk.exclude_pattern"};
  std::printf("workspace %s\n", root.c_str());
  for (const Case& c : cases) {
    // Only the presence of a pattern is passed on; find_command has the test-file pattern built
    // in, so a case with another pattern needs a change there too.
    const std::vector<std::string> find_argv = find_command(root, c.exclude.has_value());
    std::size_t listed = 0;
    std::vector<double> ours, theirs;
    // Six rounds with the first discarded leave five samples for each side. Walk and find
    // alternate, so a slow spell of the machine tends to touch both.
    for (int round = 0; round < 6; ++round) {
      const auto start = std::chrono::steady_clock::now();
      listed = tessaly_service::walk_workspace(root, std::nullopt, c.exclude, UINT64_MAX).size();
      const double walk_seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      const double find_seconds = bench::run_command(find_argv);
      if (find_seconds < 0) {
        std::fprintf(stderr, "find failed\n");
        return 1;
      }
      if (round == 0) continue;  // warms the page cache for both
      ours.push_back(walk_seconds);
      theirs.push_back(find_seconds);
    }
    // Both must list the same files, or the comparison means nothing.
    const char* tmp = std::getenv("TMPDIR");
    // The process id keeps benchmarks running at the same time from sharing a listing. An empty
    // TMPDIR counts as unset.
    const std::string listing =
        std::string(tmp && *tmp ? tmp : "/tmp") + "/tessaly-find-listing-" + std::to_string(getpid());
    bench::run_command(find_argv, listing.c_str());
    std::size_t found = 0;
    if (FILE* in = std::fopen(listing.c_str(), "r")) {
      // -print ends each path with a line feed, so counting those counts files. If the listing
      // cannot be opened, found stays 0 and the comparison below fails for a non-empty walk.
      for (int ch; (ch = std::fgetc(in)) != EOF;) found += ch == '\n';
      std::fclose(in);
    }
    std::remove(listing.c_str());
    if (found != listed) {
      std::fprintf(stderr, "%s: find listed %zu files, walk_workspace %zu\n", c.label, found, listed);
      return 1;
    }
    const double walk_median = bench::median(ours);
    const double find_median = bench::median(theirs);
    std::printf("%-22s %7zu files  walk_workspace %7.2f ms  find %7.2f ms  ratio %.2f\n", c.label, listed,
                walk_median * 1e3, find_median * 1e3, walk_median / find_median);
    // The index comes from the element's address, which works only because the loop variable is a
    // reference into cases; a copy would have an unrelated address.
    bench::result(result_names[&c - cases], "ms", walk_median * 1e3, find_median * 1e3, walk_median / find_median,
                  "report", "find, same rules (" + std::to_string(listed) + " files)");
  }
  return 0;
}
