// UTF-8 and UTF-16 forms of paths, and the Windows spelling of a path.
#include "platform_paths.h"

#include <cstdint>

namespace tessaly_service::platform {

namespace {

/// The code point of the sequence at `at` and its length, or length 0 when the bytes
/// there are not UTF-8 with surrogates allowed.
struct Decoded {
  std::uint32_t code = 0;
  std::size_t length = 0;
};

// `at` must lie inside `bytes`, since the lead byte is read unchecked; the loop in utf16_of_path
// ensures it.
Decoded decode(std::string_view bytes, std::size_t at) {
  const auto lead = static_cast<unsigned char>(bytes[at]);
  if (lead < 0x80) return {lead, 1};
  std::size_t length;
  std::uint32_t code;
  std::uint32_t smallest;
  // C0 and C1 are left out because they could only begin a two-byte form of a code below 0x80. 80
  // to BF are continuation bytes, and F5 upwards would pass 0x10FFFF.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, code = lead & 0x1F, smallest = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, code = lead & 0x0F, smallest = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, code = lead & 0x07, smallest = 0x10000;
  } else {
    return {};
  }
  if (bytes.size() - at < length) return {};
  for (std::size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(bytes[at + i]);
    if ((next & 0xC0) != 0x80) return {};
    // Each continuation byte adds six bits: E2 82 AC starts as 2, becomes 0x82, then 0x20AC.
    code = code << 6 | (next & 0x3F);
  }
  // Refuses overlong forms (E0 80 80 gives 0, below 0x800) and codes past the last one (F4 90 80
  // 80 gives 0x110000). ED A0 80 gives 0xD800 and passes, which lets a lone surrogate through.
  if (code < smallest || code > 0x10FFFF) return {};
  return {code, length};
}

bool is_letter(char16_t c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'); }

}  // namespace

std::optional<std::u16string> utf16_of_path(std::string_view path) {
  std::u16string out;
  // Enough for the whole result: one to three bytes yield one unit, four bytes yield two.
  out.reserve(path.size());
  for (std::size_t i = 0; i < path.size();) {
    const Decoded d = decode(path, i);
    // A length of 0 has to leave here, as `i` would otherwise never advance.
    if (d.length == 0 || d.code == 0) return std::nullopt;
    if (d.code >= 0x10000) {
      // U+1F600 leaves 0xF600 after the subtraction: the upper ten bits give D83D, the lower ten
      // DE00.
      out += static_cast<char16_t>(0xD800 + ((d.code - 0x10000) >> 10));
      out += static_cast<char16_t>(0xDC00 + ((d.code - 0x10000) & 0x3FF));
    } else {
      out += static_cast<char16_t>(d.code);
    }
    i += d.length;
  }
  return out;
}

std::string path_of_utf16(std::u16string_view name) {
  std::string out;
  out.reserve(name.size());
  for (std::size_t i = 0; i < name.size(); ++i) {
    std::uint32_t code = name[i];
    const bool high = code >= 0xD800 && code <= 0xDBFF;
    if (high && i + 1 < name.size() && name[i + 1] >= 0xDC00 && name[i + 1] <= 0xDFFF) {
      // The inverse of the split above: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600. The
      // extra step of `i` consumes the low half.
      code = 0x10000 + ((code - 0xD800) << 10) + (name[i + 1] - 0xDC00);
      ++i;
    }
    // A surrogate left here is unpaired and takes the three-byte form like any code below 0x10000.
    if (code < 0x80) {
      out += static_cast<char>(code);
    } else if (code < 0x800) {
      out += static_cast<char>(0xC0 | code >> 6);
      out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
      out += static_cast<char>(0xE0 | code >> 12);
      out += static_cast<char>(0x80 | (code >> 6 & 0x3F));
      out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | code >> 18);
      out += static_cast<char>(0x80 | (code >> 12 & 0x3F));
      out += static_cast<char>(0x80 | (code >> 6 & 0x3F));
      out += static_cast<char>(0x80 | (code & 0x3F));
    }
  }
  return out;
}

std::u16string windows_spelling(std::u16string_view path) {
  std::u16string out(path);
  for (char16_t& c : out) {
    if (c == u'/') c = u'\\';
  }
  // \C:\w (from file:///C:/w) names C:\w; \C: alone names the drive's root.
  if (out.size() >= 3 && out[0] == u'\\' && is_letter(out[1]) && out[2] == u':' &&
      (out.size() == 3 || out[3] == u'\\')) {
    out.erase(0, 1);
    // Without the backslash, C: would mean the current directory on that drive, not its root.
    if (out.size() == 2) out += u'\\';
  }
  return out;
}

std::u16string long_path_form(std::u16string_view absolute) {
  // These prefixes must be tested first: they too begin with two backslashes and would otherwise
  // be taken for a server name below.
  if (absolute.starts_with(u"\\\\?\\") || absolute.starts_with(u"\\\\.\\")) return std::u16string(absolute);
  if (absolute.starts_with(u"\\\\")) return u"\\\\?\\UNC\\" + std::u16string(absolute.substr(2));
  return u"\\\\?\\" + std::u16string(absolute);
}

}  // namespace tessaly_service::platform
