// JSON-RPC 2.0 envelope and dispatch: one body in, at most one response out.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "handlers.h"
#include "json.h"

namespace tessaly_service {

struct Reply {
  std::string bytes;
};
struct NoReply {};
struct ReplyAndStop {
  std::string bytes;
};
using DispatchOutcome = std::variant<Reply, NoReply, ReplyAndStop>;

/// Decodes, routes and answers one body. Never fails, whatever the input.
DispatchOutcome dispatch(AppState& state, std::string_view body);

std::string success_response(const json::Value& id, const json::Value& result);
std::string error_response(const json::Value& id, std::int64_t code, std::string_view message);

}  // namespace tessaly_service
