#include "glob.h"

namespace tessaly_service {

bool glob_match(std::string_view pattern, std::string_view path) { return pattern == path; }
bool match_segments(std::span<const std::string_view>, std::span<const std::string_view>) { return false; }

}  // namespace tessaly_service
