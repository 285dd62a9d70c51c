// The candidate pre-filter on arbitrary bytes: every instruction-set level must
// give the answer of the plain walk over a lowered copy, and read nothing outside
// the input.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "scan.h"

using tessaly_service::has_audio_candidate;
using tessaly_service::ScanLevel;

namespace {

bool reference_candidate(std::string_view text) {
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
      if (n - i >= 4) {
        for (std::string_view pattern : {"zzfx", ".wav", ".mp3", ".ogg", ".webm", ".m4a", ".aac", ".flac"}) {
          if (n - i >= pattern.size() && s.compare(i, pattern.size(), pattern) == 0) return true;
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // An exact-size heap copy, so that any read past the end is caught.
  char* copy = static_cast<char*>(std::malloc(size == 0 ? 1 : size));
  for (std::size_t i = 0; i < size; ++i) copy[i] = static_cast<char>(data[i]);
  const std::string_view text(copy, size);
  const bool expected = reference_candidate(text);
  for (ScanLevel level : {ScanLevel::Scalar, ScanLevel::Sse2, ScanLevel::Avx2, ScanLevel::Avx512}) {
    if (has_audio_candidate(text, level) != expected) std::abort();
  }
  if (has_audio_candidate(text) != expected) std::abort();
  std::free(copy);
  return 0;
}
