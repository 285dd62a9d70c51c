// Findings made up for tests and benchmarks, of every kind, with the optional
// members present and absent: for storing, writing and decoding, not for checking
// the analysis (that goes through real texts).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "model.h"

namespace tessaly_test {

/// A range on one line.
tessaly_service::Range line_range(std::uint32_t line, std::uint32_t start, std::uint32_t end);

tessaly_service::Finding zzfx_finding(std::string id, std::vector<double> params, std::uint32_t line = 0);
tessaly_service::Finding audio_finding(std::string id, std::string path, std::uint32_t line = 0);
tessaly_service::Finding tone_finding(std::string id, std::uint32_t line = 0);

/// `count` findings of three kinds (ZzFX, audio file, Tone) whose ids start with
/// `prefix`, one per line: small and distinct, for the cache tests.
std::vector<tessaly_service::Finding> sample_findings(const std::string& prefix, int count);

/// `count` findings cycling through all five kinds, with numbers, optional members
/// and variables: a reply-sized load for the writer and decoder benchmarks.
std::vector<tessaly_service::Finding> make_findings(std::size_t count);

}  // namespace tessaly_test
