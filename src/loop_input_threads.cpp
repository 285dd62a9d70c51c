// Standard input drained by a reader thread into a bounded queue.
#include "loop_input.h"

#include <thread>
#include <utility>
#include <variant>

#include "platform_streams.h"

namespace tessaly_service {

// ---- the queue ----

namespace {

// An end of input or a framing error has no body and costs the bookkeeping alone; a body of 1000
// bytes counts as 1256.
std::size_t bytes_of(const ReadResult& message) {
  const auto* body = std::get_if<std::string>(&message);
  return (body != nullptr ? body->size() : 0) + MessageQueue::kBytesPerMessage;
}

}  // namespace

bool MessageQueue::push(ReadResult message) {
  std::unique_lock lock(mutex_);
  if (closed_) return false;
  // Counted before the move below, which would leave no body to measure.
  waiting_bytes_ += bytes_of(message);
  messages_.push_back(std::move(message));
  arrived_.notify_one();
  // Past the bound, no more is read until the loop has taken everything.
  if (waiting_bytes_ > most_waiting_bytes_) drained_.wait(lock, [this] { return closed_ || messages_.empty(); });
  // A close during the wait also gives false, although this message is already queued; the reader
  // stops either way.
  return !closed_;
}

void MessageQueue::close() {
  const std::lock_guard lock(mutex_);
  closed_ = true;
  drained_.notify_all();
  arrived_.notify_all();
}

ReadResult MessageQueue::take() {
  ReadResult message = std::move(messages_.front());
  messages_.pop_front();
  // Measured on the moved-out message, so it subtracts exactly what push added and an empty queue
  // counts zero bytes.
  waiting_bytes_ -= bytes_of(message);
  // A waiting push resumes only at empty, not as soon as the total falls below the bound.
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
    // The push comes first in the condition, so the end of input or error reaches the loop before
    // reading stops.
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
  // The lambda holds its own shared_ptr rather than `this`: the detached thread may outlive this
  // object and still needs the reader and queue.
  std::thread([shared = shared_] { read_messages_into(*shared->reader, shared->queue); }).detach();
}

// A thread blocked in a read notices the close only at its next push, which returns false and ends
// it.
ReaderThread::~ReaderThread() { shared_->queue.close(); }

MessageQueue& ReaderThread::messages() { return shared_->queue; }

// ---- standard input ----

namespace {

/// The queue of a reader thread on standard input, which it owns.
class ThreadedInput final : public MessageSource {
 public:
  ThreadedInput() : thread_(std::make_unique<InputReader>(platform::kStandardInput)) {}
  ReadResult next() override { return thread_.messages().next(); }
  std::optional<ReadResult> next_now() override { return thread_.messages().next_now(); }

 private:
  ReaderThread thread_;
};

}  // namespace

// Reading starts here, before the loop first asks for a message.
std::unique_ptr<MessageSource> standard_input_messages() { return std::make_unique<ThreadedInput>(); }

}  // namespace tessaly_service
