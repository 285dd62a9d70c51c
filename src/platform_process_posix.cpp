// Process settings on Linux and other POSIX systems.
#include "platform_process.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>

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

std::optional<std::size_t> resident_bytes() {
#if defined(__linux__)
  // "size resident shared text lib data dt", in pages.
  const int fd = ::open("/proc/self/statm", O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  char text[128];
  const ssize_t n = ::read(fd, text, sizeof text);
  ::close(fd);
  if (n <= 0) return std::nullopt;
  const char* end = text + n;
  const char* at = std::find(static_cast<const char*>(text), end, ' ');
  std::size_t pages = 0;
  if (at == end || std::from_chars(at + 1, end, pages).ec != std::errc()) return std::nullopt;
  const long page = ::sysconf(_SC_PAGESIZE);
  if (page <= 0) return std::nullopt;
  return pages * static_cast<std::size_t>(page);
#else
  return std::nullopt;
#endif
}

}  // namespace tessaly_service::platform
