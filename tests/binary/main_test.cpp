// The real binary over pipes: framing rules as a client meets them (exact standard
// error and exit status), the envelope's answers byte for byte, a client that stops
// listening, and memory at the body limit and under endless headers.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "service_process.h"

using tessaly_test::bodies;
using tessaly_test::frame;
using tessaly_test::run_service;
using tessaly_test::ServiceOptions;
using tessaly_test::ServiceProcess;
using tessaly_test::ServiceRun;

namespace {

using Bodies = std::vector<std::string>;

// A request that gets a known error reply without touching the workspace or the cache. The tests
// place it after other input: its reply proves the service still reads, and its absence proves the
// service stopped.
const std::string kNope = R"({"id":1,"method":"nope"})";
const std::string kNopeReply = R"({"jsonrpc":"2.0","id":1,"error":{"code":-32601,"message":"method not found: nope"}})";
// The reply to the body {}, which is valid JSON but has no method. The id is null because the
// request was never accepted, and column 2 is the closing brace, the second byte of the body.
const std::string kMissingMethodReply =
    R"({"jsonrpc":"2.0","id":null,"error":{"code":-32700,"message":"missing field `method` at line 1 column 2"}})";
const std::string kFramingError = "tessaly-service: framing error: ";

// One run of the service. The input is raw bytes, header lines included, so that a case can break
// the framing in ways frame() would not.
struct FramingCase {
  const char* label;
  std::string input;
  // Replies expected before the run ends; a framing error does not take back those already
  // written.
  Bodies replies;
  std::string err;  // after the framing-error prefix; empty for none
  // In the table, 1 goes with every framing error and 0 with every run that has none.
  int status;
};

// Each case pins three results together: the reply bodies, the exact standard error and the exit
// status. A framing error loses the position in the stream, so it ends the run, while a bad body
// inside a sound frame is answered and reading goes on.
TEST(ServiceFraming, EdgeCasesGiveTheirRepliesDiagnosticAndExitStatus) {
  // The smallest JSON object, exactly the two bytes that "Content-Length: 2" announces. Its
  // missing-method reply shows that the header was accepted and the body cut at the right place.
  const std::string two = "{}";
  // Some outcomes turn on small differences. Twenty nines exceed 18446744073709551615, the largest
  // 64-bit value, so the length is invalid, while 67108865 is a readable number one above 64 MiB
  // and gets the limit message. Input that ends among the headers is a normal end with status 0,
  // but input that ends after 6 of 50 announced body bytes is an error. An extra line break
  // between messages counts as an empty header block, hence the missing length.
  const FramingCase cases[] = {
      {"plain message", frame(kNope), {kNopeReply}, "", 0},
      {"lower-case name", "content-length: 2\r\n\r\n" + two, {kMissingMethodReply}, "", 0},
      {"upper-case name, no space", "CONTENT-LENGTH:2\r\n\r\n" + two, {kMissingMethodReply}, "", 0},
      {"other headers and a line without colon",
       "Content-Type: application/vscode-jsonrpc; charset=utf-8\r\nno colon\r\nContent-Length: 2\r\nX: y\r\n\r\n" + two,
       {kMissingMethodReply}, "", 0},
      {"bare LF and many CRs", "Content-Length: 2\r\r\n\n" + two + "Content-Length: 2\n\n" + two,
       {kMissingMethodReply, kMissingMethodReply}, "", 0},
      {"line of spaces is skipped", "   \r\nContent-Length: 2\r\n\r\n" + two, {kMissingMethodReply}, "", 0},
      {"value with spaces, tabs and zeros", "Content-Length: \t 002\t \r\n\r\n" + two, {kMissingMethodReply}, "", 0},
      {"space before the colon", "Content-Length : 2\r\n\r\n" + two, {}, "missing Content-Length header", 1},
      {"duplicate with same value", "Content-Length: 2\r\nContent-Length: 2\r\n\r\n" + two, {},
       "duplicate Content-Length header", 1},
      {"plus sign", "Content-Length: +2\r\n\r\n" + two, {}, "invalid Content-Length", 1},
      {"minus sign", "Content-Length: -2\r\n\r\n" + two, {}, "invalid Content-Length", 1},
      {"inner space", "Content-Length: 2 2\r\n\r\n" + two, {}, "invalid Content-Length", 1},
      {"empty value", "Content-Length:\r\n\r\n" + two, {}, "invalid Content-Length", 1},
      {"twenty nines", "Content-Length: 99999999999999999999\r\n\r\n", {}, "invalid Content-Length", 1},
      {"one over the limit", "Content-Length: 67108865\r\n\r\n", {},
       "Content-Length 67108865 exceeds the 67108864-byte limit", 1},
      {"header not UTF-8", "X: \xc3\x28\r\nContent-Length: 2\r\n\r\n" + two, {}, "stream did not contain valid UTF-8",
       1},
      {"empty body is answered and the loop goes on",
       "Content-Length: 0\r\n\r\n" + frame(kNope),
       {R"({"jsonrpc":"2.0","id":null,"error":{"code":-32700,"message":"EOF while parsing a value at line 1 column 0"}})",
        kNopeReply},
       "", 0},
      {"extra line break between messages", frame(kNope) + "\r\n" + frame(kNope), {kNopeReply},
       "missing Content-Length header", 1},
      {"end after a complete message", frame(kNope), {kNopeReply}, "", 0},
      {"end after the length line", frame(kNope) + "Content-Length: 5\r\n", {kNopeReply}, "", 0},
      {"end inside the body", frame(kNope) + "Content-Length: 50\r\n\r\n{\"id\":", {kNopeReply},
       "failed to fill whole buffer", 1},
      {"no input at all", "", {}, "", 0},
      {"input after shutdown is never read",
       frame(R"({"id":2,"method":"shutdown"})") + frame(kNope) + "garbage\r\n\r\n",
       {R"({"jsonrpc":"2.0","id":2,"result":null})"}, "", 0},
  };
  for (const FramingCase& c : cases) {
    ServiceRun run = run_service(c.input);
    EXPECT_EQ(bodies(run.out), c.replies) << c.label;
    // The whole of standard error is compared: empty for a clean run, otherwise one line made of
    // prefix, message and line feed. Any additional diagnostic fails the case.
    EXPECT_EQ(run.err, c.err.empty() ? "" : kFramingError + c.err + "\n") << c.label;
    EXPECT_EQ(run.exit_status, c.status) << c.label;
  }
}

TEST(ServiceFraming, RepliesAreFramedExactly) {
  ServiceRun run = run_service(frame(R"({"jsonrpc":"2.0","id":1,"method":"shutdown"})"));
  // Compares the raw output, since bodies() returns only the bodies. The length 38 counts the
  // bytes of the JSON text, and nothing follows it, not even a line feed.
  EXPECT_EQ(run.out, "Content-Length: 38\r\n\r\n{\"jsonrpc\":\"2.0\",\"id\":1,\"result\":null}");
  EXPECT_EQ(run.exit_status, 0);
}

TEST(ServiceFraming, OversizedLengthIsRefusedFromTheHeaderAlone) {
  // The client never sends the body and keeps its end open: the service must not
  // wait for it, and must not reserve the memory.
  ServiceProcess service;
  // One byte above the limit, so the smallest length that must be refused.
  service.send("Content-Length: 67108865\r\n\r\n");
  service.wait_for_bodies(1);  // returns when the service closes its output
  ServiceRun run = service.finish();
  EXPECT_EQ(run.err, kFramingError + "Content-Length 67108865 exceeds the 67108864-byte limit\n");
  EXPECT_EQ(run.exit_status, 1);
  // A framing error is reported on standard error only; the client gets no reply, not even an
  // error object.
  EXPECT_TRUE(run.out.empty());
}

TEST(ServiceFraming, ClosedOutputIsAWriteError) {
  // The system's number for a closed pipe: Linux's 32, or the one of the system the
  // service under test runs on (WASI's is 64).
  const char* number = std::getenv("TESSALY_SERVICE_EPIPE");
  const std::string broken_pipe = "tessaly-service: write error: Broken pipe (os error "
                                  + std::string(number != nullptr ? number : "32") + ")\n";
  // With nobody reading the output, the first reply already fails to be written. Two requests are
  // sent but one diagnostic line is expected, so the service has to stop at the first failed
  // write.
  ServiceOptions options;
  options.close_output = true;
  ServiceRun run = run_service(frame(kNope) + frame(kNope), options);
  EXPECT_EQ(run.err, broken_pipe);
  EXPECT_EQ(run.exit_status, 1);
  // By default a write to a closed pipe kills the process with SIGPIPE. No signal together with
  // status 1 shows that the service saw the failed write as an error and exited by itself.
  EXPECT_EQ(run.signal, 0);

  // The same when the only reply is the one to "shutdown".
  run = run_service(frame(R"({"id":1,"method":"shutdown"})"), options);
  // Shutdown normally ends with status 0, so this checks that a lost shutdown reply is not taken
  // for a clean end.
  EXPECT_EQ(run.err, broken_pipe);
  EXPECT_EQ(run.exit_status, 1);
}

// ---- the envelope, byte for byte ----

struct EnvelopeCase {
  const char* label;
  // Sent in order to one process. A request that must stay silent is followed by kNope, so a stray
  // reply would show up as an additional body.
  std::vector<std::string> requests;  // bodies, each framed
  Bodies replies;
};

TEST(ServiceEnvelope, AnswersByteForByte) {
  const EnvelopeCase cases[] = {
      {"not JSON, then the next message is still read",
       {"{\"id\":1,\n  nope", kNope},
       {R"({"jsonrpc":"2.0","id":null,"error":{"code":-32700,"message":"key must be a string at line 2 column 3"}})",
        kNopeReply}},
      {"object without method", {R"({"id":4})"},
       {R"({"jsonrpc":"2.0","id":null,"error":{"code":-32700,"message":"missing field `method` at line 1 column 8"}})"}},
      {"batch", {R"([{"jsonrpc":"2.0","id":1,"method":"shutdown"}])"},
       {R"({"jsonrpc":"2.0","id":null,"error":{"code":-32700,"message":"invalid length 1, expected struct RawRequest with 3 elements at line 1 column 46"}})"}},
      {"id null is a notification", {R"({"id":null,"method":"nope"})", R"({"method":"nope"})", kNope}, {kNopeReply}},
      {"unknown method with id 7", {R"({"jsonrpc":"2.0","id":7,"method":"nope"})"},
       {R"({"jsonrpc":"2.0","id":7,"error":{"code":-32601,"message":"method not found: nope"}})"}},
      {"didChange with an id gets no reply",
       {R"({"id":5,"method":"document/didChange","params":{"uri":"file:///tmp/a.js","text":""}})", kNope}, {kNopeReply}},
      {"scan without params", {R"({"id":2,"method":"workspace/scan"})"},
       {R"({"jsonrpc":"2.0","id":2,"error":{"code":-32602,"message":"invalid type: null, expected struct ScanParams"}})"}},
      {"initialize without workspaceRoot", {R"({"id":3,"method":"initialize","params":{"storageUri":"/nonexistent"}})"},
       {R"({"jsonrpc":"2.0","id":3,"error":{"code":-32602,"message":"missing field `workspaceRoot`"}})"}},
      {"any jsonrpc version or none",
       {R"({"jsonrpc":"1.0","id":1,"method":"nope"})", R"({"id":1,"method":"nope"})"}, {kNopeReply, kNopeReply}},
      {"ids echoed as received",
       {R"({"id":"a","method":"nope"})", R"({"id":{"k":[1,"x",null]},"method":"nope"})", R"({"id":[true],"method":"nope"})",
        R"({"id":-3,"method":"nope"})"},
       {R"({"jsonrpc":"2.0","id":"a","error":{"code":-32601,"message":"method not found: nope"}})",
        R"({"jsonrpc":"2.0","id":{"k":[1,"x",null]},"error":{"code":-32601,"message":"method not found: nope"}})",
        R"({"jsonrpc":"2.0","id":[true],"error":{"code":-32601,"message":"method not found: nope"}})",
        R"({"jsonrpc":"2.0","id":-3,"error":{"code":-32601,"message":"method not found: nope"}})"}},
      {"shutdown with id 3 ends the run", {R"({"id":3,"method":"shutdown","params":[1,2]})", kNope},
       {R"({"jsonrpc":"2.0","id":3,"result":null})"}},
      {"shutdown without id is still answered", {R"({"method":"shutdown"})", kNope},
       {R"({"jsonrpc":"2.0","id":null,"result":null})"}},
  };
  for (const EnvelopeCase& c : cases) {
    std::string input;
    // All requests go in as one stream, so each case also checks that the service finds the start
    // of the next message after a faulty or unanswered one.
    for (const std::string& request : c.requests) input += frame(request);
    ServiceRun run = run_service(input);
    EXPECT_EQ(bodies(run.out), c.replies) << c.label;
    EXPECT_EQ(run.err, "") << c.label;
    EXPECT_EQ(run.exit_status, 0) << c.label;
  }
}

// ---- memory ----

constexpr std::size_t kLimit = 67108864;

// Streams `total` filler bytes in 1 MiB pieces, so this process stays small.
bool send_filler(ServiceProcess& service, std::size_t total, char byte) {
  // One piece is allocated and sent again and again; the last send takes only what is left of the
  // total.
  const std::string piece(1 << 20, byte);
  while (total > 0) {
    const std::size_t n = std::min(total, piece.size());
    // Stops at the first failed send, so the caller's assertion fails at once instead of pushing
    // the remaining bytes.
    if (!service.send(std::string_view(piece).substr(0, n))) return false;
    total -= n;
  }
  return true;
}

// AddressSanitizer's own runtime and shadow memory come on top of what the service
// allocates; the release build gets no allowance.
#if defined(__SANITIZE_ADDRESS__)
constexpr double kSanitizerRuntimeBytes = 32.0 * 1024 * 1024;
#else
// Leaves the bound at exactly 2.5 times the body: 167772160 bytes, or 160 MiB.
constexpr double kSanitizerRuntimeBytes = 0;
#endif

TEST(ServiceMemory, BodyAtTheLimitIsAnsweredWithinTwoAndAHalfTimesItsSize) {
  // Head and tail wrap the filler into one valid JSON request, so the body has to be taken in
  // whole before the method can be answered.
  const std::string head = R"({"id":9,"method":"nope","params":{"text":")";
  const std::string tail = R"("}})";
  ServiceProcess service;
  ASSERT_TRUE(service.send("Content-Length: " + std::to_string(kLimit) + "\r\n\r\n" + head));
  // The filler makes up the difference, so head, filler and tail add up to exactly kLimit, the
  // largest length accepted. The letter needs no JSON escape.
  ASSERT_TRUE(send_filler(service, kLimit - head.size() - tail.size(), 'a'));
  ASSERT_TRUE(service.send(tail));
  EXPECT_EQ(service.wait_for_bodies(1),
            Bodies{R"({"jsonrpc":"2.0","id":9,"error":{"code":-32601,"message":"method not found: nope"}})"});
  // Taken after the reply, when the body has been handled, and before finish() ends the process
  // whose memory is measured.
  const long peak_kib = service.peak_rss_kib();
  RecordProperty("peak_kib", static_cast<int>(peak_kib));
  ServiceRun run = service.finish();
  EXPECT_EQ(run.exit_status, 0);
  EXPECT_EQ(run.err, "");
  // A reading of zero would meet the upper bound below without proving anything.
  EXPECT_GT(peak_kib, 0);
  // The peak is in KiB and the limit in bytes, hence the factor 1024.
  EXPECT_LE(peak_kib * 1024.0, 2.5 * kLimit + kSanitizerRuntimeBytes)
      << "peak " << peak_kib << " KiB for a " << kLimit << "-byte body";
}

