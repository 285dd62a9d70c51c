// The loop: how it ends as the streams say (with a stand-in dispatcher), the bounded
// queue between the reader thread and the loop, and a client writing a burst one
// message after another while the service works.
#include "loop.h"
#include "loop_input.h"

#include <signal.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <chrono>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "cache_db.h"
#include "json.h"
#include "message_sources.h"
#include "service_process.h"

using namespace tessaly_service;
using namespace std::string_literals;
using tessaly_test::ArrivedAtOnce;
using tessaly_test::frame;

namespace {

// Decodes a body to a request named after it. Answers "stop" with ReplyAndStop,
// "quiet" with nothing, anything else by echoing it.
struct EchoDispatch final : Dispatcher {
  std::vector<std::string> seen;
  Request decode(std::string body) override { return Request{RawRequest{json::Value(), std::move(body), json::Value()}}; }
  DispatchOutcome dispatch(Request request) override {
    const std::string& body = std::get<RawRequest>(request.form).method;
    seen.push_back(body);
    if (body == "stop") return ReplyAndStop{"bye"};
    if (body == "quiet") return NoReply{};
    return Reply{"re:" + body};
  }
};

TEST(Serve, EndsAsTheStreamsSay) {
  struct Case {
    const char* label;
    std::string input;
    int status;
    std::string output;
    std::string diagnostic;
    std::size_t dispatched;
  };
  const Case cases[] = {
      {"end of input", frame("a") + frame("quiet") + frame("b"), 0, frame("re:a") + frame("re:b"), "", 3},
      {"partial header at end", frame("a") + "Content-Length: 9\r\n", 0, frame("re:a"), "", 1},
      {"stop leaves later input unhandled", frame("a") + frame("stop") + frame("c") + "garbage\r\n\r\n", 0,
       frame("re:a") + frame("bye"), "", 2},
      {"framing error after a reply", frame("a") + "\r\n" + frame("b"), 1, frame("re:a"),
       "tessaly-service: framing error: missing Content-Length header\n", 1},
      {"short body", "Content-Length: 10\r\n\r\nabc", 1, "",
       "tessaly-service: framing error: failed to fill whole buffer\n", 0},
      {"empty body reaches the dispatcher", frame(""), 0, frame("re:"), "", 1},
  };
  for (const Case& c : cases) {
    EchoDispatch dispatcher;
    ArrivedAtOnce in(c.input, 3);
    std::string sink;
    OutputWriter out(sink);
    LoopExit exit = serve(in.queue, out, dispatcher);
    EXPECT_EQ(exit.status, c.status) << c.label;
    EXPECT_EQ(exit.diagnostic, c.diagnostic) << c.label;
    EXPECT_EQ(sink, c.output) << c.label;
    EXPECT_EQ(dispatcher.seen.size(), c.dispatched) << c.label;
  }
}

TEST(Serve, WriteFailureEndsWithStatusOne) {
  struct sigaction ignore {}, previous{};
  ignore.sa_handler = SIG_IGN;
  ASSERT_EQ(sigaction(SIGPIPE, &ignore, &previous), 0);
  for (const std::string& first : {"a"s, "stop"s}) {
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    ::close(fds[0]);
    EchoDispatch dispatcher;
    ArrivedAtOnce in(frame(first) + frame("b"));
    OutputWriter out(fds[1]);
    LoopExit exit = serve(in.queue, out, dispatcher);
    ::close(fds[1]);
    EXPECT_EQ(exit.status, 1) << first;
    EXPECT_EQ(exit.diagnostic, "tessaly-service: write error: Broken pipe (os error 32)\n") << first;
    EXPECT_EQ(dispatcher.seen.size(), 1u) << first;
  }
  sigaction(SIGPIPE, &previous, nullptr);
}

// Past its bound the queue takes nothing more until the loop has taken everything:
// with room for one 400-byte body (and its bookkeeping) and a bit, never more than
// two wait, and every message arrives, in order.
TEST(MessageQueue, StopsTakingPastItsBoundUntilDrained) {
  constexpr std::size_t kMessages = 50;
  MessageQueue queue(1000);
  std::thread writer([&] {
    for (std::size_t k = 0; k < kMessages; ++k) queue.push(std::to_string(k) + std::string(400, 'x'));
    queue.push(EndOfInput{});
  });
  std::size_t most_waiting = 0;
  std::vector<std::string> taken;
  for (;;) {
    most_waiting = std::max(most_waiting, queue.waiting());
    ReadResult message = queue.next();
    if (!std::holds_alternative<std::string>(message)) break;
    taken.push_back(std::get<std::string>(message).substr(0, std::get<std::string>(message).size() - 400));
  }
  writer.join();
  EXPECT_LE(most_waiting, 2u);
  ASSERT_EQ(taken.size(), kMessages);
  for (std::size_t k = 0; k < kMessages; ++k) EXPECT_EQ(taken[k], std::to_string(k));

  // A push that waits for room is let go when the queue closes.
  MessageQueue full(10);
  std::thread blocked([&] { EXPECT_FALSE(full.push("over the bound")); });
  while (full.waiting() == 0) std::this_thread::yield();
  full.close();
  blocked.join();
  EXPECT_FALSE(full.push("after closing"));
}

// The loop's look ahead never waits: while part of a message has been read, nothing is
// there to take, and the message is, once whole.
TEST(MessageQueue, AMessagePartWayInIsTakenOnlyOnceWhole) {
  const std::string first = frame("first");
  const std::string second = frame("second");
  const std::size_t half = second.size() / 2;
  auto source = std::make_unique<tessaly_test::GatedSource>(
      std::vector<std::string>{first + second.substr(0, half), second.substr(half)}, std::vector<std::size_t>{1});
  tessaly_test::GatedSource& gated = *source;
  InputReader reader(std::move(source));
  MessageQueue queue;
  std::thread reading([&] { read_messages_into(reader, queue); });
  const ReadResult taken = queue.next();
  ASSERT_TRUE(std::holds_alternative<std::string>(taken));
  EXPECT_EQ(std::get<std::string>(taken), "first");
  gated.wait_at_gate();  // half of the second has been read
  EXPECT_FALSE(queue.next_now().has_value());
  gated.open();
  const ReadResult later = queue.next();
  reading.join();
  ASSERT_TRUE(std::holds_alternative<std::string>(later));
  EXPECT_EQ(std::get<std::string>(later), "second");
}

// ---- a client that writes one message after another ----

std::string request(std::optional<int> id, const char* method, json::Value params) {
  return frame(tessaly_test::rpc_body(id, method, std::move(params)));
}

using tessaly_test::document_params;

using tessaly_test::wait_until;

/// The service's dispatcher, with the first update held up until `ready` (given the
/// number of bodies the loop has taken) says so, as a long analysis would hold the
/// loop: held before its analysis (in decode), or inside it (when its analysis first
/// asks whether it is still wanted). `reached` is set once it is held.
struct GatedService final : ServiceDispatcher {
  enum class Gate { BeforeAnalysis, InsideAnalysis };
  GatedService(AppState& s, Gate where, std::function<bool(std::size_t)> open, std::atomic<bool>& held)
      : ServiceDispatcher(s), gate(where), ready(std::move(open)), reached(held) {}

