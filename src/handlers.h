// The service's whole mutable state and the handlers of its working methods, which
// take and give the records of handlers_records.h.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "db.h"
#include "handlers_records.h"
#include "model.h"

namespace tessaly_service {

constexpr std::uint64_t kDefaultMaxFiles = 20000;

struct AppState {
  /// No workspace root and an in-memory cache.
  AppState();

  InitializeResult handle_initialize(InitializeParams params);
  ScanResult handle_scan(ScanParams params);
  std::vector<Finding> parse_and_cache(std::string_view uri, std::string_view text);
  ParseResult handle_parse(ParseParams params);
  void handle_did_change(DidChangeParams params);

  std::optional<std::string> workspace_root;
  Db db;
  /// Analyses run so far (cache misses); lets tests tell a cache hit from a miss.
  std::uint64_t analyses_run = 0;
};

}  // namespace tessaly_service
