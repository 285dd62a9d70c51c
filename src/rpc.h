// JSON-RPC 2.0 envelope and dispatch: one body in, at most one response out.
// The envelope is decoded straight from the text (so its faults carry a line
// and column); params are decoded from the generic value into each method's
// params record; results are written with their members in byte order.
// The steps of dispatch, for rpc.cpp and the tests, are in rpc_internal.h.
#pragma once

#include <string_view>

#include "framing.h"
#include "handlers.h"

namespace tessaly_service {

/// Decodes, routes and answers one body. Never fails, whatever the input.
DispatchOutcome dispatch(AppState& state, std::string_view body);

}  // namespace tessaly_service
