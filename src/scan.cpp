// The cheap byte test for audio code, with vector paths per instruction set, and the
// audio extension test.
#include "scan.h"

#include "scan_level.h"
#include "text.h"

#include <array>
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
//   at "zz" or at "." followed by w, m, o, a or f (ASCII case ignored), and the
//   vector finders narrow that further by the byte after;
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

/// Whether the position s (with `remaining` bytes from s on) needs a closer look in
/// code: a comment opener, "zz", or "." followed by a letter that starts an extension.
bool code_event_at(Bytes s, std::size_t remaining) {
  if (remaining < 2) return false;
  const unsigned char c = s[0];
  if (c == '/') return s[1] == '/' || s[1] == '*';
  if (lowered_is(c, 'z')) return lowered_is(s[1], 'z');
  if (c == '.') {
    const unsigned char next = s[1] | 0x20;
    return next == 'w' || next == 'm' || next == 'o' || next == 'a' || next == 'f';
  }
  return false;
}

// Finders: each skips from i to the next position that may matter, for the code
// state and for the block comment state; a finder may stop early (at a position
// that turns out not to matter, or where its blocks no longer fit), never late.

struct ScalarFinder {
  static std::size_t next_code_event(Bytes p, std::size_t i, std::size_t n) {
    for (; i < n; ++i) {
      if (code_event_at(p + i, n - i)) return i;
    }
    return n;
  }
  static std::size_t block_close(Bytes p, std::size_t i, std::size_t n) {
    for (; i + 1 < n; ++i) {
      if (p[i] == '*' && p[i + 1] == '/') return i;
    }
    return n;
  }
};

#if TESSALY_SCAN_X86

// A block of W positions at i also reads the bytes after them, so it is used only
// while the whole read lies inside the text; the scalar finder does the rest.

// x86-64 baseline: SSE2, 16 positions at a time, looking one byte ahead.
struct Sse2Finder {
  static std::size_t next_code_event(Bytes p, std::size_t i, std::size_t n) {
    const __m128i case_bit = _mm_set1_epi8(0x20);
    for (; i + 17 <= n; i += 16) {
      const __m128i here = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
      const __m128i next_raw = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i + 1));
      const __m128i next = _mm_or_si128(next_raw, case_bit);
      const __m128i opener =
          _mm_and_si128(_mm_cmpeq_epi8(here, _mm_set1_epi8('/')),
                        _mm_or_si128(_mm_cmpeq_epi8(next_raw, _mm_set1_epi8('/')),
                                     _mm_cmpeq_epi8(next_raw, _mm_set1_epi8('*'))));
      const __m128i zz = _mm_and_si128(_mm_cmpeq_epi8(_mm_or_si128(here, case_bit), _mm_set1_epi8('z')),
                                       _mm_cmpeq_epi8(next, _mm_set1_epi8('z')));
      const __m128i ext_letter = _mm_or_si128(
          _mm_or_si128(_mm_cmpeq_epi8(next, _mm_set1_epi8('w')), _mm_cmpeq_epi8(next, _mm_set1_epi8('m'))),
          _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(next, _mm_set1_epi8('o')), _mm_cmpeq_epi8(next, _mm_set1_epi8('a'))),
                       _mm_cmpeq_epi8(next, _mm_set1_epi8('f'))));
      const __m128i dot = _mm_and_si128(_mm_cmpeq_epi8(here, _mm_set1_epi8('.')), ext_letter);
      const unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(opener, _mm_or_si128(zz, dot))));
      if (mask != 0) return i + static_cast<std::size_t>(std::countr_zero(mask));
    }
    return ScalarFinder::next_code_event(p, i, n);
  }
  static std::size_t block_close(Bytes p, std::size_t i, std::size_t n) {
    for (; i + 17 <= n; i += 16) {
      const __m128i here = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
      const __m128i next = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i + 1));
      const __m128i close =
          _mm_and_si128(_mm_cmpeq_epi8(here, _mm_set1_epi8('*')), _mm_cmpeq_epi8(next, _mm_set1_epi8('/')));
      const unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(close));
      if (mask != 0) return i + static_cast<std::size_t>(std::countr_zero(mask));
    }
    return ScalarFinder::block_close(p, i, n);
  }
};

