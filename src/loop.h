// The service's main loop: whole messages come from standard input, each body is
// decoded once, document updates that replace each other are coalesced, and every
// answer is written before the next message is handled.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include "framing.h"
#include "handlers.h"
#include "parse.h"
#include "rpc.h"

namespace tessaly_service {

/// What a message held in memory costs beside its body, in the bounds on held input.
constexpr std::size_t kBytesPerMessage = 256;

/// Where the loop takes its messages from, in arrival order: bodies, then one end of
/// input or one framing error, after which nothing more is asked.
class MessageSource {
 public:
  virtual ~MessageSource() = default;
  /// The next message, waiting for it.
  virtual ReadResult next() = 0;
  /// The next message if it has arrived already, whole; never waits.
  virtual std::optional<ReadResult> next_now() = 0;
};

/// The messages of standard input, in arrival order. Where there are threads, a
/// thread of their own reads them into a bounded queue while the loop works
/// (loop_input.h), so whatever a client writes during an analysis is waiting, whole,
/// when it ends. On WASI (no threads) the loop reads them itself when it asks for
/// one, and `next_now` has none: updates that arrive during an analysis are handled
/// one by one, with the same answers.
std::unique_ptr<MessageSource> standard_input_messages();

/// How the loop ended: the exit status and, after a transport error, the line
/// (with its line feed) that belongs on standard error.
struct LoopExit {
  int status = 0;
  std::string diagnostic;
};

/// What the loop drives: the service (ServiceDispatcher), or a stand-in in tests.
class Dispatcher {
 public:
  virtual ~Dispatcher() = default;
  /// Decodes one body; called once per body, in arrival order.
  virtual Request decode(std::string body) = 0;
  /// Handles one decoded request.
  virtual DispatchOutcome dispatch(Request request) = 0;
  /// Handles one document update of a run. Its analysis asks `stop` now and then
  /// whether the update is still wanted; once told no (a later update of its document
  /// has arrived), it must leave nothing behind. By default the update is dispatched
  /// whole.
  virtual DispatchOutcome dispatch_update(Request update, AnalysisStop& stop) {
    (void)stop;
    return dispatch(std::move(update));
  }
  /// Bracket the updates of one run: what they write is stored together when the run
  /// ends, before anything that could show it is handled.
  virtual void begin_updates() {}
  virtual void end_updates() {}
};

/// The service itself: rpc's decoding and dispatch on one AppState, each run of
/// updates in one cache transaction (Db::UpdateRun).
class ServiceDispatcher : public Dispatcher {
 public:
  explicit ServiceDispatcher(AppState& state) : state_(state) {}
  Request decode(std::string body) override;
  DispatchOutcome dispatch(Request request) override;
  DispatchOutcome dispatch_update(Request update, AnalysisStop& stop) override;
  void begin_updates() override;
  void end_updates() override;

 private:
  AppState& state_;
  std::optional<Db::UpdateRun> run_;
};

/// Handles messages one at a time until end of input (0), an answered stop (0), or a
/// framing or write error (1); a framing error ends the loop after the messages before
/// it are handled. Nothing after a stop is handled.
///
/// A document update starts a run: the messages after it that have arrived already,
/// whole, are taken while they are updates (those whose params do not decode are
/// dropped). Only the last update of each document is dispatched, in the order of
/// those last updates; then the run's writes are stored, and the message that ended
/// the run follows. Between two updates of one document no reply is written, so
/// nobody can see the state the first one leaves. A message part-way in is never
/// waited for: a client that stops mid-message (busy, or in a debugger) must not hold
/// up the work on what it sent before, nor leave it unstored should the service be
/// killed meanwhile.
///
/// While an update of the run is analysed, each time its analysis asks (AnalysisStop),
/// the run goes on taking what has arrived in the meantime, by the same rules. When a
/// later update of the same document is among it, the analysis is given up and the
/// update leaves nothing behind: the later one replaces it, as if both had been
/// waiting when the run began. So a slow writer's next text replaces the one being
/// analysed as soon as it is whole. A run stops taking messages once the updates it
/// holds (waiting, or applied and waiting for its commit) come to kMaxBodyBytes;
/// updates replaced or given up hold nothing. A message that is not an update, an end
/// of input or a framing error ends the run at once.
LoopExit serve(MessageSource& source, OutputWriter& out, Dispatcher& dispatcher);

}  // namespace tessaly_service
