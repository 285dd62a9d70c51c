// Parse time on a pathological family of texts: one stray parenthesis in front of
// plain functions ("x = (" and then N functions). Error recovery rebuilds an
// ever larger ERROR node for each token after the parenthesis, so without a bound
// on that work the time grows with the square of the text. Measures
// find_audio_findings at 0.3, 0.6 and 1.2 MB; the figure is the time at 1.2 MB
// against the time at 0.3 MB, target <= 8 (4 would be exactly linear).
//
// Also the peak memory of analysing a generated array literal of numbers at 8 and
// 32 MB, as a multiple of the text size: token-dense text is where the tree takes
// most memory per byte, and the parse budget bounds what it may hold.
//
//   pathological_bench [ROUNDS]     ROUNDS defaults to 3; the fastest round counts.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "memory.h"
#include "bench_result.h"
#include "parse_internal.h"

namespace {

using namespace tessaly_service;
using Clock = std::chrono::steady_clock;

std::string stray_parenthesis_before_functions(std::size_t bytes) {
  std::string text = "x = (\n";
  for (int i = 0; text.size() < bytes; ++i) text += "function f" + std::to_string(i) + "(a, b) {\n  return a + b;\n}\n";
  return text;
}

std::string array_literal(std::size_t bytes) {
  std::string text = "export const data = [\n";
  for (int i = 0; text.size() < bytes; ++i) text += std::string(1, static_cast<char>('0' + i % 10)) + (i % 32 == 31 ? ",\n" : ",");
  text += "];\n";
  return text;
}

/// The fastest of `rounds` analyses of the text, in seconds.
double fastest(const std::string& text, int rounds) {
  double best = 1e300;
  for (int r = 0; r < rounds; ++r) {
    const auto start = Clock::now();
    const auto findings = find_audio_findings("file:///bench/stray-paren.js", text);
    best = std::min(best, std::chrono::duration<double>(Clock::now() - start).count());
    if (!findings.empty()) std::printf("unexpected findings: %zu\n", findings.size());
  }
  return best;
}

}  // namespace

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
  double seconds[3];
  const double sizes[3] = {0.3e6, 0.6e6, 1.2e6};
  for (int i = 0; i < 3; ++i) {
    const std::string text = stray_parenthesis_before_functions(static_cast<std::size_t>(sizes[i]));
    const ParseWork work = measure_parse_work("file:///bench/stray-paren.js", text);
    seconds[i] = fastest(text, rounds);
    std::printf("%.1f MB: %.3f s, %llu operations, %llu bytes in large blocks, %s\n", sizes[i] / 1e6, seconds[i],
                static_cast<unsigned long long>(work.operations),
                static_cast<unsigned long long>(work.large_block_bytes),
                work.finished ? "parsed" : "cut off by the work budget");
  }
  bench::result("parse.stray_paren_0.6MB", "s", seconds[1], seconds[0], seconds[1] / seconds[0], "report",
                "the same family at 0.3 MB");
  bench::result("parse.stray_paren_1.2MB", "s", seconds[2], seconds[0], seconds[2] / seconds[0], "<=8",
                "the same family at 0.3 MB");

  for (const int megabytes : {8, 32}) {
    const std::string text = array_literal(static_cast<std::size_t>(megabytes) * 1000 * 1000);
    const ParseWork work = measure_parse_work("file:///bench/data.js", text);
    const long rise = tessaly_test::peak_rise_kib([&] { (void)find_audio_findings("file:///bench/data.js", text); });
    const double text_mib = text.size() / 1048576.0;
    std::printf("array literal %d MB: peak rise %.1f MiB (%.1f x text), tree-sitter held up to %.1f MiB, %s\n",
                megabytes, rise / 1024.0, rise / 1024.0 / text_mib, work.held_bytes_peak / 1048576.0,
                work.out_of_memory ? "cut off by the memory budget" : work.finished ? "parsed" : "cut off by the work budget");
    bench::result("parse.memory_array_literal_" + std::to_string(megabytes) + "MB", "MiB", rise / 1024.0, text_mib,
                  rise / 1024.0 / text_mib, "report", "text size (peak rise analysing it)");
  }
  return 0;
}
