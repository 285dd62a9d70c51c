// file:// URIs and the paths they name, both ways.
#include "fsutil.h"

#include "text.h"

namespace tessaly_service {
namespace {

/// True when text[at] is a "%" followed by two hex digits: what uri_to_path decodes.
bool starts_percent_escape(std::string_view text, std::size_t at) {
  return text[at] == '%' && at + 2 < text.size() && text::hex_value(text[at + 1]) >= 0 &&
         text::hex_value(text[at + 2]) >= 0;
}

}  // namespace

std::string path_to_uri(std::string_view path) {
  std::string slashed = text::lossy_utf8(path);
  for (char& c : slashed) {
    if (c == '\\') c = '/';
  }
  std::string_view rest = slashed;
  if (!rest.empty() && rest.front() == '/') rest.remove_prefix(1);
  std::string uri = "file:///";
  uri.reserve(uri.size() + rest.size());
  for (std::size_t i = 0; i < rest.size(); ++i) {
    uri += rest[i];
    // Written bare, "100%25 done.js" would decode to "100% done.js", another file:
    // a "%" that uri_to_path would decode is escaped itself. Every other byte stays as it is.
    if (starts_percent_escape(rest, i)) uri += "25";
  }
  return uri;
}

std::string uri_to_path(std::string_view uri) {
  constexpr std::string_view kScheme = "file://";
  if (!uri.starts_with(kScheme)) return std::string(uri);
  const std::string_view rest = uri.substr(kScheme.size());
  std::string decoded;
  decoded.reserve(rest.size());
  for (std::size_t i = 0; i < rest.size(); ++i) {
    if (starts_percent_escape(rest, i)) {
      decoded += static_cast<char>(text::hex_value(rest[i + 1]) * 16 + text::hex_value(rest[i + 2]));
      i += 2;
      continue;
    }
    decoded += rest[i];
  }
  // A decoding that is not UTF-8 would be no text path at all: keep the URI's own text.
  if (!text::is_valid_utf8(decoded)) return std::string(rest);
  return decoded;
}

}  // namespace tessaly_service
