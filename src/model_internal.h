// Inside the findings model, for its own source, tests, fuzz targets and benchmarks:
// the generic-value form of a finding, which the sorted writer is held to.
#pragma once

#include "json.h"
#include "model.h"

namespace tessaly_service {

/// The generic value with members sorted by name; write_finding_sorted appends exactly
/// json::to_string of it, without building the value.
json::Value finding_to_value(const Finding& finding);

}  // namespace tessaly_service
