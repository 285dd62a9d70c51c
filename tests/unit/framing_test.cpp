// Framing: every header rule through read_message, fed from memory in chunks of
// several sizes (so lines and bodies straddle buffer refills) and from a real pipe.
#include "framing.h"
#include "framing_bytes.h"

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

using namespace tessaly_service;
using namespace std::string_literals;
using tessaly_test::frame;

namespace {

// Owns one file descriptor, with -1 meaning none. Declaring the move constructor removes copying,
// so two objects cannot close the same number.
struct Fd {
  int fd = -1;
  Fd() = default;
  explicit Fd(int f) : fd(f) {}
  // The source is left at -1, so its destructor closes nothing.
  Fd(Fd&& o) noexcept : fd(std::exchange(o.fd, -1)) {}
  ~Fd() { reset(); }
  // May be called early to signal end of input to the other side; setting -1 keeps the destructor
  // from closing a number that may have been reused by then.
  void reset() {
    if (fd >= 0) ::close(fd);
    fd = -1;
  }
};

struct Pipe {
  Fd read_end, write_end;
  Pipe() {
    int fds[2];
    // A constructor cannot use the ASSERT macros, which return a value-less result from the
    // function, so a failed pipe ends the process.
    if (::pipe(fds) != 0) std::abort();
    read_end.fd = fds[0];
    write_end.fd = fds[1];
  }
};

// write may accept only part of the bytes, so the loop drops what was taken and repeats. It blocks
// when a pipe is full and nobody reads. A failed ASSERT leaves only this function, and the caller
// goes on.
void write_fully(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    ASSERT_GT(n, 0) << std::strerror(errno);
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
}

// What read_message yielded, in one comparable string: "body:<bytes>", "eof", or
// "error:<text>".
std::string describe(const ReadResult& r) {
  // The three alternatives are tested in turn; what remains must be an IoError, since std::get
  // throws for any other.
  if (auto* body = std::get_if<std::string>(&r)) return "body:" + *body;
  if (std::holds_alternative<EndOfInput>(r)) return "eof";
  return "error:" + std::get<IoError>(r).message;
}

struct HeaderCase {
  const char* label;
  std::string input;
  std::string expected;  // describe() of the first read_message
};

// The limit is 64 * 1024 * 1024 = 67108864 bytes, and this is the message for one byte more.
const std::string kLimitMessage = "error:Content-Length 67108865 exceeds the 67108864-byte limit";

// Some cases contain two faults to fix which one is reported: invalid UTF-8 comes before a
// duplicate header or a bad value, and a duplicate comes before its own bad value. A length over
// the limit is refused as soon as its line is read.
std::vector<HeaderCase> header_cases() {
  // Input that ends anywhere before the empty line counts as a plain end, even inside the length
  // line; once the headers are complete, a short body is an error. 18446744073709551615 still fits
  // in 64 bits and is reported as over the limit, while one more does not fit and is invalid.
  return {
      {"plain", "Content-Length: 2\r\n\r\n{}", "body:{}"},
      {"lower-case name", "content-length: 2\r\n\r\n{}", "body:{}"},
      {"upper-case name, no space", "CONTENT-LENGTH:2\r\n\r\n{}", "body:{}"},
      {"other header before", "Content-Type: application/vscode-jsonrpc; charset=utf-8\r\nContent-Length: 2\r\n\r\n{}",
       "body:{}"},
      {"other header after", "Content-Length: 2\r\nContent-Type: x\r\n\r\n{}", "body:{}"},
      {"line without colon", "no colon here\r\nContent-Length: 2\r\n\r\n{}", "body:{}"},
      {"line starting with colon", ": 5\r\nContent-Length: 2\r\n\r\n{}", "body:{}"},
      {"bare line feeds", "Content-Length: 2\n\n{}", "body:{}"},
      {"several CRs before LF", "Content-Length: 2\r\r\r\n\r\r\n{}", "body:{}"},
      {"line of spaces is not empty", "   \r\nContent-Length: 2\r\n\r\n{}", "body:{}"},
      {"valid multi-byte text in other header", "X-Note: \xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80\r\nContent-Length: 2\r\n\r\n{}",
       "body:{}"},
      {"space before colon", "Content-Length : 2\r\n\r\n{}", "error:missing Content-Length header"},
      {"space before name", " Content-Length: 2\r\n\r\n{}", "error:missing Content-Length header"},
      {"longer name", "Content-Lengths: 2\r\n\r\n{}", "error:missing Content-Length header"},
      {"shorter name", "Content-Lengt: 2\r\n\r\n{}", "error:missing Content-Length header"},
      {"underscore name", "Content_Length: 2\r\n\r\n{}", "error:missing Content-Length header"},
      {"empty line first", "\r\nContent-Length: 2\r\n\r\n{}", "error:missing Content-Length header"},
      {"bare LF first", "\n", "error:missing Content-Length header"},
      {"duplicate, same value", "Content-Length: 2\r\nContent-Length: 2\r\n\r\n{}",
       "error:duplicate Content-Length header"},
      {"duplicate with bad value", "Content-Length: 2\r\ncontent-length: x\r\n\r\n{}",
       "error:duplicate Content-Length header"},
      {"plus sign", "Content-Length: +2\r\n\r\n{}", "error:invalid Content-Length"},
      {"minus sign", "Content-Length: -2\r\n\r\n{}", "error:invalid Content-Length"},
      {"inner space", "Content-Length: 2 2\r\n\r\n{}", "error:invalid Content-Length"},
      {"inner CR", "Content-Length: 2\r3\r\n\r\n{}", "error:invalid Content-Length"},
      {"empty value", "Content-Length:\r\n\r\n", "error:invalid Content-Length"},
      {"only white space", "Content-Length: \t \r\n\r\n", "error:invalid Content-Length"},
      {"underscore", "Content-Length: 1_0\r\n\r\n", "error:invalid Content-Length"},
      {"hex", "Content-Length: 0x2\r\n\r\n", "error:invalid Content-Length"},
      {"second colon", "Content-Length: 2:\r\n\r\n", "error:invalid Content-Length"},
      {"arabic-indic digit", "Content-Length: \xd9\xa2\r\n\r\n", "error:invalid Content-Length"},
      {"fullwidth digit", "Content-Length: \xef\xbc\x92\r\n\r\n", "error:invalid Content-Length"},
      {"zero-width space is not white space", "Content-Length: \xe2\x80\x8b" "2\r\n\r\n{}",
       "error:invalid Content-Length"},
      {"byte-order mark is not white space", "Content-Length: 2\xef\xbb\xbf\r\n\r\n{}", "error:invalid Content-Length"},
      {"spaces and tabs around", "Content-Length: \t 2 \t\r\n\r\n{}", "body:{}"},
      {"leading zeros", "Content-Length: 002\r\n\r\n{}", "body:{}"},
      {"many leading zeros", "Content-Length: " + std::string(100, '0') + "2\r\n\r\n{}", "body:{}"},
      {"twenty nines", "Content-Length: 99999999999999999999\r\n\r\n", "error:invalid Content-Length"},
      {"u64 max is a number, over the limit", "Content-Length: 18446744073709551615\r\n\r\n",
       "error:Content-Length 18446744073709551615 exceeds the 67108864-byte limit"},
      {"u64 max + 1", "Content-Length: 18446744073709551616\r\n\r\n", "error:invalid Content-Length"},
      {"overflow then junk", "Content-Length: 99999999999999999999x\r\n\r\n", "error:invalid Content-Length"},
      {"one over the limit", "Content-Length: 67108865\r\n\r\n", kLimitMessage},
      {"limit refused before the empty line", "Content-Length: 67108865\r\n", kLimitMessage},
      {"leading zeros dropped in limit message", "Content-Length: 0067108865\r\n\r\n", kLimitMessage},
      {"zero", "Content-Length: 0\r\n\r\n", "body:"},
      {"no input", "", "eof"},
      {"end after the length line", "Content-Length: 2\r\n", "eof"},
      {"end inside the length line", "Content-Length: 2", "eof"},
      {"end after other headers", "Content-Type: x\r\nContent-Length: 2\r\nX: y\r\n", "eof"},
      {"end inside the body", "Content-Length: 5\r\n\r\n{}", "error:failed to fill whole buffer"},
      {"end before the body", "Content-Length: 5\r\n\r\n", "error:failed to fill whole buffer"},
      {"last line is a lone CR", "Content-Length: 0\r\n\r", "body:"},
      {"invalid byte in other header", "X-Foo: \xff\r\nContent-Length: 2\r\n\r\n{}",
       "error:stream did not contain valid UTF-8"},
      {"invalid byte in line without colon", "\x80\r\n", "error:stream did not contain valid UTF-8"},
      {"overlong encoding", "X: \xc0\xaf\r\n", "error:stream did not contain valid UTF-8"},
      {"encoded surrogate", "X: \xed\xa0\x80\r\n", "error:stream did not contain valid UTF-8"},
      {"above U+10FFFF", "X: \xf4\x90\x80\x80\r\n", "error:stream did not contain valid UTF-8"},
      {"sequence cut by the line feed", "X: \xe2\x82\n", "error:stream did not contain valid UTF-8"},
      {"sequence cut by end of input", "X: \xe2\x82", "error:stream did not contain valid UTF-8"},
      {"UTF-8 checked before duplicate", "Content-Length: 2\r\nContent-Length: 2\xff\r\n\r\n{}",
       "error:stream did not contain valid UTF-8"},
      {"UTF-8 checked before value", "Content-Length: x\xff\r\n\r\n", "error:stream did not contain valid UTF-8"},
  };
}

// Each Unicode White_Space character, on both sides of the digits, is trimmed.
std::vector<HeaderCase> white_space_cases() {
  // Characters beyond ASCII are written as their UTF-8 bytes, so trimming has to recognise
  // sequences of two and three bytes as well as single ones.
  const char* spaces[] = {"\t", "\n", "\v", "\f", "\r", " ", "\xc2\x85", "\xc2\xa0", "\xe1\x9a\x80",
                          "\xe2\x80\x80", "\xe2\x80\x81", "\xe2\x80\x82", "\xe2\x80\x83", "\xe2\x80\x84",
                          "\xe2\x80\x85", "\xe2\x80\x86", "\xe2\x80\x87", "\xe2\x80\x88", "\xe2\x80\x89",
                          "\xe2\x80\x8a", "\xe2\x80\xa8", "\xe2\x80\xa9", "\xe2\x80\xaf", "\xe2\x81\x9f",
                          "\xe3\x80\x80"};
  std::vector<HeaderCase> cases;
  for (const char* s : spaces) {
    // A line feed ends the line, so it can only stand after the digits.
    const bool line_feed = std::string(s) == "\n";
    // A tab gives "Content-Length:", tab, "2", tab, CR LF. The line feed gives just
    // "Content-Length:2" and LF, with nothing before the digit and no further line end. The next
    // line then adds the empty line and the body.
    const std::string line = "Content-Length:" + (line_feed ? "" : std::string(s)) + "2" + s + (line_feed ? "" : "\r\n");
    cases.push_back({"white space", line + "\r\n{}", "body:{}"});
  }
  return cases;
}

TEST(ReadMessage, HeaderRulesInMemoryChunks) {
  std::vector<HeaderCase> cases = header_cases();
  for (HeaderCase& c : white_space_cases()) cases.push_back(std::move(c));
  // A chunk of 1 puts a refill between any two bytes, so CR LF pairs, multi-byte characters and
  // digits are all split; 2 and 7 move the breaks to other places.
  for (std::size_t chunk : {std::size_t{1}, std::size_t{2}, std::size_t{7}, InputReader::kBufferSize}) {
    for (const HeaderCase& c : cases) {
      InputReader in(c.input, chunk);
      EXPECT_EQ(describe(read_message(in)), c.expected) << c.label << " (chunk " << chunk << ")";
    }
  }
}

TEST(ReadMessage, HeaderRulesThroughAPipe) {
  for (const HeaderCase& c : header_cases()) {
    Pipe p;
    // The whole input is written before anything is read, which works only because these cases are
    // far smaller than a pipe's buffer.
    write_fully(p.write_end.fd, c.input);
    // Without this close, the cases that end early would leave the reader waiting for more bytes.
    p.write_end.reset();
    InputReader in(p.read_end.fd);
    EXPECT_EQ(describe(read_message(in)), c.expected) << c.label;
  }
}

TEST(ReadMessage, ConsumesExactlyOneMessage) {
  // Read-ahead bytes belong to the next message; an extra line break between
  // messages is an empty header block.
  const std::string input = "Content-Length: 2\r\n\r\n{}content-length:3\n\n[1]\r\nContent-Length: 1\r\n\r\nx";
  for (std::size_t chunk : {std::size_t{1}, std::size_t{5}, InputReader::kBufferSize}) {
    InputReader in(input, chunk);
    EXPECT_EQ(describe(read_message(in)), "body:{}");
    EXPECT_EQ(describe(read_message(in)), "body:[1]");
    EXPECT_EQ(describe(read_message(in)), "error:missing Content-Length header");
  }
  const std::string back_to_back = "Content-Length: 1\r\n\r\naContent-Length: 1\r\n\r\nb";
  InputReader in(back_to_back);
  EXPECT_EQ(describe(read_message(in)), "body:a");
  EXPECT_EQ(describe(read_message(in)), "body:b");
  EXPECT_EQ(describe(read_message(in)), "eof");
}

TEST(ReadMessage, BodiesOfEverySizeAroundTheBuffer) {
  // Bodies that end inside, at and beyond the buffer, and remainders read directly.
  for (std::size_t size : {std::size_t{8170}, std::size_t{8171}, std::size_t{8192}, std::size_t{8193},
                           std::size_t{3 * 8192 + 5}, std::size_t{1} << 20}) {
    std::string body(size, '\0');
    // The letters repeat every 26 bytes, and 8192 leaves a remainder of 2 when divided by 26, so a
    // block of that size lost or read twice shifts the letters and is noticed.
    for (std::size_t i = 0; i < size; ++i) body[i] = static_cast<char>('a' + i % 26);
    const std::string input = frame(body) + frame("z");
    for (std::size_t chunk : {std::size_t{1000}, InputReader::kBufferSize}) {
      InputReader in(input, chunk);
      ReadResult first = read_message(in);
      // Stops before std::get, which would throw on another alternative, and cuts the text so that
      // a failure does not print a megabyte.
      ASSERT_TRUE(std::holds_alternative<std::string>(first)) << describe(first).substr(0, 80);
      EXPECT_EQ(std::get<std::string>(first), body) << size;
      // The short second message is read correctly only if the first read took its body to the
      // last byte and no further.
      EXPECT_EQ(describe(read_message(in)), "body:z") << size;
    }
  }
}

TEST(ReadMessage, LongHeaderLinesAreStreamed) {
  // Headers are examined as they pass, so huge lines and blocks need no memory and
  // are still read exactly.
  const std::string long_value(3 << 20, 'v');
  std::string input = "X-Padding: " + long_value + "\r\n";
  for (int i = 0; i < 100000; ++i) input += "X: y\r\n";
  // About a million zeros come before the 2, so the value is still 2; leading zeros must not count
  // towards overflow.
  input += "Content-Length: " + std::string(1 << 20, '0') + "2\r\n\r\n{}";
  InputReader in(input);
  EXPECT_EQ(describe(read_message(in)), "body:{}");
}

TEST(ReadMessage, OperatingSystemErrorsCarryTheirNumber) {
  // A directory can be opened for reading, but read on it fails, so the error comes from the read
  // itself.
  Fd dir(::open("/", O_RDONLY | O_DIRECTORY));
  ASSERT_GE(dir.fd, 0);
  InputReader from_dir(dir.fd);
  EXPECT_EQ(describe(read_message(from_dir)), "error:Is a directory (os error 21)");

  Pipe p;
  // The descriptor is open, but only for writing, so reading from it gives the same error as a
  // closed one would.
  InputReader from_write_end(p.write_end.fd);
  EXPECT_EQ(describe(read_message(from_write_end)), "error:Bad file descriptor (os error 9)");
}

TEST(ReadMessage, InterruptedReadsAreRepeated) {
  // A handler installed without SA_RESTART makes a blocked read fail with EINTR.
  struct sigaction action {}, previous{};
  // The handler does nothing but has to exist: an ignored signal would not interrupt the read, and
  // the default action of SIGUSR1 ends the process.
  action.sa_handler = [](int) {};
  sigemptyset(&action.sa_mask);
  ASSERT_EQ(sigaction(SIGUSR1, &action, &previous), 0);

  Pipe p;
  // Taken here, in the thread that will read, so the signals go to the blocked read and not to the
  // writer.
  const pthread_t reader_thread = pthread_self();
  std::thread writer([&] {
    // Five signals arrive about 20 ms apart while the pipe is still empty. The message is written
    // only afterwards, so the read has to survive them all first.
    for (int i = 0; i < 5; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      pthread_kill(reader_thread, SIGUSR1);
    }
    write_fully(p.write_end.fd, "Content-Length: 2\r\n\r\n{}");
  });
  InputReader in(p.read_end.fd);
  const std::string result = describe(read_message(in));
  // The writer must finish before the old handler returns; a signal sent after that could end the
  // process.
  writer.join();
  sigaction(SIGUSR1, &previous, nullptr);
  EXPECT_EQ(result, "body:{}");
}

// ---- writing ----

TEST(WriteMessage, ExactHeaderThenBody) {
  std::string sink;
  OutputWriter out(sink);
  // An empty optional means success, so ASSERT_FALSE checks that no error came back.
  ASSERT_FALSE(write_message(out, "{\"jsonrpc\":\"2.0\"}"));
  // The body has 17 bytes: 9 for the quoted name, 5 for the quoted version, and the colon and two
  // braces.
  EXPECT_EQ(sink, "Content-Length: 17\r\n\r\n{\"jsonrpc\":\"2.0\"}");
  ASSERT_FALSE(write_message(out, ""));
  EXPECT_EQ(sink, "Content-Length: 17\r\n\r\n{\"jsonrpc\":\"2.0\"}Content-Length: 0\r\n\r\n");
}

TEST(WriteMessage, LargeBodyThroughAPipeArrivesWhole) {
  // The pipe takes 64 KiB at a time, so the write is completed over many partial writes.
  std::string body(3 << 20, '\0');
  // Multiplying by 7 runs through all 256 byte values before repeating, so NUL, CR and LF occur in
  // the body and must pass unchanged.
  for (std::size_t i = 0; i < body.size(); ++i) body[i] = static_cast<char>(i * 7);
  Pipe p;
  std::string received;
  // The reader has to run at the same time: with nobody emptying the pipe, the write would block
  // for good once it was full.
  std::thread reader([&] {
    char chunk[65536];
    for (ssize_t n; (n = ::read(p.read_end.fd, chunk, sizeof chunk)) > 0;) received.append(chunk, n);
  });
  OutputWriter out(p.write_end.fd);
  EXPECT_FALSE(write_message(out, body));
  // Closing the write end gives the reader its end of input. It must come before the join, which
  // would otherwise wait forever.
  p.write_end.reset();
  reader.join();
  EXPECT_EQ(received, frame(body));
}

TEST(WriteMessage, FailuresAreReturned) {
  struct sigaction ignore {}, previous{};
  // By default, writing to a pipe without a reader ends the process with SIGPIPE. With the signal
  // ignored, write fails with an error number instead, which is what the test wants to see.
  ignore.sa_handler = SIG_IGN;
  ASSERT_EQ(sigaction(SIGPIPE, &ignore, &previous), 0);
  Pipe p;
  // This closes the only read end, so the write that follows has no reader left.
  p.read_end.reset();
  OutputWriter closed(p.write_end.fd);
  std::optional<IoError> broken = write_message(closed, "{}");
  // The old action is restored before the first check, because a failing ASSERT returns from the
  // test at once.
  sigaction(SIGPIPE, &previous, nullptr);
  ASSERT_TRUE(broken);
  EXPECT_EQ(broken->message, "Broken pipe (os error 32)");

  Pipe q;
  // A pipe's read end does not accept writes, so the failure here comes with no signal involved.
  OutputWriter wrong_end(q.read_end.fd);
  std::optional<IoError> bad = write_message(wrong_end, "{}");
  ASSERT_TRUE(bad);
  EXPECT_EQ(bad->message, "Bad file descriptor (os error 9)");
}

}  // namespace
