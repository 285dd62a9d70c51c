// Where the loop's messages come from in tests: all of an input at once, each
// message alone, or one after another during analyses, without the reader thread's
// timing; and bytes that stop part-way, as a client that pauses mid-write.
#pragma once

#include <algorithm>
#include <chrono>
#include <functional>
#include <thread>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "framing.h"
#include "loop.h"
#include "loop_input.h"

namespace tessaly_test {

/// Every message of `input` is in the queue before the loop starts: all of it has
/// arrived at once, and a run takes every update it can.
struct ArrivedAtOnce {
  explicit ArrivedAtOnce(const std::string& input,
                         std::size_t chunk = tessaly_service::InputReader::kBufferSize) {
    tessaly_service::InputReader reader(input, chunk);
    tessaly_service::read_messages_into(reader, queue);
  }
  tessaly_service::MessageQueue queue;
};

/// Each message arrives only when the loop waits for it: nothing is ever waiting,
/// so every update is handled alone.
class OneAtATime final : public tessaly_service::MessageSource {
 public:
  explicit OneAtATime(const std::string& input) : reader_(input) {}
  tessaly_service::ReadResult next() override { return tessaly_service::read_message(reader_); }
  std::optional<tessaly_service::ReadResult> next_now() override { return std::nullopt; }

 private:
  tessaly_service::InputReader reader_;
};

/// Messages keep arriving while the loop works: nothing is waiting when it first
/// looks ahead, and every look-ahead after that finds one more message. As an
/// analysis looks ahead each time it asks whether it is still wanted, later updates
/// arrive while earlier ones are analysed.
class Trickling final : public tessaly_service::MessageSource {
 public:
  explicit Trickling(const std::string& input) : reader_(input) {}
  tessaly_service::ReadResult next() override {
    arrives_ = true;  // the next look-ahead finds nothing
    return tessaly_service::read_message(reader_);
  }
  std::optional<tessaly_service::ReadResult> next_now() override {
    arrives_ = !arrives_;
    if (!arrives_) return std::nullopt;
    return tessaly_service::read_message(reader_);
  }

 private:
  tessaly_service::InputReader reader_;
  bool arrives_ = false;
};

/// Bytes served in the given pieces (a read takes at most one); the first read of each
/// piece whose index is in `gates` waits until open() is called for it, and end of
/// input follows the last piece: a client that stops part-way through its writing.
class GatedSource final : public tessaly_service::ByteSource {
 public:
  GatedSource(std::vector<std::string> pieces, std::vector<std::size_t> gates)
      : pieces_(std::move(pieces)), gates_(std::move(gates)) {}
  std::variant<std::size_t, tessaly_service::IoError> read(char* out, std::size_t size) override {
    std::unique_lock lock(mutex_);
    if (offset_ == 0 && std::find(gates_.begin(), gates_.end(), next_) != gates_.end()) {
      at_gate_ = true;
      changed_.notify_all();
      changed_.wait(lock, [this] { return opened_ > passed_; });
      at_gate_ = false;
      ++passed_;
    }
    if (next_ == pieces_.size()) return std::size_t{0};
    const std::string& piece = pieces_[next_];
    const std::size_t n = std::min(piece.size() - offset_, size);
    std::memcpy(out, piece.data() + offset_, n);
    offset_ += n;
    if (offset_ == piece.size()) {
      ++next_;
      offset_ = 0;
    }
    return n;
  }
  /// Waits until a read waits at the next gate: every piece before it has been read.
  void wait_at_gate() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return at_gate_; });
  }
  /// Lets the read waiting at the gate, or the next to reach one, go on.
  void open() {
    const std::lock_guard lock(mutex_);
    ++opened_;
    changed_.notify_all();
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<std::string> pieces_;
  std::vector<std::size_t> gates_;
  std::size_t next_ = 0;
  std::size_t offset_ = 0;  // into the piece at next_
  std::size_t opened_ = 0;  // gates opened
  std::size_t passed_ = 0;  // gates passed
  bool at_gate_ = false;
};

/// Waits until `done` says so, or two minutes have passed: a hang guard for a state
/// another thread brings about, never a measure of time.
inline void wait_until(const std::function<bool()>& done) {
  const auto give_up = std::chrono::steady_clock::now() + std::chrono::minutes(2);
  while (!done() && std::chrono::steady_clock::now() < give_up) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

}  // namespace tessaly_test
