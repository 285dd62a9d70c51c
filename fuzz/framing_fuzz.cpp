// Raw standard-input bytes through the real loop: framing, dispatch and the
// handlers, with replies collected in memory. The first byte picks how many bytes
// each refill of the input buffer gets, so lines and bodies straddle refills.
//
// Bodies that could reach "initialize" or "workspace/scan" are answered by a
// stand-in: those two handlers create directories and walk or read the real file
// system, which a fuzzer must not do. Everything else runs for real.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framing.h"
#include "handlers.h"
#include "json.h"
#include "rpc.h"

using namespace tessaly_service;

namespace {

bool names_file_system_method(std::string_view s) { return s == "initialize" || s == "workspace/scan"; }

// True when any string in the body, decoded, is one of the two methods, or when the
// body is not JSON yet carries an escape (so no raw-byte look can be trusted).
bool may_touch_files(std::string_view body) {
  auto parsed = json::parse(body);
  if (auto* value = std::get_if<json::Value>(&parsed)) {
    std::vector<const json::Value*> pending{value};
    while (!pending.empty()) {
      const json::Value* v = pending.back();
      pending.pop_back();
      switch (v->kind()) {
        case json::Kind::String:
          if (names_file_system_method(v->as_string())) return true;
          break;
        case json::Kind::Array:
          for (const json::Value& item : v->as_array()) pending.push_back(&item);
          break;
        case json::Kind::Object:
          for (const json::Member& member : v->as_object()) {
            if (names_file_system_method(member.first)) return true;
            pending.push_back(&member.second);
          }
          break;
        default:
          break;
      }
    }
    return false;
  }
  return body.find('\\') != std::string_view::npos || body.find("initialize") != std::string_view::npos ||
         body.find("workspace/scan") != std::string_view::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::size_t chunk = InputReader::kBufferSize;
  if (size > 0) {
    const std::uint8_t pick = data[0];
    chunk = pick < 128 ? std::size_t{pick} + 1 : InputReader::kBufferSize;
    ++data;
    --size;
  }
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  InputReader in(input, chunk);
  std::string replies;
  OutputWriter out(replies);
  AppState state;
  serve(in, out, [&state](std::string_view body) -> DispatchOutcome {
    if (may_touch_files(body)) return Reply{"{}"};
    return dispatch(state, body);
  });
  return 0;
}
