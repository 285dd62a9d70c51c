// Glob patterns on root-relative paths: "**" whole segments, "*" and "?" inside one.
#pragma once

#include <span>
#include <string_view>

namespace tessaly_service {

bool glob_match(std::string_view pattern, std::string_view path);
bool match_segments(std::span<const std::string_view> pattern, std::span<const std::string_view> path);

}  // namespace tessaly_service
