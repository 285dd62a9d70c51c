// Shared by the two analysis fuzz targets: fuzz bytes read as UTF-8 text, and
// the checks every analysis of such a text must pass.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "parse_test_util.h"
#include "scan.h"

namespace tessaly_test {

/// Traps (a crash to libFuzzer) unless ok.
inline void fuzz_check(bool ok) {
  if (!ok) __builtin_trap();
}

/// The bytes with every invalid UTF-8 sequence replaced by U+FFFD, as a client's
/// JSON string would carry them.
inline std::string as_utf8(const std::uint8_t* data, std::size_t size) {
  std::string out;
  out.reserve(size);
  std::size_t i = 0;
  while (i < size) {
    const std::uint8_t lead = data[i];
    std::size_t length = 0;
    std::uint32_t min = 0;
    if (lead < 0x80) {
      length = 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2, min = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3, min = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4, min = 0x10000;
    }
    bool valid = length > 0 && i + length <= size;
    std::uint32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t k = 1; valid && k < length; ++k) {
      valid = (data[i + k] & 0xC0) == 0x80;
      code = (code << 6) | (data[i + k] & 0x3F);
    }
    valid = valid && code >= min && code <= 0x10FFFF && !(code >= 0xD800 && code <= 0xDFFF);
    if (valid) {
      out.append(reinterpret_cast<const char*>(data + i), length);
      i += length;
    } else {
      out += "\xEF\xBF\xBD";
      ++i;
    }
  }
  return out;
}

inline bool is_hex_id(std::string_view id) {
  if (id.size() != 16) return false;
  for (char c : id) {
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  }
  return true;
}

/// Analyses the text under `uri` and traps unless every finding has a well-formed
/// id and the properties of finding_properties.h hold; with `reference_walk`,
/// texts up to 1 KiB must also give exactly the findings of the node-by-node walk.
inline void check_findings(std::string_view uri, const std::string& text, bool reference_walk) {
  const std::vector<Finding> findings = find_audio_findings(uri, text);
  fuzz_check(property_violations(text, findings).empty());
  for (const Finding& f : findings) {
    fuzz_check(is_hex_id(f.id));
    if (const auto* audio = std::get_if<AudioFilePayload>(&f.payload)) fuzz_check(has_audio_extension(audio->path));
  }
  if (reference_walk && text.size() <= 1024) fuzz_check(findings == reference_findings(uri, text));
}

}  // namespace tessaly_test
