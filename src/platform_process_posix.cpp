// Process settings on Linux and other POSIX systems.
#include "platform_process.h"

#include <signal.h>
#include <unistd.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace tessaly_service::platform {

void prepare_process() {
#if defined(__GLIBC__)
  // By default glibc raises this threshold to the largest block freed so far.
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif

  // A client that closes our output must show up as a write error, not kill us.
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  sigaction(SIGPIPE, &ignore, nullptr);
}

void give_back_free_memory() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

}  // namespace tessaly_service::platform
