// A run of document updates as the loop makes it: its writes reach the cache file in
// one transaction at its end, never one update at a time, and it stops taking updates
// once those it holds come to the bound of one body.
#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <atomic>
#include <functional>
#include <memory>
#include <thread>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "cache_db.h"
#include "framing.h"
#include "framing_bytes.h"
#include "handlers.h"
#include "json.h"
#include "loop.h"
#include "loop_input.h"
#include "message_sources.h"
#include "rpc.h"

namespace tessaly_service {
namespace {

using tessaly_test::ArrivedAtOnce;
using tessaly_test::RawDb;
using tessaly_test::TempDir;
using tessaly_test::frame;

using tessaly_test::document_params;

std::string message(std::optional<int> id, std::string_view method, json::Value params) {
  return frame(tessaly_test::rpc_body(id, method, std::move(params)));
}

std::string change(const std::string& uri, const std::string& text) {
  return message(std::nullopt, "document/didChange", document_params(uri, text));
}

std::string initialize(const std::string& storage) {
  json::Value params{json::Object{}};
  params.set("workspaceRoot", "/w");
  params.set("storageUri", storage);
  return message(0, "initialize", std::move(params));
}

/// Every message has arrived at once but the end of input, which comes only when the
/// loop waits for it: so a run goes on looking while its updates are analysed (an
/// analysis looks each time it asks whether it is still wanted). Each time the loop
/// looks for a message, `look` runs first.
class Watched final : public MessageSource {
 public:
  Watched(const std::string& input, std::function<void()> look) : look_(std::move(look)) {
    InputReader reader(input);
    for (;;) {
      messages_.push_back(read_message(reader));
      if (!std::holds_alternative<std::string>(messages_.back())) break;
    }
  }
  ReadResult next() override {
    look_();
    ReadResult message = std::move(messages_.front());
    messages_.pop_front();
    return message;
  }
  std::optional<ReadResult> next_now() override {
    look_();
    if (messages_.size() <= 1) return std::nullopt;
    ReadResult message = std::move(messages_.front());
    messages_.pop_front();
    return message;
  }

