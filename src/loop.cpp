// The main loop: coalescing of document updates, dispatch and answers.
#include "loop.h"

#include <list>
#include <unordered_map>
#include <utility>
#include <variant>

#include "diagnostic.h"

namespace tessaly_service {

// ---- the service's dispatcher ----

Request ServiceDispatcher::decode(std::string body) { return decode_body(body); }

DispatchOutcome ServiceDispatcher::dispatch(Request request) {
  return tessaly_service::dispatch(state_, std::move(request));
}

DispatchOutcome ServiceDispatcher::dispatch_update(Request update, AnalysisStop& stop) {
  return tessaly_service::dispatch(state_, std::move(update), &stop);
}

void ServiceDispatcher::begin_updates() { run_.emplace(state_.db); }

void ServiceDispatcher::end_updates() { run_.reset(); }

// ---- the loop ----

namespace {

/// Writes the reply of an outcome, if any; the exit when the loop must stop.
std::optional<LoopExit> answer(OutputWriter& out, DispatchOutcome outcome) {
  if (std::holds_alternative<NoReply>(outcome)) return std::nullopt;
  const bool stop = std::holds_alternative<ReplyAndStop>(outcome);
  const std::string& reply = stop ? std::get<ReplyAndStop>(outcome).bytes : std::get<Reply>(outcome).bytes;
  if (auto e = write_message(out, reply)) return LoopExit{1, diagnostic_line("write error: " + e->message)};
  if (!stop) return std::nullopt;
  (void)out.flush();  // a late flush failure changes nothing: the answer is out
  return LoopExit{0, {}};
}

/// The exit that an end of input or a framing error means; nothing for a body.
std::optional<LoopExit> exit_for(const ReadResult& message) {
  if (std::holds_alternative<EndOfInput>(message)) return LoopExit{0, {}};
  if (const auto* e = std::get_if<IoError>(&message)) return LoopExit{1, diagnostic_line("framing error: " + e->message)};
  return std::nullopt;
}

/// Decodes a body and notes where it came in.
Request decoded(Dispatcher& dispatcher, std::string body, std::size_t arrival) {
  const std::size_t bytes = body.size();
  Request request = dispatcher.decode(std::move(body));
  request.arrival = arrival;
  request.body_bytes = bytes;
  return request;
}

/// One run of document updates: the last update of each document, in the order of
/// those last updates, and what ended the run. It stops taking messages once the
/// updates it holds (waiting, or applied, whose writes wait for the run's commit)
/// come to kMaxBodyBytes; replaced and given-up ones hold nothing. While an update is applied, its
/// analysis asks the run (as its AnalysisStop) whether to go on; the run then takes
/// what has arrived meanwhile and answers yes once a later update of that update's
/// document is among it.
class Run final : public AnalysisStop {
 public:
  Run(MessageSource& source, Dispatcher& dispatcher, std::size_t& arrivals)
      : source_(source), dispatcher_(dispatcher), arrivals_(arrivals) {}

  /// Adds the update that starts the run, then takes what has arrived after it.
  void start(Request update) {
    add(std::move(update));
    take_arrived();
  }

  /// Dispatches the updates, the one that ended the run, then ends as the input did;
  /// the exit when the loop must stop.
  std::optional<LoopExit> finish(OutputWriter& out) {
    dispatcher_.begin_updates();
    while (!updates_.empty()) {
      Request update = std::move(updates_.front());
      updates_.pop_front();
      applying_ = *updated_document(update);
      index_.erase(*applying_);
      superseded_ = false;
      const std::size_t bytes = held_bytes(update);
      std::optional<LoopExit> exit = answer(out, dispatcher_.dispatch_update(std::move(update), *this));
      if (superseded_) held_bytes_ -= bytes;  // given up: it holds nothing
      applying_.reset();
      if (exit) {
        dispatcher_.end_updates();
        return exit;
      }
    }
    dispatcher_.end_updates();
    if (next_) {
      if (auto exit = answer(out, dispatcher_.dispatch(std::move(*next_)))) return exit;
    }
    if (ended_by_) return exit_for(*ended_by_);
    return std::nullopt;
  }

  bool requested() override {
    take_arrived();
    return superseded_;
  }

 private:
  /// Takes the messages that have arrived whole, while they are updates; one part-way
  /// in is taken by a later look, once it is whole.
  void take_arrived() {
    while (!next_ && !ended_by_ && held_bytes_ < kMaxBodyBytes) {
      std::optional<ReadResult> later = source_.next_now();
      if (!later) return;
      if (!std::holds_alternative<std::string>(*later)) {
        ended_by_ = std::move(later);
        return;
      }
      Request request = decoded(dispatcher_, std::move(std::get<std::string>(*later)), arrivals_++);
      if (updated_document(request) != nullptr) {
        add(std::move(request));
      } else if (!is_inert(request)) {
        next_ = std::move(request);
      }
    }
  }

  /// Keeps an update as the last of its document; an earlier one still waiting is
  /// freed at once, one being applied is told to stop.
  void add(Request update) {
    held_bytes_ += held_bytes(update);
    const std::string& uri = *updated_document(update);
    if (applying_ && uri == *applying_) superseded_ = true;
    auto [entry, fresh] = index_.try_emplace(uri);
    if (!fresh) {
      held_bytes_ -= held_bytes(*entry->second);
      updates_.erase(entry->second);
    }
    entry->second = updates_.insert(updates_.end(), std::move(update));
  }

  static std::size_t held_bytes(const Request& update) { return update.body_bytes + kBytesPerMessage; }

  MessageSource& source_;
  Dispatcher& dispatcher_;
  std::size_t& arrivals_;
  std::size_t held_bytes_ = 0;  // of the updates waiting, being applied, or applied to their end
  std::list<Request> updates_;
  std::unordered_map<std::string, std::list<Request>::iterator> index_;
  std::optional<std::string> applying_;  // the URI of the update being applied
  bool superseded_ = false;
  std::optional<Request> next_;         // the ordinary message that ended the run
  std::optional<ReadResult> ended_by_;  // an end of input or a framing error
};

}  // namespace

LoopExit serve(MessageSource& source, OutputWriter& out, Dispatcher& dispatcher) {
  std::size_t arrivals = 0;
  for (;;) {
    ReadResult message = source.next();
    if (auto exit = exit_for(message)) return *exit;
    Request request = decoded(dispatcher, std::move(std::get<std::string>(message)), arrivals++);
    if (updated_document(request) == nullptr) {
      if (auto exit = answer(out, dispatcher.dispatch(std::move(request)))) return *exit;
      continue;
    }
    Run run(source, dispatcher, arrivals);
    run.start(std::move(request));
    if (auto exit = run.finish(out)) return *exit;
  }
}

}  // namespace tessaly_service
