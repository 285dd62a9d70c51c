// Byte-level text helpers every layer shares: UTF-8 well-formedness, encoding a
// code point as UTF-8, and hex digit values. Depends on nothing of the service.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tessaly_service::text {

/// Length (1 to 4) of the well-formed UTF-8 sequence that starts at bytes[at],
/// or 0 when none starts there: no overlong forms, no surrogates, nothing above
/// U+10FFFF. When 0 and bad_length is given, *bad_length receives how many bytes
/// the longest ill-formed prefix covers (at least 1): the bytes one U+FFFD replaces.
inline std::size_t utf8_sequence(std::string_view bytes, std::size_t at, std::size_t* bad_length = nullptr) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(bytes[k]); };
  const unsigned char lead = byte(at);
  if (bad_length) *bad_length = 1;
  if (lead < 0x80) return 1;
  std::size_t length;
  unsigned char low = 0x80, high = 0xBF;  // allowed range of the second byte
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;   // overlong
    if (lead == 0xED) high = 0x9F;  // surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;   // overlong
    if (lead == 0xF4) high = 0x8F;  // above U+10FFFF
  } else {
    return 0;
  }
  for (std::size_t k = 1; k < length; ++k) {
    if (at + k >= bytes.size()) return 0;
    const unsigned char next = byte(at + k);
    if (next < (k == 1 ? low : 0x80) || next > (k == 1 ? high : 0xBF)) return 0;
    if (bad_length) *bad_length = k + 1;
  }
  return length;
}

/// Strict UTF-8 as utf8_sequence judges it, decoded one byte at a time: for text
/// checked as it streams past, never held whole.
class Utf8Decoder {
 public:
  static constexpr char32_t kPending = 0xFFFFFFFF;

  /// The code point this byte completes, or kPending. Sets the sticky error flag on
  /// any malformed byte.
  char32_t step(unsigned char b) {
    if (need_ == 0) {
      if (b < 0x80) return b;
      if (b >= 0xC2 && b <= 0xDF) return start(b & 0x1F, 1, 0x80, 0xBF);
      if (b == 0xE0) return start(b & 0x0F, 2, 0xA0, 0xBF);
      if (b == 0xED) return start(b & 0x0F, 2, 0x80, 0x9F);
      if (b >= 0xE1 && b <= 0xEF) return start(b & 0x0F, 2, 0x80, 0xBF);
      if (b == 0xF0) return start(b & 0x07, 3, 0x90, 0xBF);
      if (b >= 0xF1 && b <= 0xF3) return start(b & 0x07, 3, 0x80, 0xBF);
      if (b == 0xF4) return start(b & 0x07, 3, 0x80, 0x8F);
      invalid_ = true;
      return kPending;
    }
    if (b < low_ || b > high_) {
      // Resynchronise on this byte so decoding of the rest stays meaningful; the
      // line is refused anyway.
      invalid_ = true;
      need_ = 0;
      return step(b);
    }
    low_ = 0x80;
    high_ = 0xBF;
    code_ = (code_ << 6) | (b & 0x3F);
    return --need_ == 0 ? code_ : kPending;
  }

  /// Valid so far and not inside a sequence.
  bool complete_and_valid() const { return !invalid_ && need_ == 0; }

 private:
  char32_t start(char32_t bits, int need, unsigned char low, unsigned char high) {
    code_ = bits;
    need_ = need;
    low_ = low;
    high_ = high;
    return kPending;
  }

  char32_t code_ = 0;
  int need_ = 0;
  unsigned char low_ = 0x80;
  unsigned char high_ = 0xBF;
  bool invalid_ = false;
};

/// True when the bytes are well-formed UTF-8 throughout.
bool is_valid_utf8(std::string_view bytes);

/// The bytes with every ill-formed sequence replaced by U+FFFD (one per maximal
/// ill-formed prefix, as utf8_sequence measures it).
std::string lossy_utf8(std::string_view bytes);

/// Writes the code point (at most U+10FFFF) as UTF-8 at dst, which has room for
/// 4 bytes; returns the end of what was written.
char* encode_utf8(char* dst, std::uint32_t code);

/// UTF-16 units of the UTF-8 bytes in [from, to): every byte that is not a
/// continuation byte starts a character (1 unit), a lead byte of a 4-byte
/// sequence adds the second unit of its surrogate pair. Summing per byte keeps
/// counts additive, so a piece may start or end inside a character.
inline std::uint32_t utf16_units(const unsigned char* from, const unsigned char* to) {
  std::uint32_t units = 0;
  for (; from < to; ++from) {
    const unsigned char c = *from;
    units += static_cast<std::uint32_t>((c & 0xC0) != 0x80) + static_cast<std::uint32_t>(c >= 0xF0);
  }
  return units;
}

/// Lowercase hex digits by value.
inline constexpr char kHexDigits[] = "0123456789abcdef";

/// The value of a hex digit (0-9, a-f, A-F), or -1 for any other byte.
constexpr int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

/// The byte with A-Z lowered; every other byte as it is.
constexpr char ascii_lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

/// True when `text` ends in `lowered` (lowercase already), ASCII case ignored.
bool ends_with_ascii_lowered(std::string_view text, std::string_view lowered);

/// Where `lowered` (lowercase already) first occurs in `text` at or after `from`,
/// ASCII case ignored; npos when it does not.
std::size_t find_ascii_lowered(std::string_view text, std::string_view lowered, std::size_t from = 0);

}  // namespace tessaly_service::text
