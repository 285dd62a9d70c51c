// Content-Length framing over the standard streams: reading and writing frames.
#include "framing.h"

#include <algorithm>
#include <array>
#include <cstring>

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
          if (name_length_ >= kHeaderName.size() || text::ascii_lower(static_cast<char>(b)) != kHeaderName[name_length_]) name_matches_ = false;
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

MemorySource::MemorySource(std::string data, std::size_t chunk)
    : data_(std::move(data)), chunk_(std::clamp<std::size_t>(chunk, 1, InputReader::kBufferSize)) {}

std::variant<std::size_t, IoError> MemorySource::read(char* out, std::size_t size) {
  const std::size_t n = std::min({size, chunk_, data_.size() - taken_});
  std::memcpy(out, data_.data() + taken_, n);
  taken_ += n;
  return n;
}

InputReader::InputReader(std::unique_ptr<ByteSource> source)
    : source_(std::move(source)), buffer_(new char[kBufferSize]) {}

std::variant<std::size_t, IoError> FdSource::read(char* out, std::size_t size) {
  std::variant<std::size_t, platform::StreamError> read = platform::read_some(fd_, out, size);
  if (auto* e = std::get_if<platform::StreamError>(&read)) return IoError{std::move(e->message)};
  return std::get<std::size_t>(read);
}

InputReader::InputReader(int fd) : InputReader(std::make_unique<FdSource>(fd)) {}

InputReader::InputReader(std::string_view data, std::size_t chunk)
    : InputReader(std::make_unique<MemorySource>(std::string(data), chunk)) {}

std::variant<std::size_t, IoError> InputReader::fill() {
  pos_ = 0;
  end_ = 0;
  auto read = read_from_source(buffer_.get(), kBufferSize);
  if (auto* e = std::get_if<IoError>(&read)) return std::move(*e);
  end_ = std::get<std::size_t>(read);
  return end_;
}

std::variant<std::size_t, IoError> InputReader::read_direct(char* out, std::size_t size) {
  return read_from_source(out, size);
}

std::variant<std::size_t, IoError> InputReader::read_from_source(char* out, std::size_t size) {
  return source_->read(out, size);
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

}  // namespace tessaly_service