// AVX2: 32 positions at a time, looking two bytes ahead. A pattern lead ('.' or
// 'z', any case) counts only when the two lowered bytes after it form one of the
// pairs wa we mp m4 og aa fl (extensions) or zf (zzfx). Pair membership is a
// nibble-table lookup per byte: bit k of first(b1) & second(b2) is set exactly
// when (b1, b2) is pair k, since each pair bit names one byte on each side.
using NibbleTable = std::array<unsigned char, 16>;
constexpr NibbleTable kPairFirstLow = {0, 0x20, 0, 0, 0, 0, 0x40, 0x03, 0, 0, 0x80, 0, 0, 0x0C, 0, 0x10};
constexpr NibbleTable kPairFirstHigh = {0, 0, 0, 0, 0, 0, 0x7C, 0x83, 0, 0, 0, 0, 0, 0, 0, 0};
constexpr NibbleTable kPairSecondLow = {0x04, 0x21, 0, 0, 0x08, 0x02, 0x80, 0x10, 0, 0, 0, 0, 0x40, 0, 0, 0};
constexpr NibbleTable kPairSecondHigh = {0, 0, 0, 0x08, 0, 0, 0xF3, 0x04, 0, 0, 0, 0, 0, 0, 0, 0};

/// A table repeated in each 16-byte lane of a 64-byte vector (byte shuffles look up per lane).
struct alignas(64) LaneTable {
  unsigned char bytes[64];
};
constexpr LaneTable in_every_lane(const NibbleTable& t) {
  LaneTable wide{};
  for (std::size_t i = 0; i < 64; ++i) wide.bytes[i] = t[i % 16];
  return wide;
}
constexpr LaneTable kFirstLow = in_every_lane(kPairFirstLow);
constexpr LaneTable kFirstHigh = in_every_lane(kPairFirstHigh);
constexpr LaneTable kSecondLow = in_every_lane(kPairSecondLow);
constexpr LaneTable kSecondHigh = in_every_lane(kPairSecondHigh);

__attribute__((target("avx2"))) inline __m256i nibble_table(const LaneTable& t) {
  return _mm256_load_si256(reinterpret_cast<const __m256i*>(t.bytes));
}

/// The pair bits of each byte (lowered), by its two nibbles.
__attribute__((target("avx2"))) inline __m256i pair_bits(__m256i bytes, __m256i low_table, __m256i high_table) {
  const __m256i low_nibble = _mm256_set1_epi8(0x0F);
  const __m256i low = _mm256_shuffle_epi8(low_table, _mm256_and_si256(bytes, low_nibble));
  const __m256i high = _mm256_shuffle_epi8(high_table, _mm256_and_si256(_mm256_srli_epi16(bytes, 4), low_nibble));
  return _mm256_and_si256(low, high);
}

