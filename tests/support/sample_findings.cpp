/*
 * Builds Finding values by hand from fixed columns and invented byte offsets, without parsing any
 * text. The single-kind builders derive every position from the line they are given, except the
 * fixed place of the Tone variable's definition. sample_findings picks among them by index, while
 * make_findings fills its structs directly, so a change to a builder does not reach it.
 */
#include "sample_findings.h"

#include <utility>

namespace tessaly_test {

using namespace tessaly_service;

Range line_range(std::uint32_t line, std::uint32_t start, std::uint32_t end) {
  return Range{Pos{line, start}, Pos{line, end}};
}

Finding zzfx_finding(std::string id, std::vector<double> params, std::uint32_t line) {
  Finding f;
  f.id = std::move(id);
  f.range = line_range(line, 0, 17);
  f.byte_range = ByteRange{line * 100ULL, line * 100ULL + 17};
  f.payload = ZzfxPayload{std::move(params), line_range(line, 5, 16), std::nullopt};
  return f;
}

Finding audio_finding(std::string id, std::string path, std::uint32_t line) {
  Finding f;
  f.id = std::move(id);
  f.range = line_range(line, 0, 18);
  f.byte_range = ByteRange{line * 100ULL, line * 100ULL + 18};
  // The path columns stay 11-16 whatever the length of the path, so they must not be used to slice
  // it.
  f.payload = AudioFilePayload{std::move(path), line_range(line, 11, 16)};
  return f;
}

Finding tone_finding(std::string id, std::uint32_t line) {
  Finding f;
  f.id = std::move(id);
  f.range = line_range(line, 0, 65);
  f.byte_range = ByteRange{line * 100ULL, line * 100ULL + 65};
  VarRef ref{"note", std::string("file:///w/song.js"), line_range(0, 13, 18)};
  f.payload = ToneSynthPayload{"PolySynth", std::string("FMSynth"), line_range(line, 54, 64), ref, {}};
  return f;
}

std::vector<Finding> sample_findings(const std::string& prefix, int count) {
  std::vector<Finding> findings;
  for (int k = 0; k < count; ++k) {
    const std::string id = prefix + std::to_string(k);
    const auto line = static_cast<std::uint32_t>(k);
    switch (k % 3) {
      case 0:
        findings.push_back(zzfx_finding(id, {1.0, 0.05, 220.0 + k, 0.0, -0.5, 1e-7}, line));
        break;
      case 1:
        findings.push_back(audio_finding(id, "sounds/kick-" + std::to_string(k) + ".wav", line));
        break;
      default:
        findings.push_back(tone_finding(id, line));
    }
  }
  return findings;
}

std::vector<Finding> make_findings(std::size_t count) {
  std::vector<Finding> findings;
  for (std::size_t i = 0; i < count; ++i) {
    auto n = static_cast<std::uint32_t>(i);
    Range r{{n, 4}, {n, 60}};
    VarRef ref{"song" + std::to_string(i), "file:///work/app/src/sounds.js", Range{{1, 13}, {1, 18}}};
    switch (i % 5) {
      case 0: findings.push_back({"1fec32c91f4cc914", r, {i * 80, i * 80 + 56},
                                  ZzfxPayload{{1, 0.05, 220, 0, 0.02, 0.18, 1, 1.9, 0, 0, 0, 0, 0, 0.3}, r, {}}});
        break;
      case 1: findings.push_back({"0449283e586629d4", r, {i * 80, i * 80 + 56}, ZzfxmPayload{r, ref}}); break;
      case 2: findings.push_back({"2448615989ac1aea", r, {i * 80, i * 80 + 56}, AudioFilePayload{"assets/boom.mp3", r}});
        break;
      case 3: findings.push_back({"2448615989ac1aeb", r, {i * 80, i * 80 + 56}, WadSynthPayload{r, {}, true}}); break;
      default: findings.push_back({"2448615989ac1aec", r, {i * 80, i * 80 + 56},
                                   ToneSynthPayload{"PolySynth", "FMSynth", r, ref, {}}});
    }
  }
  return findings;
}

}  // namespace tessaly_test
