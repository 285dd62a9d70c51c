// The steps of JSON-RPC dispatch, for rpc.cpp and for the tests, fuzz targets and
// benchmarks that check each step alone: the responses, the envelope, the params
// records and the results. Other modules need only dispatch() from rpc.h.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "json.h"
#include "rpc.h"

namespace tessaly_service {

/// The JSON-RPC error codes the service answers with; it uses no other.
constexpr std::int64_t kParseError = -32700;      // the body does not decode as a request
constexpr std::int64_t kMethodNotFound = -32601;  // a request names a method not routed
constexpr std::int64_t kInvalidParams = -32602;   // a request's params do not decode

std::string success_response(const json::Value& id, const json::Value& result);
std::string error_response(const json::Value& id, std::int64_t code, std::string_view message);

// ---- the envelope ----

/// The -32700 cases: any syntax fault, and an envelope of the wrong shape.
std::variant<RawRequest, json::ParseError> decode_request(std::string_view body);

// ---- params (-32602 texts, no position) ----

struct ParamsError {
  std::string message;
};
template <class T>
using Decoded = std::variant<T, ParamsError>;

/// Each takes the "params" value (moved in, so a long text is not copied).
Decoded<InitializeParams> decode_initialize_params(json::Value params);
Decoded<ScanParams> decode_scan_params(json::Value params);
Decoded<ParseParams> decode_parse_params(json::Value params);
Decoded<DidChangeParams> decode_did_change_params(json::Value params);

// ---- results, with members in byte order ----

/// Appends the result with its members in byte order; tests hold it to the generic
/// value of tests/support/value_forms.h.
void write_result(std::string& out, const InitializeResult& result);
void write_result(std::string& out, const ScanResult& result);
void write_result(std::string& out, const ParseResult& result);

/// The bytes of a success response up to its result: append the result, then '}'.
std::string start_success_response(const json::Value& id);

/// The path of every method that answers with a result: decode the params,
/// run the handler, answer with its result, or with -32602 when the params do
/// not decode. A notification gets no reply, and a failed one no handler run.
template <class Params, class Handler>
DispatchOutcome respond(const json::Value& id, bool notification, AppState& state, json::Value params,
                        Decoded<Params> (*decode)(json::Value), Handler handler) {
  Decoded<Params> decoded = decode(std::move(params));
  if (auto* fault = std::get_if<ParamsError>(&decoded)) {
    if (notification) return NoReply{};
    return Reply{error_response(id, kInvalidParams, fault->message)};
  }
  auto result = handler(state, std::move(std::get<Params>(decoded)));
  if (notification) return NoReply{};
  std::string bytes = start_success_response(id);
  write_result(bytes, result);
  bytes.push_back('}');
  return Reply{std::move(bytes)};
}

}  // namespace tessaly_service