struct Avx2Finder {
  __attribute__((target("avx2"))) static std::size_t next_code_event(Bytes p, std::size_t i, std::size_t n) {
    const __m256i case_bit = _mm256_set1_epi8(0x20);
    const __m256i first_low = nibble_table(kFirstLow), first_high = nibble_table(kFirstHigh);
    const __m256i second_low = nibble_table(kSecondLow), second_high = nibble_table(kSecondHigh);
    for (; i + 34 <= n; i += 32) {
      const __m256i here = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + i));
      const __m256i next = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + i + 1));
      const __m256i after = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + i + 2));
      const __m256i opener = _mm256_and_si256(_mm256_cmpeq_epi8(here, _mm256_set1_epi8('/')),
                                              _mm256_or_si256(_mm256_cmpeq_epi8(next, _mm256_set1_epi8('/')),
                                                              _mm256_cmpeq_epi8(next, _mm256_set1_epi8('*'))));
      const __m256i lead = _mm256_or_si256(_mm256_cmpeq_epi8(here, _mm256_set1_epi8('.')),
                                           _mm256_cmpeq_epi8(_mm256_or_si256(here, case_bit), _mm256_set1_epi8('z')));
      const __m256i pairs = _mm256_and_si256(pair_bits(_mm256_or_si256(next, case_bit), first_low, first_high),
                                             pair_bits(_mm256_or_si256(after, case_bit), second_low, second_high));
      const __m256i no_pair = _mm256_cmpeq_epi8(pairs, _mm256_setzero_si256());
      const __m256i events = _mm256_or_si256(opener, _mm256_andnot_si256(no_pair, lead));
      const auto mask = static_cast<std::uint32_t>(_mm256_movemask_epi8(events));
      if (mask != 0) return i + static_cast<std::size_t>(std::countr_zero(mask));
    }
    return Sse2Finder::next_code_event(p, i, n);
  }
  __attribute__((target("avx2"))) static std::size_t block_close(Bytes p, std::size_t i, std::size_t n) {
    for (; i + 33 <= n; i += 32) {
      const __m256i here = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + i));
      const __m256i next = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + i + 1));
      const __m256i close = _mm256_and_si256(_mm256_cmpeq_epi8(here, _mm256_set1_epi8('*')),
                                             _mm256_cmpeq_epi8(next, _mm256_set1_epi8('/')));
      const auto mask = static_cast<std::uint32_t>(_mm256_movemask_epi8(close));
      if (mask != 0) return i + static_cast<std::size_t>(std::countr_zero(mask));
    }
    return Sse2Finder::block_close(p, i, n);
  }
};

// AVX-512BW: the AVX2 test on 64 positions at a time, straight into mask registers.
#define TESSALY_AVX512 __attribute__((target("avx512f,avx512bw")))

TESSALY_AVX512 inline __m512i nibble_table512(const LaneTable& t) { return _mm512_load_si512(t.bytes); }

TESSALY_AVX512 inline __m512i pair_bits512(__m512i bytes, __m512i low_table, __m512i high_table) {
  const __m512i low_nibble = _mm512_set1_epi8(0x0F);
  const __m512i low = _mm512_shuffle_epi8(low_table, _mm512_and_si512(bytes, low_nibble));
  const __m512i high = _mm512_shuffle_epi8(high_table, _mm512_and_si512(_mm512_srli_epi16(bytes, 4), low_nibble));
  return _mm512_and_si512(low, high);
}

struct Avx512Finder {
  TESSALY_AVX512 static std::size_t next_code_event(Bytes p, std::size_t i, std::size_t n) {
    const __m512i case_bit = _mm512_set1_epi8(0x20);
    const __m512i first_low = nibble_table512(kFirstLow), first_high = nibble_table512(kFirstHigh);
    const __m512i second_low = nibble_table512(kSecondLow), second_high = nibble_table512(kSecondHigh);
    for (; i + 66 <= n; i += 64) {
      const __m512i here = _mm512_loadu_si512(p + i);
      const __m512i next = _mm512_loadu_si512(p + i + 1);
      const __m512i after = _mm512_loadu_si512(p + i + 2);
      const __mmask64 slash = _mm512_cmpeq_epi8_mask(here, _mm512_set1_epi8('/'));
      const __mmask64 opener = _mm512_mask_cmpeq_epi8_mask(slash, next, _mm512_set1_epi8('/')) |
                               _mm512_mask_cmpeq_epi8_mask(slash, next, _mm512_set1_epi8('*'));
      const __mmask64 lead = _mm512_cmpeq_epi8_mask(here, _mm512_set1_epi8('.')) |
                             _mm512_cmpeq_epi8_mask(_mm512_or_si512(here, case_bit), _mm512_set1_epi8('z'));
      const __mmask64 pair = _mm512_mask_test_epi8_mask(
          lead, pair_bits512(_mm512_or_si512(next, case_bit), first_low, first_high),
          pair_bits512(_mm512_or_si512(after, case_bit), second_low, second_high));
      const std::uint64_t events = opener | pair;
      if (events != 0) return i + static_cast<std::size_t>(std::countr_zero(events));
    }
    return Avx2Finder::next_code_event(p, i, n);
  }
  TESSALY_AVX512 static std::size_t block_close(Bytes p, std::size_t i, std::size_t n) {
    for (; i + 65 <= n; i += 64) {
      const __mmask64 star = _mm512_cmpeq_epi8_mask(_mm512_loadu_si512(p + i), _mm512_set1_epi8('*'));
      const std::uint64_t close = _mm512_mask_cmpeq_epi8_mask(star, _mm512_loadu_si512(p + i + 1), _mm512_set1_epi8('/'));
      if (close != 0) return i + static_cast<std::size_t>(std::countr_zero(close));
    }
    return Avx2Finder::block_close(p, i, n);
  }
};

