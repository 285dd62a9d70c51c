// Content hashes (BLAKE3, the cache's freshness key) and per-line hashes (FNV-1a 64).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tessaly_service {

/// BLAKE3 of the bytes as 64 lowercase hex digits.
std::string content_hash(std::string_view bytes);

/// FNV-1a 64 of the bytes: the hash behind line hashes and finding ids.
std::uint64_t fnv1a_64(std::string_view bytes);

/// FNV-1a 64 of one line's bytes (without its terminator).
inline std::uint64_t line_hash(std::string_view line) { return fnv1a_64(line); }

/// One hash per line: LF and CR LF end a line, no empty line after a final terminator.
std::vector<std::uint64_t> line_hashes(std::string_view text);

}  // namespace tessaly_service
