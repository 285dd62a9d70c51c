// A burst of "document/didChange" notifications that are all waiting at once is
// applied as its last update per document. In process, with the real dispatcher,
// every case runs three times on a fresh on-disk cache: with all input readable at
// once, with each message arriving alone (where nothing can be skipped), and with messages
// arriving while updates are analysed (where an analysis is given up once a later
// text of its document has come); all must write the same bytes, end the same way and
// leave the same cache rows, and only the number of analyses differs. Through the
// real binary, everything is written in one go and must end like the
// message-by-message run.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cache_db.h"
#include "framing.h"
#include "handlers.h"
#include "json.h"
#include "loop.h"
#include "message_sources.h"
#include "rpc.h"
#include "service_process.h"

namespace tessaly_service {
namespace {

using tessaly_test::RawDb;
using tessaly_test::TempDir;

using tessaly_test::frame;

using tessaly_test::document_params;
using tessaly_test::rpc_body;

const auto message = rpc_body;

std::string change(const std::string& uri, const std::string& text) {
  return rpc_body(std::nullopt, "document/didChange", document_params(uri, text));
}
std::string parse(int id, const std::string& uri, const std::string& text) {
  return rpc_body(id, "document/parse", document_params(uri, text));
}

struct Outcome {
  std::string written;
  LoopExit exit;
  std::uint64_t analyses = 0;
  std::vector<std::vector<std::string>> rows;  // every cache row, in a fixed order
};

/// "initialize" with a storage folder, then `messages`, each framed (a message that
/// starts with "Content-Length" or CR is raw bytes).
std::string input_for(const std::string& storage, const std::vector<std::string>& messages) {
  json::Value init{json::Object{}};
  init.set("workspaceRoot", "/w");
  init.set("storageUri", storage);
  std::vector<std::string> frames{frame(message(0, "initialize", std::move(init)))};
  for (const std::string& m : messages) frames.push_back(m.starts_with("Content-Length") || m.starts_with("\r") ? m : frame(m));
  std::string input;
  for (const std::string& f : frames) input += f;
  return input;
}

/// Every row of the cache file, in a fixed order.
std::vector<std::vector<std::string>> cache_rows(const TempDir& storage) {
  std::vector<std::vector<std::string>> rows;
  RawDb db(cache_file(storage));
  for (const char* query : {"SELECT path, mtime, size, content_hash, has_candidate, has_findings FROM files ORDER BY path",
                            "SELECT file_path, id, json FROM findings ORDER BY file_path, id",
                            "SELECT file_path, line, hash FROM line_hashes ORDER BY file_path, line"}) {
    for (auto& row : db.rows(query)) rows.push_back(std::move(row));
    rows.push_back({"--"});
  }
  return rows;
}

enum class Arrival { AtOnce, OneByOne, DuringAnalyses };

/// Runs the loop in process over `messages`, arriving as `arrival` says.
Outcome run(const std::vector<std::string>& messages, Arrival arrival) {
  TempDir storage;
  const std::string input = input_for(storage.root(), messages);
  Outcome outcome;
  {
    OutputWriter out(outcome.written);
    AppState state;
    state.on_analysis = [&outcome](std::string_view) { ++outcome.analyses; };
    ServiceDispatcher dispatcher(state);
    if (arrival == Arrival::AtOnce) {
      tessaly_test::ArrivedAtOnce source(input);
      outcome.exit = serve(source.queue, out, dispatcher);
    } else if (arrival == Arrival::OneByOne) {
      tessaly_test::OneAtATime source(input);
      outcome.exit = serve(source, out, dispatcher);
    } else {
      tessaly_test::Trickling source(input);
      outcome.exit = serve(source, out, dispatcher);
    }
  }
  outcome.rows = cache_rows(storage);
  return outcome;
}

/// The real binary, every message written in one go.
Outcome run_binary(const std::vector<std::string>& messages) {
  TempDir storage;
  tessaly_test::ServiceRun service = tessaly_test::run_service(input_for(storage.root(), messages));
  Outcome outcome;
  outcome.written = std::move(service.out);
  outcome.exit = LoopExit{service.exit_status, std::move(service.err)};
  outcome.rows = cache_rows(storage);
  return outcome;
}

const std::string kA = "file:///w/a.js";
const std::string kB = "file:///w/b.js";
const std::string kAOtherSpelling = "file:///w/%61.js";  // the same file as kA

/// Texts as typing leaves them: each one character on from the one before.
std::string typed(int keys) { return "zzfx(...[1,.05,220]);\nnew Audio('a.wav');\n" + std::string(keys, 'x') + "\nzzfx(1);\n"; }

struct Case {
  const char* label;
  std::vector<std::string> messages;
  std::uint64_t analyses_at_once;  // "initialize" runs none
  std::uint64_t analyses_one_by_one;
};

std::vector<Case> cases() {
  const std::string bad_params = message(std::nullopt, "document/didChange", json::Value(json::Object{{"uri", json::Value(kA)}}));
  const std::string with_id = message(5, "document/didChange", document_params(kA, typed(2)));
  return {
      {"one document typed, then parsed",
       {change(kA, typed(1)), change(kA, typed(2)), change(kA, typed(3)), parse(1, kA, typed(3))}, 1, 3},
      {"two documents interleaved",
       {change(kA, typed(1)), change(kB, typed(11)), change(kA, typed(2)), change(kB, typed(12)), change(kA, typed(3)),
        parse(1, kA, typed(3)), parse(2, kB, typed(12))},
       2, 5},
      // The last update of each spelling is applied in the order of those last
      // updates: the file ends with typed(3), which the parse then finds cached.
      {"two spellings of one file",
       {change(kA, typed(1)), change(kAOtherSpelling, typed(2)), change(kA, typed(3)), parse(1, kA, typed(3))}, 2, 3},
      {"a run broken by a request",
       {change(kA, typed(1)), change(kA, typed(2)), parse(1, kA, typed(2)), change(kA, typed(3)), change(kA, typed(4)),
        parse(2, kA, typed(4))},
       2, 4},
      {"a run broken by a body that does not decode",
       {change(kA, typed(1)), change(kA, typed(2)), "{\"method\":", change(kA, typed(3)), parse(1, kA, typed(3))}, 2, 3},
      {"a run broken by another notification",
       {change(kA, typed(1)), message(std::nullopt, "window/other", json::Value()), change(kA, typed(2)),
        parse(1, kA, typed(2))},
       2, 2},
      {"a run broken by a framing error", {change(kA, typed(1)), change(kA, typed(2)), "\r\n", change(kA, typed(3))}, 1, 2},
      {"a run ended by input that stops inside a body",
       {change(kA, typed(1)), change(kA, typed(2)), "Content-Length: 50\r\n\r\n{"}, 1, 2},
      {"a run ended by shutdown", {change(kA, typed(1)), change(kA, typed(2)), message(3, "shutdown", json::Value()),
                                   change(kA, typed(3))},
       1, 2},
      {"params that do not decode are dropped inside a run",
       {change(kA, typed(1)), bad_params, change(kA, typed(2)), parse(1, kA, typed(2))}, 1, 2},
      {"an update with an id is an update",
       {change(kA, typed(1)), with_id, change(kB, typed(11)), parse(1, kA, typed(2))}, 2, 3},
      {"back to a text analysed before the run", {change(kA, typed(1)), parse(1, kA, typed(1)), change(kA, typed(2)),
                                                  change(kA, typed(1)), parse(2, kA, typed(1))},
       1, 3},
  };
}

TEST(CoalescedUpdates, LeaveWhatProcessingEveryMessageLeaves) {
  for (const Case& c : cases()) {
    const Outcome at_once = run(c.messages, Arrival::AtOnce);
    const Outcome one_by_one = run(c.messages, Arrival::OneByOne);
    const Outcome during = run(c.messages, Arrival::DuringAnalyses);
    for (const Outcome* o : {&at_once, &during}) {
      const char* how = o == &at_once ? " (at once)" : " (during analyses)";
      EXPECT_EQ(o->written, one_by_one.written) << c.label << how;
      EXPECT_EQ(o->exit.status, one_by_one.exit.status) << c.label << how;
      EXPECT_EQ(o->exit.diagnostic, one_by_one.exit.diagnostic) << c.label << how;
      EXPECT_EQ(o->rows, one_by_one.rows) << c.label << how;
    }
    EXPECT_EQ(at_once.analyses, c.analyses_at_once) << c.label;
    EXPECT_EQ(one_by_one.analyses, c.analyses_one_by_one) << c.label;
    EXPECT_LE(during.analyses, one_by_one.analyses) << c.label;
  }
}

// Texts large enough that their analyses ask whether to go on: each update of a
// document arriving while the one before is analysed ends that analysis, and only
// the last text is analysed to its end. Updates of another document, and the
// request that ends the run, stop nothing.
TEST(CoalescedUpdates, AnAnalysisEndsOnceALaterTextOfItsDocumentArrives) {
  std::string large;
  for (int i = 0; large.size() < 50'000; ++i) large += "function f" + std::to_string(i) + "() { zzfx(1, .05, " + std::to_string(i) + "); }\n";
  const auto text = [&](int keys) { return large + typed(keys); };
  struct Trickle {
    const char* label;
    std::vector<std::string> messages;
    std::uint64_t analyses;
  };
  const Trickle trickles[] = {
      {"one document", {change(kA, text(1)), change(kA, text(2)), change(kA, text(3)), parse(1, kA, text(3))}, 1},
      // kB's update arrives while kA's first text is analysed, and stops nothing.
      {"two documents", {change(kA, text(1)), change(kB, text(11)), change(kA, text(2)), parse(1, kA, text(2)),
                         parse(2, kB, text(11))},
       2},
      {"a request between two texts",
       {change(kA, text(1)), parse(1, kA, text(1)), change(kA, text(2)), change(kA, text(3)), parse(2, kA, text(3))}, 2},
  };
  for (const Trickle& t : trickles) {
    const Outcome during = run(t.messages, Arrival::DuringAnalyses);
    const Outcome one_by_one = run(t.messages, Arrival::OneByOne);
    EXPECT_EQ(during.written, one_by_one.written) << t.label;
    EXPECT_EQ(during.exit.status, 0) << t.label;
    EXPECT_EQ(during.rows, one_by_one.rows) << t.label;
    EXPECT_EQ(during.analyses, t.analyses) << t.label;
  }
}

TEST(CoalescedUpdates, TheParseAfterABurstAnswersTheLastTextFromOneAnalysis) {
  std::vector<std::string> messages;
  for (int k = 1; k <= 20; ++k) messages.push_back(change(kA, typed(k)));
  messages.push_back(parse(1, kA, typed(20)));
  const Outcome burst = run(messages, Arrival::AtOnce);
  // The last text alone, sent once: the same answer, metadata, findings and line hashes.
  const Outcome last_alone = run({change(kA, typed(20)), parse(1, kA, typed(20))}, Arrival::AtOnce);
  EXPECT_EQ(burst.analyses, 1u);
  EXPECT_EQ(burst.written, last_alone.written);
  EXPECT_EQ(burst.rows, last_alone.rows);
  EXPECT_EQ(burst.exit.status, 0);
}

// Over a real pipe, with everything written at once: whether the service finds the
// messages waiting depends on timing, and either way it must answer and leave the
// cache as it does when every message is processed.
TEST(CoalescedUpdates, ThroughTheBinaryOneWriteEndsLikeOneMessageAtATime) {
  for (const Case& c : cases()) {
    const Outcome binary = run_binary(c.messages);
    const Outcome one_by_one = run(c.messages, Arrival::OneByOne);
    EXPECT_EQ(binary.written, one_by_one.written) << c.label;
    EXPECT_EQ(binary.exit.status, one_by_one.exit.status) << c.label;
    EXPECT_EQ(binary.exit.diagnostic, one_by_one.exit.diagnostic) << c.label;
    EXPECT_EQ(binary.rows, one_by_one.rows) << c.label;
  }
}

}  // namespace
}  // namespace tessaly_service
