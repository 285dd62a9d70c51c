// Process entry: wires standard input and output to the message loop and owns the
// one application state for the whole run.
#include <fcntl.h>
#include <malloc.h>
#include <signal.h>
#include <unistd.h>

#include "diagnostic.h"
#include "framing.h"
#include "handlers.h"
#include "rpc.h"

namespace {

/// Bodies at least this large are followed by a trim. A smaller message leaves at
/// most a few MB of freed blocks in the heap, which the next messages reuse, and a
/// trim after every keystroke would cost more than a small cache hit.
constexpr std::size_t kTrimAfterBodyBytes = 64 * 1024;

/// Hands the heap's free pages back to the system. An editor keeps the service
/// running for hours, and one large document leaves hundreds of MB of freed tree
/// nodes behind; without this they stay resident for the rest of the run.
void give_back_free_memory() { malloc_trim(0); }

/// What the input pipe is asked to hold: by default, the most an unprivileged
/// process may ask for.
constexpr int kInputPipeBytes = 1 << 20;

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

  // A pipe holds 64 KiB by default, so the next message of a large document could
  // never be waiting whole when the loop looks ahead for updates that replace each
  // other. A refusal, or an input that is not a pipe, leaves things as they are.
  fcntl(STDIN_FILENO, F_SETPIPE_SZ, kInputPipeBytes);
  tessaly_service::InputReader input(STDIN_FILENO);
  tessaly_service::OutputWriter output(STDOUT_FILENO);
  int status = 0;
  {
    tessaly_service::AppState state;
    const tessaly_service::LoopExit exit = tessaly_service::serve(
        input, output, [&state](std::string_view body) {
          tessaly_service::DispatchOutcome outcome = tessaly_service::dispatch(state, body);
          if (body.size() >= kTrimAfterBodyBytes) give_back_free_memory();  // what it used is free by now
          return outcome;
        },
        &tessaly_service::body_kind);
    tessaly_service::write_diagnostic_line(exit.diagnostic);
    status = exit.status;
  }  // the state, and with it the cache connection, is closed before the process ends
  return status;
}
