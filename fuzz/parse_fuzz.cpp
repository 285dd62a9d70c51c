// Fuzzes the analysis with arbitrary bytes, read as UTF-8 text (invalid
// sequences become U+FFFD, as a client's JSON string would carry them), through
// both grammars. Every finding must describe one span consistently, and small
// texts must give exactly the findings of the node-by-node reference walk.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "../tests/parse_test_util.h"

using namespace tessaly_service;

namespace {

void check(bool ok) {
  if (!ok) __builtin_trap();
}

/// The bytes with every invalid UTF-8 sequence replaced by U+FFFD.
std::string as_utf8(const std::uint8_t* data, std::size_t size) {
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

bool is_hex_id(std::string_view id) {
  if (id.size() != 16) return false;
  for (char c : id) {
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  }
  return true;
}

void check_findings(std::string_view uri, const std::string& text) {
  const std::vector<Finding> findings = find_audio_findings(uri, text);
  const LineIndex index(text);
  for (const Finding& f : findings) {
    check(is_hex_id(f.id));
    check(f.byte_range.start <= f.byte_range.end && f.byte_range.end <= text.size());
    check(f.range.start == index.position(text, f.byte_range.start));
    check(f.range.end == index.position(text, f.byte_range.end));
    if (const auto* audio = std::get_if<AudioFilePayload>(&f.payload)) {
      check(has_audio_extension(audio->path));
      check(text.find(audio->path) != std::string::npos);
    }
  }
  if (text.size() <= 1024) check(findings == parse_test::reference_findings(uri, text));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text = as_utf8(data, size);
  check_findings("file:///f/a.ts", text);
  check_findings("file:///f/a.tsx", text);
  return 0;
}
