// The params and results of the working methods, as plain records: rpc decodes the
// params into them and encodes the results from them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model.h"

namespace tessaly_service {

struct InitializeParams {
  std::string workspace_root;
  std::string storage_uri;  // a directory path, used verbatim
  /// "rules": "extended" asks for the extended rules; any other text keeps the
  /// standard ones. Read by name only, never by position.
  std::optional<std::string> rules;
};

struct InitializeResult {
  std::string version = TESSALY_VERSION;  // project(VERSION) in CMakeLists.txt
  bool degraded = false;  // written only when true
  /// The rules in force, "standard" or "extended": answered only to a client that asked.
  std::optional<std::string> rules;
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

}  // namespace tessaly_service
