// The checks of parse_fuzz.cpp without the reference walk, which costs several
// extra parses per input: this target explores many more texts per second.
#include <cstddef>
#include <cstdint>

#include "parse_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text = tessaly_test::as_utf8(data, size);
  tessaly_test::check_findings("file:///f/a.ts", text, false);
  tessaly_test::check_findings("file:///f/a.tsx", text, false);
  return 0;
}
