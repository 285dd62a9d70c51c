// Glob patterns on root-relative paths: "**" whole segments, "*" and "?" inside one.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace tessaly_service {

/// A pattern split once, for matching many paths (the walk tests every file against the
/// same patterns). Borrows the pattern text, which must outlive the matcher.
///
/// matches() is true when the whole path matches the whole pattern. Both are split on
/// "/" into non-empty segments; "**" as a whole segment stands for zero or more path
/// segments, "*" for any run of bytes inside one segment, "?" for one byte; all else
/// is literal.
class GlobMatcher {
 public:
  explicit GlobMatcher(std::string_view pattern);
  bool matches(std::string_view path) const;

 private:
  std::vector<std::string_view> segments_;  // runs of "**" collapsed to one
  std::size_t fixed_segments_ = 0;          // segments other than "**"
};

}  // namespace tessaly_service
