// Content-Length framing over the standard streams, and the loop that reads, dispatches and answers.
#include "framing.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <list>
#include <unordered_map>

#include "diagnostic.h"
#include "platform_streams.h"
#include "text.h"

namespace tessaly_service {

namespace {

constexpr std::string_view kInvalidUtf8 = "stream did not contain valid UTF-8";
constexpr std::string_view kMissingLength = "missing Content-Length header";
constexpr std::string_view kDuplicateLength = "duplicate Content-Length header";
constexpr std::string_view kInvalidLength = "invalid Content-Length";
constexpr std::string_view kShortBody = "failed to fill whole buffer";
constexpr std::string_view kShortWrite = "failed to write whole buffer";
constexpr std::string_view kHeaderName = "content-length";

IoError error(std::string_view text) { return IoError{std::string(text)}; }

// Unicode White_Space: what a header value is trimmed of at both ends.
bool is_white_space(char32_t c) {
  switch (c) {
    case 0x09: case 0x0A: case 0x0B: case 0x0C: case 0x0D: case 0x20:
    case 0x85: case 0xA0: case 0x1680: case 0x2028: case 0x2029:
    case 0x202F: case 0x205F: case 0x3000:
      return true;
    default:
      return c >= 0x2000 && c <= 0x200A;
  }
}

char fold_ascii(unsigned char b) { return (b >= 'A' && b <= 'Z') ? static_cast<char>(b + 32) : static_cast<char>(b); }

using text::Utf8Decoder;

// Everything read_message needs to know about one header line, gathered as its
// bytes stream past, so that no line is ever held in memory.
class HeaderLineScan {
 public:
  void feed(std::string_view bytes) {
    for (unsigned char b : bytes) feed_byte(b);
  }

  bool valid_utf8() const { return utf8_.complete_and_valid(); }
  /// Nothing but CR and LF: the empty line that ends a header block.
  bool blank() const { return blank_; }
  bool is_content_length() const { return phase_ == Phase::Value; }
  /// The value as a number, or nothing when it is empty, holds anything but ASCII
  /// digits between its surrounding white space, or overflows 64 bits.
  std::optional<std::uint64_t> value() const {
    if (value_state_ == ValueState::Leading || value_state_ == ValueState::Bad || overflow_) return std::nullopt;
    return number_;
  }

 private:
  enum class Phase { Name, Value, Ignored };
  enum class ValueState { Leading, Digits, Trailing, Bad };

  void feed_byte(unsigned char b) {
    if (b != '\r' && b != '\n') blank_ = false;
    const char32_t c = utf8_.step(b);
    switch (phase_) {
      case Phase::Name:
        if (b == ':') {
          phase_ = name_matches_ && name_length_ == kHeaderName.size() ? Phase::Value : Phase::Ignored;
        } else {
          if (name_length_ >= kHeaderName.size() || fold_ascii(b) != kHeaderName[name_length_]) name_matches_ = false;
          if (name_length_ <= kHeaderName.size()) ++name_length_;
        }
        break;
      case Phase::Value:
        if (c != Utf8Decoder::kPending) feed_value(c);
        break;
      case Phase::Ignored:
        break;
    }
  }

  // White space may surround the digits but not split them; CR and LF at the end
  // of the line are white space too.
  void feed_value(char32_t c) {
    const bool digit = c >= '0' && c <= '9';
    const bool space = is_white_space(c);
    switch (value_state_) {
      case ValueState::Leading:
        value_state_ = digit ? ValueState::Digits : space ? ValueState::Leading : ValueState::Bad;
        break;
      case ValueState::Digits:
        value_state_ = digit ? ValueState::Digits : space ? ValueState::Trailing : ValueState::Bad;
        break;
      case ValueState::Trailing:
        if (!space) value_state_ = ValueState::Bad;
        break;
      case ValueState::Bad:
        break;
    }
    if (digit && value_state_ == ValueState::Digits && !overflow_) {
      const std::uint64_t d = c - '0';
      if (number_ > (UINT64_MAX - d) / 10) {
        overflow_ = true;
      } else {
        number_ = number_ * 10 + d;
      }
    }
  }

