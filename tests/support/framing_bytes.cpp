/*
 * Builds framed messages and takes them apart again, with take_frame as the single parser:
 * try_bodies calls it until the view is empty, and bodies turns a failure of that into text a test
 * can print.
 */
#include "framing_bytes.h"

namespace tessaly_test {

std::string frame(std::string_view body) {
  return "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + std::string(body);
}

std::optional<std::string_view> take_frame(std::string_view& out) {
  constexpr std::string_view prefix = "Content-Length: ";
  if (out.substr(0, prefix.size()) != prefix) return std::nullopt;
  std::string_view rest = out.substr(prefix.size());
  const std::size_t end = rest.find("\r\n\r\n");
  // The length must be 1 to 20 characters; a second header line before the blank one fails here or
  // at the digit check below.
  if (end == std::string_view::npos || end == 0 || end > 20) return std::nullopt;
  std::size_t length = 0;
  for (char c : rest.substr(0, end)) {
    if (c < '0' || c > '9') return std::nullopt;
    length = length * 10 + static_cast<std::size_t>(c - '0');
  }
  // For "Content-Length: 2\r\n\r\n{}" `end` is 1, so 5 bytes go and `rest` is "{}".
  rest.remove_prefix(end + 4);
  if (rest.size() < length) return std::nullopt;
  // `out` moves only after the last check; the returned view still points into the caller's bytes.
  out = rest.substr(length);
  return rest.substr(0, length);
}

std::optional<std::vector<std::string>> try_bodies(std::string_view out) {
  std::vector<std::string> result;
  while (!out.empty()) {
    // Each success shortens `out`, which ends the loop; empty output gives an empty list, not
    // nullopt.
    const std::optional<std::string_view> body = take_frame(out);
    if (!body) return std::nullopt;
    result.emplace_back(*body);
  }
  return result;
}

std::vector<std::string> bodies(std::string_view out) {
  // try_bodies advances its own copy of the view, so on failure `out` below is still the whole
  // output.
  if (auto parsed = try_bodies(out)) return *parsed;
  return {"<malformed output: " + std::string(out) + ">"};
}

std::string rpc_body(std::optional<int> id, std::string_view method, tessaly_service::json::Value params) {
  tessaly_service::json::Value m{tessaly_service::json::Object{}};
  m.set("jsonrpc", "2.0");
  if (id) m.set("id", static_cast<std::uint64_t>(*id));
  m.set("method", method);
  m.set("params", std::move(params));
  return tessaly_service::json::to_string(m);
}

tessaly_service::json::Value document_params(const std::string& uri, const std::string& text) {
  tessaly_service::json::Value params{tessaly_service::json::Object{}};
  params.set("uri", uri);
  params.set("text", text);
  return params;
}

}  // namespace tessaly_test
