// Fuzzes the analysis with arbitrary bytes, read as UTF-8 text, through both
// grammars: every finding must agree with its source text (parse_check.h), and
// small texts must give exactly the findings of the node-by-node reference walk.
// parse_quick_fuzz.cpp runs the same checks without the walk, many times faster.
#include <cstddef>
#include <cstdint>

#include "parse_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text = tessaly_test::as_utf8(data, size);
  tessaly_test::check_findings("file:///f/a.ts", text, true);
  tessaly_test::check_findings("file:///f/a.tsx", text, true);
  return 0;
}
