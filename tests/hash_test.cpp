// Content hashes (BLAKE3 hex) and the line hash list (FNV-1a 64 per line).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "hash.h"

using namespace tessaly_service;

// Fixed values tie the function to BLAKE3 itself; the other tests would also pass with a different
// hash of the same length.
TEST(ContentHash, PublishedBlake3Values) {
  EXPECT_EQ(content_hash(""), "af1349b9f5f9a1a6a0404dea36dcc9499bcb25c9adc112b7cc9a93cae41f3262");
  EXPECT_EQ(content_hash("abc"), "6437b3ac38465133ffb63b75273a8db548c558465d79db03fd359c6cd5bd9d85");
}

TEST(ContentHash, LowercaseHexOfTheExactBytes) {
  // Lengths around BLAKE3's 64-byte block and 1024-byte chunk boundaries, and NULs.
  std::vector<std::string> hashes;
  for (std::size_t length : {1u, 63u, 64u, 65u, 1023u, 1024u, 1025u, 4096u, 100000u}) {
    std::string input(length, '\0');
    // 251 is prime, so the byte pattern does not repeat in step with blocks or chunks, and a block
    // skipped or read twice would change the hash.
    for (std::size_t i = 0; i < length; ++i) input[i] = static_cast<char>(i % 251);
    const std::string hash = content_hash(input);
    ASSERT_EQ(hash.size(), 64u);
    EXPECT_EQ(hash.find_first_not_of("0123456789abcdef"), std::string::npos) << hash;
    hashes.push_back(hash);
  }
  // Sorting puts equal hashes next to each other, so finding no adjacent pair means that all the
  // lengths hash differently.
  std::sort(hashes.begin(), hashes.end());
  EXPECT_EQ(std::adjacent_find(hashes.begin(), hashes.end()), hashes.end());
  // Line endings are bytes like any other.
  EXPECT_NE(content_hash("a\nb\n"), content_hash("a\r\nb\r\n"));
  // The explicit length 3 keeps the bytes after the NUL, where a bare literal would end at "a".
  EXPECT_EQ(content_hash(std::string("a\0b", 3)), content_hash(std::string_view("a\0b", 3)));
  EXPECT_NE(content_hash(std::string("a\0b", 3)), content_hash("a"));
}

TEST(LineHash, Fnv1a64) {
  EXPECT_EQ(line_hash(""), 14695981039346656037ULL);
  // The same 64 bits read as signed: 14695981039346656037 minus 2^64.
  EXPECT_EQ(static_cast<std::int64_t>(line_hash("")), -3750763034362895579LL);
  // Published FNV-1a 64 test values.
  EXPECT_EQ(line_hash("a"), 0xaf63dc4c8601ec8cULL);
  EXPECT_EQ(line_hash("foobar"), 0x85944171f73967e8ULL);
  // Bytes, not characters: no folding, no trimming, high bytes unsigned.
  EXPECT_NE(line_hash("A"), line_hash("a"));
  EXPECT_NE(line_hash("a "), line_hash("a"));
  // One step by hand: XOR the byte, then multiply modulo 2^64. A sign-extended 0xff would flip the
  // upper bits as well.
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
    // The expected hashes come from line_hash, so this test checks only the splitting; the hash
    // values are checked above.
    for (const std::string& line : c.lines) expected.push_back(line_hash(line));
    EXPECT_EQ(line_hashes(c.text), expected) << c.label;
  }
}
