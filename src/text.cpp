// UTF-8 checking, repair and encoding for every layer; the per-sequence check is inline in text.h.
#include "text.h"

namespace tessaly_service::text {

bool is_valid_utf8(std::string_view bytes) {
  for (std::size_t i = 0; i < bytes.size();) {
    // ASCII runs are the common case: step over them without the full check.
    if (static_cast<unsigned char>(bytes[i]) < 0x80) {
      ++i;
      continue;
    }
    const std::size_t length = utf8_sequence(bytes, i);
    // A zero length would leave i where it is, so returning here also keeps the loop finite.
    if (length == 0) return false;
    i += length;
  }
  return true;
}

// The first byte takes the high bits and each later byte six more: 0xE9 gives 0xC0 | 3 and 0x80 |
// 0x29, so C3 A9. No terminator is written.
char* encode_utf8(char* dst, std::uint32_t code) {
  if (code < 0x80) {
    *dst++ = static_cast<char>(code);
  } else if (code < 0x800) {
    *dst++ = static_cast<char>(0xC0 | (code >> 6));
    *dst++ = static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    *dst++ = static_cast<char>(0xE0 | (code >> 12));
    *dst++ = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    *dst++ = static_cast<char>(0x80 | (code & 0x3F));
  } else {
    *dst++ = static_cast<char>(0xF0 | (code >> 18));
    *dst++ = static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    *dst++ = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    *dst++ = static_cast<char>(0x80 | (code & 0x3F));
  }
  return dst;
}

std::string lossy_utf8(std::string_view bytes) {
  if (is_valid_utf8(bytes)) return std::string(bytes);
  std::string out;
  // U+FFFD takes three bytes, so a lone bad byte grows the text by two; the 8 spare bytes cover
  // four of those.
  out.reserve(bytes.size() + 8);
  std::size_t bad = 0;
  for (std::size_t i = 0; i < bytes.size();) {
    const std::size_t length = utf8_sequence(bytes, i, &bad);
    if (length == 0) {
      out += "\xEF\xBF\xBD";
      // For E2 82 41, bad is 2: one U+FFFD stands for E2 82, and 41 is then read as a plain A.
      i += bad;
    } else {
      out.append(bytes.substr(i, length));
      i += length;
    }
  }
  return out;
}

bool ends_with_ascii_lowered(std::string_view text, std::string_view lowered) {
  if (text.size() < lowered.size()) return false;
  const std::string_view tail = text.substr(text.size() - lowered.size());
  for (std::size_t i = 0; i < lowered.size(); ++i) {
    if (ascii_lower(tail[i]) != lowered[i]) return false;
  }
  return true;
}

std::size_t find_ascii_lowered(std::string_view text, std::string_view lowered, std::size_t from) {
  if (lowered.empty()) return from <= text.size() ? from : std::string_view::npos;
  if (lowered.size() > text.size()) return std::string_view::npos;
  for (std::size_t at = from; at + lowered.size() <= text.size(); ++at) {
    // Most bytes fail the first comparison, so the search stays linear in practice;
    // its callers look for short names.
    if (ascii_lower(text[at]) != lowered[0]) continue;
    std::size_t k = 1;
    while (k < lowered.size() && ascii_lower(text[at + k]) == lowered[k]) ++k;
    if (k == lowered.size()) return at;
  }
  return std::string_view::npos;
}

}  // namespace tessaly_service::text
