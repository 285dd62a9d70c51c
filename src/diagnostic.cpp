// Diagnostic lines: control characters escaped, each line written to standard error in one piece.
#include "diagnostic.h"

#include "platform_streams.h"

namespace tessaly_service {

namespace {

void append_escaped_byte(std::string& out, unsigned char byte) {
  constexpr char kHex[] = "0123456789abcdef";
  out += "\\x";
  // High nibble first, so 0x1B comes out as \x1b; the parameter is unsigned, which keeps both
  // table indexes within 0-15.
  out += kHex[byte >> 4];
  out += kHex[byte & 0xF];
}

}  // namespace

std::string escape_control_characters(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Where char is signed, bytes from 0x80 up would be negative and pass the < 0x20 test, so all
    // non-ASCII text would be escaped.
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte < 0x20 || byte == 0x7F) {
      append_escaped_byte(out, byte);
      continue;
    }
    // C1 controls (U+0080-U+009F, NEL among them) arrive as 0xC2 followed by 0x80-0x9F.
    if (byte == 0xC2 && i + 1 < text.size()) {
      const auto next = static_cast<unsigned char>(text[i + 1]);
      if (next >= 0x80 && next <= 0x9F) {
        append_escaped_byte(out, byte);
        append_escaped_byte(out, next);
        // Both bytes are already written: C2 85 gives \xc2\x85, and the loop's own increment steps
        // past the 85.
        ++i;
        continue;
      }
    }
    out += text[i];
  }
  return out;
}

std::string diagnostic_line(std::string_view text) {
  std::string line = "tessaly-service: ";
  line += escape_control_characters(text);
  // Added after escaping, or it would itself become \x0a.
  line += '\n';
  return line;
}

void write_diagnostic_line(std::string_view line) {
  std::string_view rest = line;
  while (!rest.empty()) {
    const auto wrote = platform::write_some(platform::kStandardError, rest, {});
    const std::size_t* n = std::get_if<std::size_t>(&wrote);
    // Zero bytes written also ends the loop, which could otherwise spin forever on an unchanged
    // rest.
    if (n == nullptr || *n == 0) return;
    rest.remove_prefix(*n);
  }
}

void write_diagnostic(std::string_view text) { write_diagnostic_line(diagnostic_line(text)); }

}  // namespace tessaly_service
