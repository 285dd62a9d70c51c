// The candidate pre-filter: comment handling, patterns, and agreement with the
// plain lowered-copy walk on random texts (the fast scan skips ahead in blocks).
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "scan.h"
#include "scan_level.h"
#include "scan_reference.h"

using tessaly_service::has_audio_candidate;
using tessaly_service::ScanLevel;

namespace {

constexpr ScanLevel kAllLevels[] = {ScanLevel::Scalar, ScanLevel::Sse2, ScanLevel::Avx2, ScanLevel::Avx512};

/// The levels this processor runs: the checks below run at each of them, and only there,
/// since a call at a higher level runs at the best one instead.
const std::vector<ScanLevel> kLevels = [] {
  std::vector<ScanLevel> levels;
  for (ScanLevel level : kAllLevels) {
    if (level <= tessaly_service::best_scan_level()) levels.push_back(level);
  }
  return levels;
}();

TEST(Scan, SaysWhichLevelsItChecks) {
  std::string checked, absent;
  for (ScanLevel level : kAllLevels) {
    (level <= tessaly_service::best_scan_level() ? checked : absent) += std::string(" ") +
                                                                        tessaly_service::scan_level_name(level);
  }
  std::printf("pre-filter levels checked:%s; not on this processor:%s\n", checked.c_str(),
              absent.empty() ? " none" : absent.c_str());
  RecordProperty("levels_checked", checked);
#if defined(__x86_64__)
  // The portable and SSE2 paths run on every x86-64 processor; the wider ones wherever
  // the processor has them, never silently lowered.
  __builtin_cpu_init();
  ScanLevel expected = ScanLevel::Sse2;
  if (__builtin_cpu_supports("avx2")) expected = ScanLevel::Avx2;
  if (__builtin_cpu_supports("avx512bw")) expected = ScanLevel::Avx512;
  EXPECT_EQ(tessaly_service::scan_level_name(tessaly_service::best_scan_level()),
            std::string(tessaly_service::scan_level_name(expected)));
#endif
}

struct Case {
  const char* label;
  std::string text;
  bool expected;
};

}  // namespace