  Utf8Decoder utf8_;
  bool blank_ = true;
  Phase phase_ = Phase::Name;
  std::size_t name_length_ = 0;  // saturates just past the header name's length
  bool name_matches_ = true;
  ValueState value_state_ = ValueState::Leading;
  std::uint64_t number_ = 0;
  bool overflow_ = false;
};

ReadResult read_body(InputReader& in, std::uint64_t length) {
  // The length has passed the limit, so this is the only allocation for the body.
  std::string body(static_cast<std::size_t>(length), '\0');
  std::size_t filled = 0;
  while (filled < body.size()) {
    const std::size_t wanted = body.size() - filled;
    std::string_view ready = in.buffered();
    if (ready.empty() && wanted >= InputReader::kBufferSize) {
      // Large remainders bypass the buffer, as copying through it gains nothing.
      auto read = in.read_direct(body.data() + filled, wanted);
      if (auto* e = std::get_if<IoError>(&read)) return std::move(*e);
      if (std::get<std::size_t>(read) == 0) return error(kShortBody);
      filled += std::get<std::size_t>(read);
      continue;
    }
    if (ready.empty()) {
      auto filled_now = in.fill();
      if (auto* e = std::get_if<IoError>(&filled_now)) return std::move(*e);
      if (std::get<std::size_t>(filled_now) == 0) return error(kShortBody);
      ready = in.buffered();
    }
    const std::size_t n = std::min(ready.size(), wanted);
    std::memcpy(body.data() + filled, ready.data(), n);
    in.consume(n);
    filled += n;
  }
  return body;
}

}  // namespace

std::string os_error_text(int error_number) { return platform::system_error_text(error_number); }

// ---- input ----

InputReader::InputReader(int fd) : fd_(fd), buffer_(new char[kBufferSize]) {}

InputReader::InputReader(std::string_view data, std::size_t chunk, std::vector<std::size_t> pieces)
    : memory_(data),
      pieces_(std::move(pieces)),
      chunk_(std::clamp<std::size_t>(chunk, 1, kBufferSize)),
      buffer_(new char[kBufferSize]) {
  memory_ready_ = pieces_.empty() ? memory_.size() : std::min(memory_.size(), pieces_[0]);
  next_piece_ = 1;
}

InputReader::SourceRead InputReader::read_source(char* out, std::size_t size, bool wait) {
  if (held_error_) {
    if (!wait) return NotReady{};
    IoError e = std::move(*held_error_);
    held_error_.reset();
    return e;
  }
  if (source_ended_) return std::size_t{0};
  if (fd_ < 0) {
    if (memory_taken_ == memory_ready_ && memory_ready_ < memory_.size()) {
      if (!wait) return NotReady{};
      memory_ready_ = next_piece_ < pieces_.size() ? std::min(memory_.size(), memory_ready_ + pieces_[next_piece_++])
                                                   : memory_.size();
    }
    const std::size_t n = std::min({size, chunk_, memory_ready_ - memory_taken_});
    std::memcpy(out, memory_.data() + memory_taken_, n);
    memory_taken_ += n;
    return n;
  }
  if (!wait && !platform::readable_now(fd_)) return NotReady{};
  std::variant<std::size_t, platform::StreamError> read = platform::read_some(fd_, out, size);
  if (auto* e = std::get_if<platform::StreamError>(&read)) return IoError{std::move(e->message)};
  return std::get<std::size_t>(read);
}

void InputReader::release_spare() {
  if (capacity_ == kBufferSize || pos_ != end_) return;
  buffer_.reset(new char[kBufferSize]);
  capacity_ = kBufferSize;
  pos_ = end_ = 0;
}

std::variant<std::size_t, IoError> InputReader::fill() {
  if (trial_) return take_now(kBufferSize);
  release_spare();
  pos_ = 0;
  end_ = 0;
  SourceRead read = read_source(buffer_.get(), kBufferSize, true);
  if (auto* e = std::get_if<IoError>(&read)) return std::move(*e);
  end_ = std::get<std::size_t>(read);
  return end_;
}

std::variant<std::size_t, IoError> InputReader::read_direct(char* out, std::size_t size) {
  if (trial_) {
    // Kept in the buffer as well, in case the trial is put back.
    const std::size_t n = take_now(size);
    std::memcpy(out, buffer_.get() + pos_, n);
    pos_ += n;
    return n;
  }
  release_spare();
  SourceRead read = read_source(out, size, true);
  if (auto* e = std::get_if<IoError>(&read)) return std::move(*e);
  return std::get<std::size_t>(read);
}

std::size_t InputReader::take_now(std::size_t size) {
  // Bytes a trial has taken stay until it ends, so it reads by appending; one
  // read takes at most 1 MiB, so the buffer grows only with what arrived.
  constexpr std::size_t kMostPerRead = 1 << 20;
  const std::size_t held = end_ - mark_;
  size = std::min({size, kMostPerRead, limit_ - std::min(limit_, held)});
  if (starved_ || size == 0 || source_ended_ || held_error_) {
    starved_ = true;
    return 0;
  }
  if (end_ + size > capacity_) {
    // What lies before the trial is consumed for good: move the rest to the front.
    if (held + size <= capacity_) {
      std::memmove(buffer_.get(), buffer_.get() + mark_, held);
    } else {
      const std::size_t capacity = std::max(held + size, 2 * capacity_);
      std::unique_ptr<char[]> grown(new char[capacity]);
      std::memcpy(grown.get(), buffer_.get() + mark_, held);
      buffer_ = std::move(grown);
      capacity_ = capacity;
    }
    pos_ -= mark_;
    end_ -= mark_;
    mark_ = 0;
  }
  SourceRead read = read_source(buffer_.get() + end_, size, false);
  if (auto* n = std::get_if<std::size_t>(&read); n && *n > 0) {
    end_ += *n;
    return *n;
  }
  if (auto* e = std::get_if<IoError>(&read)) held_error_ = std::move(*e);
  if (auto* n = std::get_if<std::size_t>(&read); n && *n == 0) source_ended_ = true;
  starved_ = true;
  return 0;
}

void InputReader::begin_trial(std::size_t limit) {
  trial_ = true;
  starved_ = false;
  mark_ = pos_;
  limit_ = limit;
}

void InputReader::end_trial(bool keep_consumed) {
  if (!keep_consumed) pos_ = mark_;
  trial_ = false;
  starved_ = false;
}

ReadResult read_message(InputReader& in) {
  std::optional<std::uint64_t> length;
  for (;;) {
    // One line: up to and including the next line feed, or to the end of input.
    HeaderLineScan line;
    std::size_t line_bytes = 0;
    for (;;) {
      std::string_view ready = in.buffered();
      if (ready.empty()) {
        auto filled = in.fill();
        if (auto* e = std::get_if<IoError>(&filled)) return std::move(*e);
        if (std::get<std::size_t>(filled) == 0) break;
        ready = in.buffered();
      }
      const void* newline = std::memchr(ready.data(), '\n', ready.size());
      const std::size_t n =
          newline ? static_cast<std::size_t>(static_cast<const char*>(newline) - ready.data()) + 1 : ready.size();
      line.feed(ready.substr(0, n));
      in.consume(n);
      line_bytes += n;
      if (newline) break;
    }

    // A partial message at end of input is dropped silently.
    if (line_bytes == 0) return EndOfInput{};
    if (!line.valid_utf8()) return error(kInvalidUtf8);
    if (line.blank()) {
      if (!length) return error(kMissingLength);
      return read_body(in, *length);
    }
    if (!line.is_content_length()) continue;
    // A repeated header fails before its value is looked at, even with the same value.
    if (length) return error(kDuplicateLength);
    const std::optional<std::uint64_t> value = line.value();
    if (!value) return error(kInvalidLength);
    if (*value > kMaxBodyBytes) {
      return IoError{"Content-Length " + std::to_string(*value) + " exceeds the " + std::to_string(kMaxBodyBytes) +
                     "-byte limit"};
    }
    length = value;
  }
}

std::optional<std::string> read_message_now(InputReader& in, std::size_t limit) {
  in.begin_trial(limit);
  ReadResult read = read_message(in);
  // A read that came up empty may have made a partial line look whole, so only a
  // body read without one counts.
  const bool whole = std::holds_alternative<std::string>(read) && !in.trial_starved();
  in.end_trial(whole);
  if (!whole) return std::nullopt;
  return std::move(std::get<std::string>(read));
}

// ---- output ----

std::optional<IoError> OutputWriter::write_all(std::string_view first, std::string_view second) {
  if (sink_) {
    sink_->append(first);
    sink_->append(second);
    return std::nullopt;
  }
  while (!first.empty() || !second.empty()) {
    std::variant<std::size_t, platform::StreamError> wrote = platform::write_some(fd_, first, second);
    if (auto* e = std::get_if<platform::StreamError>(&wrote)) return IoError{std::move(e->message)};
    std::size_t written = std::get<std::size_t>(wrote);
    if (written == 0) return error(kShortWrite);
    const std::size_t from_first = std::min(written, first.size());
    first.remove_prefix(from_first);
    second.remove_prefix(written - from_first);
  }
  return std::nullopt;
}

std::optional<IoError> write_message(OutputWriter& out, std::string_view body) {
  const std::string header = "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n";
  // Header and body leave in one system call when the pipe has room for both.
  if (auto e = out.write_all(header, body)) return e;
  return out.flush();
}

// ---- the loop ----

namespace {

/// Room for the header block of a message read ahead; a longer block ends the
/// look-ahead and is read the ordinary way, which holds no header in memory.
constexpr std::size_t kLookAheadHeaderBytes = 64 * 1024;
/// What the loop charges a run per message besides its body: the bookkeeping, so
/// that a flood of tiny updates is bounded too.
constexpr std::size_t kRunBytesPerMessage = 256;

/// The last update of each document in a run, in the order of those last updates.
/// An update that is superseded is freed at once.
class LatestUpdates {
 public:
  void add(std::string document, std::string body) {
    auto [entry, fresh] = index_.try_emplace(std::move(document));
    if (!fresh) bodies_.erase(entry->second);
    entry->second = bodies_.insert(bodies_.end(), std::move(body));
  }
  std::list<std::string>& bodies() { return bodies_; }

