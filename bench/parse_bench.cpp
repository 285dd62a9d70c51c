// Analysis cost against tree-sitter itself, measured in one run:
//  1. find_audio_findings over a corpus of real packages (bench/corpus.sh) against
//     a baseline of parsing each file and walking its tree with a bare cursor that
//     reads every node's symbol; target ratio <= 1.05;
//  2. a 2 MiB single-line minified text holding 5,000 zzfx calls through
//     variables and 5,000 audio-file strings, against parsing it; target <= 1.5;
//  3. peak memory of analysing the largest corpus file, against its size;
//  4. hostile shapes (deeply nested Wads, files deep inside one call) at two sizes:
//     the time at twice the size against twice the time; target <= 1.25.
// Also prints the number of findings of each kind in the corpus.
//
//   parse_bench [CORPUS_DIR] [ROUNDS]
// CORPUS_DIR defaults to $TESSALY_CORPUS, else ~/.cache/tessaly-corpus. Each file
// is timed ROUNDS times (default 3) alternating baseline and analysis, and the
// fastest time of each counts, so that other load on the machine cancels out.
//
// It builds for Windows too (MinGW-w64), where bench/run.sh's `windows` part runs it
// under Wine: there the memory figure (3), which forks, is left out.
#include <tree_sitter/api.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "corpus.h"
#if !defined(_WIN32)
#include "memory.h"
#endif
#include "bench_result.h"
#include "model.h"
#include "parse_internal.h"
#include "parse_syntax.h"
#include "syntax_walk.h"
#include "temp_dir.h"

extern "C" const TSLanguage* tree_sitter_typescript();
extern "C" const TSLanguage* tree_sitter_tsx();

namespace {

using namespace tessaly_service;
using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;
using tessaly_test::file_bytes;
using tessaly_test::corpus_paths;

struct SourceFile {
  std::string uri;
  std::string text;
};

/// The baseline: the same grammars and runtime, one reused parser per grammar.
class Baseline {
 public:
  Baseline() {
    typescript_.reset(ts_parser_new());
    tsx_.reset(ts_parser_new());
    ts_parser_set_language(typescript_.get(), tree_sitter_typescript());
    ts_parser_set_language(tsx_.get(), tree_sitter_tsx());
  }

  TreePtr parse(const SourceFile& file) {
    TSParser* parser = uses_tsx_grammar(file.uri) ? tsx_.get() : typescript_.get();
    return TreePtr(
        ts_parser_parse_string(parser, nullptr, file.text.data(), static_cast<std::uint32_t>(file.text.size())));
  }

  /// Parse, then visit every node in pre-order reading its symbol.
  std::uint64_t parse_and_walk(const SourceFile& file) {
    auto tree = parse(file);
    std::uint64_t sum = 0;
    tessaly_test::for_each_node(ts_tree_root_node(tree.get()), [&](TSNode node) { sum += ts_node_symbol(node); });
    return sum;
  }