ScanLevel best_level() {
  static const ScanLevel level = [] {
    __builtin_cpu_init();
    if (__builtin_cpu_supports("avx512bw")) return ScanLevel::Avx512;
    return __builtin_cpu_supports("avx2") ? ScanLevel::Avx2 : ScanLevel::Sse2;
  }();
  return level;
}

#else

ScanLevel best_level() { return ScanLevel::Scalar; }

#endif

template <class Finder>
bool walk(Bytes p, std::size_t n) {
  std::size_t i = 0;
  while ((i = Finder::next_code_event(p, i, n)) < n) {
    if (p[i] == '/' && i + 1 < n) {
      if (p[i + 1] == '/') {
        const void* lf = std::memchr(p + i + 2, '\n', n - (i + 2));
        if (lf == nullptr) return false;
        i = static_cast<std::size_t>(static_cast<Bytes>(lf) - p) + 1;
        continue;
      }
      if (p[i + 1] == '*') {
        const std::size_t close = Finder::block_close(p, i + 2, n);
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

}  // namespace

bool has_audio_extension(std::string_view text) {
  if (text.size() < 4) return false;
  // Every extension ends in one of these letters: most texts stop here.
  switch (text::ascii_lower(text.back())) {
    case 'v': case '3': case 'g': case 'm': case 'a': case 'c': break;
    default: return false;
  }
  for (std::string_view extension : kAudioExtensions) {
    if (text::ends_with_ascii_lowered(text, extension)) return true;
  }
  return false;
}

bool has_audio_candidate(std::string_view bytes) { return has_audio_candidate(bytes, best_level()); }

bool has_extended_candidate(std::string_view bytes) {
  if (has_audio_candidate(bytes)) return true;
  constexpr std::string_view kWords[] = {"sound", "triggerattack", "wad", "<script"};
  for (std::string_view word : kWords) {
    if (text::find_ascii_lowered(bytes, word) != std::string_view::npos) return true;
  }
  return false;
}

ScanLevel best_scan_level() { return best_level(); }

const char* scan_level_name(ScanLevel level) {
  switch (level) {
    case ScanLevel::Sse2: return "sse2";
    case ScanLevel::Avx2: return "avx2";
    case ScanLevel::Avx512: return "avx512";
    default: return "scalar";
  }
}

bool has_audio_candidate(std::string_view bytes, ScanLevel level) {
  const auto* p = reinterpret_cast<Bytes>(bytes.data());
  const std::size_t n = bytes.size();
  if (level > best_level()) level = best_level();
  switch (level) {
#if TESSALY_SCAN_X86
    case ScanLevel::Avx512:
      return walk<Avx512Finder>(p, n);
    case ScanLevel::Avx2:
      return walk<Avx2Finder>(p, n);
    case ScanLevel::Sse2:
      return walk<Sse2Finder>(p, n);
#endif
    default:
      return walk<ScalarFinder>(p, n);
  }
}

}  // namespace tessaly_service
