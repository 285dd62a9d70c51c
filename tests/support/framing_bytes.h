// Content-Length framing as a client writes and reads it: one home for building a
// framed message (and the JSON-RPC body inside) and for taking the service's output
// apart into bodies.
//
//   service.send(frame(R"({"jsonrpc":"2.0","id":1,"method":"shutdown"})"));
//   EXPECT_EQ(bodies(run.out), std::vector<std::string>{R"({"jsonrpc":"2.0","id":1,"result":null})"});
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "json.h"

namespace tessaly_test {

/// "Content-Length: N\r\n\r\n" followed by the body.
std::string frame(std::string_view body);

/// A JSON-RPC body: "jsonrpc", the id (none: a notification), the method and its params.
std::string rpc_body(std::optional<int> id, std::string_view method, tessaly_service::json::Value params);

/// The params of a document's text: {"uri", "text"}.
tessaly_service::json::Value document_params(const std::string& uri, const std::string& text);

/// Takes the first framed message, "Content-Length: N\r\n\r\n" + N bytes, off the
/// front of `out` and returns its body; nullopt, with `out` untouched, when `out`
/// does not start with a whole one.
std::optional<std::string_view> take_frame(std::string_view& out);

/// The bodies of the framed messages in `out`, in order. Output that is not exactly
/// a sequence of "Content-Length: N\r\n\r\n" + N bytes yields nullopt.
std::optional<std::vector<std::string>> try_bodies(std::string_view out);

/// Like try_bodies, but a malformed tail is reported as one last element.
std::vector<std::string> bodies(std::string_view out);

}  // namespace tessaly_test
