// Message framing on the service's standard streams. A message is a block of header
// lines, of which only Content-Length is read, an empty line, then exactly that many
// body bytes. Bodies are opaque here: this module reads and writes frames, and knows
// nothing of what they carry.
#pragma once

#include <cstddef>
#include <cstdint>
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

/// Where input bytes come from.
class ByteSource {
 public:
  virtual ~ByteSource() = default;
  /// Reads at most `size` bytes into `out`, waiting for at least one: the number
  /// read, 0 at end of input, or the operating system's error. An interrupted read
  /// is repeated.
  virtual std::variant<std::size_t, IoError> read(char* out, std::size_t size) = 0;
};

/// A file descriptor, never closed here. Its read is the one place that calls the
/// operating system's read (the platform layer's read_some).
class FdSource final : public ByteSource {
 public:
  explicit FdSource(int fd) : fd_(fd) {}
  std::variant<std::size_t, IoError> read(char* out, std::size_t size) override;

 private:
  int fd_;
};

/// Bytes held in memory (tests and fuzzing), served at most `chunk` bytes per read,
/// so that tests can force short reads.
class MemorySource final : public ByteSource {
 public:
  explicit MemorySource(std::string data, std::size_t chunk);
  std::variant<std::size_t, IoError> read(char* out, std::size_t size) override;

 private:
  std::string data_;
  std::size_t taken_ = 0;
  std::size_t chunk_;
};

/// Buffered byte input with one 8192-byte buffer, used for header lines and bodies
/// alike; bytes it has read ahead belong to the next message.
class InputReader {
 public:
  static constexpr std::size_t kBufferSize = 8192;

  explicit InputReader(std::unique_ptr<ByteSource> source);
  /// Reads a file descriptor (FdSource).
  explicit InputReader(int fd);
  /// Reads a copy of `data`, at most `chunk` bytes per refill (MemorySource).
  explicit InputReader(std::string_view data, std::size_t chunk = kBufferSize);

  InputReader(const InputReader&) = delete;
  InputReader& operator=(const InputReader&) = delete;

  /// Buffered bytes not consumed yet.
  std::string_view buffered() const { return {buffer_.get() + pos_, end_ - pos_}; }
  void consume(std::size_t n) { pos_ += n; }
  /// Refills an exhausted buffer. Returns the number of bytes now buffered (0 at end
  /// of input) or the OS error.
  std::variant<std::size_t, IoError> fill();
  /// Reads directly into `out`, bypassing the (empty) buffer: at most `size` bytes,
  /// 0 at end of input.
  std::variant<std::size_t, IoError> read_direct(char* out, std::size_t size);

 private:
  std::variant<std::size_t, IoError> read_from_source(char* out, std::size_t size);

  std::unique_ptr<ByteSource> source_;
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

}  // namespace tessaly_service
