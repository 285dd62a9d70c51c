// Where the loop's messages come from in tests: all of an input at once, or each
// message alone, without the reader thread's timing.
#pragma once

#include <optional>
#include <string>

#include "framing.h"
#include "loop.h"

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

/// Every message is part-way in when the loop looks ahead: nothing whole is ever
/// waiting, but each look that waits for a message on its way finds the next one.
class PartWayIn final : public tessaly_service::MessageSource {
 public:
  explicit PartWayIn(const std::string& input) : reader_(input) {}
  tessaly_service::ReadResult next() override { return tessaly_service::read_message(reader_); }
  std::optional<tessaly_service::ReadResult> next_now() override { return std::nullopt; }
  std::optional<tessaly_service::ReadResult> next_arriving() override { return tessaly_service::read_message(reader_); }

 private:
  tessaly_service::InputReader reader_;
};

}  // namespace tessaly_test
