// Feeds arbitrary bytes to the JSON reader and the request decoder, and compares
// the reader with RapidJSON in its strict mode (RFC 8259 only, UTF-8 checked): both
// accept the same texts and read the same values. RapidJSON hands each number over as
// its text, read here by strtod: its own full-precision conversion misreads some
// numbers and reads out of bounds on others (many digits before a large exponent).
// Where the two are meant to differ the comparison gives way, and says why below.
// Whatever parses must also write back to text that parses to the same value, and
// every fault must point inside the text.
#include <rapidjson/document.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>

#include <cerrno>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "json.h"
#include "rpc_internal.h"

using namespace tessaly_service;

namespace {

void check(bool ok) {
  if (!ok) std::abort();
}

void check_position(const json::ParseError& error, std::string_view text) {
  std::size_t lines = 1;
  for (char c : text) lines += c == '\n';
  check(error.line <= lines && error.column <= text.size() && !error.message.empty());
}

// Iterative: the parse is not recursive either, so deep nesting costs no stack.
constexpr unsigned kStrict = rapidjson::kParseValidateEncodingFlag | rapidjson::kParseNumbersAsStringsFlag |
                             rapidjson::kParseIterativeFlag;

/// Passes RapidJSON's events on to a document, with each number read from its text:
/// an integer that fits 64 bits (unsigned, or signed when negative) as an integer,
/// as RapidJSON classifies them, and any other number by strtod.
struct NumbersByStrtod {
  rapidjson::Document& to;

