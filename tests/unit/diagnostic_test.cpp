/*
 * Checks that text placed in a diagnostic cannot split it: control characters come out as visible
 * escapes, and the finished line has one line feed, at its end.
 */
#include "diagnostic.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tessaly_service {
namespace {

using namespace std::string_literals;

TEST(EscapeControlCharacters, Table) {
  struct Case {
    std::string input;
    std::string expected;
  };
  // The s suffix keeps the bytes after an embedded NUL. Backslashes are not escaped, so the output
  // cannot always be turned back into the input.
  const std::vector<Case> cases = {
      {"/plain/path.sqlite", "/plain/path.sqlite"},
      {"", ""},
      {"nl\ndir", "nl\\x0adir"},
      {"a\r\n", "a\\x0d\\x0a"},
      {"tab\there", "tab\\x09here"},
      {"nul\0x"s, "nul\\x00x"},
      {"esc\x1b[31m", "esc\\x1b[31m"},
      {"del\x7f", "del\\x7f"},
      {"nel\xc2\x85.", "nel\\xc2\\x85."},  // U+0085, a line break to some readers
      {"nbsp\xc2\xa0 \xc3\xa9 \xe2\x82\xac", "nbsp\xc2\xa0 \xc3\xa9 \xe2\x82\xac"},  // printable UTF-8 stays
      {"back\\slash", "back\\slash"},
      {"lone \xc2", "lone \xc2"},
      {"bad \xff\xfe", "bad \xff\xfe"},
  };
  for (const Case& c : cases) EXPECT_EQ(escape_control_characters(c.input), c.expected) << c.input;
}

TEST(DiagnosticLine, OnePrefixedLine) {
  EXPECT_EQ(diagnostic_line("db error (x): y"), "tessaly-service: db error (x): y\n");
  const std::string line = diagnostic_line("a\nb\rc\x85\xc2\x85");
  // The first line feed must be the last byte, so the one inside the input was escaped.
  EXPECT_EQ(line.find('\n'), line.size() - 1);
  EXPECT_EQ(line.find('\r'), std::string::npos);
}

}  // namespace
}  // namespace tessaly_service
