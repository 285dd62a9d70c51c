// The service's whole mutable state and the handlers of its working methods, which
// take and give the records of handlers_records.h.
#pragma once

#include <cstdint>
#include <functional>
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
  /// The rules of every analysis, as the last "initialize" asked.
  RuleSet rules = RuleSet::kStandard;
  Db db;
  /// Called with the document's URI once each analysis that parse_and_cache runs has
  /// ended, before its findings are stored: on each cache miss, and never for findings
  /// served from the cache nor for an analysis that its stop gave up. The service leaves
  /// it empty; a test sets it to count analyses, which tells a hit from a miss without
  /// a clock:
  ///   std::uint64_t analyses = 0;
  ///   state.on_analysis = [&](std::string_view) { ++analyses; };
  std::function<void(std::string_view uri)> on_analysis;

 private:
  /// The scan's flag for a text, by the rules in force.
  bool has_candidate(std::string_view text) const;
};

}  // namespace tessaly_service
