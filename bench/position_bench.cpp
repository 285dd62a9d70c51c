// Line index on a minified bundle: 20,000 ascending position queries over a
// 4 MiB single-line text against the same queries over 4 MiB of 80-byte lines.
// Long lines must not make a query walk far: the ratio should stay at or below 2.
// Also shows the index build against a plain line-feed scan, and the cost of
// walking from the line start (the index without checkpoints) on the long line.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "bench_result.h"
#include "position.h"

using namespace tessaly_service;

namespace {

// Bytes per text, 4,194,304. make_text stops at the first size at or above this, so the last
// piece, at most 4 bytes, can overshoot by up to 3; the reserve of 8 extra covers that.
constexpr std::size_t text_size = 4 << 20;
constexpr std::size_t query_count = 20000;
constexpr int repetitions = 15;

// Mostly ASCII with some 2-, 3- and 4-byte characters, as in real bundles.
std::string make_text(std::size_t line_length) {
  // A fixed seed gives the same text in each run, so timings of different runs stay comparable.
  std::mt19937 rng(42);
  const std::string pieces[] = {"a", "=", "(", "x", " ", "1", ";", "\u00e9", "\u20ac", "\U0001F600"};
  std::string text;
  text.reserve(text_size + 8);
  std::size_t line_start = 0;
  while (text.size() < text_size) {
    // A line_length of 0 disables line feeds altogether. With 80, a line gets 79 bytes of content
    // and the line feed is the 80th.
    if (line_length && text.size() - line_start == line_length - 1) {
      text += '\n';
      line_start = text.size();
      continue;
    }
    // Picks 0 to 93 take one of the seven ASCII pieces. 94 to 99 take a multi-byte one, two picks
    // for each: 96 and 99 give index 7, 94 and 97 index 8, 95 and 98 index 9.
    unsigned pick = rng() % 100;
    const std::string& piece = pieces[pick < 94 ? pick % 7 : 7 + pick % 3];
    // A piece that would cross the line's end gives way to one ASCII byte: at 77 bytes, a 3-byte
    // character would make 80, above 79. Stepping over 79 would make the equality test above miss,
    // and no line feed would follow again.
    if (line_length && text.size() - line_start + piece.size() > line_length - 1) {
      text += 'a';
    } else {
      text += piece;
    }
  }
  return text;
}

std::vector<std::uint64_t> ascending_queries(const std::string& text) {
  std::vector<std::uint64_t> offsets;
  for (std::size_t i = 0; i < query_count; ++i) {
    // Multiplying before dividing spreads the queries evenly, about 209 bytes apart. The product
    // reaches some 84 billion, so it needs a 64-bit size_t. The loop below then moves an offset
    // that falls inside a character to the next character's start.
    std::size_t offset = i * text.size() / query_count;
    while (offset < text.size() && (static_cast<unsigned char>(text[offset]) & 0xC0) == 0x80) ++offset;
    offsets.push_back(offset);
  }
  return offsets;
}

template <class F>
double best_seconds(F&& run) {
  double best = 1e30;
  for (int r = 0; r < repetitions; ++r) {
    auto t0 = std::chrono::steady_clock::now();
    run();
    auto t1 = std::chrono::steady_clock::now();
    best = std::min(best, std::chrono::duration<double>(t1 - t0).count());
  }
  return best;
}

// Collects a value from each measured computation and is printed at the end, so the optimizer
// cannot drop the work as unused.
std::uint64_t sink = 0;

double time_queries(const std::string& text) {
  // Index and offsets are prepared outside the lambda, so only the lookups are timed.
  LineIndex index(text);
  std::vector<std::uint64_t> offsets = ascending_queries(text);
  return best_seconds([&] {
    for (std::uint64_t offset : offsets) {
      Pos p = index.position(text, offset);
      sink += p.line + p.character;
    }
  });
}

double time_build(const std::string& text) {
  // Each repetition builds and destroys a temporary index, so both are in the time.
  return best_seconds([&] { sink += LineIndex(text).line_starts().size(); });
}

double time_plain_scan(const std::string& text) {
  return best_seconds([&] {
    std::vector<std::uint64_t> starts{0};
    for (std::size_t i = 0; i < text.size(); ++i) {
      if (text[i] == '\n') starts.push_back(i + 1);
    }
    sink += starts.size();
  });
}

// A query that walks from the line start, on a sample of the queries.
double time_walk_from_line_start(const std::string& text, std::size_t sample) {
  std::vector<std::uint64_t> offsets = ascending_queries(text);
  auto t0 = std::chrono::steady_clock::now();
  // With 20,000 offsets and a sample of 200 the step is 100, which visits exactly 200 queries. The
  // sample must be between 1 and the number of offsets: a larger one makes the step 0 and the loop
  // endless.
  for (std::size_t i = 0; i < offsets.size(); i += offsets.size() / sample) {
    std::uint32_t units = 0;
    for (std::uint64_t b = 0; b < offsets[i]; ++b) {
      auto c = static_cast<unsigned char>(text[b]);
      // Counts UTF-16 units: one for each byte that starts a character, one more for a 4-byte
      // lead. F0 9F 98 80 gives 2, E2 82 AC gives 1.
      units += ((c & 0xC0) != 0x80) + (c >= 0xF0);
    }
    sink += units;
  }
  auto t1 = std::chrono::steady_clock::now();
  return std::chrono::duration<double>(t1 - t0).count() * static_cast<double>(offsets.size()) /
         static_cast<double>(sample);
}

}  // namespace

int main() {
  const std::string single_line = make_text(0);
  const std::string lines = make_text(80);

  const double single = time_queries(single_line);
  const double short_lines = time_queries(lines);
  std::printf("queries: %zu ascending over %zu bytes, best of %d runs\n", query_count, text_size, repetitions);
  std::printf("  single line:    %9.3f ms\n", single * 1e3);
  std::printf("  80-byte lines:  %9.3f ms\n", short_lines * 1e3);
  std::printf("  ratio single/lines: %.2f (target <= 2)\n", single / short_lines);
  bench::result("position.single_line_4MiB", "ms", single * 1e3, short_lines * 1e3, single / short_lines, "<=2",
                "same queries on 80-byte lines");

  // Only the single-line text fits here, because the walk starts at byte 0 and that is the line
  // start only without line feeds.
  const double walk = time_walk_from_line_start(single_line, 200);
  std::printf("  single line, walking from the line start (200 sampled, scaled): %.1f ms, %.0fx slower\n",
              walk * 1e3, walk / single);

  const double build_single = time_build(single_line);
  const double build_lines = time_build(lines);
  const double scan_single = time_plain_scan(single_line);
  const double scan_lines = time_plain_scan(lines);
  std::printf("build: single line %.3f ms (plain line-feed scan %.3f ms, ratio %.2f)\n", build_single * 1e3,
              scan_single * 1e3, build_single / scan_single);
  std::printf("       80-byte lines %.3f ms (plain line-feed scan %.3f ms, ratio %.2f)\n", build_lines * 1e3,
              scan_lines * 1e3, build_lines / scan_lines);
  std::printf("(checksum %llu)\n", static_cast<unsigned long long>(sink));
  return 0;
}
