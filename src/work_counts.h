// Counts of the steps the glob matcher and the analysis take, per thread, so that
// tests can check that the work grows in proportion to the input on any machine.
// Internal to the library: the service never reads them.
#pragma once

#include <cstdint>

namespace tessaly_service {

struct WorkCounts {
  std::uint64_t glob_cells = 0;      // (pattern segment, path position) pairs the matcher fills
  std::uint64_t chain_steps = 0;     // nodes visited while following Tone method chains
  std::uint64_t parse_checks = 0;    // progress reports of the parser, one per 100 operations
  std::uint64_t parses_cut_off = 0;  // parses cancelled by their work budget
};

/// This thread's counts; a test resets them with `work_counts() = {}`.
inline WorkCounts& work_counts() {
  thread_local WorkCounts counts;
  return counts;
}

}  // namespace tessaly_service
