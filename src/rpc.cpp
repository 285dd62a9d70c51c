// JSON-RPC dispatch: decodes the envelope and the params, runs the handler, writes the answer.
#include "rpc.h"

#include <array>
#include <optional>
#include <tuple>

#include "json_fields.h"
#include "model_fields.h"
#include "rpc_internal.h"

namespace tessaly_service {

using json::Kind;
using json::Value;

// ---- responses ----

std::string start_success_response(const Value& id) {
  // The object is left open after the result key: the caller must append one JSON value and then
  // the closing brace, as success_response does.
  std::string out = "{\"jsonrpc\":\"2.0\",\"id\":";
  json::write(out, id);
  out.append(",\"result\":");
  return out;
}

std::string success_response(const Value& id, const Value& result) {
  std::string out = start_success_response(id);
  json::write(out, result);
  out.push_back('}');
  return out;
}

// The message goes through write_string because it can hold text from the client, such as the
// unknown method name that dispatch_raw appends. The last two braces close the error object and
// then the whole answer.
std::string error_response(const Value& id, std::int64_t code, std::string_view message) {
  std::string out = "{\"jsonrpc\":\"2.0\",\"id\":";
  json::write(out, id);
  out.append(",\"error\":{\"code\":");
  out.append(std::to_string(code));
  out.append(",\"message\":");
  json::write_string(out, message);
  out.append("}}");
  return out;
}

// ---- the envelope ----

namespace {

constexpr std::string_view kRequestRecord = "struct RawRequest";
constexpr std::string_view kRequestElements = "struct RawRequest with 3 elements";

/// "method" must be a string; anything else is named by what it is. A scalar
/// of the wrong type is blamed on its last byte, an array or object on the
/// byte before its bracket.
bool read_method(json::Reader& reader, std::string& method) {
  // An array or object is refused on its first byte, unread, so a fault inside it goes unreported;
  // an empty value of the same kind serves to name it. A scalar is read first, so a malformed one
  // reports its own fault instead of the type.
  const int c = reader.peek();
  if (c == '"') return reader.read_string(method);
  if (c == '[' || c == '{') return reader.fail(json::invalid_type(c == '[' ? Value(json::Array{}) : Value(json::Object{}), "a string"));
  Value found;
  if (!reader.read_value(found)) return false;
  return reader.fail(json::invalid_type(found, "a string"));
}

// Members may come in any order, and only "method" is required. A missing id or params leaves that
// field of the request as it was constructed.
bool decode_request_object(json::Reader& reader, RawRequest& request) {
  if (!reader.open()) return false;
  bool seen[3] = {false, false, false};  // id, method, params
  static constexpr std::string_view kNames[3] = {"id", "method", "params"};
  bool first = true;
  std::string name;
  for (;;) {
    const json::Reader::Next step = reader.next_member(first, &name);
    if (step == json::Reader::Next::Fault) return false;
    if (step == json::Reader::Next::End) break;
    // -1 marks a name outside kNames. Its value is skipped, and it may repeat, since the duplicate
    // check needs a known field.
    int field = -1;
    for (int k = 0; k < 3; ++k) {
      if (name == kNames[k]) field = k;
    }
    // Checked before the colon and value are read, so a second value never replaces the first:
    // {"id":1,"id":2} fails at the second name.
    if (field >= 0 && seen[field]) {
      // Blamed after the white space that follows the name (and on a '}' right there).
      if (reader.peek() == '}') reader.bump();
      return reader.fail(json::duplicate_field(name));
    }
    if (!reader.read_colon()) return false;
    bool ok;
    switch (field) {
      case 0: ok = reader.read_value(request.id); break;
      case 1: ok = read_method(reader, request.method); break;
      case 2: ok = reader.read_value(request.params); break;
      default: ok = reader.skip_value(); break;
    }
    if (!ok) return false;
    if (field >= 0) seen[field] = true;
  }
  reader.close();
  // Comes after the loop, so a fault in any member is reported ahead of a missing method.
  if (!seen[1]) return reader.fail(json::missing_field("method"));
  return true;
}

/// [id, method] or [id, method, params].
bool decode_request_array(json::Reader& reader, RawRequest& request) {
  // Here the position alone decides the field. Elements past the third are skipped but still
  // counted, so that the length fault below can give the full count: five elements are reported as
  // 5, not as 4.
  if (!reader.open()) return false;
  bool first = true;
  std::size_t count = 0;
  for (;;) {
    const json::Reader::Next step = reader.next_element(first);
    if (step == json::Reader::Next::Fault) return false;
    if (step == json::Reader::Next::End) break;
    bool ok;
    switch (count) {
      case 0: ok = reader.read_value(request.id); break;
      case 1: ok = read_method(reader, request.method); break;
      case 2: ok = reader.read_value(request.params); break;
      default: ok = reader.skip_value(); break;
    }
    if (!ok) return false;
    ++count;
  }
  reader.close();
  if (count < 2) return reader.fail(json::invalid_length(count, kRequestElements));
  if (count > 3) return reader.fail(json::invalid_length(count, "fewer elements in array"));
  return true;
}

}  // namespace

// The first byte picks the form. The decoders return just true or false; the fault itself stays in
// the reader, and reader.error() hands it out at the end.
std::variant<RawRequest, json::ParseError> decode_request(std::string_view body) {
  json::Reader reader(body);
  RawRequest request;
  const int c = reader.peek();
  bool ok;
  if (c == '{') {
    ok = decode_request_object(reader, request);
  } else if (c == '[') {
    ok = decode_request_array(reader, request);
  } else {
    // A scalar is named before anything after it is looked at.
    Value found;
    // False either way: the scalar is malformed, or it reads well and fail() reports its type.
    ok = reader.read_value(found) && reader.fail(json::invalid_type(found, kRequestRecord));
  }
  // finish() runs only after a good decode, so an earlier fault is the one returned.
  if (!ok || !reader.finish()) return reader.error();
  return request;
}

// ---- params ----

namespace {

// Each take step decodes one member into the record: nothing when it decoded, else its fault.
std::optional<ParamsError> take_string(Value& v, std::string& out) {
  // Null is refused like any other kind that is not a string. On success the text is moved out of
  // the value, which must not be read for it again.
  if (v.kind() != Kind::String) return ParamsError{json::invalid_type(v, "a string")};
  out = std::move(*v.if_string());
  return std::nullopt;
}

std::optional<ParamsError> take_optional_string(Value& v, std::optional<std::string>& out) {
  // Null counts as success and leaves the field unset, just as if the member had been left out.
  if (v.is_null()) return std::nullopt;
  if (v.kind() != Kind::String) return ParamsError{json::invalid_type(v, "a string")};
  out = std::move(*v.if_string());
  return std::nullopt;
}

// The list is built aside and moved in once every element has decoded, so a fault leaves `out`
// untouched. Null may replace the whole list but not an element: ["a",null] is a fault. An empty
// array gives a present, empty list, which differs from none.
std::optional<ParamsError> take_optional_strings(Value& v, std::optional<std::vector<std::string>>& out) {
  if (v.is_null()) return std::nullopt;
  if (v.kind() != Kind::Array) return ParamsError{json::invalid_type(v, "a sequence")};
  std::vector<std::string> strings;
  strings.reserve(v.if_array()->size());
  for (Value& element : *v.if_array()) {
    if (std::optional<ParamsError> fault = take_string(element, strings.emplace_back())) return fault;
  }
  out = std::move(strings);
  return std::nullopt;
}

/// A count is a JSON integer that fits 64 bits unsigned; a negative one is
/// the right type with a wrong value, a fraction or exponent the wrong type.
std::optional<ParamsError> take_optional_count(Value& v, std::optional<std::uint64_t>& out) {
  if (v.is_null()) return std::nullopt;
  if (v.kind() == Kind::UInt) {
    out = *v.if_uint();
    return std::nullopt;
  }
  if (v.kind() == Kind::Int) return ParamsError{json::invalid_value(v, "usize")};
  return ParamsError{json::invalid_type(v, "usize")};
}

// One row of a params table. The order of rows is part of the protocol: it gives the positions in
// the array form and the order in which missing members are reported. `take` is a plain function
// pointer, so the lambdas in the tables cannot capture.
template <class T>
struct Field {
  std::string_view name;
  bool required;
  std::optional<ParamsError> (*take)(Value&, T&);
};

/// Decodes a params record from an object (members in the value's byte order,
/// the first bad one reported, then missing ones in declaration order) or from
/// an array read by position. Trailing positions of optional members may be
/// left out.
template <class T, std::size_t N>
Decoded<T> decode_record(Value params, std::string_view record, const std::array<Field<T>, N>& fields) {
  T decoded{};
  if (params.kind() == Kind::Object) {
    std::array<bool, N> seen{};
    for (json::Member& member : *params.if_object()) {
      for (std::size_t k = 0; k < N; ++k) {
        if (member.first != fields[k].name) continue;
        if (std::optional<ParamsError> fault = fields[k].take(member.second, decoded)) return std::move(*fault);
        seen[k] = true;
      }
    }
    // Runs after the members present have decoded, so a wrong type wins over a missing member:
    // {"uri":5} for a parse is blamed on the 5, not on the absent text. Names that no row lists
    // are ignored.
    for (std::size_t k = 0; k < N; ++k) {
      if (fields[k].required && !seen[k]) return ParamsError{json::missing_field(fields[k].name)};
    }
    return decoded;
  }
  if (params.kind() == Kind::Array) {
    json::Array& elements = *params.if_array();
    for (std::size_t k = 0; k < N; ++k) {
      // The array ended before row k. For a parse, ["u"] stops at k = 1, where text is required,
      // so the fault gives length 1; for a scan, [] is accepted with nothing set. Elements before
      // the end are already decoded, so their faults come first.
      if (k == elements.size()) {
        for (std::size_t rest = k; rest < N; ++rest) {
          if (fields[rest].required) {
            return ParamsError{json::invalid_length(
                elements.size(), std::string(record) + " with " + std::to_string(N) + " elements")};
          }
        }
        return decoded;
      }
      if (std::optional<ParamsError> fault = fields[k].take(elements[k], decoded)) return std::move(*fault);
    }
    // Surplus elements are never decoded, but they are refused once the first N have proved good.
    if (elements.size() > N) return ParamsError{json::invalid_length(elements.size(), "fewer elements in array")};
    return decoded;
  }
  // Null params end here too, even for a record whose members are all optional.
  return ParamsError{json::invalid_type(params, record)};
}

const std::array<Field<InitializeParams>, 2> kInitializeFields{{
    {"workspaceRoot", true, [](Value& v, InitializeParams& p) { return take_string(v, p.workspace_root); }},
    {"storageUri", true, [](Value& v, InitializeParams& p) { return take_string(v, p.storage_uri); }},
}};

// No row is required, so {} and [] both decode. To reach a later position, null fills the earlier
// ones: [null,null,null,10] sets just maxFiles.
const std::array<Field<ScanParams>, 4> kScanFields{{
    {"candidates", false, [](Value& v, ScanParams& p) { return take_optional_strings(v, p.candidates); }},
    {"include", false, [](Value& v, ScanParams& p) { return take_optional_string(v, p.include); }},
    {"exclude", false, [](Value& v, ScanParams& p) { return take_optional_string(v, p.exclude); }},
    {"maxFiles", false, [](Value& v, ScanParams& p) { return take_optional_count(v, p.max_files); }},
}};

const std::array<Field<ParseParams>, 2> kParseFields{{
    {"uri", true, [](Value& v, ParseParams& p) { return take_string(v, p.uri); }},
    {"text", true, [](Value& v, ParseParams& p) { return take_string(v, p.text); }},
}};

// A fault from this table is never sent: decode_body drops it and keeps an InertUpdate.
const std::array<Field<DidChangeParams>, 2> kDidChangeFields{{
    {"uri", true, [](Value& v, DidChangeParams& p) { return take_string(v, p.uri); }},
    {"text", true, [](Value& v, DidChangeParams& p) { return take_string(v, p.text); }},
}};

}  // namespace

Decoded<InitializeParams> decode_initialize_params(Value params) {
  // "rules" came later than the positional form: it is a member, never a position.
  std::optional<std::string> rules;
  // Must run before params is moved into decode_record, which ignores this member because no row
  // names it. A value that is not a string, null included, is no fault: it leaves an empty text in
  // `rules`. The optional stays empty when the member is absent or params is not an object.
  if (json::Object* members = params.if_object()) {
    for (json::Member& member : *members) {
      if (member.first != "rules") continue;
      // Asked for, but not a rule set this service knows: the standard rules answer.
      rules = member.second.kind() == Kind::String ? std::move(*member.second.if_string()) : std::string();
    }
  }
  Decoded<InitializeParams> decoded = decode_record(std::move(params), "struct InitializeParams", kInitializeFields);
  // On a fault, `decoded` holds a ParamsError and the rules are dropped.
  if (InitializeParams* initialize = std::get_if<InitializeParams>(&decoded)) initialize->rules = std::move(rules);
  return decoded;
}

Decoded<ScanParams> decode_scan_params(Value params) {
  return decode_record(std::move(params), "struct ScanParams", kScanFields);
}

Decoded<ParseParams> decode_parse_params(Value params) {
  return decode_record(std::move(params), "struct ParseParams", kParseFields);
}

Decoded<DidChangeParams> decode_did_change_params(Value params) {
  return decode_record(std::move(params), "struct DidChangeParams", kDidChangeFields);
}

// ---- results ----

}  // namespace tessaly_service

