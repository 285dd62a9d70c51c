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
#include <vector>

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
  /// `pieces` are the sizes in which `data` arrives: the first is readable at once,
  /// each next one when a read would otherwise wait (the rest is one last piece); by
  /// default all of `data` is readable at once.
  explicit InputReader(std::string_view data, std::size_t chunk = kBufferSize, std::vector<std::size_t> pieces = {});
  InputReader(std::string&&, std::size_t = kBufferSize, std::vector<std::size_t> = {}) = delete;  // would dangle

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

  /// A trial read: until it ends, fill and read_direct never wait. They take only
  /// bytes readable at once, keep every byte taken (at most `limit` bytes from here)
  /// and return 0 once nothing more is readable now; the end of input or a read
  /// error met on the way is kept for the reads after the trial.
  void begin_trial(std::size_t limit);
  /// Whether a read of this trial found nothing readable at once, or hit the limit.
  bool trial_starved() const { return starved_; }
  /// Ends the trial, keeping what it consumed, or putting all of it back for the
  /// next reads. The buffer keeps what the trial took; once ordinary reads have
  /// used it up it shrinks back to its normal size.
  void end_trial(bool keep_consumed);

 private:
  struct NotReady {};
  using SourceRead = std::variant<std::size_t, NotReady, IoError>;
  SourceRead read_source(char* out, std::size_t size, bool wait);
  /// Appends at most `size` bytes readable now to the buffer; 0 when there are none.
  std::size_t take_now(std::size_t size);
  /// Back to a buffer of kBufferSize once it holds nothing unconsumed.
  void release_spare();

  int fd_ = -1;
  std::string_view memory_;
  std::size_t memory_taken_ = 0;
  std::size_t memory_ready_ = 0;  // readable without waiting
  std::vector<std::size_t> pieces_;
  std::size_t next_piece_ = 0;
  std::size_t chunk_ = kBufferSize;
  std::unique_ptr<char[]> buffer_;
  std::size_t capacity_ = kBufferSize;
  std::size_t pos_ = 0;
  std::size_t end_ = 0;

  bool trial_ = false;
  bool starved_ = false;
  std::size_t mark_ = 0;   // where the trial began
  std::size_t limit_ = 0;  // bytes from mark_ that the trial may hold
  bool source_ended_ = false;       // seen by a trial
  std::optional<IoError> held_error_;  // met by a trial, reported by the next read
};

struct EndOfInput {};

/// One message body (exactly the announced bytes), a clean end of input, or the
/// error that stopped reading.
using ReadResult = std::variant<std::string, EndOfInput, IoError>;

/// Reads one framed message. Header lines are examined as they stream past, so a
/// header line or block of any length costs no memory beyond the input buffer.
ReadResult read_message(InputReader& in);

/// The next message, if all of it is readable at once (never waits) and it frames
/// a body. Otherwise nothing, and the reader is left where it was: the bytes taken
/// on the way, an end of input or a read error are there for the next read_message.
/// Holds at most `limit` bytes of input while it tries.
std::optional<std::string> read_message_now(InputReader& in, std::size_t limit);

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

/// What the level above says about a body before it is dispatched, so that the loop
/// can skip document updates whose effect no reply could ever show.
struct OrdinaryBody {};  // dispatched in its turn
struct DocumentUpdate {  // sets the whole state of one document and is never answered
  std::string document;
};
struct InertBody {};  // changes nothing and is never answered
using BodyKind = std::variant<OrdinaryBody, DocumentUpdate, InertBody>;

/// Reads, dispatches and answers messages one at a time until end of input (0),
/// an answered stop (0), or a framing or write error (1). Input after a stop is
/// never read.
///
/// With `kind_of`, a DocumentUpdate starts a run: the messages after it that are
/// readable at once are read ahead, never waiting, while they are updates (or
/// inert, which are dropped). Only the last update of each document is dispatched,
/// in the order of those last updates; the message that ended the run follows. A
/// run stops taking messages once it has read kMaxBodyBytes of them.
LoopExit serve(InputReader& in, OutputWriter& out,
               const std::function<DispatchOutcome(std::string_view body)>& dispatch_body,
               const std::function<BodyKind(std::string_view body)>& kind_of = {});

}  // namespace tessaly_service
