// The extended rules against the standard ones, measured in one run:
//  1. an analysis of every corpus file (bench/corpus.sh) with the extended rules,
//     their imports followed inside the corpus's packages folder, against the same
//     file with the standard rules; target ratio <= 1.15;
//  2. a file of 1,000 imports, each spread into zzfx, whose modules sit beside it:
//     the extended rules (which read at most 16 of them) against the standard ones;
//  3. the same file at twice the imports: time at twice the size against twice the
//     time; target <= 1.25 (the work stays linear in the uses).
// Also prints the findings of each kind under either rule set.
//
//   extended_bench [CORPUS_DIR] [ROUNDS]
// CORPUS_DIR defaults to $TESSALY_CORPUS, else ~/.cache/tessaly-corpus. Each file is
// timed ROUNDS times (default 3), alternating the two rule sets; the fastest counts.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "bench_result.h"
#include "corpus.h"
#include "fsutil.h"
#include "modules.h"
#include "parse.h"
#include "temp_dir.h"

namespace {

using namespace tessaly_service;
using Clock = std::chrono::steady_clock;

struct Source {
  std::string uri;
  std::string text;
};

double seconds_of(const std::function<void()>& work) {
  const auto start = Clock::now();
  work();
  return std::chrono::duration<double>(Clock::now() - start).count();
}

/// The fastest of `rounds` analyses of each source under each rule set, summed: { standard, extended }.
std::pair<double, double> timed(const std::vector<Source>& sources, WorkspaceModules& modules, int rounds,
                                std::map<std::string, std::pair<int, int>>* kinds) {
  double standard = 0;
  double extended = 0;
  for (const Source& source : sources) {
    double best_standard = 1e300;
    double best_extended = 1e300;
    for (int round = 0; round < rounds; ++round) {
      std::optional<Analysed> a;
      std::optional<Analysed> b;
      best_standard = std::min(best_standard, seconds_of([&] {
        a = analyse_text(source.uri, source.text, {RuleSet::kStandard, nullptr, nullptr});
      }));
      best_extended = std::min(best_extended, seconds_of([&] {
        b = analyse_text(source.uri, source.text, {RuleSet::kExtended, &modules, nullptr});
      }));
      if (round == 0 && kinds != nullptr) {
        for (const Finding& f : a->findings) ++(*kinds)[std::string(kind_name(f.payload))].first;
        for (const Finding& f : b->findings) ++(*kinds)[std::string(kind_name(f.payload))].second;
      }
    }
    standard += best_standard;
    extended += best_extended;
  }
  return {standard, extended};
}

/// A workspace of `count` modules and one file importing a sound from each.
Source imports_file(const tessaly_test::TempDir& dir, int count) {
  std::string text;
  for (int k = 0; k < count; ++k) {
    const std::string n = std::to_string(k);
    dir.write(std::string("m").append(n).append(".js"), std::string("export const s").append(n).append(" = [1, , 220];\n"));
    text.append("import { s").append(n).append(" } from './m").append(n).append(".js';\n");
  }
  for (int k = 0; k < count; ++k) text.append("zzfx(...s").append(std::to_string(k)).append(");\n");
  return Source{path_to_uri(dir.path("main.js")), text};
}

}  // namespace

int main(int argc, char** argv) {
  const std::filesystem::path root = tessaly_test::corpus_root(argc, argv);
  const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;
  std::vector<Source> corpus;
  std::uint64_t bytes = 0;
  for (const std::filesystem::path& path : tessaly_test::corpus_paths(root)) {
    std::optional<std::string> text = read_file(path.string());
    if (!text) continue;
    bytes += text->size();
    corpus.push_back(Source{path_to_uri(path.string()), std::move(*text)});
  }
  if (corpus.empty()) {
    std::fprintf(stderr, "extended_bench: no corpus under %s (run bench/corpus.sh)\n", root.string().c_str());
    return 1;
  }
  // Packages import their own files; the walk's workspace is the packages' folder.
  WorkspaceModules corpus_modules((root / "node_modules").string());
  std::map<std::string, std::pair<int, int>> kinds;
  const auto [standard, extended] = timed(corpus, corpus_modules, rounds, &kinds);
  std::printf("corpus: %zu files, %.1f MB; standard %.3f s, extended %.3f s\n", corpus.size(), bytes / 1e6, standard, extended);
  for (const auto& [kind, counts] : kinds) std::printf("  %-11s standard %6d  extended %6d\n", kind.c_str(), counts.first, counts.second);
  bench::result("extended.corpus", "s", extended, standard, extended / standard, "<=1.15", "the standard rules");

  double at_size[2] = {0, 0};
  for (int half = 0; half < 2; ++half) {
    tessaly_test::TempDir dir;
    const int count = half == 0 ? 1000 : 2000;
    const Source file = imports_file(dir, count);
    WorkspaceModules modules(dir.root());
    const auto [plain, linked] = timed({file}, modules, rounds, nullptr);
    at_size[half] = linked;
    if (half == 0) {
      std::printf("1,000 imports: standard %.4f s, extended %.4f s\n", plain, linked);
      bench::result("extended.imports_1000", "s", linked, plain, linked / plain, "report", "the standard rules");
    }
  }
  bench::result("extended.imports_linear", "s", at_size[1], 2 * at_size[0], at_size[1] / (2 * at_size[0]), "<=1.25",
                "twice the time at 1,000 imports");
  return 0;
}
