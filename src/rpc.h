// JSON-RPC 2.0 envelope and dispatch: one body in, at most one response out.
// The envelope is decoded straight from the text (so its faults carry a line
// and column); params are decoded from the generic value into each method's
// params record; results are written with their members in byte order.
// The steps of dispatch, for rpc.cpp and the tests, are in rpc_internal.h.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>

#include "handlers.h"
#include "json.h"

namespace tessaly_service {

/// What dispatch answers for one body: a reply to write, nothing, or a reply to
/// write before the service stops.
struct Reply {
  std::string bytes;
};
struct NoReply {};
struct ReplyAndStop {
  std::string bytes;
};
using DispatchOutcome = std::variant<Reply, NoReply, ReplyAndStop>;

/// A decoded envelope: an object with "id", "method" and "params" (other members
/// ignored), or the positional array [id, method, params?].
struct RawRequest {
  json::Value id;  // null when absent: a notification
  std::string method;
  json::Value params;  // null when absent
};

/// A "document/didChange" whose params do not decode: dispatching it does nothing.
struct InertUpdate {};

/// One body, decoded once: the fault that makes it a -32700, a "document/didChange"
/// with its params (or InertUpdate), or any other request with its params still a
/// generic value.
struct Request {
  std::variant<json::ParseError, RawRequest, DidChangeParams, InertUpdate> form;
  std::size_t arrival = 0;     // its place in the input, counted from 0 (set by the loop)
  std::size_t body_bytes = 0;  // the size of its body (set by the loop)
};

/// Decodes one body, whatever it holds.
Request decode_body(std::string_view body);

/// The URI of the document whose whole text the request sets: a
/// "document/didChange" whose params decode. Null for any other request.
const std::string* updated_document(const Request& request);
/// A "document/didChange" whose params do not decode.
bool is_inert(const Request& request);

/// Routes and answers one decoded request. Never fails, whatever the input.
/// A document update's analysis asks `stop` (when given) whether it is still wanted,
/// and once told no, the update leaves nothing behind.
DispatchOutcome dispatch(AppState& state, Request request, AnalysisStop* stop = nullptr);
/// dispatch(state, decode_body(body)).
DispatchOutcome dispatch(AppState& state, std::string_view body);

}  // namespace tessaly_service
