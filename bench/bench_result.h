// One machine-readable line per measured figure, next to each benchmark's own
// human output, so that bench/run.sh can gather every figure into one table:
//
//   RESULT name=hash.content_hash unit=MB/s ours=812.4 baseline=790.1 ratio=1.03 target=>=0.9 vs=b3sum --num-threads 1
//
// `ratio` is the benchmark's own figure of merit (ours against the baseline, in the
// direction its target is written); `target` is "<=X", ">=X" or "report" when the
// figure has no target. `vs` names the baseline and runs to the end of the line.
// A figure without a baseline is given as NaN and printed as "-".
#pragma once

#include <cmath>
#include <cstdio>
#include <string>

namespace bench {

/// Four significant digits, without an exponent for large values; "-" for NaN.
inline std::string figure(double value, const char* format) {
  if (std::isnan(value)) return "-";
  char text[64];
  std::snprintf(text, sizeof text, std::fabs(value) >= 1e4 ? "%.0f" : format, value);
  return text;
}

inline void result(const std::string& name, const std::string& unit, double ours, double baseline, double ratio,
                   const std::string& target, const std::string& versus) {
  std::printf("RESULT name=%s unit=%s ours=%s baseline=%s ratio=%s target=%s vs=%s\n", name.c_str(), unit.c_str(),
              figure(ours, "%.4g").c_str(), figure(baseline, "%.4g").c_str(), figure(ratio, "%.3f").c_str(),
              target.c_str(), versus.c_str());
  std::fflush(stdout);
}

}  // namespace bench