 private:
  std::deque<ReadResult> messages_;
  std::function<void()> look_;
};

/// The file change counter of a database file's header: SQLite adds one for every
/// transaction that changed the file.
std::uint32_t change_counter(const std::string& file) {
  const std::string bytes = tessaly_test::file_bytes(file);
  if (bytes.size() < 28) return 0;
  std::uint32_t counter = 0;
  for (int k = 24; k < 28; ++k) counter = counter << 8 | static_cast<unsigned char>(bytes[static_cast<std::size_t>(k)]);
  return counter;
}

// Texts large enough that their analyses ask, now and then, whether to go on: another
// connection looks at the cache each time, and sees none of the run's rows until the
// run is over, when it sees all of them, stored by one commit.
TEST(UpdateRun, AnotherConnectionSeesNoneOfTheRunsWritesUntilAllOfThemInOneCommit) {
  std::string large;
  for (int i = 0; large.size() < 50'000; ++i) large += "function f" + std::to_string(i) + "() { zzfx(1, .05, " + std::to_string(i) + "); }\n";
  const std::vector<std::string> uris = {"file:///w/a.js", "file:///w/b.js", "file:///w/c.js"};
  TempDir storage;
  std::string input = initialize(storage.root());
  for (std::size_t k = 0; k < uris.size(); ++k) input += change(uris[k], large + "// " + std::to_string(k) + "\n");
  const std::string db_file = tessaly_test::cache_file(storage);

  std::vector<std::string> analysed;
  std::size_t looks_while_applying = 0;
  std::vector<std::string> seen;  // what another connection saw while a later update was analysed
  std::optional<std::uint32_t> before_run;
  std::string written;
  {
    OutputWriter out(written);
    AppState state;
    state.on_analysis = [&](std::string_view uri) { analysed.emplace_back(uri); };
    ServiceDispatcher dispatcher(state);
    Watched source(input, [&] {
      if (!state.workspace_root || analysed.size() == uris.size()) return;
      if (!before_run) before_run = change_counter(db_file);
      if (analysed.empty()) return;
      ++looks_while_applying;
      for (auto& row : RawDb(db_file).rows("SELECT path FROM files UNION ALL SELECT file_path FROM findings "
                                           "UNION ALL SELECT file_path FROM line_hashes")) {
        seen.push_back(row[0]);
      }
    });
    EXPECT_EQ(serve(source, out, dispatcher).status, 0);
  }
  ASSERT_EQ(analysed, uris);
  ASSERT_GT(looks_while_applying, 0u) << "no analysis asked whether to go on";
  EXPECT_EQ(seen, std::vector<std::string>{});
  RawDb raw(db_file);
  EXPECT_EQ(raw.rows("SELECT path FROM files ORDER BY path"),
            (std::vector<std::vector<std::string>>{{"/w/a.js"}, {"/w/b.js"}, {"/w/c.js"}}));
  EXPECT_EQ(raw.rows("SELECT count(DISTINCT file_path) FROM line_hashes"), (std::vector<std::vector<std::string>>{{"3"}}));
  ASSERT_TRUE(before_run.has_value());
  EXPECT_EQ(change_counter(db_file), *before_run + 1) << "the run's writes took more than one commit";
}

// Records the runs: which updates each one applied.
struct RunRecorder final : Dispatcher {
  std::vector<std::vector<std::string>> runs;
  Request decode(std::string body) override { return decode_body(body); }
  DispatchOutcome dispatch(Request) override { return NoReply{}; }
  DispatchOutcome dispatch_update(Request update, AnalysisStop&) override {
    runs.back().push_back(*updated_document(update));
    return NoReply{};
  }
  void begin_updates() override { runs.emplace_back(); }
};

TEST(UpdateRun, StopsTakingUpdatesOnceThoseItHoldsComeToTheBoundOfOneBody) {
  const std::string forty_mb(40'000'000, 'x');
  ArrivedAtOnce source(change("file:///w/a.js", forty_mb) + change("file:///w/b.js", forty_mb) +
                       change("file:///w/c.js", "zzfx(1)"));
  std::string written;
  OutputWriter out(written);
  RunRecorder recorder;
  EXPECT_EQ(serve(source.queue, out, recorder).status, 0);
  // 80 MB held after the second: the third starts a run of its own.
  EXPECT_EQ(recorder.runs, (std::vector<std::vector<std::string>>{{"file:///w/a.js", "file:///w/b.js"}, {"file:///w/c.js"}}));
}

std::string parse_request(int id, const std::string& uri, const std::string& text) {
  return message(id, "document/parse", document_params(uri, text));
}

// A client stops part-way through its next message, before the update's analysis or
// while it runs (stopped in a debugger, say): the update is analysed and stored all the
// same, and the message, once whole, is answered.
TEST(UpdateRun, AMessageThatStopsPartWayHoldsUpNoWorkOnTheUpdateBeforeIt) {
  std::string large;
  for (int i = 0; large.size() < 200'000; ++i) large += "function f" + std::to_string(i) + "() { zzfx(1, .05, " + std::to_string(i) + "); }\n";
  for (const bool during_analysis : {false, true}) {
    TempDir storage;
    const std::string db_file = tessaly_test::cache_file(storage);
    const std::string after = parse_request(1, "file:///w/b.js", "zzfx(2)");
    const std::size_t half = after.size() / 2;
    // Half the next message comes with the update, or once its analysis is under way;
    // the rest waits at the last gate, which opens at the end.
    std::vector<std::string> pieces{initialize(storage.root()) + change("file:///w/a.js", large), after.substr(0, half),
                                    after.substr(half)};
    if (!during_analysis) pieces = {pieces[0] + pieces[1], pieces[2]};
    auto source = std::make_unique<tessaly_test::GatedSource>(
        pieces, during_analysis ? std::vector<std::size_t>{1, 2} : std::vector<std::size_t>{1});
    tessaly_test::GatedSource& gated = *source;
    ReaderThread reader(std::make_unique<InputReader>(std::move(source)));
    std::string written;
    std::atomic<std::uint64_t> analyses{0};
    std::atomic<bool> asked{false};
    LoopExit exit;
    std::thread loop([&] {
      OutputWriter out(written);
      AppState state;
      state.on_analysis = [&](std::string_view) { ++analyses; };
      struct Watching final : ServiceDispatcher {
        Watching(AppState& s, std::atomic<bool>& a) : ServiceDispatcher(s), asked(a) {}
        DispatchOutcome dispatch_update(Request update, AnalysisStop& stop) override {
          struct Noting final : AnalysisStop {
            Noting(AnalysisStop& i, std::atomic<bool>& a) : inner(i), asked(a) {}
            bool requested() override {
              asked = true;
              return inner.requested();
            }
            AnalysisStop& inner;
            std::atomic<bool>& asked;
          } noting(stop, asked);
          return ServiceDispatcher::dispatch_update(std::move(update), noting);
        }
        std::atomic<bool>& asked;
      } dispatcher(state, asked);
      exit = serve(reader.messages(), out, dispatcher);
    });
    gated.wait_at_gate();
    if (during_analysis) {
      // The analysis is under way (it has asked whether to go on): half the message comes in.
      tessaly_test::wait_until([&] { return asked.load(); });
      gated.open();
      gated.wait_at_gate();
    }
    // The update is stored while the client stays stopped.
    tessaly_test::wait_until([&] { return analyses.load() == 1 && RawDb(db_file).rows("SELECT count(*) FROM findings")[0][0] != "0"; });
    EXPECT_EQ(analyses.load(), 1u);
    EXPECT_NE(RawDb(db_file).rows("SELECT count(*) FROM findings")[0][0], "0") << "the update was not stored";
    gated.open();
    loop.join();
    EXPECT_EQ(exit.status, 0);
    EXPECT_NE(written.find(R"("id":1,"result":{"findings":[{)"), std::string::npos) << written.substr(0, 300);
  }
}

}  // namespace
}  // namespace tessaly_service
