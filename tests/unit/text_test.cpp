// The shared text helpers: UTF-8 sequences (whole and streamed), encoding, UTF-16
// counts and hex digits. The layers above test them again through their own rules.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "text.h"

using namespace tessaly_service;

namespace {

// The streaming decoder's verdict on a whole text.
bool streamed_valid(std::string_view bytes) {
  text::Utf8Decoder decoder;
  for (unsigned char b : bytes) decoder.step(b);
  // Asked only after the last byte, because a text that stops mid-sequence, such as e6 97, shows
  // its fault only at the end.
  return decoder.complete_and_valid();
}

}  // namespace

TEST(TextUtf8, SequencesAndTheBytesOneReplacementCovers) {
  struct Case {
    std::string bytes;
    std::size_t length;  // 0: ill-formed
    std::size_t bad;     // bytes of the ill-formed prefix
  };
  // Well-formed rows sit on range edges: c2 80 is U+0080, df bf is U+07FF. In the last row the bad
  // prefix is three bytes, leaving c3 a9 to be read as its own character.
  const std::vector<Case> cases = {
      {"a", 1, 1},
      {"\xc2\x80", 2, 1},
      {"\xdf\xbf", 2, 1},
      {"\xe0\xa0\x80", 3, 1},
      {"\xed\x9f\xbf", 3, 1},
      {"\xf0\x90\x80\x80", 4, 1},
      {"\xf4\x8f\xbf\xbf", 4, 1},
      {"\x80", 0, 1},
      {"\xc0\x80", 0, 1},
      {"\xc1\xbf", 0, 1},
      {"\xe0\x9f\xbf", 0, 1},           // overlong
      {"\xed\xa0\x80", 0, 1},           // surrogate
      {"\xf4\x90\x80\x80", 0, 1},       // above U+10FFFF
      {"\xf5\x80\x80\x80", 0, 1},
      {"\xe6\x97", 0, 2},               // truncated at the end
      {"\xe6\x97x", 0, 2},              // cut short by an ASCII byte
      {"\xf0\x9f\x98", 0, 3},
      {"\xf0\x9f\x98\xc3\xa9", 0, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.bytes));
    // No row expects 99, so an ill-formed case fails if the call leaves this untouched.
    std::size_t bad = 99;
    EXPECT_EQ(text::utf8_sequence(c.bytes, 0, &bad), c.length);
    if (c.length == 0) {
      EXPECT_EQ(bad, c.bad);
    }
    // Each well-formed row holds exactly one sequence, so its length equals the text size.
    // Ill-formed rows have length 0 against a non-empty text, which makes this false.
    const bool whole = c.length == c.bytes.size();
    EXPECT_EQ(text::is_valid_utf8(c.bytes), whole);
    EXPECT_EQ(streamed_valid(c.bytes), whole);
  }
  EXPECT_TRUE(text::is_valid_utf8(""));
  EXPECT_TRUE(text::is_valid_utf8("plain \xc3\xa9\xe6\x97\xa5\xf0\x9f\x98\x80 text"));
}

TEST(TextUtf8, StreamedDecodingYieldsTheCodePoints) {
  const std::string bytes = "a\xc3\xa9\xe6\x97\xa5\xf0\x9f\x98\x80";
  text::Utf8Decoder decoder;
  std::vector<char32_t> points;
  for (unsigned char b : bytes) {
    const char32_t c = decoder.step(b);
    // The ten bytes form sequences of 1, 2, 3 and 4 bytes, so six steps report pending and four
    // yield a code point.
    if (c != text::Utf8Decoder::kPending) points.push_back(c);
  }
  EXPECT_EQ(points, (std::vector<char32_t>{U'a', U'\u00e9', U'\u65e5', U'\U0001F600'}));
  EXPECT_TRUE(decoder.complete_and_valid());
}

TEST(TextUtf8, EncodingReadsBackAndCountsUtf16Units) {
  // Values lie on both sides of each change in encoded length: 0x7F takes one byte, 0x80 two,
  // 0x800 three and 0x10000 four.
  for (std::uint32_t code : {0x0u, 0x7Fu, 0x80u, 0x7FFu, 0x800u, 0xFFFFu, 0x10000u, 0x10FFFFu}) {
    char buf[4];
    // Building from the returned count needs no terminator and keeps code 0 as a one-byte string.
    const std::string bytes(buf, text::encode_utf8(buf, code));
    EXPECT_EQ(text::utf8_sequence(bytes, 0), bytes.size()) << code;
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    // Code points from 0x10000 up need a surrogate pair in UTF-16, hence two units.
    EXPECT_EQ(text::utf16_units(p, p + bytes.size()), code >= 0x10000 ? 2u : 1u) << code;
  }
}

TEST(TextHex, DigitValues) {
  EXPECT_EQ(text::hex_value('0'), 0);
  EXPECT_EQ(text::hex_value('9'), 9);
  EXPECT_EQ(text::hex_value('a'), 10);
  EXPECT_EQ(text::hex_value('F'), 15);
  // These include the direct neighbours of the accepted ranges: '/' and ':' enclose the digits,
  // '@' and 'G' border A-F, '`' and 'g' border a-f.
  for (char c : {'g', 'G', '/', ':', '@', '`', ' ', '\0'}) EXPECT_EQ(text::hex_value(c), -1) << c;
  for (int v = 0; v < 16; ++v) EXPECT_EQ(text::hex_value(text::kHexDigits[v]), v);
}
