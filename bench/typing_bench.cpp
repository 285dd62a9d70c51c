// Typing in a large document through the real service over pipes: 20
// "document/didChange" notifications for a 1 MB document, each text one character
// longer than the one before, written in one go, then a "document/parse" of the
// last text. Measured: the time from the first byte written to the parse's answer,
// against one cache-miss "document/parse" of a 1 MB text in a fresh service; the
// target is <= 2.5 (a service that analyses every notification is near 20).
//
//   typing_bench [ROUNDS]
// Each measurement is repeated ROUNDS times (default 5), the two kinds interleaved,
// and the fastest of each counts, so that other load on the machine cancels out.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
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
constexpr std::size_t kDocumentBytes = 1000 * 1000;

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

std::string request(const char* method, const std::string& uri, const std::string& text, int id) {
  tessaly_service::json::Value params{tessaly_service::json::Object{}};
  params.set("uri", uri);
  params.set("text", text);
  tessaly_service::json::Value message{tessaly_service::json::Object{}};
  message.set("jsonrpc", "2.0");
  if (id >= 0) message.set("id", static_cast<std::uint64_t>(id));
  message.set("method", method);
  message.set("params", std::move(params));
  return frame(tessaly_service::json::to_string(message));
}

/// Seconds from the first byte of `input` to the arrival of its one answer.
double answered_after(const std::string& input) {
  ServiceProcess service;
  const Clock::time_point start = Clock::now();
  if (!service.send(input)) fail("the service stopped reading");
  const std::vector<std::string> answers = service.wait_for_bodies(1);
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  if (answers.size() != 1 || answers[0].find("\"findings\":[{") == std::string::npos) fail("no parse answer with findings");
  if (service.finish().exit_status != 0) fail("the service failed");
  return seconds;
}

}  // namespace

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
  const std::string uri = "file:///bench/typing/game.js";
  double best_typing = 1e300;
  double best_miss = 1e300;
  for (int round = 0; round < rounds; ++round) {
    // Typing: each text inserts one more character in the middle of the document.
    const std::string base = game_source(kDocumentBytes, round);
    const std::size_t at = base.size() / 2;
    std::string burst;
    std::string last;
    for (int k = 1; k <= kNotifications; ++k) {
      last = base.substr(0, at) + std::string(static_cast<std::size_t>(k), 'x') + base.substr(at);
      burst += request("document/didChange", uri, last, -1);
    }
    burst += request("document/parse", uri, last, 1);
    const double typing = answered_after(burst);

    const double miss = answered_after(request("document/parse", uri, game_source(kDocumentBytes, 1000 + round), 1));
    std::printf("round %d: %d didChange then parse %.1f ms, one cache-miss parse %.1f ms\n", round + 1,
                kNotifications, typing * 1e3, miss * 1e3);
    std::fflush(stdout);
    best_typing = std::min(best_typing, typing);
    best_miss = std::min(best_miss, miss);
  }
  bench::result("typing.burst_20_didChange_1MB", "ms", best_typing * 1e3, best_miss * 1e3, best_typing / best_miss,
                "<=2.5", "one cache-miss document/parse of a 1 MB text");
  return 0;
}
