// Standard input read by a thread of its own while the loop works: a bounded queue
// of whole messages between the two. Built where there are threads (not on WASI).
#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>

#include "framing.h"
#include "loop.h"

namespace tessaly_service {

/// Messages handed from the thread that reads them to the loop. Bounded: once more
/// than `most_waiting_bytes` wait (bodies, plus 256 bytes of bookkeeping each), push
/// waits until the loop has taken every one of them, so a client that writes faster
/// than the service works holds at most that much of its input in memory.
class MessageQueue final : public MessageSource {
 public:
  static constexpr std::size_t kBytesPerMessage = tessaly_service::kBytesPerMessage;
  static constexpr std::size_t kMostWaitingBytes = 2 * kMaxBodyBytes;

  explicit MessageQueue(std::size_t most_waiting_bytes = kMostWaitingBytes) : most_waiting_bytes_(most_waiting_bytes) {}

  /// Adds a message; returns false without adding it once the queue is closed.
  bool push(ReadResult message);
  /// Wakes a push that waits for room and refuses every later one.
  void close();

  ReadResult next() override;
  std::optional<ReadResult> next_now() override;
  /// Messages waiting now.
  std::size_t waiting() const;

 private:
  ReadResult take();  // with the lock held and a message waiting

  const std::size_t most_waiting_bytes_;
  mutable std::mutex mutex_;
  std::condition_variable arrived_;
  std::condition_variable drained_;
  std::deque<ReadResult> messages_;
  std::size_t waiting_bytes_ = 0;
  bool closed_ = false;
};

/// Reads whole messages from `reader` into `queue` until end of input, a framing
/// error (both of which are queued too) or a closed queue.
void read_messages_into(InputReader& reader, MessageQueue& queue);

/// A thread that drains an input into a MessageQueue while the loop works, so that
/// whatever a client writes during an analysis is waiting, whole, when it ends.
class ReaderThread {
 public:
  explicit ReaderThread(std::unique_ptr<InputReader> reader,
                        std::size_t most_waiting_bytes = MessageQueue::kMostWaitingBytes);
  /// Closes the queue and lets the thread go: a read may wait for input that never
  /// comes, and the process ends without it. The reader and the queue live as long
  /// as the thread needs them.
  ~ReaderThread();
  ReaderThread(const ReaderThread&) = delete;
  ReaderThread& operator=(const ReaderThread&) = delete;

  MessageQueue& messages();

 private:
  struct Shared;
  std::shared_ptr<Shared> shared_;
};

}  // namespace tessaly_service
