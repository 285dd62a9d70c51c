// "workspace/scan" through the real service over pipes, with an on-disk cache, against
// `find` listing the same tree plus `b3sum --num-threads 1` hashing the same files.
// Then a second scan of the unchanged tree, and a scan with the default limit in a
// fresh process, whose peak memory is reported.
//
//   scan_bench [files]     (default 30000; TESSALY_CORPUS=dir scans that tree instead)
//   TESSALY_SERVICE_BIN    the service binary (default: build/tessaly-service)
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "bench_result.h"
#include "bench_service.h"
#include "bench_workspace.h"
#include "fsutil.h"

namespace {

// Quotes the text as a JSON string, escaping only the quote and the backslash. Callers must pass
// text without control characters, which would go through unescaped.
std::string json_string(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

// The search resumes one byte after each hit, so overlapping matches count too: "aa" is found
// twice in "aaa".
std::size_t count_of(const std::string& text, const std::string& needle) {
  std::size_t count = 0;
  for (std::size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1)) ++count;
  return count;
}

double seconds_since(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Must be the first request to a new service, before a scan. A degraded answer ends the benchmark,
// since figures taken without the on-disk cache would not be the ones reported here.
void initialize(bench::BenchService& service, const std::string& root, const std::string& storage) {
  const std::string answer = service.request(R"({"jsonrpc":"2.0","id":1,"method":"initialize","params":{"workspaceRoot":)" +
                                             json_string(tessaly_service::path_to_uri(root)) +
                                             R"(,"storageUri":)" + json_string(storage) + "}}");
  if (answer.find("\"degraded\":true") != std::string::npos) {
    std::fprintf(stderr, "scan_bench: the on-disk cache could not be opened\n");
    std::exit(1);
  }
}

}  // namespace

int main(int argc, char** argv) {
  const std::size_t files = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 30000;
  const char* binary_env = std::getenv("TESSALY_SERVICE_BIN");
  const std::string binary = binary_env ? binary_env : TESSALY_SOURCE_DIR "/build/tessaly-service";
  // Writing to a service that has died then fails with an error instead of killing the benchmark
  // by signal.
  signal(SIGPIPE, SIG_IGN);
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  bench::Workspace workspace(files);
  const std::string& root = workspace.root();
  // The cache folder lies beside the root, not inside it, so neither find nor the scan meets its
  // files. Removing it first makes the first scan start without cached results.
  const std::string storage = root + "-storage";
  std::filesystem::remove_all(storage);
  std::printf("workspace %s\n", root.c_str());

  // The baseline: list the tree as the walk does, then hash every listed file. A first
  // round warms the page cache for everyone. The root is walked whatever its name
  // (-mindepth 1: a root named node_modules is not pruned).
  const std::string listing = storage + "-listing";
  // The explicit -print0 belongs to the file branch alone, so pruned directories are not listed.
  // It ends names with a zero byte, matching the -0 of xargs below, so spaces in paths do no harm.
  const std::vector<std::string> find_argv = {
      "find", root, "-mindepth", "1", "(", "-type", "d", "(", "-name", "node_modules", "-o", "-name", ".git", "-o", "-name", "dist",
      "-o", "-name", "build", "-o", "-name", "target", "-o", "-name", "out", "-o", "-name", ".turbo", "-o", "-name",
      ".next", "-o", "-name", "coverage", ")", "-prune", ")", "-o", "(", "-type", "f", "(", "-name", "*.ts", "-o",
      "-name", "*.js", "-o", "-name", "*.tsx", "-o", "-name", "*.jsx", "-o", "-name", "*.mjs", "-o", "-name",
      "*.cjs", ")", "-print0", ")"};
  const std::vector<std::string> hash_argv = {"xargs", "-0", "-a", listing, "b3sum", "--num-threads", "1"};
  double find_seconds = 0, hash_seconds = 0;
  for (int round = 0; round < 3; ++round) {
    // The listing must be written before the hash command runs, because xargs reads its file names
    // from it.
    const double f = bench::run_command(find_argv, listing.c_str());
    const double h = bench::run_command(hash_argv);
    if (f < 0 || h < 0) {
      std::fprintf(stderr, "scan_bench: find or b3sum failed (scripts/setup.sh --bench installs b3sum)\n");
      return 1;
    }
    // Round 0 is discarded, round 1 is taken unconditionally because the totals are still 0, and
    // round 2 replaces it only with a smaller sum. The two times stay a pair from one round: 100 +
    // 500 ms is kept over 50 + 600 ms, although that find was faster.
    if (round > 0 && (round == 1 || f + h < find_seconds + hash_seconds)) find_seconds = f, hash_seconds = h;
  }
  std::remove(listing.c_str());

  // The huge maxFiles keeps the default limit from cutting the scan short, so it covers the same
  // tree as the baseline.
  const std::string scan_all = R"({"jsonrpc":"2.0","id":2,"method":"workspace/scan","params":{"maxFiles":1000000000}})";
  double first = 0, second = 0;
  std::size_t matched = 0;
  {
    // The inner scope ends this service before its storage is deleted and the next process starts.
    bench::BenchService service(binary, "scan_bench");
    initialize(service, root, storage);
    auto start = std::chrono::steady_clock::now();
    const std::string answer = service.request(scan_all);
    first = seconds_since(start);
    // The files are counted from the answer after the clock has been read, and the clock is
    // restarted afterwards, so the counting falls into neither scan's time.
    matched = count_of(answer, "\"uri\":");
    start = std::chrono::steady_clock::now();
    // Same process and same storage as the first scan, with no file changed in between; the answer
    // is not needed, only the time.
    service.request(scan_all);
    second = seconds_since(start);
    service.shutdown();
  }
  const double baseline = find_seconds + hash_seconds;
  std::printf("find %.0f ms + b3sum --num-threads 1 %.0f ms = %.0f ms\n", find_seconds * 1e3, hash_seconds * 1e3,
              baseline * 1e3);
  std::printf("first scan (on-disk cache, %zu files): %.0f ms  ratio to find+b3sum %.2f\n", matched, first * 1e3,
              first / baseline);
  std::printf("second scan of the unchanged tree: %.0f ms  ratio to the first %.2f\n", second * 1e3, second / first);
  bench::result("scan.first", "ms", first * 1e3, baseline * 1e3, first / baseline, "<=1.5",
                "find + b3sum --num-threads 1 (" + std::to_string(matched) + " files)");
  bench::result("scan.second", "ms", second * 1e3, first * 1e3, second / first, "report", "the first scan");

  // Default limit, fresh process and fresh cache.
  std::filesystem::remove_all(storage);
  {
    // A new process is needed because peak memory is a high-water mark: after the unlimited scan
    // above, it would still show that scan's peak.
    bench::BenchService service(binary, "scan_bench");
    initialize(service, root, storage);
    const auto start = std::chrono::steady_clock::now();
    const std::string answer =
        service.request(R"({"jsonrpc":"2.0","id":3,"method":"workspace/scan","params":{}})");
    const double seconds = seconds_since(start);
    // The peak comes back from shutdown, so this follows the scan; the seconds are taken before it
    // to leave the shutdown out.
    const long peak_kib = service.shutdown();
    std::printf("default limit: %zu files in %.0f ms, service peak RSS %.1f MiB\n", count_of(answer, "\"uri\":"),
                seconds * 1e3, peak_kib / 1024.0);
    const std::string files_read = std::to_string(count_of(answer, "\"uri\":")) + " files";
    // There is no baseline for the default limit, so baseline and ratio are passed as NAN and the
    // figure is reported without a target.
    bench::result("scan.default_limit_time", "ms", seconds * 1e3, NAN, NAN, "report", "- (" + files_read + ")");
    bench::result("scan.default_limit_peak_rss", "MiB", peak_kib / 1024.0, NAN, NAN, "report",
                  "- (" + files_read + ")");
  }
  std::filesystem::remove_all(storage);
  return 0;
}
