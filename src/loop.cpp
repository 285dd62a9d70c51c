// The main loop: the reader thread and its queue, coalescing of document updates,
// dispatch and answers.
#include "loop.h"

#include <list>
#include <thread>
#include <unordered_map>
#include <utility>
#include <variant>

#include "diagnostic.h"

namespace tessaly_service {

// ---- the queue ----

namespace {

std::size_t bytes_of(const ReadResult& message) {
  const auto* body = std::get_if<std::string>(&message);
  return (body != nullptr ? body->size() : 0) + MessageQueue::kBytesPerMessage;
}

}  // namespace

bool MessageQueue::push(ReadResult message) {
  std::unique_lock lock(mutex_);
  if (closed_) return false;
  waiting_bytes_ += bytes_of(message);
  messages_.push_back(std::move(message));
  arrived_.notify_one();
  // Past the bound, no more is read until the loop has taken everything.
  if (waiting_bytes_ > most_waiting_bytes_) drained_.wait(lock, [this] { return closed_ || messages_.empty(); });
  return !closed_;
}

void MessageQueue::close() {
  const std::lock_guard lock(mutex_);
  closed_ = true;
  drained_.notify_all();
}

ReadResult MessageQueue::take() {
  ReadResult message = std::move(messages_.front());
  messages_.pop_front();
  waiting_bytes_ -= bytes_of(message);
  if (messages_.empty()) drained_.notify_all();
  return message;
}

ReadResult MessageQueue::next() {
  std::unique_lock lock(mutex_);
  arrived_.wait(lock, [this] { return !messages_.empty(); });
  return take();
}

std::optional<ReadResult> MessageQueue::next_now() {
  const std::lock_guard lock(mutex_);
  if (messages_.empty()) return std::nullopt;
  return take();
}

std::size_t MessageQueue::waiting() const {
  const std::lock_guard lock(mutex_);
  return messages_.size();
}

void read_messages_into(InputReader& reader, MessageQueue& queue) {
  for (;;) {
    ReadResult message = read_message(reader);
    const bool last = !std::holds_alternative<std::string>(message);
    if (!queue.push(std::move(message)) || last) return;
  }
}

// ---- the reader thread ----

struct ReaderThread::Shared {
  Shared(std::unique_ptr<InputReader> input, std::size_t most_waiting_bytes)
      : reader(std::move(input)), queue(most_waiting_bytes) {}
  std::unique_ptr<InputReader> reader;
  MessageQueue queue;
};

ReaderThread::ReaderThread(std::unique_ptr<InputReader> reader, std::size_t most_waiting_bytes)
    : shared_(std::make_shared<Shared>(std::move(reader), most_waiting_bytes)) {
  std::thread([shared = shared_] { read_messages_into(*shared->reader, shared->queue); }).detach();
}

ReaderThread::~ReaderThread() { shared_->queue.close(); }

MessageQueue& ReaderThread::messages() { return shared_->queue; }

// ---- the service's dispatcher ----

Request ServiceDispatcher::decode(std::string body) { return decode_body(body); }

DispatchOutcome ServiceDispatcher::dispatch(Request request) {
  return tessaly_service::dispatch(state_, std::move(request));
}

void ServiceDispatcher::begin_updates() { run_.emplace(state_.db); }

void ServiceDispatcher::end_updates() { run_.reset(); }

// ---- the loop ----

namespace {

/// The last update of each document in a run, in the order of those last updates.
/// An update that is superseded is freed at once.
class LatestUpdates {
 public:
  void add(Request update) {
    auto [entry, fresh] = index_.try_emplace(*updated_document(update));
    if (!fresh) updates_.erase(entry->second);
    entry->second = updates_.insert(updates_.end(), std::move(update));
  }
  std::list<Request>& updates() { return updates_; }

 private:
  std::list<Request> updates_;
  std::unordered_map<std::string, std::list<Request>::iterator> index_;
};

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

    // A run: the updates that have arrived already, up to the first other message.
    LatestUpdates run;
    std::size_t run_bytes = request.body_bytes + MessageQueue::kBytesPerMessage;
    run.add(std::move(request));
    std::optional<ReadResult> ended_by;  // an end of input or a framing error
    std::optional<Request> next;         // the ordinary message that ended the run
    while (run_bytes < kMaxBodyBytes) {
      std::optional<ReadResult> later = source.next_now();
      if (!later) break;
      if (!std::holds_alternative<std::string>(*later)) {
        ended_by = std::move(later);
        break;
      }
      run_bytes += bytes_of(*later);
      Request decoded_later = decoded(dispatcher, std::move(std::get<std::string>(*later)), arrivals++);
      if (updated_document(decoded_later) != nullptr) {
        run.add(std::move(decoded_later));
      } else if (!is_inert(decoded_later)) {
        next = std::move(decoded_later);
        break;
      }
    }
    dispatcher.begin_updates();
    for (std::list<Request>& updates = run.updates(); !updates.empty(); updates.pop_front()) {
      if (auto exit = answer(out, dispatcher.dispatch(std::move(updates.front())))) {
        dispatcher.end_updates();
        return *exit;
      }
    }
    dispatcher.end_updates();
    if (next) {
      if (auto exit = answer(out, dispatcher.dispatch(std::move(*next)))) return *exit;
    }
    if (ended_by) return *exit_for(*ended_by);
  }
}

}  // namespace tessaly_service
