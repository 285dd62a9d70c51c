// Line index: byte offsets to zero-based lines and UTF-16 characters.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "position.h"

using namespace tessaly_service;

namespace {

// The plain definition: lines end only at LF; walk the line from its start and
// count UTF-16 units by lead byte.
Pos naive_position(std::string_view text, std::uint64_t offset) {
  std::uint32_t line = 0;
  std::uint64_t line_start = 0;
  for (std::uint64_t i = 0; i < offset && i < text.size(); ++i) {
    if (text[i] == '\n') {
      ++line;
      line_start = i + 1;
    }
  }
  std::uint32_t units = 0;
  for (std::uint64_t i = line_start; i < offset; ++i) {
    auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x80) {
      units += 1;
    } else if (c >= 0xF0) {
      units += 2;
    } else if (c >= 0xC0) {
      units += 1;
    }
  }
  return Pos{line, units};
}

}  // namespace

TEST(LineIndex, EdgeCases) {
  struct Case {
    const char* label;
    std::string text;
    std::uint64_t offset;
    Pos expected;
  };
  const Case cases[] = {
      {"empty text", "", 0, {0, 0}},
      {"line feed belongs to its line", "a\nb", 1, {0, 1}},
      {"after a line feed", "a\nb", 2, {1, 0}},
      {"CR is a character", "a\r\nb", 1, {0, 1}},
      {"LF after CR", "a\r\nb", 2, {0, 2}},
      {"after CR LF", "a\r\nb", 3, {1, 0}},
      {"lone CR ends no line", "a\rb", 2, {0, 2}},
      {"empty last line", "x\n", 2, {1, 0}},
      {"end of text", "ab\ncd", 5, {1, 2}},
      {"two-byte character", "\u00e9x", 2, {0, 1}},
      {"three-byte character", "\u20acx", 3, {0, 1}},
      {"four-byte character", "\U0001F600x", 4, {0, 2}},
      {"mixed widths", "a\u00e9\u20ac\U0001F600b", 11, {0, 6}},
      {"characters on a later line", "\U0001F600\n\u00e9\U0001F600\u20ac!", 15, {1, 5}},
      {"U+2028 ends no line", "a\u2028b", 4, {0, 2}},
      {"U+0085 ends no line", "a\u0085b", 3, {0, 2}},
      {"empty lines", "\n\n\n", 2, {2, 0}},
      {"offset 0 of a text", "abc\n", 0, {0, 0}},
  };
  for (const Case& c : cases) {
    LineIndex index(c.text);
    EXPECT_EQ(index.position(c.text, c.offset), c.expected) << c.label;
  }
}

TEST(LineIndex, LineStarts) {
  EXPECT_EQ(LineIndex("").line_starts(), (std::vector<std::uint64_t>{0}));
  EXPECT_EQ(LineIndex("a\r\nb\rc\n").line_starts(), (std::vector<std::uint64_t>{0, 3, 7}));
  EXPECT_EQ(LineIndex("\n\n").line_starts(), (std::vector<std::uint64_t>{0, 1, 2}));
}

// Long lines are where the checkpoints act: offsets at, just before and just
// after every checkpoint of a line spanning many of them, with line feeds placed
// right on and around checkpoint boundaries, all compared to the plain walk.
TEST(LineIndex, LongLinesMatchThePlainWalk) {
  const std::size_t stride = LineIndex::kCheckpointStride;
  std::mt19937 rng(20240611);
  const std::string pieces[] = {"a", "b", " ", "\u00e9", "\u20ac", "\U0001F600", "\r"};
  for (int round = 0; round < 12; ++round) {
    std::string text;
    std::size_t length = stride * (1 + rng() % 9) + rng() % 7;
    while (text.size() < length) {
      unsigned pick = rng() % 100;
      if (round % 3 == 0 && pick < 1) {
        text += '\n';  // a few long lines
      } else if (round % 3 == 1 && pick < 5) {
        text += '\n';  // many short lines
      } else {
        text += pieces[pick % std::size(pieces)];
      }
    }
    if (round == 2) text[stride] = '\n';  // a line starting right after a checkpoint
    if (round == 5) text[stride - 1] = '\n';  // a line starting on a checkpoint
    LineIndex index(text);
    std::vector<std::uint64_t> offsets;
    for (std::size_t i = 0; i <= text.size(); ++i) {
      auto c = static_cast<unsigned char>(text.size() > i ? text[i] : 0);
      if ((c & 0xC0) != 0x80) offsets.push_back(i);  // character boundaries only
    }
    for (std::uint64_t offset : offsets) {
      ASSERT_EQ(index.position(text, offset), naive_position(text, offset))
          << "round " << round << " offset " << offset << " of " << text.size();
    }
  }
}

TEST(LineIndex, TextsOfExactlyWholeStrides) {
  const std::size_t stride = LineIndex::kCheckpointStride;
  for (std::size_t blocks : {1u, 2u, 3u}) {
    std::string text(stride * blocks, 'x');
    LineIndex index(text);
    for (std::uint64_t offset : {std::uint64_t{0}, std::uint64_t{stride - 1}, std::uint64_t{stride},
                                 std::uint64_t{text.size() - 1}, std::uint64_t{text.size()}}) {
      EXPECT_EQ(index.position(text, offset), (Pos{0, static_cast<std::uint32_t>(offset)})) << offset;
    }
    text.back() = '\n';
    LineIndex with_lf(text);
    EXPECT_EQ(with_lf.position(text, text.size()), (Pos{1, 0}));
    EXPECT_EQ(with_lf.position(text, text.size() - 1), (Pos{0, static_cast<std::uint32_t>(text.size() - 1)}));
  }
}

// Offsets past the end are never passed by callers; they must still be harmless.
TEST(LineIndex, OffsetPastTheEndIsClamped) {
  std::string text(3000, 'y');
  text[10] = '\n';
  LineIndex index(text);
  EXPECT_EQ(index.position(text, text.size() + 5000), index.position(text, text.size()));
}
