// Diagnostics: the lines the service writes to standard error, one line each.
#pragma once

#include <string>
#include <string_view>

namespace tessaly_service {

/// The text with every control character (bytes 0x00-0x1F and 0x7F, and the UTF-8
/// encodings of U+0080-U+009F) written as \xHH per byte, two lowercase hex digits.
/// A path or an error text holding a line feed thus stays on its diagnostic's line.
std::string escape_control_characters(std::string_view text);

/// "tessaly-service: " + the escaped text + a line feed.
std::string diagnostic_line(std::string_view text);

/// Writes one line made by diagnostic_line to standard error in whole; errors are
/// ignored, as there is nowhere left to report them.
void write_diagnostic_line(std::string_view line);

/// write_diagnostic_line(diagnostic_line(text)).
void write_diagnostic(std::string_view text);

}  // namespace tessaly_service
