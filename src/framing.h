// Message framing on the service's standard streams and the loop that drives it.
// A message is a block of header lines, of which only Content-Length is read, an
// empty line, then exactly that many body bytes. Bodies are opaque here: the loop
// hands them to a dispatch function and writes back whatever it answers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace tessaly_service {

/// The largest accepted Content-Length, in bytes (64 MiB).
constexpr std::uint64_t kMaxBodyBytes = 67108864;

/// A failed read or write; the text is what the service prints after its prefix.
struct IoError {
  std::string message;
};

/// "<system description> (os error N)" for an errno value.
std::string os_error_text(int error_number);

/// Buffered byte input with one 8192-byte buffer, used for header lines and bodies
/// alike; bytes it has read ahead belong to the next message. Reads either a file
/// descriptor (never closed here) or bytes held in memory (tests and fuzzing).
class InputReader {
 public:
  static constexpr std::size_t kBufferSize = 8192;

  explicit InputReader(int fd);
  /// Serves `data` at most `chunk` bytes per refill, so tests can force short reads.
  explicit InputReader(std::string_view data, std::size_t chunk = kBufferSize);
  InputReader(std::string&&, std::size_t = kBufferSize) = delete;  // would dangle

  InputReader(const InputReader&) = delete;
  InputReader& operator=(const InputReader&) = delete;

  /// Buffered bytes not consumed yet.
  std::string_view buffered() const { return {buffer_.get() + pos_, end_ - pos_}; }
  void consume(std::size_t n) { pos_ += n; }
  /// Refills an exhausted buffer. Returns the number of bytes now buffered (0 at end
  /// of input) or the OS error; interrupted reads are repeated.
  std::variant<std::size_t, IoError> fill();
  /// Reads directly into `out`, bypassing the (empty) buffer: at most `size` bytes,
  /// 0 at end of input.
  std::variant<std::size_t, IoError> read_direct(char* out, std::size_t size);

 private:
  std::variant<std::size_t, IoError> read_source(char* out, std::size_t size);

  int fd_ = -1;
  std::string_view memory_;
  std::size_t chunk_ = kBufferSize;
  std::unique_ptr<char[]> buffer_;
  std::size_t pos_ = 0;
  std::size_t end_ = 0;
};

struct EndOfInput {};

/// One message body (exactly the announced bytes), a clean end of input, or the
/// error that stopped reading.
using ReadResult = std::variant<std::string, EndOfInput, IoError>;

/// Reads one framed message. Header lines are examined as they stream past, so a
/// header line or block of any length costs no memory beyond the input buffer.
ReadResult read_message(InputReader& in);

/// Unbuffered byte output: to a file descriptor (never closed here) or appended to
/// a string (tests and fuzzing).
class OutputWriter {
 public:
  explicit OutputWriter(int fd) : fd_(fd) {}
  explicit OutputWriter(std::string& sink) : sink_(&sink) {}

  /// Writes every byte of `first` then `second`; interrupted writes are repeated.
  std::optional<IoError> write_all(std::string_view first, std::string_view second = {});
  /// Nothing is held back in user space, so there is nothing to push out.
  std::optional<IoError> flush() { return std::nullopt; }

 private:
  int fd_ = -1;
  std::string* sink_ = nullptr;
};

/// Writes "Content-Length: N\r\n\r\n", the body, and flushes. The first failing
/// step ends the call with its error; nothing is retried.
std::optional<IoError> write_message(OutputWriter& out, std::string_view body);

/// What the dispatcher answers for one body: a reply to write, nothing, or a reply
/// to write before the loop stops.
struct Reply {
  std::string bytes;
};
struct NoReply {};
struct ReplyAndStop {
  std::string bytes;
};
using DispatchOutcome = std::variant<Reply, NoReply, ReplyAndStop>;

/// How the loop ended: the exit status and, after a transport error, the line
/// (with its line feed) that belongs on standard error.
struct LoopExit {
  int status = 0;
  std::string diagnostic;
};

/// Reads, dispatches and answers messages one at a time until end of input (0),
/// an answered stop (0), or a framing or write error (1). Input after a stop is
/// never read.
LoopExit serve(InputReader& in, OutputWriter& out,
               const std::function<DispatchOutcome(std::string_view body)>& dispatch_body);

}  // namespace tessaly_service
