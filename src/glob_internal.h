// Inside the glob matcher, for its own source, tests and fuzz targets: the matcher
// on segments already split, which GlobMatcher::matches runs.
#pragma once

#include <span>
#include <string_view>

#include "glob.h"

namespace tessaly_service {

/// True when the path's segments match the pattern's segments ("**" a whole segment).
bool match_segments(std::span<const std::string_view> pattern, std::span<const std::string_view> path);

/// One pattern against one path: GlobMatcher(pattern).matches(path).
inline bool glob_match(std::string_view pattern, std::string_view path) { return GlobMatcher(pattern).matches(path); }

}  // namespace tessaly_service
