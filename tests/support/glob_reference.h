// The glob rules written as plain recursion, for comparison with the matcher in the
// glob tests and the glob fuzz target. Exponential in the number of "**" and
// recursive in the length of a segment: for small inputs only.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

namespace tessaly_test {

/// The non-empty pieces of the text between slashes.
inline std::vector<std::string_view> reference_split(std::string_view text) {
  std::vector<std::string_view> out;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('/', start);
    if (end == std::string_view::npos) end = text.size();
    if (end > start) out.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return out;
}

// One segment. A pattern byte is tried literally first ("?" matches any byte), and
// only then as "*". A "*" absorbs path bytes, fewest first, until the rest of the
// pattern has matched the rest of the path up to the next "*" taken as a star; from
// there on only that later star can absorb more, and the earlier one is settled.
// When the path runs out, the answer is final: the rest of the pattern must be stars.
enum class GlobOutcome { Match, NoMatch, TryLonger };

inline bool glob_only_stars(std::string_view p) { return p.find_first_not_of('*') == std::string_view::npos; }

inline GlobOutcome glob_after_star(std::string_view p, std::string_view s);

/// The pattern p from its start against s, with a star behind it that can still absorb.
inline GlobOutcome glob_attempt(std::string_view p, std::string_view s) {
  if (s.empty()) return glob_only_stars(p) ? GlobOutcome::Match : GlobOutcome::NoMatch;
  if (!p.empty() && (p[0] == '?' || p[0] == s[0])) return glob_attempt(p.substr(1), s.substr(1));
  if (!p.empty() && p[0] == '*') return glob_after_star(p.substr(1), s);
  return GlobOutcome::TryLonger;
}

/// The pattern p following a star, against s: the star absorbs 0, 1, 2... bytes of s.
inline GlobOutcome glob_after_star(std::string_view p, std::string_view s) {
  for (std::size_t absorbed = 0;; ++absorbed) {
    const GlobOutcome outcome = glob_attempt(p, s.substr(absorbed));
    if (outcome != GlobOutcome::TryLonger) return outcome;
  }
}

inline bool glob_segment(std::string_view p, std::string_view s) {
  // Without a star behind it, a mismatch is final.
  return glob_attempt(p, s) == GlobOutcome::Match;
}

/// Segment lists: "**" stands for zero or more whole path segments, fewest first.
inline bool reference_segments(std::span<const std::string_view> p, std::span<const std::string_view> s) {
  if (p.empty()) return s.empty();
  if (p[0] == "**") {
    for (std::size_t k = 0; k <= s.size(); ++k) {
      if (reference_segments(p.subspan(1), s.subspan(k))) return true;
    }
    return false;
  }
  return !s.empty() && glob_segment(p[0], s[0]) && reference_segments(p.subspan(1), s.subspan(1));
}

inline bool reference_glob(std::string_view pattern, std::string_view path) {
  return reference_segments(reference_split(pattern), reference_split(path));
}

}  // namespace tessaly_test
