// Peak memory of the service process while it handles one body at the 64 MiB
// limit, as a multiple of the body size, for a few body shapes. The figure is the
// service's own VmHWM, read while it waits for its next message.
//
//   build-bench/bench/framing_memory_bench [path/to/tessaly-service]
#include <cstdio>
#include <string>
#include <vector>

#include "bench_result.h"
#include "service_process.h"

namespace {

constexpr std::size_t kBody = 67108864;

struct Shape {
  const char* name;
  std::string body;
  bool answered = true;  // false for notifications
  const char* result_name = "";
  const char* target = "report";
};

// A JSON request whose "text" member pads the body to exactly kBody bytes with
// JavaScript lines (escaped line feeds included).
std::string request_with_text(const std::string& method) {
  const std::string head = R"({"jsonrpc":"2.0","id":1,"method":")" + method + R"(","params":{"uri":"file:///bench/big.js","text":")";
  const std::string tail = R"("}})";
  const std::string line = R"(const x = f(1, 'two', [3.5, -4]); // filler\n)";
  std::string body = head;
  body.reserve(kBody);
  while (body.size() + line.size() + tail.size() <= kBody) body += line;
  body.append(kBody - body.size() - tail.size(), ' ');
  body += tail;
  return body;
}

// A small request follows the big body, so that its answer marks the moment the
// big one has been handled, answered or not.
long measure(const std::string& binary, const std::string& body, bool answered, std::string* reply) {
  tessaly_test::ServiceOptions options;
  options.binary = binary;
  options.stall_limit = std::chrono::seconds(600);
  tessaly_test::ServiceProcess service(options);
  service.send(tessaly_test::frame(body) + tessaly_test::frame(R"({"jsonrpc":"2.0","id":2,"method":"nope"})"));
  std::vector<std::string> replies = service.wait_for_bodies(answered ? 2 : 1);
  const long peak = service.peak_rss_kib();
  *reply = replies.empty() ? "<none>" : replies[0].substr(0, 100);
  service.finish();
  return peak;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string binary = argc > 1 ? argv[1] : TESSALY_SERVICE_BIN;
  std::string reply;
  const long baseline = measure(binary, R"({"jsonrpc":"2.0","id":1,"method":"nope"})", true, &reply);
  std::printf("service at rest (tiny body): peak %ld KiB\n\n", baseline);
  std::printf("%-34s %12s %8s  %s\n", "64 MiB body", "peak KiB", "ratio", "reply (start)");

  std::vector<Shape> shapes;
  // The transport's own bound (reading and decoding a body) applies where no analysis follows.
  shapes.push_back({"unknown method, 64 MiB params", request_with_text("no/such/method"), true,
                    "framing.memory_64MiB_unknown_method", "<=2.5"});
  shapes.push_back({"not JSON (64 MiB of white space)", std::string(kBody - 1, ' ') + "x", true,
                    "framing.memory_64MiB_not_json", "<=2.5"});
  shapes.push_back({"document/parse of 64 MiB text", request_with_text("document/parse"), true,
                    "framing.memory_64MiB_parse"});
  shapes.push_back({"document/didChange of 64 MiB text", request_with_text("document/didChange"), false,
                    "framing.memory_64MiB_did_change"});
  for (const Shape& shape : shapes) {
    const long peak = measure(binary, shape.body, shape.answered, &reply);
    std::printf("%-34s %12ld %8.2f  %s\n", shape.name, peak, peak * 1024.0 / kBody, reply.c_str());
    bench::result(shape.result_name, "MiB", peak / 1024.0, kBody / 1048576.0, peak * 1024.0 / kBody, shape.target,
                  "body size (service peak RSS)");
  }
  return 0;
}
