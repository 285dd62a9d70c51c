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
#include "parse.h"

namespace tessaly_service {

constexpr std::uint64_t kDefaultMaxFiles = 20000;

struct AppState {
  /// No workspace root and an in-memory cache.
  AppState();

  InitializeResult handle_initialize(InitializeParams params);
  ScanResult handle_scan(ScanParams params);
  std::vector<Finding> parse_and_cache(std::string_view uri, std::string_view text);
  /// parse_and_cache, whose analysis ends once `stop` asks: then nothing is written
  /// and nothing is returned.
  std::optional<std::vector<Finding>> parse_and_cache(std::string_view uri, std::string_view text, AnalysisStop* stop);
  ParseResult handle_parse(ParseParams params);
  /// Brings the cache and the line hashes up to date with the text; when `stop` ends
  /// the analysis, the update leaves nothing behind (a later update of the document
  /// replaces it).
  void handle_did_change(DidChangeParams params, AnalysisStop* stop = nullptr);

  std::optional<std::string> workspace_root;
  Db db;
  /// Analyses run to their end so far (cache misses; one that `stop` ended is not
  /// counted); lets tests tell a cache hit from a miss.
  std::uint64_t analyses_run = 0;
};

}  // namespace tessaly_service
