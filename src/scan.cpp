#include "scan.h"

#include <bit>
#include <cstdint>
#include <cstring>

#if defined(__x86_64__)
#include <immintrin.h>
#define TESSALY_SCAN_X86 1
#endif

namespace tessaly_service {
namespace {

// The scan walks the text as code, line comment or block comment. Rather than
// lowering a copy and stepping byte by byte, it skips ahead to the next byte
// that can change anything and compares case-insensitively in place:
//   in code, only "//" and "/*" change the state, and a pattern can only start
//   at "zz" or at "." followed by w, m, o, a or f (ASCII case ignored);
//   a line comment ends at the next line feed; a block comment at the next "*/".
// Skipping the bytes in between cannot change the answer, so the result is the
// one of the plain byte-by-byte walk.

using Bytes = const unsigned char*;

/// Packs four bytes so that a word loaded from memory compares equal to it.
constexpr std::uint32_t word(char a, char b, char c, char d) {
  auto u = [](char ch) { return static_cast<std::uint32_t>(static_cast<unsigned char>(ch)); };
  if constexpr (std::endian::native == std::endian::little) {
    return u(a) | u(b) << 8 | u(c) << 16 | u(d) << 24;
  } else {
    return u(a) << 24 | u(b) << 16 | u(c) << 8 | u(d);
  }
}

// OR-ing 0x20 into a byte maps 'A'-'Z' onto 'a'-'z'; for a pattern letter p,
// (b | 0x20) == p holds exactly for b == p and b == upper(p). Pattern bytes that
// are not letters ('.', '3', '4') are compared unmasked.
constexpr std::uint32_t kLetters = word(0x20, 0x20, 0x20, 0x20);
constexpr std::uint32_t kDotLetters = word(0, 0x20, 0x20, 0x20);  // ".wav", ".ogg", ".web", ".aac", ".fla"
constexpr std::uint32_t kDotMp3 = word(0, 0x20, 0x20, 0);
constexpr std::uint32_t kDotM4a = word(0, 0x20, 0, 0x20);

constexpr bool lowered_is(unsigned char b, char letter) { return (b | 0x20) == static_cast<unsigned char>(letter); }

/// True when one of the patterns starts at s; `remaining` counts the bytes from s on.
bool pattern_at(Bytes s, std::size_t remaining) {
  if (remaining < 4) return false;
  std::uint32_t w;
  std::memcpy(&w, s, 4);
  if ((w | kLetters) == word('z', 'z', 'f', 'x')) return true;
  const std::uint32_t dotted = w | kDotLetters;
  if (dotted == word('.', 'w', 'a', 'v') || dotted == word('.', 'o', 'g', 'g') || dotted == word('.', 'a', 'a', 'c')) {
    return true;
  }
  if ((w | kDotMp3) == word('.', 'm', 'p', '3') || (w | kDotM4a) == word('.', 'm', '4', 'a')) return true;
  if (remaining >= 5) {
    if (dotted == word('.', 'w', 'e', 'b') && lowered_is(s[4], 'm')) return true;
    if (dotted == word('.', 'f', 'l', 'a') && lowered_is(s[4], 'c')) return true;
  }
  return false;
}

/// Whether the byte at s (with `remaining` bytes from s on) needs a closer look in code.
bool code_event_at(Bytes s, std::size_t remaining) {
  const unsigned char c = s[0];
  if (c == '/') return true;
  if (remaining < 2) return false;
  if (lowered_is(c, 'z')) return lowered_is(s[1], 'z');
  if (c == '.') {
    const unsigned char next = s[1] | 0x20;
    return next == 'w' || next == 'm' || next == 'o' || next == 'a' || next == 'f';
  }
  return false;
}

#if TESSALY_SCAN_X86

// 16 positions at a time; every position needs its following byte too, so a block
// at i is used only while i + 16 < n.
std::size_t next_code_event_sse2(Bytes p, std::size_t i, std::size_t n) {
  const __m128i case_bit = _mm_set1_epi8(0x20);
  for (; i + 16 < n; i += 16) {
    const __m128i here = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
    const __m128i next = _mm_or_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i + 1)), case_bit);
    const __m128i slash = _mm_cmpeq_epi8(here, _mm_set1_epi8('/'));
    const __m128i zz = _mm_and_si128(_mm_cmpeq_epi8(_mm_or_si128(here, case_bit), _mm_set1_epi8('z')),
                                     _mm_cmpeq_epi8(next, _mm_set1_epi8('z')));
    const __m128i ext_letter = _mm_or_si128(
        _mm_or_si128(_mm_cmpeq_epi8(next, _mm_set1_epi8('w')), _mm_cmpeq_epi8(next, _mm_set1_epi8('m'))),
        _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(next, _mm_set1_epi8('o')), _mm_cmpeq_epi8(next, _mm_set1_epi8('a'))),
                     _mm_cmpeq_epi8(next, _mm_set1_epi8('f'))));
    const __m128i dot = _mm_and_si128(_mm_cmpeq_epi8(here, _mm_set1_epi8('.')), ext_letter);
    const unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(slash, _mm_or_si128(zz, dot))));
    if (mask != 0) return i + static_cast<std::size_t>(std::countr_zero(mask));
  }
  return i;
}

std::size_t block_close_sse2(Bytes p, std::size_t i, std::size_t n) {
  for (; i + 16 < n; i += 16) {
    const __m128i here = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
    const __m128i next = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i + 1));
    const __m128i close = _mm_and_si128(_mm_cmpeq_epi8(here, _mm_set1_epi8('*')), _mm_cmpeq_epi8(next, _mm_set1_epi8('/')));
    const unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(close));
    if (mask != 0) return i + static_cast<std::size_t>(std::countr_zero(mask));
  }
  return i;
}

#endif

/// First position >= i where the code state must look closer, or n.
std::size_t next_code_event(Bytes p, std::size_t i, std::size_t n) {
#if TESSALY_SCAN_X86
  i = next_code_event_sse2(p, i, n);
#endif
  for (; i < n; ++i) {
    if (code_event_at(p + i, n - i)) return i;
  }
  return n;
}

/// Position of the first "*/" at or after i, or n when the comment never closes.
std::size_t block_close(Bytes p, std::size_t i, std::size_t n) {
#if TESSALY_SCAN_X86
  i = block_close_sse2(p, i, n);
#endif
  for (; i + 1 < n; ++i) {
    if (p[i] == '*' && p[i + 1] == '/') return i;
  }
  return n;
}

}  // namespace

bool has_audio_candidate(std::string_view bytes) {
  const auto* p = reinterpret_cast<Bytes>(bytes.data());
  const std::size_t n = bytes.size();
  std::size_t i = 0;
  while ((i = next_code_event(p, i, n)) < n) {
    if (p[i] == '/' && i + 1 < n) {
      if (p[i + 1] == '/') {
        const void* lf = std::memchr(p + i + 2, '\n', n - (i + 2));
        if (lf == nullptr) return false;
        i = static_cast<std::size_t>(static_cast<Bytes>(lf) - p) + 1;
        continue;
      }
      if (p[i + 1] == '*') {
        const std::size_t close = block_close(p, i + 2, n);
        if (close >= n) return false;
        i = close + 2;
        continue;
      }
    }
    if (pattern_at(p + i, n - i)) return true;
    ++i;
  }
  return false;
}

}  // namespace tessaly_service