TEST(Scan, Cases) {
  const std::string pad(40, ' ');  // pushes a case past the first 16- and 32-byte blocks
  const Case cases[] = {
      {"empty", "", false},
      {"shorter than four bytes", "zzf", false},
      {"exactly zzfx", "zzfx", true},
      {"upper case in code", "ZZFX(1,2)", true},
      {"mixed case inside an identifier", "myZzFxKit()", true},
      {"zzfxm matches too", "zzfxm(song)", true},
      {"only in a line comment", "// zzfx()\n", false},
      {"only in a block comment", "/* zzfx() */", false},
      {"after a line comment", "// sound\nzzfx()", true},
      {"after a block comment", "/* a */zzfx()", true},
      {"unterminated block comment", "/* zzfx()", false},
      {"unterminated block comment hides the rest", "/* x\n*\nzzfx()\n" + pad + ".wav", false},
      {"block opener's star does not close it", "/*/ zzfx() */", false},
      {"star as the last byte", "/* zzfx *", false},
      {"star slash ends the comment", "/**/.wav", true},
      {"double star before slash", "/* x **/ zzfx", true},
      {"line comment never ends", "// x" + pad + "zzfx", false},
      {"a CR does not end a line comment", "// x\rzzfx", false},
      {"slash as the last byte", "zzf/", false},
      {"division is code", "a / b.wav", true},
      {"extension in upper case", "loadSound('kick.WAV')", true},
      {".wav inside a longer word", "sound.wavs", true},
      {".web at the end lacks a byte", "file.web", false},
      {".webm at the end", "file.webm", true},
      {".WEBM", "x.WebM", true},
      {".flac at the end", "a.flac", true},
      {".fla at the end lacks a byte", "a.fla", false},
      {".mp3", "x.mp3", true},
      {".MP3", "x.MP3", true},
      {".ogg", "x.ogg", true},
      {".m4a", "x.M4A", true},
      {".aac", "x.aac", true},
      {"a digit is not lowered", "x.mP#", false},
      {"0x0E is not a dot", std::string("x\x0Ewav"), false},
      {"0x14 is not the digit 4", std::string("x.m\x14" "a"), false},
      {"0x13 is not the digit 3", std::string("x.mp\x13"), false},
      {"URL in a string hides the line", "play('https://cdn.example.com/boom.mp3')", false},
      {"URL hides only its line", "play('https://x/boom.mp3')\nplay('a.ogg')", true},
      {"slash star in a string hides up to star slash", "s = '/*'; zzfx(); t = '*/'", false},
      {"Tone only", "new Tone.Synth().triggerAttackRelease('C4', '8n')", false},
      {"Wad with an oscillator only", "new Wad({source: 'sine'})", false},
      {"NUL bytes are ordinary", std::string("\0zzfx", 5), true},
      {"match far into the text", pad + pad + "x.aac", true},
      {"comment far into the text", pad + "// .wav\n" + pad + "/* zzfx */" + pad, false},
      {"non-ASCII bytes", "const s = 'é€'; zzfx()", true},
      {"high bytes mapping to z with 0x20", std::string("\xDA\xDA" "fx"), false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(has_audio_candidate(c.text), c.expected) << c.label;
    for (ScanLevel level : kLevels) {
      EXPECT_EQ(has_audio_candidate(c.text, level), c.expected) << c.label << " level " << tessaly_service::scan_level_name(level);
    }
    EXPECT_EQ(tessaly_test::reference_has_candidate(c.text), c.expected) << "reference: " << c.label;
  }
}

TEST(Scan, AgreesWithTheLoweredCopyWalkOnRandomTexts) {
  // Texts glued from pieces of patterns and comment markers, so that comments,
  // near-matches and matches at block edges all occur often.
  const std::string_view pieces[] = {"zzfx", "ZzF", "z", "X", ".wav", ".WA", ".we", ".webM", ".fla", "C", ".mp",
                                     "3", ".m4", "a", ".ogg", ".", "//", "/*", "*/", "*", "/", "\n", "\r", " ", "q"};
  std::mt19937 rng(20240611);
  int found = 0;
  for (int round = 0; round < 20000; ++round) {
    const std::size_t count = round < 15000 ? rng() % 16 : rng() % 120;
    std::string text;
    for (std::size_t k = 0; k < count; ++k) {
      if (rng() % 10 == 0) {
        text += static_cast<char>(rng() % 256);
      } else {
        text += pieces[rng() % std::size(pieces)];
      }
    }
    const bool expected = tessaly_test::reference_has_candidate(text);
    found += expected;
    for (ScanLevel level : kLevels) {
      ASSERT_EQ(has_audio_candidate(text, level), expected)
          << "level " << tessaly_service::scan_level_name(level) << " text: " << testing::PrintToString(text);
    }
  }
  // Both answers must be well represented for the comparison to mean anything.
  EXPECT_GT(found, 4000);
  EXPECT_LT(found, 16000);
}

TEST(Scan, EveryOffsetAndTextEnd) {
  // Each pattern and each comment boundary at every offset around the block sizes,
  // with the text ending right after it and with trailing bytes.
  const char* snippets[] = {"zzfx", "a.wav", ".webm", ".web", ".flac", "/*x*/zzfx", "//x\n.m4a", "/*x*", "//.ogg"};
  for (const char* snippet : snippets) {
    for (std::size_t offset = 0; offset < 70; ++offset) {
      for (const char* tail : {"", " ", "\n", "*/"}) {
        const std::string text = std::string(offset, 'q') + snippet + tail;
        for (ScanLevel level : kLevels) {
          ASSERT_EQ(has_audio_candidate(text, level), tessaly_test::reference_has_candidate(text))
              << "level " << tessaly_service::scan_level_name(level) << " text: " << testing::PrintToString(text);
        }
      }
    }
  }
}

namespace {

// The scan's byte patterns are written by hand; every extension of the one list
// must reach them, in any case, at every level.
TEST(Scan, FindsEveryAudioExtension) {
  for (std::string_view extension : tessaly_service::kAudioExtensions) {
    std::string upper(extension);
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // Built by appending: GCC 12 misreads "literal" + temporary as an overlapping copy (-Wrestrict).
    for (const std::string& name : {std::string("a").append(extension), std::string("a").append(upper)}) {
      EXPECT_TRUE(tessaly_service::has_audio_extension(name)) << name;
      EXPECT_FALSE(tessaly_service::has_audio_extension(name + "x")) << name;
      for (ScanLevel level : {ScanLevel::Scalar, ScanLevel::Sse2, ScanLevel::Avx2, ScanLevel::Avx512}) {
        EXPECT_TRUE(has_audio_candidate(std::string("f('").append(name).append("')"), level)) << name;
      }
    }
  }
}

}  // namespace