TEST(ServiceMemory, EndlessHeadersNeedNoMemory) {
  // 64 MiB of header lines, then one 64 MiB line without a line feed, then a real
  // message: the service reads them all in its fixed buffer and still answers.
  ServiceProcess service;
  // Each line is 1013 bytes: an 11-byte name part, 1000 filler bytes and the line end. The loop
  // stops at the first total of at least 64 MiB, after 66248 lines.
  const std::string line = "X-Padding: " + std::string(1000, 'p') + "\r\n";
  for (std::size_t sent = 0; sent < kLimit; sent += line.size()) ASSERT_TRUE(service.send(line));
  // Opens a header line that the filler continues and the leading line break of the last send
  // closes. It all belongs to one header block, so the length that counts comes after 128 MiB of
  // ignored headers.
  ASSERT_TRUE(service.send("X-Long: "));
  ASSERT_TRUE(send_filler(service, kLimit, 'q'));
  ASSERT_TRUE(service.send("\r\nContent-Length: 2\r\n\r\n{}"));
  // A single reply to {} shows that no padding was mistaken for a length or a body.
  EXPECT_EQ(service.wait_for_bodies(1), Bodies{kMissingMethodReply});
  const long peak_kib = service.peak_rss_kib();
  RecordProperty("peak_kib", static_cast<int>(peak_kib));
  ServiceRun run = service.finish();
  EXPECT_EQ(run.exit_status, 0);
  // Far below the 128 MiB that went through it; the service's own start-up size
  // dominates.
  EXPECT_LT(peak_kib, 32 * 1024) << "peak " << peak_kib << " KiB";
}

}  // namespace
