// read_message_now: reading the next message only when all of it is readable at once,
// and otherwise leaving the reader exactly where it was, for the ordinary read.

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "framing.h"

namespace tessaly_service {
namespace {

using namespace std::string_literals;

constexpr std::size_t kNoLimit = kMaxBodyBytes + 65536;

std::string frame(std::string_view body) { return "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + std::string(body); }

/// What ordinary reads make of the rest: each body, then "<end>" or "<error: ...>".
std::vector<std::string> read_rest(InputReader& in) {
  std::vector<std::string> seen;
  for (;;) {
    ReadResult read = read_message(in);
    if (auto* body = std::get_if<std::string>(&read)) {
      seen.push_back(*body);
      continue;
    }
    if (auto* e = std::get_if<IoError>(&read)) seen.push_back("<error: " + e->message + ">");
    if (std::holds_alternative<EndOfInput>(read)) seen.push_back("<end>");
    return seen;
  }
}

TEST(ReadMessageNow, TakesOnlyWhatIsWhollyReadableAndLosesNothing) {
  struct Case {
    const char* label;
    std::string input;
    std::vector<std::size_t> pieces;  // how the input arrives; empty: all at once
    std::size_t limit;
    std::optional<std::string> now;   // what read_message_now gives
    std::vector<std::string> rest;    // what ordinary reads make of the rest
  };
  const std::string big(20000, 'b');
  const std::string two = frame("{}");
  const Case cases[] = {
      {"whole message", frame("one") + frame("two"), {}, kNoLimit, "one", {"two", "<end>"}},
      {"header in one piece, body in the next", frame("one") + frame("two"), {19, 5}, kNoLimit, std::nullopt,
       {"one", "two", "<end>"}},
      {"header line split", frame("one"), {8}, kNoLimit, std::nullopt, {"one", "<end>"}},
      {"partial body at the end of what is readable", frame(big) + frame("x"), {10000}, kNoLimit, std::nullopt,
       {big, "x", "<end>"}},
      // A lone CR is not yet the empty line: the body of 0 bytes must wait for its LF.
      {"CR of the empty line without its LF", "Content-Length: 0\r\n\r\n" + two, {20}, kNoLimit, std::nullopt,
       {"", "{}", "<end>"}},
      {"length digits split", "Content-Length: 12\r\n\r\n" + std::string(12, 'z'), {17}, kNoLimit, std::nullopt,
       {std::string(12, 'z'), "<end>"}},
      {"framing error is left for the ordinary read", "\r\n" + two, {}, kNoLimit, std::nullopt,
       {"<error: missing Content-Length header>"}},
      {"input ends inside a body", "Content-Length: 9\r\n\r\nabc", {}, kNoLimit, std::nullopt,
       {"<error: failed to fill whole buffer>"}},
      {"input ends inside a header block", "Content-Length: 9\r\n", {}, kNoLimit, std::nullopt, {"<end>"}},
      {"nothing at all", "", {}, kNoLimit, std::nullopt, {"<end>"}},
      {"message above the limit", frame(big), {}, 1000, std::nullopt, {big, "<end>"}},
      {"message exactly at the limit", frame("abc"), {}, frame("abc").size(), "abc", {"<end>"}},
  };
  for (std::size_t chunk : {std::size_t{1}, std::size_t{7}, InputReader::kBufferSize}) {
    for (const Case& c : cases) {
      InputReader in(c.input, chunk, c.pieces);
      EXPECT_EQ(read_message_now(in, c.limit), c.now) << c.label << ", chunk " << chunk;
      // Once it has given up, it keeps giving up without taking anything.
      if (!c.now) {
        EXPECT_EQ(read_message_now(in, c.limit), std::nullopt) << c.label << ", chunk " << chunk;
      }
      EXPECT_EQ(read_rest(in), c.rest) << c.label << ", chunk " << chunk;
    }
  }
}

TEST(ReadMessageNow, TakesSeveralMessagesInARowAcrossRefills) {
  std::string input;
  std::vector<std::string> sent;
  for (int k = 0; k < 50; ++k) {
    sent.push_back(std::string(static_cast<std::size_t>(k * 401), static_cast<char>('a' + k % 26)));
    input += frame(sent.back());
  }
  InputReader in(input, 5000);
  for (const std::string& body : sent) EXPECT_EQ(read_message_now(in, kNoLimit), body);
  EXPECT_EQ(read_message_now(in, kNoLimit), std::nullopt);
  EXPECT_EQ(read_rest(in), std::vector<std::string>{"<end>"});
}

// The same over a real pipe: with half a message in the pipe and the writer still
// holding its end open, it must return at once (a wait would hang this test).
TEST(ReadMessageNow, NeverWaitsOnAPipe) {
  int fds[2];
  ASSERT_EQ(pipe2(fds, O_CLOEXEC), 0);
  const std::string message = frame("{\"a\":1}");
  const std::string next = frame("after");
  ASSERT_EQ(write(fds[1], message.data(), 10), 10);
  InputReader in(fds[0]);
  EXPECT_EQ(read_message_now(in, kNoLimit), std::nullopt);
  ASSERT_EQ(write(fds[1], message.data() + 10, message.size() - 10), static_cast<ssize_t>(message.size() - 10));
  EXPECT_EQ(read_message_now(in, kNoLimit), "{\"a\":1}");
  EXPECT_EQ(read_message_now(in, kNoLimit), std::nullopt);  // the pipe is empty
  ASSERT_EQ(write(fds[1], next.data(), next.size()), static_cast<ssize_t>(next.size()));
  close(fds[1]);
  // The end of input comes right after "after": the look-ahead meets it first, and
  // the ordinary reads still see the message and then the end.
  EXPECT_EQ(read_message_now(in, kNoLimit), "after");
  EXPECT_EQ(read_message_now(in, kNoLimit), std::nullopt);
  EXPECT_EQ(read_rest(in), std::vector<std::string>{"<end>"});
  close(fds[0]);
}

TEST(ReadMessageNow, AReadErrorMetOnTheWayIsReportedByTheNextOrdinaryRead) {
  // A directory opened for reading: poll says readable, read fails with EISDIR.
  const int fd = open("/", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  ASSERT_GE(fd, 0);
  InputReader in(fd);
  EXPECT_EQ(read_message_now(in, kNoLimit), std::nullopt);
  ReadResult read = read_message(in);
  ASSERT_TRUE(std::holds_alternative<IoError>(read));
  EXPECT_EQ(std::get<IoError>(read).message, "Is a directory (os error 21)");
  close(fd);
}

}  // namespace
}  // namespace tessaly_service
