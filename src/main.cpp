// Process entry: wires standard input and output to the message loop and owns the
// one application state for the whole run.
#include <malloc.h>
#include <signal.h>
#include <unistd.h>

#include <memory>

#include "diagnostic.h"
#include "framing.h"
#include "handlers.h"
#include "loop.h"

namespace {

/// Bodies at least this large are followed by a trim. A smaller message leaves at
/// most a few MB of freed blocks in the heap, which the next messages reuse, and a
/// trim after every keystroke would cost more than a small cache hit.
constexpr std::size_t kTrimAfterBodyBytes = 64 * 1024;

/// The service's dispatcher, handing the heap's free pages back to the system after
/// a large message. An editor keeps the service running for hours, and one large
/// document leaves hundreds of MB of freed tree nodes behind; without this they stay
/// resident for the rest of the run.
class TrimmingDispatcher final : public tessaly_service::ServiceDispatcher {
 public:
  using ServiceDispatcher::ServiceDispatcher;
  tessaly_service::DispatchOutcome dispatch(tessaly_service::Request request) override {
    const std::size_t bytes = request.body_bytes;
    tessaly_service::DispatchOutcome outcome = ServiceDispatcher::dispatch(std::move(request));
    if (bytes >= kTrimAfterBodyBytes) malloc_trim(0);  // what it used is free by now
    return outcome;
  }
};

}  // namespace

int main() {
  // Large blocks (message bodies, texts, replies) come from their own mappings and go
  // back to the system when freed, instead of staying in the heap: by default glibc
  // raises this threshold to the largest block freed so far.
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);

  // A client that closes our output must show up as a write error, not kill us.
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  sigaction(SIGPIPE, &ignore, nullptr);

  // Standard input is drained by a thread of its own while the loop works.
  tessaly_service::ReaderThread input(std::make_unique<tessaly_service::InputReader>(STDIN_FILENO));
  tessaly_service::OutputWriter output(STDOUT_FILENO);
  int status = 0;
  {
    tessaly_service::AppState state;
    TrimmingDispatcher dispatcher(state);
    const tessaly_service::LoopExit exit = tessaly_service::serve(input.messages(), output, dispatcher);
    tessaly_service::write_diagnostic_line(exit.diagnostic);
    status = exit.status;
  }  // the state, and with it the cache connection, is closed before the process ends
  return status;
}
