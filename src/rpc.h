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

/// What dispatch would make of a body, as far as the loop may skip it: a
/// "document/didChange" whose params decode updates the document named by its
/// URI, one whose params do not decode does nothing; anything else is ordinary.
BodyKind body_kind(std::string_view body);

}  // namespace tessaly_service
