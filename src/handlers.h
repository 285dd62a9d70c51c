// The service's whole mutable state and the handlers of its working methods.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "db.h"
#include "model.h"

namespace tessaly_service {

struct InitializeParams {
  std::string workspace_root;
  std::string storage_uri;  // a directory path, used verbatim
};

struct InitializeResult {
  std::string version = "0.1.0";
  bool degraded = false;  // written only when true
};

struct ScanParams {
  std::optional<std::vector<std::string>> candidates;
  std::optional<std::string> include;
  std::optional<std::string> exclude;
  std::optional<std::uint64_t> max_files;
};

struct ScanMatch {
  std::string uri;
  std::string content_hash;
  bool has_candidate = false;
};

struct ScanResult {
  std::vector<ScanMatch> matches;
};

struct ParseParams {
  std::string uri;
  std::string text;
};

struct ParseResult {
  std::string uri;
  std::vector<Finding> findings;
};

struct DidChangeParams {
  std::string uri;
  std::string text;
};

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
