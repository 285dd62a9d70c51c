// Process entry: wires standard input and output to the message loop and owns the
// one application state for the whole run.
#include <signal.h>
#include <unistd.h>

#include "diagnostic.h"
#include "framing.h"
#include "handlers.h"
#include "rpc.h"

int main() {
  // A client that closes our output must show up as a write error, not kill us.
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  sigaction(SIGPIPE, &ignore, nullptr);

  tessaly_service::InputReader input(STDIN_FILENO);
  tessaly_service::OutputWriter output(STDOUT_FILENO);
  int status = 0;
  {
    tessaly_service::AppState state;
    const tessaly_service::LoopExit exit = tessaly_service::serve(
        input, output, [&state](std::string_view body) { return tessaly_service::dispatch(state, body); });
    tessaly_service::write_diagnostic_line(exit.diagnostic);
    status = exit.status;
  }  // the state, and with it the cache connection, is closed before the process ends
  return status;
}
