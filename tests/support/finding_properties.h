// Properties every finding of a text must have, checked with code of their own
// (positions counted afresh, numbers read back from the text), independent of
// the extractors: for the analysis tests and the analysis fuzz target.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "model.h"

namespace tessaly_test {

using tessaly_service::Finding;
using tessaly_service::Pos;
using tessaly_service::Range;

/// True for well-formed UTF-8 (overlong forms and surrogates are not checked: the
/// counts below need only the lead and continuation bytes to be in place).
inline bool is_utf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 && lead < 0xF8 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    if (length == 0 || lead >= 0xF8 || i + length > text.size()) return false;
    for (std::size_t k = 1; k < length; ++k) {
      if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
    }
    i += length;
  }
  return true;
}

/// Line = line feeds before the offset; character = UTF-16 units since the last one:
/// every byte that is not a continuation byte is one unit, a four-byte lead one more.
inline Pos count_position(std::string_view text, std::uint64_t offset) {
  Pos pos;
  for (std::uint64_t i = 0; i < offset && i < text.size(); ++i) {
    const auto b = static_cast<unsigned char>(text[i]);
    if (b == '\n') {
      ++pos.line;
      pos.character = 0;
    } else if ((b & 0xC0) != 0x80) {
      pos.character += b >= 0xF0 ? 2 : 1;
    }
  }
  return pos;
}

/// The byte offset of a position, by the same count; npos when the text has no such position.
inline std::uint64_t count_offset(std::string_view text, Pos pos) {
  std::uint64_t i = 0;
  for (std::uint32_t line = 0; line < pos.line; ++line) {
    const std::size_t lf = text.find('\n', i);
    if (lf == std::string_view::npos) return std::string_view::npos;
    i = lf + 1;
  }
  for (std::uint32_t units = 0; units < pos.character;) {
    if (i >= text.size() || text[i] == '\n') return std::string_view::npos;
    const auto b = static_cast<unsigned char>(text[i]);
    units += b >= 0xF0 ? 2 : 1;
    ++i;
    while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) ++i;
  }
  return i;
}

inline bool before_or_at(Pos a, Pos b) { return a.line < b.line || (a.line == b.line && a.character <= b.character); }
inline bool inside(const Range& inner, const Range& outer) {
  return before_or_at(outer.start, inner.start) && before_or_at(inner.start, inner.end) &&
         before_or_at(inner.end, outer.end);
}

/// The values of the decimal numeric literals in a text, read with strtod.
inline std::vector<double> literal_numbers(std::string_view text) {
  auto digit = [&](std::size_t i) { return i < text.size() && text[i] >= '0' && text[i] <= '9'; };
  auto name_part = [&](std::size_t i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    return c == '_' || c == '$' || c >= 0x80 || (c >= '0' && c <= '9') || ((c | 0x20) >= 'a' && (c | 0x20) <= 'z');
  };
  // Read as a JavaScript lexer would: a name is taken whole (so the digits in `a1`
  // are no number), a number ends where its grammar does (so `1..5` is `1.` and `.5`).
  std::vector<double> out;
  for (std::size_t i = 0; i < text.size();) {
    if (!digit(i) && !(text[i] == '.' && digit(i + 1))) {
      if (name_part(i)) {
        while (i < text.size() && name_part(i)) ++i;
      } else {
        ++i;
      }
      continue;
    }
    std::size_t end = i;
    while (digit(end)) ++end;
    if (end < text.size() && text[end] == '.') ++end;
    while (digit(end)) ++end;
    if (end < text.size() && (text[end] | 0x20) == 'e') {
      std::size_t e = end + 1;
      if (e < text.size() && (text[e] == '+' || text[e] == '-')) ++e;
      if (digit(e)) {
        end = e;
        while (digit(end)) ++end;
      }
    }
    // A BigInt's `n` ends its literal, and digits right after it begin the next
    // one (`1n220` is `1n` and `220`), as the grammar's lexer reads them.
    const bool big_int = end < text.size() && text[end] == 'n';
    out.push_back(std::strtod(std::string(text.substr(i, end - i)).c_str(), nullptr));
    i = big_int ? end + 1 : end;
  }
  return out;
}

/// Descriptions of the properties the findings break; empty when they hold:
/// - `range` is the position of `byteRange`, counted afresh;
/// - every `argRange` and `pathRange` lies inside `range`;
/// - an audio file's `path` is the text at its `pathRange`;
/// - every ZzFX number is the value of a literal in the argument text (or in the text
///   of the declaration its variable names), up to the sign.
inline std::vector<std::string> property_violations(std::string_view text, const std::vector<Finding>& findings) {
  std::vector<std::string> out;
  if (!is_utf8(text)) return out;
  auto slice = [&](const Range& r) -> std::string_view {
    const std::uint64_t start = count_offset(text, r.start);
    const std::uint64_t end = count_offset(text, r.end);
    if (start == std::string_view::npos || end == std::string_view::npos || end < start) return {};
    return text.substr(start, end - start);
  };
  for (const Finding& f : findings) {
    const std::string where = "finding " + f.id + ": ";
    if (f.byte_range.start > f.byte_range.end || f.byte_range.end > text.size()) {
      out.push_back(where + "byteRange outside the text");
      continue;
    }
    if (!(f.range == Range{count_position(text, f.byte_range.start), count_position(text, f.byte_range.end)})) {
      out.push_back(where + "range does not match byteRange");
    }
    std::visit(
        [&](const auto& payload) {
          using Payload = std::decay_t<decltype(payload)>;
          if constexpr (std::is_same_v<Payload, tessaly_service::AudioFilePayload>) {
            if (!inside(payload.path_range, f.range)) out.push_back(where + "pathRange outside range");
            if (slice(payload.path_range) != payload.path) out.push_back(where + "path is not the text at pathRange");
          } else {
            if (!inside(payload.arg_range, f.range)) out.push_back(where + "argRange outside range");
          }
          if constexpr (std::is_same_v<Payload, tessaly_service::ZzfxPayload>) {
            std::string source(slice(payload.arg_range));
            if (payload.var_ref && payload.var_ref->def_range) source += slice(*payload.var_ref->def_range);
            const std::vector<double> literals = literal_numbers(source);
            for (double number : payload.params) {
              bool found = false;
              for (double literal : literals) found = found || literal == number || literal == -number;
              if (!found) out.push_back(where + "param " + std::to_string(number) + " is no literal of its text");
            }
          }
        },
        f.payload);
  }
  return out;
}

}  // namespace tessaly_test
