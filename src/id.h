// Stable finding identifiers: 64-bit FNV-1a over kind, byte range and numbers.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace tessaly_service {

/// 16 lowercase hex digits of FNV-1a 64 over kind, start, ":", end and the
/// numbers as a compact JSON array rendered like finding params.
std::string finding_id(std::string_view kind, std::uint64_t start, std::uint64_t end,
                       std::span<const double> numbers);

}  // namespace tessaly_service
