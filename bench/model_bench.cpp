// Findings JSON: the direct sorted writer that parse responses use, against
// building the generic value and writing it; and the dedicated cache reader.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "bench_result.h"
#include "model.h"
#include "model_internal.h"
#include "sample_findings.h"

using namespace tessaly_service;

namespace {

// Runs the work 15 times and keeps the fastest, since other load on the machine can only lengthen
// a run.
template <class F>
double best_seconds(F&& run) {
  double best = 1e30;
  for (int rep = 0; rep < 15; ++rep) {
    auto t0 = std::chrono::steady_clock::now();
    run();
    best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
  }
  return best;
}

std::size_t sink = 0;

}  // namespace

int main() {
  const std::vector<Finding> findings = tessaly_test::make_findings(5000);
  // One output buffer, reused, so that both sides pay the same for memory.
  std::string out;
  const double direct = best_seconds([&] {
    // clear() keeps the capacity, so growing the buffer costs only the earliest run, which the
    // minimum then discards.
    out.clear();
    for (const Finding& f : findings) write_finding_sorted(out, f);
    sink += out.size();
  });
  const double via_value = best_seconds([&] {
    out.clear();
    for (const Finding& f : findings) json::write(out, finding_to_value(f));
    sink += out.size();
  });
  std::printf("sorted form of %zu findings: direct %.3f ms, via generic value %.3f ms (%.1fx faster)\n",
              findings.size(), direct * 1e3, via_value * 1e3, via_value / direct);
  // The recorded ratio is the inverse of the printed speedup: 2 ms direct against 6 ms prints 3.0x
  // but records 0.33.
  bench::result("model.sorted_writer", "ms", direct * 1e3, via_value * 1e3, direct / via_value, "report",
                "generic value, then written");

  // Filled outside the timed runs, so the read figure covers read_finding alone.
  std::vector<std::string> cached;
  std::size_t bytes = 0;
  for (const Finding& f : findings) {
    cached.push_back(write_finding(f));
    bytes += cached.back().size();
  }
  // Unlike the reused buffer above, each call here returns its own string, so that cost is
  // included.
  const double write = best_seconds([&] {
    for (const Finding& f : findings) sink += write_finding(f).size();
  });
  const double read = best_seconds([&] {
    // Adds 1 per text that reads back; a failed read adds 0 and doesn't stop the run.
    for (const std::string& text : cached) sink += read_finding(text).has_value();
  });
  std::printf("cache form: write %.3f ms, read %.3f ms (%.0f MB/s read, read/write %.1f)\n", write * 1e3,
              read * 1e3, static_cast<double>(bytes) / read / 1e6, read / write);
  // Printing the sum keeps the timed results in use, so the optimizer can't drop the work.
  std::printf("(checksum %zu)\n", sink);
  return 0;
}
