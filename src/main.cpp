// Process entry: wires standard input and output to the message loop and owns the
// one application state for the whole run.
#include <signal.h>
#include <cerrno>
#include <unistd.h>

#include <string_view>

#include "framing.h"
#include "handlers.h"
#include "rpc.h"

namespace {

void write_diagnostic(std::string_view line) {
  while (!line.empty()) {
    const ssize_t n = ::write(STDERR_FILENO, line.data(), line.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;  // nowhere left to report to
    line.remove_prefix(static_cast<std::size_t>(n));
  }
}

}  // namespace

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
    write_diagnostic(exit.diagnostic);
    status = exit.status;
  }  // the state, and with it the cache connection, is closed before the process ends
  return status;
}
