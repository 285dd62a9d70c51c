// The whole service, as the process runs it (the message loop and the real
// dispatcher), driven with request sequences over a small real workspace. Besides
// crashes, hangs (-timeout) and memory (-rss_limit_mb, -malloc_limit_mb), each
// input's replies are checked:
// - service_generator.h builds the workspace and the requests;
// - service_model.h states what the scan and the walk must list;
// - service_checker.h holds every reply to its expected form.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include <fuzzer/FuzzedDataProvider.h>

#include "coalesced_order.h"
#include "framing.h"
#include "framing_bytes.h"
#include "handlers.h"
#include "loop.h"
#include "loop_input.h"
#include "service_checker.h"
#include "service_generator.h"

using namespace service_fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool ready = [] {
    report_to_real_stderr();
    (void)the_tree();
    return true;
  }();
  (void)ready;
  rebuild_store();
  FuzzedDataProvider in(data, size);
  const std::vector<SentRequest> requests = build_requests(in);
  std::string input;
  for (const SentRequest& r : requests) input += tessaly_test::frame(r.body);

  // SERVICE_FUZZ_PRINT=1 shows what an input sends and gets, for reading a reproducer.
  static const bool print = std::getenv("SERVICE_FUZZ_PRINT") != nullptr;
  if (print) std::fprintf(stderr, "tree: %s\nsent:\n%s\n", the_tree().top.c_str(), input.c_str());

  std::string output;
  {
    StderrCapture diagnostics;
    {
      MessageQueue queue;  // all input has arrived before the loop starts
      {
        InputReader reader(input);
        read_messages_into(reader, queue);
      }
      OutputWriter writer(output);
      AppState state;
      // Sent in one go, a burst of didChange reaches dispatch as its last update per document.
      const std::vector<SentRequest> dispatched =
          tessaly_test::coalesced_order(requests, [](const SentRequest& r) -> std::string_view { return r.body; });
      Checker checker(dispatched, state);
      const LoopExit exit = serve(queue, writer, checker);
      if (exit.status != 0 || !exit.diagnostic.empty()) fail("the loop did not end cleanly");
      if (print) dprintf(real_stderr(), "received:\n%s\n", output.c_str());
      if (checker.next != dispatched.size()) fail("a message was never read");
      if (output != checker.expected_output) fail("the written stream is not the replies, framed");
    }
    const std::string captured = diagnostics.contents();
    if (print) dprintf(real_stderr(), "diagnostics:\n%s\n", captured.c_str());
    check_diagnostics(captured);
  }
  return 0;
}