 private:
  ParserPtr typescript_;
  ParserPtr tsx_;
};

std::string repeated(std::string_view piece, std::size_t n) {
  std::string out;
  out.reserve(piece.size() * n);
  for (std::size_t i = 0; i < n; ++i) out += piece;
  return out;
}

double seconds_since(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

bool valid_utf8(std::string_view s) {
  for (std::size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    std::size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    if (n == 0 || i + n > s.size()) return false;
    for (std::size_t k = 1; k < n; ++k) {
      if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
    }
    i += n;
  }
  return true;
}


// ---- the minified text ----

/// One line of about 2 MiB: 5,000 chunks, each declaring a sound, playing it
/// through its variable, loading an audio file, and some code around them.
std::string minified_text() {
  std::string text;
  text.reserve(2 * 1024 * 1024 + 4096);
  const std::size_t chunks = 5000;
  const std::size_t target = 2 * 1024 * 1024;
  for (std::size_t i = 0; i < chunks; ++i) {
    const std::string n = std::to_string(i);
    text += "var s" + n + "=[" + std::to_string(i % 3) + ",." + std::to_string(i % 9) + "," + std::to_string(220 + i) +
            ",0,.1,-." + std::to_string(i % 7) + "];";
    text += "function h" + n + "(a,b,c){for(var d=0;d<a.length;d++){b[d]=a[d]*c+Math.sin(d*." + std::to_string(i % 7) +
            "+1)}return b.map(function(e){return e>0?e:-e})}";
    text += "zzfx(...s" + n + ");";
    text += "q.push(new Audio(\"sfx/hit" + n + ".wav\"),{x:" + n + ",y:\"k\"+" + n + "});";
    // Pad evenly so that the calls spread over the whole line.
    const std::size_t want = (i + 1) * target / chunks;
    while (text.size() < want) {
      text += "if(t" + n + ">u.w){t" + n + "=u.w-c.r;v.x*=-.9;p.emit(\"b\",t" + n + ")}else{k+=g.dt*o.s[" + n + "%4]}";
    }
  }
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  const fs::path root = tessaly_test::corpus_root(argc, argv);
  const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;
  if (!fs::is_directory(root)) {
    std::fprintf(stderr, "parse_bench: no corpus at %s; run bench/corpus.sh first\n", root.string().c_str());
    return 1;
  }

  // 3 first, in children of a process that has not loaded the corpus yet.
  const std::vector<fs::path> paths = corpus_paths(root);
#if !defined(_WIN32)
  {
    fs::path largest;
    std::uintmax_t largest_size = 0;
    for (const fs::path& p : paths) {
      const std::uintmax_t size = fs::file_size(p);
      if (size > largest_size) largest_size = size, largest = p;
    }
    const SourceFile file{"file://" + largest.string(), file_bytes(largest)};
    const long analysis = tessaly_test::peak_rise_kib([&] { (void)find_audio_findings(file.uri, file.text); });
    const long parse_only = tessaly_test::peak_rise_kib([&] {
      Baseline baseline;
      (void)baseline.parse(file);
    });
    std::printf("memory: largest file %s, %.1f MiB\n", largest.c_str(), file.text.size() / 1048576.0);
    std::printf("memory: peak rise analysing it %.1f MiB (%.2f x file size); parsing alone %.1f MiB (%.2f x)\n",
                analysis / 1024.0, analysis * 1024.0 / file.text.size(), parse_only / 1024.0,
                parse_only * 1024.0 / file.text.size());
    bench::result("parse.memory_largest_file", "MiB", analysis / 1024.0, file.text.size() / 1048576.0,
                  analysis * 1024.0 / file.text.size(), "report", "file size (peak rise over its size)");
  }
#else
  std::printf("memory: not measured on Windows (the measurement forks)\n");
#endif

  // 1. The corpus.
  std::vector<SourceFile> files;
  std::size_t skipped = 0;
  std::uint64_t bytes = 0;
  for (const fs::path& p : paths) {
    std::string text = file_bytes(p);
    if (!valid_utf8(text) || text.size() > 0xFFFFFFFFu) {
      ++skipped;
      continue;
    }
    bytes += text.size();
    files.push_back(SourceFile{"file://" + p.string(), std::move(text)});
  }
  std::printf("corpus: %zu files, %.1f MiB (%zu skipped: not UTF-8)\n", files.size(), bytes / 1048576.0, skipped);

  Baseline baseline;
  // Per file, the fastest of the rounds: parse alone, parse + bare walk, analysis.
  std::vector<std::array<double, 3>> best(files.size(), {1e300, 1e300, 1e300});
  std::map<std::string_view, std::size_t> kinds;
  std::uint64_t checksum = 0;
  for (int round = 0; round < rounds; ++round) {
    for (std::size_t i = 0; i < files.size(); ++i) {
      // Rotate which goes first, so that cache warmth favours none.
      for (int step = 0; step < 3; ++step) {
        const int variant = (step + round) % 3;
        const Clock::time_point start = Clock::now();
        if (variant == 0) {
          checksum += ts_node_symbol(ts_tree_root_node(baseline.parse(files[i]).get()));
        } else if (variant == 1) {
          checksum += baseline.parse_and_walk(files[i]);
        } else {
          const std::vector<Finding> findings = find_audio_findings(files[i].uri, files[i].text);
          if (round == 0) {
            for (const Finding& f : findings) ++kinds[kind_name(f.payload)];
          }
        }
        best[i][variant] = std::min(best[i][variant], seconds_since(start));
      }
    }
  }
  std::array<double, 3> total{};
  for (const auto& b : best) {
    for (int v = 0; v < 3; ++v) total[v] += b[v];
  }
  std::printf("corpus: parse %.3f s (%.1f MB/s), parse + bare walk %.3f s (walk +%.1f%%), find_audio_findings %.3f s\n",
              total[0], bytes / total[0] / 1e6, total[1], 100 * (total[1] / total[0] - 1), total[2]);
  std::printf("corpus: ratio to parse + bare walk %.3f (target <= 1.05)   [checksum %llu]\n", total[2] / total[1],
              static_cast<unsigned long long>(checksum % 1000));
  bench::result("parse.corpus", "s", total[2], total[1], total[2] / total[1], "<=1.05",
                "tree-sitter parse + bare cursor walk");
  bench::result("parse.corpus_vs_parse", "s", total[2], total[0], total[2] / total[0], "report",
                "tree-sitter parse alone");
  std::size_t found = 0;
  for (const auto& [kind, count] : kinds) found += count;
  std::printf("corpus findings: %zu total", found);
  for (std::string_view kind : {"zzfx.call", "zzfxm.song", "audio.file", "wad.synth", "tone.synth"}) {
    std::printf(", %.*s %zu", static_cast<int>(kind.size()), kind.data(), kinds[kind]);
  }
  std::printf("\n");

  // 2. The minified line.
  const SourceFile minified{"file:///bench/min.js", minified_text()};
  double parse_best = 1e300;
  double ours_best = 1e300;
  std::map<std::string_view, std::size_t> minified_kinds;
  for (int round = 0; round < std::max(3, rounds); ++round) {
    Clock::time_point start = Clock::now();
    (void)baseline.parse(minified);
    parse_best = std::min(parse_best, seconds_since(start));
    start = Clock::now();
    const std::vector<Finding> findings = find_audio_findings(minified.uri, minified.text);
    ours_best = std::min(ours_best, seconds_since(start));
    minified_kinds.clear();
    for (const Finding& f : findings) ++minified_kinds[kind_name(f.payload)];
  }
  std::printf("minified: %.2f MiB on one line, %zu zzfx.call, %zu audio.file\n", minified.text.size() / 1048576.0,
              minified_kinds["zzfx.call"], minified_kinds["audio.file"]);
  std::printf("minified: parse %.3f s, find_audio_findings %.3f s, ratio %.3f (target <= 1.5)\n", parse_best,
              ours_best, ours_best / parse_best);
  bench::result("parse.minified_2MiB", "s", ours_best, parse_best, ours_best / parse_best, "<=1.5",
                "tree-sitter parse alone");

  // 4. Hostile shapes whose walk work the tests cannot count: twice the input must take
  // about twice the time. Ratio: time at 2n over twice the time at n.
  struct Shape {
    const char* name;
    std::string (*text)(std::size_t n);
  };
  const Shape shapes[] = {
      {"nested_wads", [](std::size_t n) { return repeated("new Wad(", n) + "f()" + repeated(")", n); }},
      {"nested_wads_with_file", [](std::size_t n) { return repeated("new Wad(", n) + "'a.wav'" + repeated(")", n); }},
      {"files_deep_in_one_call",
       [](std::size_t n) { return "play(" + repeated("[", n) + repeated("'a.wav',", n / 100) + repeated("]", n) + ")"; }},
  };
  for (const Shape& shape : shapes) {
    double shape_best[2] = {1e300, 1e300};
    for (int round = 0; round < std::max(3, rounds); ++round) {
      for (int k = 0; k < 2; ++k) {
        const std::string text = shape.text(k == 0 ? 50'000 : 100'000);
        const Clock::time_point start = Clock::now();
        (void)find_audio_findings("file:///bench/shape.js", text);
        shape_best[k] = std::min(shape_best[k], seconds_since(start));
      }
    }
    const double ratio = shape_best[1] / (2 * shape_best[0]);
    std::printf("%s: n %.3f s, 2n %.3f s, ratio %.3f (target <= 1.25)\n", shape.name, shape_best[0], shape_best[1], ratio);
    bench::result(std::string("parse.linear_") + shape.name, "s", shape_best[1], 2 * shape_best[0], ratio, "<=1.25",
                  "twice the time at half the size");
  }
  return 0;
}