  void wait() {
    reached = true;
    wait_until([this] { return ready(taken); });
  }
  Request decode(std::string body) override {
    if (taken++ == 1 && gate == Gate::BeforeAnalysis) wait();  // arrival 0 is "initialize"
    return ServiceDispatcher::decode(std::move(body));
  }
  DispatchOutcome dispatch_update(Request update, AnalysisStop& stop) override {
    struct HeldFirstTime final : AnalysisStop {
      HeldFirstTime(GatedService& s, AnalysisStop& i) : service(s), inner(i) {}
      bool requested() override {
        if (!asked) service.wait();
        asked = true;
        return inner.requested();
      }
      GatedService& service;
      AnalysisStop& inner;
      bool asked = false;
    };
    if (gate != Gate::InsideAnalysis || updates++ > 0) return ServiceDispatcher::dispatch_update(std::move(update), stop);
    HeldFirstTime held(*this, stop);
    return ServiceDispatcher::dispatch_update(std::move(update), held);
  }

  Gate gate;
  std::function<bool(std::size_t)> ready;
  std::atomic<bool>& reached;
  std::size_t taken = 0;  // bodies taken from the queue
  std::size_t updates = 0;
};

// A client writes its messages to the pipe one after another, far more than the pipe
// holds, while the service is busy with the first update. The reader thread drains
// them all, so when the loop looks again the whole burst is waiting: one analysis for
// twenty updates, and the parse behind them is a cache hit. That holds whether the
// loop was held before the first update's analysis (the run takes the burst before
// analysing anything) or inside it (the client writes the rest only once that
// analysis is under way, which is then given up, as a later text of its document has
// come).
TEST(ReaderThread, ABurstWrittenOneMessageAfterAnotherIsAnalysedOnce) {
  constexpr int kUpdates = 20;
  const std::string uri = "file:///w/game.js";
  std::string base;
  for (int i = 0; base.size() < 200'000; ++i) base += "function f" + std::to_string(i) + "() { zzfx(1, .05, " + std::to_string(i) + "); }\n";
  std::vector<std::string> messages{""};  // "initialize" goes first, with a fresh cache each time
  std::string last;
  for (int k = 1; k <= kUpdates; ++k) {
    last = base + std::string(static_cast<std::size_t>(k), 'x') + "\n";
    messages.push_back(request(std::nullopt, "document/didChange", document_params(uri, last)));
  }
  messages.push_back(request(1, "document/parse", document_params(uri, last)));
  AppState fresh;
  const std::string parse_body = messages.back().substr(messages.back().find("\r\n\r\n") + 4);
  const std::string expected_reply = std::get<Reply>(dispatch(fresh, std::string_view(parse_body))).bytes;

  for (const GatedService::Gate gate : {GatedService::Gate::BeforeAnalysis, GatedService::Gate::InsideAnalysis}) {
    const char* label = gate == GatedService::Gate::BeforeAnalysis ? "held before the analysis" : "held inside it";
    tessaly_test::TempDir storage;
    json::Value init{json::Object{}};
    init.set("workspaceRoot", "/w");
    init.set("storageUri", storage.root());
    messages.front() = request(0, "initialize", std::move(init));
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    std::atomic<bool> held{false};
    std::thread client([&] {
      for (std::size_t k = 0; k < messages.size(); ++k) {
        if (k == 2 && gate == GatedService::Gate::InsideAnalysis) wait_until([&] { return held.load(); });
        for (std::string_view rest = messages[k]; !rest.empty();) {
          const ssize_t n = ::write(fds[1], rest.data(), rest.size());
          if (n <= 0) break;
          rest.remove_prefix(static_cast<std::size_t>(n));
        }
      }
      ::close(fds[1]);
    });
    std::string written;
    LoopExit exit;
    std::uint64_t analyses = 0;
    {
      ReaderThread input(std::make_unique<InputReader>(fds[0]));
      OutputWriter out(written);
      AppState state;
      state.on_analysis = [&analyses](std::string_view) { ++analyses; };
      // Held until every message, and the end of input, has been taken or waits.
      GatedService service(
          state, gate, [&](std::size_t taken) { return taken + input.messages().waiting() == messages.size() + 1; }, held);
      exit = serve(input.messages(), out, service);
    }
    client.join();
    ::close(fds[0]);

    EXPECT_EQ(exit.status, 0) << label;
    EXPECT_EQ(analyses, 1u) << label;
    // The parse answers the last text's findings.
    std::string_view replies = written;
    ASSERT_TRUE(tessaly_test::take_frame(replies)) << label;
    const std::optional<std::string_view> parse_reply = tessaly_test::take_frame(replies);
    ASSERT_TRUE(parse_reply) << label;
    EXPECT_EQ(std::string(*parse_reply), expected_reply) << label;
  }
}

}  // namespace
