// Fuzzes the URI conversions: uri_to_path agrees with a plain percent-decoder
// written here, path_to_uri always builds UTF-8, and a plain absolute path survives
// the round trip.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fsutil.h"

namespace {

bool valid_utf8(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    const auto c = static_cast<unsigned char>(text[i]);
    std::size_t length;
    std::uint32_t code;
    if (c < 0x80) {
      ++i;
      continue;
    } else if ((c & 0xE0) == 0xC0) {
      length = 2, code = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
      length = 3, code = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
      length = 4, code = c & 0x07;
    } else {
      return false;
    }
    if (i + length > text.size()) return false;
    for (std::size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) return false;
      code = (code << 6) | (next & 0x3F);
    }
    const std::uint32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < smallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
    i += length;
  }
  return true;
}

bool has_escape(std::string_view text) {
  auto hex = [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); };
  for (std::size_t i = 0; i + 2 < text.size(); ++i) {
    if (text[i] == '%' && hex(text[i + 1]) && hex(text[i + 2])) return true;
  }
  return false;
}

int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

/// The path of a URI by the rules, one byte at a time: text that does not start
/// with "file://" is kept; otherwise the rest is percent-decoded in one pass, and
/// kept undecoded when the decoded bytes are not UTF-8.
std::string reference_path(std::string_view uri) {
  if (uri.substr(0, 7) != "file://") return std::string(uri);
  const std::string_view rest = uri.substr(7);
  std::string decoded;
  for (std::size_t i = 0; i < rest.size(); ++i) {
    if (rest[i] == '%' && i + 2 < rest.size() && hex_digit(rest[i + 1]) >= 0 && hex_digit(rest[i + 2]) >= 0) {
      decoded += static_cast<char>(hex_digit(rest[i + 1]) * 16 + hex_digit(rest[i + 2]));
      i += 2;
    } else {
      decoded += rest[i];
    }
  }
  return valid_utf8(decoded) ? decoded : std::string(rest);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);

  const std::string uri = tessaly_service::path_to_uri(input);
  if (!uri.starts_with("file:///") || !valid_utf8(uri)) __builtin_trap();
  if (valid_utf8(input)) {
    // Backslashes become slashes, one leading slash goes, and a "%" that starts
    // an escape is written "%25" so that it is not decoded on the way back.
    std::string expected = "file:///";
    for (std::size_t i = input.starts_with("/") || input.starts_with("\\") ? 1 : 0; i < input.size(); ++i) {
      expected += input[i] == '\\' ? '/' : input[i];
      if (input[i] == '%' && i + 2 < input.size() && hex_digit(input[i + 1]) >= 0 && hex_digit(input[i + 2]) >= 0) {
        expected += "25";
      }
    }
    if (uri != expected) __builtin_trap();
  }

  if (tessaly_service::uri_to_path(input) != reference_path(input)) __builtin_trap();

  const bool plain = input.starts_with("/") && valid_utf8(input) && input.find('\\') == std::string_view::npos &&
                     !has_escape(input);
  if (plain && tessaly_service::uri_to_path(uri) != input) __builtin_trap();
  return 0;
}
