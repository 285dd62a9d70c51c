// The real service as a child process, for the benchmarks that time it over pipes:
// the tests' driver (tests/service_process.h), with one request answered at a time
// and every failure ending the benchmark with a line on standard error.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "service_process.h"

namespace bench {

class BenchService {
 public:
  /// Starts `binary`; `bench` names the benchmark in failure lines.
  BenchService(std::string binary, std::string bench) : process_(options(std::move(binary))), bench_(std::move(bench)) {}

  /// Sends one request and returns the body of its answer.
  std::string request(std::string_view body) {
    std::optional<std::string> answer = process_.request(body);
    if (!answer) fail("the service closed its output or stopped answering");
    return std::move(*answer);
  }

  /// Ends the service with "shutdown", waits for a clean exit and returns its peak
  /// resident memory in KiB. The peak is read from /proc before the process ends: the
  /// rusage of a child counts the memory of the forked copy of this process too,
  /// before it became the service.
  long shutdown() {
    const long peak_kib = process_.peak_rss_kib();
    request(R"({"jsonrpc":"2.0","id":0,"method":"shutdown"})");
    const tessaly_test::ServiceRun run = process_.finish();
    if (run.exit_status != 0) fail("the service did not exit cleanly");
    return peak_kib;
  }

 private:
  static tessaly_test::ServiceOptions options(std::string binary) {
    tessaly_test::ServiceOptions options;
    options.binary = std::move(binary);
    return options;
  }

  [[noreturn]] void fail(const char* what) const {
    std::fprintf(stderr, "%s: %s\n", bench_.c_str(), what);
    std::exit(1);
  }

  tessaly_test::ServiceProcess process_;
  std::string bench_;
};

}  // namespace bench
