// Content hashes (BLAKE3 hex) and the line hash list (FNV-1a 64 per line).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "hash.h"

using namespace tessaly_service;

TEST(ContentHash, PublishedBlake3Values) {
  EXPECT_EQ(content_hash(""), "af1349b9f5f9a1a6a0404dea36dcc9499bcb25c9adc112b7cc9a93cae41f3262");
  EXPECT_EQ(content_hash("abc"), "6437b3ac38465133ffb63b75273a8db548c558465d79db03fd359c6cd5bd9d85");
}

TEST(ContentHash, LowercaseHexOfTheExactBytes) {
  // Lengths around BLAKE3's 64-byte block and 1024-byte chunk boundaries, input byte i
  // being i mod 251 as in BLAKE3's test vectors; digests from the b3sum tool.
  struct Case {
    std::size_t length;
    const char* digest;
  };
  const Case cases[] = {
      {1, "2d3adedff11b61f14c886e35afa036736dcd87a74d27b5c1510225d0f592e213"},
      {63, "e9bc37a594daad83be9470df7f7b3798297c3d834ce80ba85d6e207627b7db7b"},
      {64, "4eed7141ea4a5cd4b788606bd23f46e212af9cacebacdc7d1f4c6dc7f2511b98"},
      {65, "de1e5fa0be70df6d2be8fffd0e99ceaa8eb6e8c93a63f2d8d1c30ecb6b263dee"},
      {1023, "10108970eeda3eb932baac1428c7a2163b0e924c9a9e25b35bba72b28f70bd11"},
      {1024, "42214739f095a406f3fc83deb889744ac00df831c10daa55189b5d121c855af7"},
      {1025, "d00278ae47eb27b34faecf67b4fe263f82d5412916c1ffd97c8cb7fb814b8444"},
      {4096, "015094013f57a5277b59d8475c0501042c0b642e531b0a1c8f58d2163229e969"},
      {100000, "d93c23eedaf165a7e0be908ba86f1a7a520d568d2d13cde787c8580c5c72cc54"},
  };
  for (const Case& c : cases) {
    std::string input(c.length, '\0');
    for (std::size_t i = 0; i < c.length; ++i) input[i] = static_cast<char>(i % 251);
    EXPECT_EQ(content_hash(input), c.digest) << c.length << " bytes";
  }
  // Line endings are bytes like any other, and a NUL does not end the text.
  EXPECT_NE(content_hash("a\nb\n"), content_hash("a\r\nb\r\n"));
  EXPECT_EQ(content_hash(std::string_view("a\0b", 3)), "fdeb88a4c6f022465eedaf052a322770e2875b1052f697e5dd3b6ac7722deea5");
}

TEST(LineHash, Fnv1a64) {
  EXPECT_EQ(line_hash(""), 14695981039346656037ULL);
  EXPECT_EQ(static_cast<std::int64_t>(line_hash("")), -3750763034362895579LL);
  // Published FNV-1a 64 test values.
  EXPECT_EQ(line_hash("a"), 0xaf63dc4c8601ec8cULL);
  EXPECT_EQ(line_hash("foobar"), 0x85944171f73967e8ULL);
  // Bytes, not characters: no folding, no trimming, high bytes unsigned.
  EXPECT_NE(line_hash("A"), line_hash("a"));
  EXPECT_NE(line_hash("a "), line_hash("a"));
  EXPECT_EQ(line_hash("\xff"), (0xcbf29ce484222325ULL ^ 0xffULL) * 0x100000001b3ULL);
}

TEST(LineHash, SplittingIntoLines) {
  struct Case {
    const char* label;
    std::string text;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"empty text", "", {}},
      {"one line feed", "\n", {""}},
      {"final LF adds no line", "a\nb\n", {"a", "b"}},
      {"no final LF", "a\nb", {"a", "b"}},
      {"CR LF", "a\r\n", {"a"}},
      {"lone CR at the end is kept", "a\r", {"a\r"}},
      {"only one CR is removed", "a\r\r\n", {"a\r"}},
      {"CR inside a line", "a\rb\n", {"a\rb"}},
      {"empty line between terminators", "a\n\nb", {"a", "", "b"}},
      {"mixed endings", "\r\n\n\r\nx", {"", "", "", "x"}},
  };
  for (const Case& c : cases) {
    std::vector<std::uint64_t> expected;
    for (const std::string& line : c.lines) expected.push_back(line_hash(line));
    EXPECT_EQ(line_hashes(c.text), expected) << c.label;
  }
}
