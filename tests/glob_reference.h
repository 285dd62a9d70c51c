// The glob rules written as plain recursion, for comparison with the matcher in the
// glob tests and the glob fuzz target. Exponential in the number of "**" and
// recursive in the length of a segment: for small inputs only.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

namespace glob_reference {

/// The non-empty pieces of the text between slashes.
inline std::vector<std::string_view> split(std::string_view text) {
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
enum class Outcome { Match, NoMatch, TryLonger };

inline bool only_stars(std::string_view p) { return p.find_first_not_of('*') == std::string_view::npos; }

inline Outcome after_star(std::string_view p, std::string_view s);

/// The pattern p from its start against s, with a star behind it that can still absorb.
inline Outcome attempt(std::string_view p, std::string_view s) {
  if (s.empty()) return only_stars(p) ? Outcome::Match : Outcome::NoMatch;
  if (!p.empty() && (p[0] == '?' || p[0] == s[0])) return attempt(p.substr(1), s.substr(1));
  if (!p.empty() && p[0] == '*') return after_star(p.substr(1), s);
  return Outcome::TryLonger;
}

/// The pattern p following a star, against s: the star absorbs 0, 1, 2... bytes of s.
inline Outcome after_star(std::string_view p, std::string_view s) {
  for (std::size_t absorbed = 0;; ++absorbed) {
    const Outcome outcome = attempt(p, s.substr(absorbed));
    if (outcome != Outcome::TryLonger) return outcome;
  }
}

inline bool segment(std::string_view p, std::string_view s) {
  // Without a star behind it, a mismatch is final.
  return attempt(p, s) == Outcome::Match;
}

/// Segment lists: "**" stands for zero or more whole path segments, fewest first.
inline bool segments(std::span<const std::string_view> p, std::span<const std::string_view> s) {
  if (p.empty()) return s.empty();
  if (p[0] == "**") {
    for (std::size_t k = 0; k <= s.size(); ++k) {
      if (segments(p.subspan(1), s.subspan(k))) return true;
    }
    return false;
  }
  return !s.empty() && segment(p[0], s[0]) && segments(p.subspan(1), s.subspan(1));
}

inline bool glob(std::string_view pattern, std::string_view path) { return segments(split(pattern), split(path)); }

}  // namespace glob_reference
