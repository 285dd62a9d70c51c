// The generic-value forms of the results, with members sorted by name: the
// reference that the service's direct writers are held to, in tests, fuzz targets
// and benchmarks.
#pragma once

#include <utility>

#include "handlers_records.h"
#include "json.h"
#include "model_internal.h"

namespace tessaly_test {

using tessaly_service::InitializeResult;
using tessaly_service::ParseResult;
using tessaly_service::ScanResult;
namespace json = tessaly_service::json;

// Members keep the order they are appended in, so the sorting is done by hand: a new member must
// go in at its alphabetical place.
inline json::Value to_value(const InitializeResult& result) {
  using json::Value;
  json::Object members;
  members.emplace_back(
      "capabilities", Value(json::Object{{"incremental", Value(true)}, {"parse", Value(true)}, {"scan", Value(true)}}));
  // Left out altogether when false, so a normal result holds just capabilities and version.
  if (result.degraded) members.emplace_back("degraded", Value(true));
  members.emplace_back("version", Value(result.version));
  return Value(std::move(members));
}

// Matches stay in the order of the result; with none, the member is still present as an empty
// array.
inline json::Value to_value(const ScanResult& result) {
  using json::Value;
  json::Array matches;
  matches.reserve(result.matches.size());
  for (const tessaly_service::ScanMatch& match : result.matches) {
    matches.emplace_back(json::Object{{"contentHash", Value(match.content_hash)},
                                      {"hasCandidate", Value(match.has_candidate)},
                                      {"uri", Value(match.uri)}});
  }
  return Value(json::Object{{"matches", Value(std::move(matches))}});
}

// Only the outer object is built here. Each finding goes through the service's own
// finding_to_value, so a change there also changes this reference.
inline json::Value to_value(const ParseResult& result) {
  using json::Value;
  json::Array findings;
  findings.reserve(result.findings.size());
  for (const tessaly_service::Finding& finding : result.findings) findings.push_back(tessaly_service::finding_to_value(finding));
  return Value(json::Object{{"findings", Value(std::move(findings))}, {"uri", Value(result.uri)}});
}

}  // namespace tessaly_test
