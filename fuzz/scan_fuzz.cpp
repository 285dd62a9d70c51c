// The candidate pre-filter on arbitrary bytes: every instruction-set level must
// give the answer of the plain walk over a lowered copy, and read nothing outside
// the input.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "scan_reference.h"
#include "scan_level.h"

using tessaly_service::has_audio_candidate;
using tessaly_service::ScanLevel;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // An exact-size heap copy, so that any read past the end is caught.
  char* copy = static_cast<char*>(std::malloc(size == 0 ? 1 : size));
  for (std::size_t i = 0; i < size; ++i) copy[i] = static_cast<char>(data[i]);
  const std::string_view text(copy, size);
  const bool expected = tessaly_test::reference_has_candidate(text);
  for (ScanLevel level : {ScanLevel::Scalar, ScanLevel::Sse2, ScanLevel::Avx2, ScanLevel::Avx512}) {
    if (has_audio_candidate(text, level) != expected) std::abort();
  }
  if (has_audio_candidate(text) != expected) std::abort();
  std::free(copy);
  return 0;
}