  bool RawNumber(const char* text, rapidjson::SizeType length, bool) {
    const std::string number(text, length);
    if (number.find_first_of(".eE") == std::string::npos) {
      errno = 0;
      char* end = nullptr;
      if (number[0] == '-') {
        const long long i = std::strtoll(number.c_str(), &end, 10);
        if (errno == 0) return to.Int64(i);
      } else {
        const unsigned long long u = std::strtoull(number.c_str(), &end, 10);
        if (errno == 0) return to.Uint64(u);
      }
    }
    return to.Double(std::strtod(number.c_str(), nullptr));
  }
  bool Null() { return to.Null(); }
  bool Bool(bool b) { return to.Bool(b); }
  bool Int(int i) { return to.Int(i); }
  bool Uint(unsigned u) { return to.Uint(u); }
  bool Int64(std::int64_t i) { return to.Int64(i); }
  bool Uint64(std::uint64_t u) { return to.Uint64(u); }
  bool Double(double d) { return to.Double(d); }
  bool String(const char* s, rapidjson::SizeType n, bool copy) { return to.String(s, n, copy); }
  bool Key(const char* s, rapidjson::SizeType n, bool copy) { return to.Key(s, n, copy); }
  bool StartObject() { return to.StartObject(); }
  bool EndObject(rapidjson::SizeType n) { return to.EndObject(n); }
  bool StartArray() { return to.StartArray(); }
  bool EndArray(rapidjson::SizeType n) { return to.EndArray(n); }
};

/// RapidJSON's reading of a text: the value, or the error and where it was found.
struct Reference {
  rapidjson::Document value;
  rapidjson::ParseResult result;
};

void read_reference(std::string_view text, Reference& out) {
  rapidjson::MemoryStream bytes(text.data(), text.size());
  rapidjson::Reader reader;
  auto generate = [&](rapidjson::Document& document) {
    NumbersByStrtod handler{document};
    out.result = reader.Parse<kStrict>(bytes, handler);
    return !out.result.IsError();
  };
  out.value.Populate(generate);
}

/// Nesting depth of arrays and objects; the outermost container is level 1.
std::size_t depth_of(const rapidjson::Value& root) {
  std::size_t deepest = 0;
  std::vector<std::pair<const rapidjson::Value*, std::size_t>> pending{{&root, 0}};
  while (!pending.empty()) {
    const auto [v, above] = pending.back();
    pending.pop_back();
    if (v->IsArray()) {
      deepest = std::max(deepest, above + 1);
      for (const auto& item : v->GetArray()) pending.emplace_back(&item, above + 1);
    } else if (v->IsObject()) {
      deepest = std::max(deepest, above + 1);
      for (const auto& member : v->GetObject()) pending.emplace_back(&member.value, above + 1);
    }
  }
  return deepest;
}

std::string_view text_of(const rapidjson::Value& s) { return {s.GetString(), s.GetStringLength()}; }

bool same_number(const json::Value& ours, const rapidjson::Value& theirs) {
  switch (ours.kind()) {
    case json::Kind::UInt:
      return theirs.IsUint64() && !theirs.IsDouble() && theirs.GetUint64() == *ours.if_uint();
    case json::Kind::Int:
      return theirs.IsInt64() && !theirs.IsDouble() && theirs.GetInt64() == *ours.if_int();
    case json::Kind::Double: {
      const double d = *ours.if_double();
      // "-0" is read as the double -0.0 here so that the sign survives; RapidJSON
      // reads it as the integer 0.
      if (d == 0.0 && !theirs.IsDouble()) return theirs.IsInt64() && theirs.GetInt64() == 0 && std::signbit(d);
      // Integers beyond 64 bits become doubles in both; so do fractions and exponents.
      return theirs.IsDouble() && std::memcmp(&d, &static_cast<const double&>(theirs.GetDouble()), sizeof d) == 0;
    }
    default:
      return false;
  }
}

/// Same value: equal scalars, equal arrays, and objects equal once RapidJSON's
/// members are reduced to the last of each name in byte order of the names, the
/// form this reader keeps.
bool same_value(const json::Value& ours_root, const rapidjson::Value& theirs_root) {
  std::vector<std::pair<const json::Value*, const rapidjson::Value*>> pending{{&ours_root, &theirs_root}};
  while (!pending.empty()) {
    const auto [ours, theirs] = pending.back();
    pending.pop_back();
    switch (ours->kind()) {
      case json::Kind::Null:
        if (!theirs->IsNull()) return false;
        break;
      case json::Kind::Bool:
        if (!theirs->IsBool() || theirs->GetBool() != *ours->if_bool()) return false;
        break;
      case json::Kind::Int:
      case json::Kind::UInt:
      case json::Kind::Double:
        if (!theirs->IsNumber() || !same_number(*ours, *theirs)) return false;
        break;
      case json::Kind::String:
        if (!theirs->IsString() || text_of(*theirs) != *ours->if_string()) return false;
        break;
      case json::Kind::Array: {
        const json::Array& items = *ours->if_array();
        if (!theirs->IsArray() || theirs->Size() != items.size()) return false;
        for (std::size_t i = 0; i < items.size(); ++i) pending.emplace_back(&items[i], &(*theirs)[i]);
        break;
      }
      case json::Kind::Object: {
        if (!theirs->IsObject()) return false;
        std::map<std::string_view, const rapidjson::Value*> last;  // char_traits order: unsigned bytes
        for (const auto& member : theirs->GetObject()) last[text_of(member.name)] = &member.value;
        const json::Object& members = *ours->if_object();
        if (members.size() != last.size()) return false;
        auto it = last.begin();
        for (const json::Member& member : members) {
          if (member.first != it->first) return false;
          pending.emplace_back(&member.second, it->second);
          ++it;
        }
        break;
      }
    }
  }
  return true;
}

/// True when `found` holds for some value or member name in the tree.
template <class Found>
bool any_of(const rapidjson::Value& root, Found found) {
  std::vector<const rapidjson::Value*> pending{&root};
  while (!pending.empty()) {
    const rapidjson::Value* v = pending.back();
    pending.pop_back();
    if (found(*v)) return true;
    if (v->IsArray()) {
      for (const auto& item : v->GetArray()) pending.push_back(&item);
    } else if (v->IsObject()) {
      for (const auto& member : v->GetObject()) {
        if (found(member.name)) return true;
        pending.push_back(&member.value);
      }
    }
  }
  return false;
}

/// A string holding the UTF-8 form of U+DC00 to U+DFFF.
bool holds_trailing_surrogate(const rapidjson::Value& v) {
  if (!v.IsString()) return false;
  const std::string_view s = text_of(v);
  for (std::size_t i = 0; i + 1 < s.size(); ++i) {
    if (s[i] == '\xED' && static_cast<unsigned char>(s[i + 1]) >= 0xB0) return true;
  }
  return false;
}

bool number_char(char c) { return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E'; }

/// The run of number characters at `offset` read by strtod.
double number_at(std::string_view text, std::size_t offset) {
  std::size_t end = offset;
  while (end < text.size() && number_char(text[end])) ++end;
  return std::strtod(std::string(text.substr(offset, end - offset)).c_str(), nullptr);
}

/// True when some run of number characters in the text reads (strtod) as an infinity.
bool has_number_past_double_range(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    if (!number_char(text[i])) {
      ++i;
      continue;
    }
    std::size_t end = i;
    while (end < text.size() && number_char(text[end])) ++end;
    if (std::isinf(std::strtod(std::string(text.substr(i, end - i)).c_str(), nullptr))) return true;
    i = end;
  }
  return false;
}

/// Compares accept/reject and the values with RapidJSON.
void compare_with_rapidjson(std::string_view text, const std::variant<json::Value, json::ParseError>& parsed) {
  const auto* ours = std::get_if<json::Value>(&parsed);
  // RapidJSON skips a leading byte order mark, as RFC 8259 allows (in fact any of
  // its three bytes 0xEF 0xBB 0xBF, each optional); requests never carry one, and
  // here such a byte cannot start a value.
  const unsigned char first = text.empty() ? 0 : static_cast<unsigned char>(text[0]);
  if (first == 0xEF || first == 0xBB || first == 0xBF) return check(!ours);
  Reference reference;
  read_reference(text, reference);
  const rapidjson::Document& theirs = reference.value;
  if (ours) {
    // RapidJSON refuses any exponent above 308, even where the value is in range
    // (0e400, 0.001e309); strtod is the judge there.
    if (reference.result.Code() == rapidjson::kParseErrorNumberTooBig) {
      return check(std::isfinite(number_at(text, reference.result.Offset())));
    }
    check(!reference.result.IsError());
    check(depth_of(theirs) <= json::kMaxDepth);
    check(same_value(*ours, theirs));
    return;
  }
  if (!reference.result.IsError()) {
    const std::string& message = std::get<json::ParseError>(parsed).message;
    // Nesting is limited to 127 levels here, so that a hostile request cannot
    // cost unbounded memory; RapidJSON has no limit.
    // RapidJSON takes a NUL byte for the end of the text, so it ignores one after
    // the value; here it is a byte like any other.
    if (message == "trailing characters") return check(text.find('\0') != std::string_view::npos);
    if (message == "recursion limit exceeded") return check(depth_of(theirs) > json::kMaxDepth);
    // A \u escape of a lone trailing surrogate (\uDC00 to \uDFFF) names no Unicode
    // scalar value and cannot become valid UTF-8, so it is refused here; RapidJSON
    // writes it out as an ill-formed three-byte sequence.
    if (message == "invalid unicode code point") return check(any_of(theirs, holds_trailing_surrogate));
    // RapidJSON accepts a number past the largest double (1.8e308), which strtod
    // reads as an infinity; here it is refused.
    if (message == "number out of range") return check(has_number_past_double_range(text));
    check(false);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  auto parsed = json::parse(text);
  compare_with_rapidjson(text, parsed);
  if (auto* value = std::get_if<json::Value>(&parsed)) {
    const std::string written = json::to_string(*value);
    auto again = json::parse(written);
    auto* reread = std::get_if<json::Value>(&again);
    check(reread && json::to_string(*reread) == written);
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
