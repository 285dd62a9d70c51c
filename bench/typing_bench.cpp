// Typing in a large document through the real service over pipes: 20
// "document/didChange" notifications for one document, each text one character
// longer than the one before, then a "document/parse" of the last text. Measured:
// the time from the first byte written to the parse's answer, against one
// cache-miss "document/parse" of a text of the same size in a fresh service, under
// the same load; the target is <= 2.5 (a service that analyses every notification
// is near 20). The burst is written
//  - in one go, at 1 MB (typing.burst_20_didChange_1MB);
//  - one message after another by a second process, as a client writes, at 1 MB
//    and 4 MB, on a quiet machine and with that writer slowed down: niced, beside a
//    CPU-bound process (typing.sequential_*).
// Also: 5,000 didChange notifications of distinct one-byte documents written at
// once, then a parse, with the cache on disk against the cache in memory; target
// <= 3 (typing.distinct_5000_didChange).
//
//   typing_bench [ROUNDS]
// Each measurement is repeated ROUNDS times (default 3), the two kinds interleaved;
// the burst in one go counts its fastest round, the others their median.
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "bench_result.h"
#include "json.h"
#include "service_process.h"

namespace {

using Clock = std::chrono::steady_clock;
using tessaly_test::frame;
using tessaly_test::ServiceProcess;

constexpr int kNotifications = 20;

[[noreturn]] void fail(const std::string& what) {
  std::fprintf(stderr, "typing_bench: %s\n", what.c_str());
  std::exit(1);
}

/// About `size` bytes of ordinary game code with a sound now and then; `seed`
/// makes the texts of different rounds differ, so no round hits another's cache.
std::string game_source(std::size_t size, int seed) {
  std::string text = "// round " + std::to_string(seed) + "\n";
  for (int i = 0; text.size() < size; ++i) {
    const std::string n = std::to_string(i);
    text += "function update" + n + "(state, dt) {\n  const speed = state.speed * " + n +
            " + dt;\n  if (state.hit) zzfx(...[1.1, .05, " + n + ", 0, .1, .3, 1]);\n  return { ...state, x: state.x + speed };\n}\n";
  }
  text.resize(size);
  return text;
}

std::string message(const char* method, tessaly_service::json::Value params, int id) {
  tessaly_service::json::Value message{tessaly_service::json::Object{}};
  message.set("jsonrpc", "2.0");
  if (id >= 0) message.set("id", static_cast<std::uint64_t>(id));
  message.set("method", method);
  message.set("params", std::move(params));
  return frame(tessaly_service::json::to_string(message));
}

std::string request(const char* method, const std::string& uri, const std::string& text, int id) {
  tessaly_service::json::Value params{tessaly_service::json::Object{}};
  params.set("uri", uri);
  params.set("text", text);
  return message(method, std::move(params), id);
}

/// The messages of one burst: 20 didChange, each text one more character inserted
/// in the middle of the document, then a parse of the last text.
std::vector<std::string> typing_burst(std::size_t size, int seed) {
  const std::string uri = "file:///bench/typing/game.js";
  const std::string base = game_source(size, seed);
  const std::size_t at = base.size() / 2;
  std::vector<std::string> messages;
  std::string last;
  for (int k = 1; k <= kNotifications; ++k) {
    last = base.substr(0, at) + std::string(static_cast<std::size_t>(k), 'x') + base.substr(at);
    messages.push_back(request("document/didChange", uri, last, -1));
  }
  messages.push_back(request("document/parse", uri, last, 1));
  return messages;
}

/// Writes every message in turn to `fd` from a child process at the given niceness,
/// one write per message as far as the pipe allows.
pid_t write_from_child(int fd, const std::vector<std::string>& messages, int niceness) {
  const pid_t pid = fork();
  if (pid < 0) fail("fork failed");
  if (pid > 0) return pid;
  if (niceness != 0 && setpriority(PRIO_PROCESS, 0, niceness) != 0) _exit(2);
  for (const std::string& m : messages) {
    std::string_view rest = m;
    while (!rest.empty()) {
      const ssize_t n = ::write(fd, rest.data(), rest.size());
      if (n > 0) {
        rest.remove_prefix(static_cast<std::size_t>(n));
      } else if (n < 0 && errno == EAGAIN) {
        pollfd ready{fd, POLLOUT, 0};
        poll(&ready, 1, -1);
      } else if (n < 0 && errno != EINTR) {
        _exit(3);
      }
    }
  }
  _exit(0);
}

/// Seconds from the first byte written to the arrival of the one answer, the
/// messages written by this process in one go, or one after another by a child.
double answered_after(const std::vector<std::string>& messages, bool sequential, int niceness) {
  ServiceProcess service;
  const Clock::time_point start = Clock::now();
  pid_t writer = -1;
  if (sequential) {
    writer = write_from_child(service.input_fd(), messages, niceness);
  } else {
    std::string all;
    for (const std::string& m : messages) all += m;
    if (!service.send(all)) fail("the service stopped reading");
  }
  const std::vector<std::string> answers = service.wait_for_bodies(1);
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  if (writer > 0) {
    int status = 0;
    waitpid(writer, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) fail("the writer failed");
  }
  if (answers.size() != 1 || answers[0].find("\"findings\":[{") == std::string::npos) fail("no parse answer with findings");
  if (service.finish().exit_status != 0) fail("the service failed");
  return seconds;
}

/// A process that keeps one core busy until it is stopped.
class CpuHog {
 public:
  CpuHog() {
    const pid_t parent = getpid();
    pid_ = fork();
    if (pid_ < 0) fail("fork failed");
    if (pid_ == 0) {
      // Ends with the benchmark, also when fail() exits without running destructors.
      if (prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || getppid() != parent) _exit(0);
      volatile unsigned long spin = 0;
      for (;;) spin = spin + 1;
    }
  }
  ~CpuHog() {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  CpuHog(const CpuHog&) = delete;
  CpuHog& operator=(const CpuHog&) = delete;

 private:
  pid_t pid_;
};

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

/// The sequential burst against one miss, both in the same conditions; medians.
void sequential(std::size_t size, bool slowed, int rounds, int seed) {
  std::vector<double> typing;
  std::vector<double> miss;
  for (int round = 0; round < rounds; ++round) {
    std::optional<CpuHog> hog;
    if (slowed) hog.emplace();
    typing.push_back(answered_after(typing_burst(size, seed + round), true, slowed ? 19 : 0));
    miss.push_back(answered_after({request("document/parse", "file:///bench/typing/game.js",
                                           game_source(size, seed + 1000 + round), 1)},
                                  false, 0));
    std::printf("  %s %zu MB round %d: sequential burst %.1f ms, one miss %.1f ms\n", slowed ? "slowed" : "quiet",
                size / 1000000, round + 1, typing.back() * 1e3, miss.back() * 1e3);
    std::fflush(stdout);
  }
  const double t = median(typing);
  const double m = median(miss);
  bench::result("typing.sequential_20_didChange_" + std::to_string(size / 1000000) + "MB_" + (slowed ? "slowed" : "quiet"),
                "ms", t * 1e3, m * 1e3, t / m, "<=2.5",
                std::string("one cache-miss document/parse of the same size") + (slowed ? ", writer niced beside a CPU-bound process" : ""));
}

/// initialize with `storage`, 5,000 didChange of distinct one-byte documents and a
/// parse, all written at once: seconds until the parse's answer.
double distinct_updates(const std::string& storage, int seed) {
  std::string input;
  tessaly_service::json::Value init{tessaly_service::json::Object{}};
  init.set("workspaceRoot", "/bench");
  init.set("storageUri", storage);
  input += message("initialize", std::move(init), 0);
  for (int k = 0; k < 5000; ++k) {
    input += request("document/didChange", "file:///bench/many/" + std::to_string(seed) + "-" + std::to_string(k) + ".js",
                     "x", -1);
  }
  input += request("document/parse", "file:///bench/many/last.js", "zzfx(1)", 1);
  ServiceProcess service;
  const Clock::time_point start = Clock::now();
  if (!service.send(input)) fail("the service stopped reading");
  const std::vector<std::string> answers = service.wait_for_bodies(2);
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  if (answers.size() != 2 || answers[1].find("\"findings\":[{") == std::string::npos) fail("no parse answer");
  if (service.finish().exit_status != 0) fail("the service failed");
  return seconds;
}

}  // namespace

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;

