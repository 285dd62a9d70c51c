// The glob matcher: a row of cells per pattern segment, so matching stays linear in the path.
#include "glob.h"
#include "glob_internal.h"

#include <algorithm>
#include <array>

#include "work_counts.h"

namespace tessaly_service {

namespace {

constexpr std::string_view kAnySegments = "**";

/// The non-empty pieces between slashes; leading, trailing and doubled slashes give none.
std::vector<std::string_view> split_segments(std::string_view text) {
  std::vector<std::string_view> segments;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('/', start);
    if (end == std::string_view::npos) end = text.size();
    if (end > start) segments.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return segments;
}

/// One pattern segment against one path segment: `*` any run of bytes, `?` one byte.
/// Single-star backtracking; a pattern byte is compared literally before it is taken as
/// `*`, so a `*` facing a `*` in the path is consumed as an ordinary byte.
bool match_segment(std::string_view pattern, std::string_view text) {
  constexpr std::size_t kNoStar = std::string_view::npos;
  std::size_t j = 0;
  std::size_t t = 0;
  std::size_t star = kNoStar;
  std::size_t star_text = 0;
  while (t < text.size()) {
    if (j < pattern.size() && (pattern[j] == '?' || pattern[j] == text[t])) {
      ++j;
      ++t;
    } else if (j < pattern.size() && pattern[j] == '*') {
      star = j;
      star_text = t;
      ++j;
    } else if (star != kNoStar) {
      t = ++star_text;
      j = star + 1;
    } else {
      return false;
    }
  }
  while (j < pattern.size() && pattern[j] == '*') ++j;
  return j == pattern.size();
}

}  // namespace

// `**` stands for zero or more whole path segments. Trying every suffix for every `**`
// recursively is exponential in the number of `**`; instead one row per pattern
// position, filled from the last pattern segment back to the first, records whether
// P[p..m) matches S[s..n) for every s. That is at most m * n segment tests and O(n)
// memory, with exactly the results of the recursive definition.
bool match_segments(std::span<const std::string_view> pattern, std::span<const std::string_view> path) {
  // Every segment but "**" uses up one path segment.
  const auto fixed = static_cast<std::size_t>(
      std::count_if(pattern.begin(), pattern.end(), [](std::string_view p) { return p != kAnySegments; }));
  const std::size_t n = path.size();
  if (fixed > n) return false;

  // Paths are rarely deeper than the inline row; deeper ones take one allocation.
  std::array<unsigned char, 64> inline_row;
  std::vector<unsigned char> heap_row;
  unsigned char* row = inline_row.data();
  if (n + 1 > inline_row.size()) {
    heap_row.resize(n + 1);
    row = heap_row.data();
  }

  // The empty pattern matches exactly the empty rest of the path.
  std::fill(row, row + n, false);
  row[n] = true;

  for (std::size_t p = pattern.size(); p-- > 0;) {
    if (pattern[p] == kAnySegments) {
      // "**/**" means what "**" means: the row would not change.
      if (p + 1 < pattern.size() && pattern[p + 1] == kAnySegments) continue;
      // P[p..) matches S[s..) when P[p+1..) matches some S[k..) with k >= s.
      bool any_suffix = false;
      work_counts().glob_cells += n + 1;
      for (std::size_t s = n + 1; s-- > 0;) {
        any_suffix = any_suffix || row[s];
        row[s] = any_suffix;
      }
    } else {
      // Ascending s reads row[s + 1] before it is overwritten. The segment test runs
      // only where the rest of the pattern can still match.
      work_counts().glob_cells += n + 1;
      for (std::size_t s = 0; s < n; ++s) row[s] = row[s + 1] && match_segment(pattern[p], path[s]);
      row[n] = false;
    }
  }
  return row[0];
}


GlobMatcher::GlobMatcher(std::string_view pattern) {
  for (std::string_view segment : split_segments(pattern)) {
    const bool any = segment == kAnySegments;
    if (any && !segments_.empty() && segments_.back() == kAnySegments) continue;
    if (!any) ++fixed_segments_;
    segments_.push_back(segment);
  }
}

bool GlobMatcher::matches(std::string_view path) const {
  const std::vector<std::string_view> path_segments = split_segments(path);
  if (fixed_segments_ > path_segments.size()) return false;
  return match_segments(segments_, path_segments);
}

}  // namespace tessaly_service
