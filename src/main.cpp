// Process entry: wires standard input and output to the message loop and owns the
// one application state for the whole run.
#include "diagnostic.h"
#include "framing.h"
#include "handlers.h"
#include "platform_process.h"
#include "platform_streams.h"
#include "rpc.h"

namespace {

/// Bodies at least this large are followed by a trim. A smaller message leaves at
/// most a few MB of freed blocks in the heap, which the next messages reuse, and a
/// trim after every keystroke would cost more than a small cache hit.
constexpr std::size_t kTrimAfterBodyBytes = 64 * 1024;

/// What the input pipe is asked to hold: by default, the most an unprivileged
/// process may ask for.
constexpr int kInputPipeBytes = 1 << 20;

}  // namespace

int main() {
  // Large blocks (message bodies, texts, replies) go back to the system when freed; a
  // closed output is a write error; and since a pipe holds 64 KiB by default, the next
  // message of a large document could never be waiting whole when the loop looks ahead
  // for updates that replace each other, so the input pipe is asked to hold more.
  tessaly_service::platform::prepare_process(tessaly_service::platform::kStandardInput, kInputPipeBytes);
  tessaly_service::InputReader input(tessaly_service::platform::kStandardInput);
  tessaly_service::OutputWriter output(tessaly_service::platform::kStandardOutput);
  int status = 0;
  {
    tessaly_service::AppState state;
    const tessaly_service::LoopExit exit = tessaly_service::serve(
        input, output, [&state](std::string_view body) {
          tessaly_service::DispatchOutcome outcome = tessaly_service::dispatch(state, body);
          // An editor keeps the service running for hours, and one large document leaves
          // hundreds of MB of freed tree nodes behind: they go back once it is done.
          if (body.size() >= kTrimAfterBodyBytes) {
            tessaly_service::platform::give_back_free_memory();  // what it used is free by now
          }
          return outcome;
        },
        &tessaly_service::body_kind);
    tessaly_service::write_diagnostic_line(exit.diagnostic);
    status = exit.status;
  }  // the state, and with it the cache connection, is closed before the process ends
  return status;
}
