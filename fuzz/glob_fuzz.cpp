// Fuzzes glob_match with input split at the first newline into pattern and path, and
// checks it against the plain recursive definition wherever that stays small.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "glob.h"

namespace {

std::vector<std::string_view> split(std::string_view text) {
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

bool reference_segment(std::string_view p, std::string_view s) {
  std::size_t j = 0, t = 0, star = std::string_view::npos, star_t = 0;
  while (t < s.size()) {
    if (j < p.size() && (p[j] == '?' || p[j] == s[t])) {
      ++j, ++t;
    } else if (j < p.size() && p[j] == '*') {
      star = j, star_t = t, ++j;
    } else if (star != std::string_view::npos) {
      ++star_t, t = star_t, j = star + 1;
    } else {
      return false;
    }
  }
  while (j < p.size() && p[j] == '*') ++j;
  return j == p.size();
}

bool reference(std::span<const std::string_view> p, std::span<const std::string_view> s) {
  for (std::size_t i = 0; i < p.size(); ++i) {
    if (p[i] == "**") {
      for (std::size_t k = i; k <= s.size(); ++k) {
        if (reference(p.subspan(i + 1), s.subspan(k))) return true;
      }
      return false;
    }
    if (i == s.size() || !reference_segment(p[i], s[i])) return false;
  }
  return p.size() == s.size();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::size_t newline = input.find('\n');
  const std::string_view pattern = input.substr(0, newline);
  const std::string_view path = newline == std::string_view::npos ? std::string_view() : input.substr(newline + 1);

  const bool matched = tessaly_service::glob_match(pattern, path);
  const std::vector<std::string_view> p = split(pattern);
  const std::vector<std::string_view> s = split(path);
  if (tessaly_service::match_segments(p, s) != matched) __builtin_trap();

  std::size_t double_stars = 0;
  for (std::string_view segment : p) double_stars += segment == "**";
  if (double_stars <= 4 && s.size() <= 12 && reference(p, s) != matched) __builtin_trap();
  return 0;
}
