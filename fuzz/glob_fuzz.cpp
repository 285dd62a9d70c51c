// Fuzzes glob_match with input split at the first newline into pattern and path, and
// checks it against the plain recursive definition wherever that stays small.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "glob_reference.h"
#include "glob.h"
#include "glob_internal.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::size_t newline = input.find('\n');
  const std::string_view pattern = input.substr(0, newline);
  const std::string_view path = newline == std::string_view::npos ? std::string_view() : input.substr(newline + 1);

  const bool matched = tessaly_service::glob_match(pattern, path);
  const std::vector<std::string_view> p = tessaly_test::reference_split(pattern);
  const std::vector<std::string_view> s = tessaly_test::reference_split(path);
  if (tessaly_service::match_segments(p, s) != matched) __builtin_trap();

  std::size_t double_stars = 0;
  for (std::string_view segment : p) double_stars += segment == "**";
  if (double_stars <= 4 && s.size() <= 12 && tessaly_test::reference_segments(p, s) != matched) __builtin_trap();
  return 0;
}