 private:
  std::list<std::string> bodies_;
  std::unordered_map<std::string, std::list<std::string>::iterator> index_;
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

}  // namespace

LoopExit serve(InputReader& in, OutputWriter& out,
               const std::function<DispatchOutcome(std::string_view body)>& dispatch_body,
               const std::function<BodyKind(std::string_view body)>& kind_of) {
  for (;;) {
    ReadResult read = read_message(in);
    if (std::holds_alternative<EndOfInput>(read)) return {0, {}};
    if (auto* e = std::get_if<IoError>(&read)) return {1, diagnostic_line("framing error: " + e->message)};
    std::string body = std::move(std::get<std::string>(read));

    BodyKind kind = kind_of ? kind_of(body) : BodyKind{OrdinaryBody{}};
    auto* update = std::get_if<DocumentUpdate>(&kind);
    if (update == nullptr) {
      if (auto exit = answer(out, dispatch_body(body))) return *exit;
      continue;
    }

    // Between two updates of one document no reply is written, so nobody can see
    // the state the first one leaves: of the updates waiting now, only the last
    // one of each document is dispatched.
    LatestUpdates run;
    std::size_t run_bytes = body.size() + kRunBytesPerMessage;
    run.add(std::move(update->document), std::move(body));
    std::optional<std::string> next;
    while (run_bytes < kMaxBodyBytes) {
      next = read_message_now(in, kMaxBodyBytes + kLookAheadHeaderBytes);
      if (!next) break;
      run_bytes += next->size() + kRunBytesPerMessage;
      kind = kind_of(*next);
      if (std::holds_alternative<OrdinaryBody>(kind)) break;
      if (auto* later = std::get_if<DocumentUpdate>(&kind)) run.add(std::move(later->document), std::move(*next));
      next.reset();
    }
    for (std::list<std::string>& bodies = run.bodies(); !bodies.empty(); bodies.pop_front()) {
      if (auto exit = answer(out, dispatch_body(bodies.front()))) return *exit;
    }
    if (next) {
      if (auto exit = answer(out, dispatch_body(*next))) return *exit;
    }
  }
}

}  // namespace tessaly_service