  // The burst in one go.
  double best_typing = 1e300;
  double best_miss = 1e300;
  for (int round = 0; round < rounds; ++round) {
    const double typing = answered_after(typing_burst(1000 * 1000, round), false, 0);
    const double miss = answered_after({request("document/parse", "file:///bench/typing/game.js",
                                                game_source(1000 * 1000, 1000 + round), 1)},
                                       false, 0);
    std::printf("round %d: %d didChange then parse %.1f ms, one cache-miss parse %.1f ms\n", round + 1,
                kNotifications, typing * 1e3, miss * 1e3);
    std::fflush(stdout);
    best_typing = std::min(best_typing, typing);
    best_miss = std::min(best_miss, miss);
  }
  bench::result("typing.burst_20_didChange_1MB", "ms", best_typing * 1e3, best_miss * 1e3, best_typing / best_miss,
                "<=2.5", "one cache-miss document/parse of a 1 MB text");

  // One message after another.
  int seed = 2000;
  for (const bool slowed : {false, true}) {
    for (const std::size_t size : {std::size_t{1000 * 1000}, std::size_t{4000 * 1000}}) {
      sequential(size, slowed, rounds, seed);
      seed += 100;
    }
  }

  // Many distinct documents: one commit per run, on disk against in memory.
  const std::filesystem::path scratch = std::filesystem::temp_directory_path() / ("typing_bench-" + std::to_string(getpid()));
  std::vector<double> on_disk;
  std::vector<double> in_memory;
  for (int round = 0; round < rounds; ++round) {
    std::filesystem::remove_all(scratch);
    on_disk.push_back(distinct_updates(scratch.string(), round));
    // A storage folder that cannot be created: the service runs on its in-memory cache.
    in_memory.push_back(distinct_updates("/dev/null/typing_bench", round));
    std::printf("5,000 distinct didChange then parse, round %d: on disk %.1f ms, in memory %.1f ms\n", round + 1,
                on_disk.back() * 1e3, in_memory.back() * 1e3);
    std::fflush(stdout);
  }
  std::filesystem::remove_all(scratch);
  const double disk = median(on_disk);
  const double memory = median(in_memory);
  bench::result("typing.distinct_5000_didChange", "ms", disk * 1e3, memory * 1e3, disk / memory, "<=3",
                "the same on the in-memory cache");
  return 0;
}
