// The candidate pre-filter as written down, the oracle the fast scan is checked
// against (tests/unit/scan_test.cpp and fuzz/scan_fuzz.cpp): lower a copy, step through
// code, line comments and block comments, and compare the patterns at every code
// position. Plain and slow on purpose.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tessaly_test {

inline bool reference_has_candidate(std::string_view text) {
  std::string s(text);
  for (char& c : s) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  enum { kCode, kLine, kBlock } state = kCode;
  const std::size_t n = s.size();
  std::size_t i = 0;
  while (i < n) {
    if (state == kCode) {
      if (s[i] == '/' && i + 1 < n && (s[i + 1] == '/' || s[i + 1] == '*')) {
        state = s[i + 1] == '/' ? kLine : kBlock;
        i += 2;
        continue;
      }
      const std::size_t left = n - i;
      if (left >= 4) {
        for (std::string_view pattern : {"zzfx", ".wav", ".mp3", ".ogg", ".webm", ".m4a", ".aac", ".flac"}) {
          if (left >= pattern.size() && s.compare(i, pattern.size(), pattern) == 0) return true;
        }
      }
      ++i;
    } else if (state == kLine) {
      if (s[i] == '\n') state = kCode;
      ++i;
    } else if (s[i] == '*' && i + 1 < n && s[i + 1] == '/') {
      state = kCode;
      i += 2;
    } else {
      ++i;
    }
  }
  return false;
}

}  // namespace tessaly_test
