// How the service fuzz target judges a run: a dispatcher that stands between the
// loop and the real one and checks every reply against what the model expects, the
// capture of the service's standard error, and the one way a check fails.
//
// Each input checks:
// - every request gets exactly one well-formed reply with its id, notifications
//   none, and the loop ends with status 0 and no transport diagnostic;
// - a parse answer served from the cache is the fresh analysis of its text;
// - a scan of candidates reports exactly the listed files that are regular and
//   readable, with their hash and candidate flag; a walk reports exactly the files
//   the walk's rules list (service_model.h), in their order, up to the limit;
// - "initialize" without "degraded" left a cache file in the storage folder,
//   and a folder whose path holds a NUL is never used;
// - every line the service writes to standard error is one whole diagnostic.
#pragma once

#include <sys/stat.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "framing_bytes.h"
#include "fsutil.h"
#include "handlers.h"
#include "json.h"
#include "loop.h"
#include "parse.h"
#include "rpc_internal.h"
#include "service_generator.h"
#include "service_model.h"
#include "value_forms.h"

namespace service_fuzz {

using namespace tessaly_service;
using tessaly_test::to_value;

/// Ends the run with a crash that libFuzzer reports, the reason on the real standard error.
[[noreturn]] void fail(const char* what);

/// Everything written to fd 2 while the service runs (its diagnostics), captured so
/// that its lines can be checked, then dropped. Sanitizer reports go elsewhere (see
/// report_to_real_stderr); libFuzzer's own messages do with -close_fd_mask=2.
class StderrCapture {
 public:
  StderrCapture();
  ~StderrCapture();
  StderrCapture(const StderrCapture&) = delete;
  StderrCapture& operator=(const StderrCapture&) = delete;
  std::string contents() const;

 private:
  int file_ = -1;
};

/// The real standard error while a capture holds fd 2; -1 otherwise.
int real_stderr();

/// Sends sanitizer reports from inside a request to the real standard error, not the capture.
void report_to_real_stderr();

/// Fails unless the captured text is whole lines, each one diagnostic.
void check_diagnostics(std::string_view captured);

/// Stands between the loop and the real dispatcher: hands each message on, and
/// holds each reply to what it must be.
struct Checker final : tessaly_service::Dispatcher {
  Checker(const std::vector<SentRequest>& sent, tessaly_service::AppState& s) : requests(sent), state(s) {
    state.on_analysis = [this](std::string_view) { analysed = true; };
  }
  const std::vector<SentRequest>& requests;
  AppState& state;
  std::vector<std::string> arrived;  // every body decoded, in arrival order
  std::size_t next = 0;
  std::string expected_output;  // every reply, framed
  bool analysed = false;        // the last request ran the analysis (a cache miss)

  tessaly_service::Request decode(std::string body) override {
    arrived.push_back(body);
    return decode_body(body);
  }

  DispatchOutcome dispatch(tessaly_service::Request decoded) override {
    if (next >= requests.size()) fail("the loop read a message that was never sent");
    const SentRequest& request = requests[next++];
    if (decoded.arrival >= arrived.size() || arrived[decoded.arrival] != request.body) {
      fail("the loop handed over a different body");
    }
    // The root as "initialize" left it: what a walk must start from.
    const std::string root = uri_to_path(state.workspace_root.value_or(std::string()));
    analysed = false;
    DispatchOutcome outcome = tessaly_service::dispatch(state, std::move(decoded));
    const bool notification = request.id.is_null();

    if (request.method == Method::Shutdown) {
      auto* stop = std::get_if<ReplyAndStop>(&outcome);
      if (stop == nullptr || stop->bytes != success_response(request.id, json::Value())) fail("shutdown answer");
      add(stop->bytes);
      return outcome;
    }
    if (notification || request.method == Method::DidChange) {
      if (!std::holds_alternative<NoReply>(outcome)) fail("a notification was answered");
      return outcome;
    }
    auto* reply = std::get_if<Reply>(&outcome);
    if (reply == nullptr) fail("a request got no reply");
    add(reply->bytes);
    switch (request.method) {
      case Method::Initialize: check_initialize(request, reply->bytes); break;
      case Method::Scan: check_scan(request, root, reply->bytes); break;
      case Method::Parse: check_parse(request, reply->bytes); break;
      default: break;
    }
    return outcome;
  }

  void add(const std::string& bytes) { expected_output += tessaly_test::frame(bytes); }

  void check_initialize(const SentRequest& request, const std::string& bytes) {
    InitializeResult result;
    result.degraded = false;
    const bool on_disk = bytes == success_response(request.id, to_value(result));
    result.degraded = true;
    if (!on_disk && bytes != success_response(request.id, to_value(result))) fail("initialize answer malformed");
    if (on_disk != !state.db.in_memory()) fail("initialize: degraded disagrees with the cache");
    if (!on_disk) return;
    if (request.storage.find('\0') != std::string::npos) fail("initialize: a storage path with NUL was used");
    const std::string file = request.storage.empty() || request.storage.ends_with('/')
                                 ? request.storage + "tessaly-cache.sqlite"
                                 : request.storage + "/tessaly-cache.sqlite";
    struct stat info;
    if (stat(file.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) fail("initialize: no cache file, yet not degraded");
  }

  void check_scan(const SentRequest& request, const std::string& root, const std::string& bytes) {
    const std::uint64_t limit = request.scan.max_files.value_or(kDefaultMaxFiles);
    if (request.scan.candidates) {
      ScanResult expected;
      std::uint64_t taken = 0;
      for (const std::string& candidate : *request.scan.candidates) {
        if (taken++ >= limit) break;
        if (auto contents = read_regular(uri_to_path(candidate))) expected.matches.push_back(match_for(candidate, *contents));
      }
      if (bytes != success_response(request.id, to_value(expected))) fail("scan of candidates: wrong matches");
      return;
    }
    // A walk: the first `limit` paths the rules list, each read once.
    ScanResult expected;
    std::uint64_t taken = 0;
    for (const std::string& path : walk_model(root, request.scan.include, request.scan.exclude)) {
      if (taken++ >= limit) break;
      if (auto contents = read_regular(path)) expected.matches.push_back(match_for(path_to_uri(path), *contents));
    }
    if (bytes != success_response(request.id, to_value(expected))) fail("walk: the matches are not the files the rules list");
  }

  void check_parse(const SentRequest& request, const std::string& bytes) {
    // A miss answers with the analysis itself; a hit must answer the same.
    if (analysed) {
      auto parsed = json::parse(bytes);
      auto* value = std::get_if<json::Value>(&parsed);
      const json::Value* result = value ? value->find("result") : nullptr;
      const json::Value* uri = result ? result->find("uri") : nullptr;
      const json::Value* findings = result ? result->find("findings") : nullptr;
      if (uri == nullptr || *uri != json::Value(request.uri) || findings == nullptr ||
          findings->kind() != json::Kind::Array || bytes != success_response(request.id, *result)) {
        fail("parse answer malformed");
      }
      return;
    }
    ParseResult fresh{request.uri, find_audio_findings(request.uri, request.text)};
    if (bytes != success_response(request.id, to_value(fresh))) fail("parse: the answer is not the fresh analysis");
  }
};


}  // namespace service_fuzz
