// The operating system's read, for FdSource: POSIX read(2). Another platform puts
// its own read beside this file.
#include <errno.h>
#include <unistd.h>

#include "framing.h"

namespace tessaly_service {

std::variant<std::size_t, IoError> FdSource::read(char* out, std::size_t size) {
  for (;;) {
    const ssize_t n = ::read(fd_, out, size);
    if (n >= 0) return static_cast<std::size_t>(n);
    if (errno != EINTR) return IoError{os_error_text(errno)};
  }
}

}  // namespace tessaly_service