// Result tables, members in declared order; the writer sorts them by name.
namespace tessaly_service::json {

// These specialisations stand in the template's own namespace and ahead of the write_result
// functions, which use them. Here the declared order is version, capabilities, degraded, rules;
// sorted, version goes last.
template <>
struct Fields<InitializeResult> {
  static constexpr std::tuple list{field("version", &InitializeResult::version),
                                   fixed("capabilities", R"({"incremental":true,"parse":true,"scan":true})"),
                                   flag("degraded", &InitializeResult::degraded),
                                   field("rules", &InitializeResult::rules)};
};

template <>
struct Fields<ScanMatch> {
  static constexpr std::tuple list{field("uri", &ScanMatch::uri), field("contentHash", &ScanMatch::content_hash),
                                   field("hasCandidate", &ScanMatch::has_candidate)};
};

template <>
struct Fields<ScanResult> {
  static constexpr std::tuple list{field("matches", &ScanResult::matches)};
};

template <>
struct Fields<ParseResult> {
  static constexpr std::tuple list{field("uri", &ParseResult::uri), field("findings", &ParseResult::findings)};
};

}  // namespace tessaly_service::json

namespace tessaly_service {

void write_result(std::string& out, const InitializeResult& result) {
  json::write_record<json::Order::Sorted>(out, result);
}

void write_result(std::string& out, const ScanResult& result) {
  json::write_record<json::Order::Sorted>(out, result);
}

void write_result(std::string& out, const ParseResult& result) {
  json::write_record<json::Order::Sorted>(out, result);
}

// ---- dispatch ----

namespace {

constexpr std::string_view kDidChange = "document/didChange";

// Reached only with a RawRequest. document/didChange has no branch because decode_body has already
// given it another form. A new method needs a params record, a field table, a decoder and a branch
// here.
DispatchOutcome dispatch_raw(AppState& state, RawRequest& request) {
  // An explicit "id":null counts as a notification as well.
  const bool notification = request.id.is_null();
  const std::string& method = request.method;

  if (method == "initialize") {
    return respond(request.id, notification, state, std::move(request.params), &decode_initialize_params,
                   [](AppState& s, InitializeParams p) { return s.handle_initialize(std::move(p)); });
  }
  if (method == "workspace/scan") {
    return respond(request.id, notification, state, std::move(request.params), &decode_scan_params,
                   [](AppState& s, ScanParams p) { return s.handle_scan(std::move(p)); });
  }
  if (method == "document/parse") {
    return respond(request.id, notification, state, std::move(request.params), &decode_parse_params,
                   [](AppState& s, ParseParams p) { return s.handle_parse(std::move(p)); });
  }
  // Stands ahead of the notification check, so a shutdown with a null id is also answered and
  // stops the service. Its params are not looked at.
  if (method == "shutdown") return ReplyAndStop{success_response(request.id, Value())};
  // An unknown method gets an error only if there is an id to answer; as a notification it is
  // dropped.
  if (notification) return NoReply{};
  return Reply{error_response(request.id, kMethodNotFound, "method not found: " + method)};
}

}  // namespace

// Needs no AppState, so a body can be decoded, and asked about through updated_document and
// is_inert, before dispatch runs it. The result takes one of four forms: a parse fault, a raw
// request, a decoded update or an inert one.
Request decode_body(std::string_view body) {
  auto decoded = decode_request(body);
  if (auto* fault = std::get_if<json::ParseError>(&decoded)) return Request{std::move(*fault)};
  RawRequest& request = std::get<RawRequest>(decoded);
  // Other methods keep their params undecoded; dispatch_raw decodes them, where the id is at hand
  // for reporting a fault.
  if (request.method != kDidChange) return Request{std::move(request)};
  // Never answered, not even its faults: the id is not needed.
  auto params = decode_did_change_params(std::move(request.params));
  if (auto* update = std::get_if<DidChangeParams>(&params)) return Request{std::move(*update)};
  return Request{InertUpdate{}};
}

// The pointer aims into `request` and must not be used once the request is moved into dispatch or
// destroyed. Null also covers an inert update, whose uri is not kept.
const std::string* updated_document(const Request& request) {
  const auto* update = std::get_if<DidChangeParams>(&request.form);
  return update != nullptr ? &update->uri : nullptr;
}

bool is_inert(const Request& request) { return std::holds_alternative<InertUpdate>(request.form); }

// Takes the request by value because its parts are moved out. `stop` reaches handle_did_change
// alone; the other forms ignore it. A parse fault is answered with a default Value as id, since no
// request was decoded to take one from.
DispatchOutcome dispatch(AppState& state, Request request, AnalysisStop* stop) {
  if (auto* fault = std::get_if<json::ParseError>(&request.form)) return Reply{error_response(Value(), kParseError, fault->text())};
  if (auto* update = std::get_if<DidChangeParams>(&request.form)) {
    state.handle_did_change(std::move(*update), stop);
    return NoReply{};
  }
  if (is_inert(request)) return NoReply{};
  // std::get relies on the branches above having handled the other three forms; a new form needs
  // its own branch before this line.
  return dispatch_raw(state, std::get<RawRequest>(request.form));
}

// Decodes and runs in one step, leaving `stop` at its default.
DispatchOutcome dispatch(AppState& state, std::string_view body) { return dispatch(state, decode_body(body)); }

}  // namespace tessaly_service
