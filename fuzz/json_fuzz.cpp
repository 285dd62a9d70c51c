// Feeds arbitrary bytes to the JSON reader and the request decoder. Whatever
// parses must write back to text that parses to the same value, and every
// fault must point inside the text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "json.h"
#include "rpc.h"

using namespace tessaly_service;

namespace {

void check_position(const json::ParseError& error, std::string_view text) {
  std::size_t lines = 1;
  for (char c : text) lines += c == '\n';
  if (error.line > lines || error.column > text.size() || error.message.empty()) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  auto parsed = json::parse(text);
  if (auto* value = std::get_if<json::Value>(&parsed)) {
    const std::string written = json::to_string(*value);
    auto again = json::parse(written);
    auto* reread = std::get_if<json::Value>(&again);
    if (!reread || json::to_string(*reread) != written) std::abort();
  } else {
    check_position(std::get<json::ParseError>(parsed), text);
  }

  auto request = decode_request(text);
  if (auto* raw = std::get_if<RawRequest>(&request)) {
    // Params decoders must cope with any value.
    decode_initialize_params(raw->params);
    decode_scan_params(raw->params);
    decode_parse_params(raw->params);
    decode_did_change_params(std::move(raw->params));
  } else {
    check_position(std::get<json::ParseError>(request), text);
  }
  return 0;
}
