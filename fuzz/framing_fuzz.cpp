// Raw standard-input bytes through the real loop: framing, dispatch and the
// handlers, with replies collected in memory. The first byte picks how many bytes
// each refill of the input buffer gets, so lines and bodies straddle refills.
//
// A small framing reader written here from the rules decides which bodies the loop
// must hand to dispatch (bursts of document updates coalesced as the loop does) and
// how it must end; every reply must be one well-formed
// frame whose body is compact JSON with the members "jsonrpc", "id", then "result"
// or "error" (checked with RapidJSON, which keeps member order).
//
// Bodies that could reach "initialize" or "workspace/scan" are answered by a
// stand-in: those two handlers create directories and walk or read the real file
// system, which a fuzzer must not do. Everything else runs for real.
#include <rapidjson/document.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "coalesced_order.h"
#include "framing.h"
#include "handlers.h"
#include "json.h"
#include "loop.h"
#include "loop_input.h"
#include "rpc.h"

using namespace tessaly_service;

namespace {

void check(bool ok) {
  if (!ok) __builtin_trap();
}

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
          if (names_file_system_method(*v->if_string())) return true;
          break;
        case json::Kind::Array:
          for (const json::Value& item : *v->if_array()) pending.push_back(&item);
          break;
        case json::Kind::Object:
          for (const json::Member& member : *v->if_object()) {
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

// ---- reference framing reader ----

/// Decodes UTF-8 into code points; nothing when the bytes are not well-formed.
std::optional<std::vector<std::uint32_t>> code_points(std::string_view s) {
  std::vector<std::uint32_t> out;
  for (std::size_t i = 0; i < s.size();) {
    const auto b = static_cast<unsigned char>(s[i]);
    std::size_t n = b < 0x80 ? 1 : b >= 0xC2 && b <= 0xDF ? 2 : b >= 0xE0 && b <= 0xEF ? 3 : b >= 0xF0 && b <= 0xF4 ? 4 : 0;
    if (n == 0 || i + n > s.size()) return std::nullopt;
    std::uint32_t c = n == 1 ? b : b & (0x7F >> n);
    for (std::size_t k = 1; k < n; ++k) {
      const auto next = static_cast<unsigned char>(s[i + k]);
      if ((next & 0xC0) != 0x80) return std::nullopt;
      c = c << 6 | (next & 0x3F);
    }
    const std::uint32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < smallest[n] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return std::nullopt;
    out.push_back(c);
    i += n;
  }
  return out;
}

/// Unicode White_Space.
bool is_white_space(std::uint32_t c) {
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

struct Expected {
  std::vector<std::string> bodies;
  int status = 0;  // 0: the input ended cleanly; 1: a framing error
};

/// The bodies the framing rules cut from `input`, in order, and how reading ends.
Expected reference_frames(std::string_view input) {
  Expected out;
  std::size_t pos = 0;
  for (;;) {
    std::optional<std::uint64_t> length;
    for (;;) {
      if (pos == input.size()) return out;  // end of input in a header block
      const std::size_t feed = input.find('\n', pos);
      const std::size_t end = feed == std::string_view::npos ? input.size() : feed + 1;
      std::string_view line = input.substr(pos, end - pos);
      pos = end;
      if (!code_points(line)) return out.status = 1, out;
      while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.remove_suffix(1);
      if (line.empty()) break;
      const std::size_t colon = line.find(':');
      if (colon == std::string_view::npos || colon != 14) continue;
      bool is_length = true;
      for (std::size_t i = 0; i < 14; ++i) {
        char c = line[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        is_length = is_length && c == "content-length"[i];
      }
      if (!is_length) continue;
      if (length) return out.status = 1, out;
      std::vector<std::uint32_t> value = *code_points(line.substr(15));
      std::size_t first = 0;
      std::size_t last = value.size();
      while (first < last && is_white_space(value[first])) ++first;
      while (last > first && is_white_space(value[last - 1])) --last;
      if (first == last) return out.status = 1, out;
      std::uint64_t n = 0;
      for (std::size_t i = first; i < last; ++i) {
        if (value[i] < '0' || value[i] > '9') return out.status = 1, out;
        const std::uint64_t digit = value[i] - '0';
        if (n > (UINT64_MAX - digit) / 10) return out.status = 1, out;
        n = n * 10 + digit;
      }
      if (n > kMaxBodyBytes) return out.status = 1, out;
      length = n;
    }
    if (!length || input.size() - pos < *length) return out.status = 1, out;
    out.bodies.emplace_back(input.substr(pos, *length));
    pos += *length;
  }
}

// ---- replies ----

/// No white space outside strings.
bool compact(std::string_view body) {
  bool in_string = false;
  for (std::size_t i = 0; i < body.size(); ++i) {
    const char c = body[i];
    if (in_string) {
      if (c == '\\') ++i;
      else if (c == '"') in_string = false;
    } else if (c == '"') {
      in_string = true;
    } else if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
      return false;
    }
  }
  return true;
}

bool named(const rapidjson::Value::ConstMemberIterator& it, std::string_view name) {
  return std::string_view(it->name.GetString(), it->name.GetStringLength()) == name;
}

void check_envelope(std::string_view body) {
  check(compact(body));
  rapidjson::Document doc;
  doc.Parse<rapidjson::kParseValidateEncodingFlag | rapidjson::kParseIterativeFlag>(body.data(), body.size());
  check(!doc.HasParseError() && doc.IsObject() && doc.MemberCount() == 3);
  auto it = doc.MemberBegin();
  check(named(it, "jsonrpc") && it->value.IsString() && std::string_view(it->value.GetString()) == "2.0");
  ++it;
  check(named(it, "id"));
  ++it;
  if (named(it, "error")) {
    const rapidjson::Value& error = it->value;
    check(error.IsObject() && error.MemberCount() == 2);
    auto e = error.MemberBegin();
    check(named(e, "code") && e->value.IsInt64());
    const std::int64_t code = e->value.GetInt64();
    check(code == -32700 || code == -32601 || code == -32602);
    if (code == -32700) check(doc["id"].IsNull());
    ++e;
    check(named(e, "message") && e->value.IsString());
  } else {
    check(named(it, "result"));
  }
}

/// Splits the written bytes into frames; every frame's header is exactly the one
/// the writer produces. Returns the bodies.
std::vector<std::string_view> split_frames(std::string_view written) {
  std::vector<std::string_view> bodies;
  while (!written.empty()) {
    constexpr std::string_view kPrefix = "Content-Length: ";
    check(written.starts_with(kPrefix));
    written.remove_prefix(kPrefix.size());
    std::size_t i = 0;
    std::uint64_t n = 0;
    while (i < written.size() && written[i] >= '0' && written[i] <= '9' && i < 19) n = n * 10 + (written[i++] - '0');
    check(i > 0 && (written[0] != '0' || i == 1));
    written.remove_prefix(i);
    check(written.starts_with("\r\n\r\n"));
    written.remove_prefix(4);
    check(written.size() >= n);
    bodies.push_back(written.substr(0, n));
    written.remove_prefix(n);
  }
  return bodies;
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
  // All input has arrived before the loop starts.
  MessageQueue queue;
  {
    InputReader in(input, chunk);
    read_messages_into(in, queue);
  }
  std::string replies;
  OutputWriter out(replies);
  AppState state;
  std::vector<std::string> dispatched;
  std::vector<std::string> answered;
  bool stopped = false;
  struct Recorder final : Dispatcher {
    AppState& state;
    std::vector<std::string>& dispatched;
    std::vector<std::string>& answered;
    bool& stopped;
    std::vector<std::string> arrived;  // every body decoded, in arrival order
    Recorder(AppState& s, std::vector<std::string>& d, std::vector<std::string>& a, bool& stop)
        : state(s), dispatched(d), answered(a), stopped(stop) {}
    tessaly_service::Request decode(std::string body) override {
      arrived.push_back(body);
      return decode_body(body);
    }
    DispatchOutcome dispatch(tessaly_service::Request request) override {
      const std::string& body = arrived.at(request.arrival);
      dispatched.push_back(body);
      DispatchOutcome outcome = may_touch_files(body)
                                    ? DispatchOutcome{Reply{"{\"jsonrpc\":\"2.0\",\"id\":null,\"result\":{}}"}}
                                    : tessaly_service::dispatch(state, std::move(request));
      if (const auto* reply = std::get_if<Reply>(&outcome)) answered.push_back(reply->bytes);
      if (const auto* last = std::get_if<ReplyAndStop>(&outcome)) {
        answered.push_back(last->bytes);
        stopped = true;
      }
      return outcome;
    }
  } recorder(state, dispatched, answered, stopped);
  const LoopExit exit = serve(queue, out, recorder);

  // All input is readable at once, so every run of updates is coalesced whole.
  Expected expected = reference_frames(input);
  expected.bodies = tessaly_test::coalesced_order(expected.bodies, [](const std::string& b) -> std::string_view { return b; });
  if (stopped) {
    // Input after an answered stop is never read.
    check(exit.status == 0 && dispatched.size() <= expected.bodies.size());
    check(std::equal(dispatched.begin(), dispatched.end(), expected.bodies.begin()));
  } else {
    check(dispatched == expected.bodies && exit.status == expected.status);
  }
  check(exit.diagnostic.empty() == (exit.status == 0));

  const std::vector<std::string_view> frames = split_frames(replies);
  check(frames.size() == answered.size());
  for (std::size_t i = 0; i < frames.size(); ++i) {
    check(frames[i] == answered[i]);
    check_envelope(frames[i]);
  }
  return 0;
}
