// The standard streams on POSIX file descriptors.
#include "platform_streams.h"

#include <sys/uio.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>

namespace tessaly_service::platform {

namespace {

// strerror_r comes in two forms: GNU's returns the text, which may be a static
// string instead of the scratch buffer; XSI's (musl, wasi-libc) fills the buffer
// and returns 0.
[[maybe_unused]] const char* error_description(const char* gnu_result, const char*) { return gnu_result; }
[[maybe_unused]] const char* error_description(int xsi_result, const char* scratch) { return xsi_result == 0 ? scratch : "Unknown error"; }

}  // namespace

std::string system_error_text(int error_number) {
  char scratch[256] = {};
  const char* description = error_description(strerror_r(error_number, scratch, sizeof scratch), scratch);
  return std::string(description) + " (os error " + std::to_string(error_number) + ")";
}

void use_binary_standard_streams() {}

std::variant<std::size_t, StreamError> read_some(int stream, char* out, std::size_t size) {
  for (;;) {
    // An interrupted read has transferred nothing, so the same buffer and size are simply used
    // again.
    const ssize_t n = ::read(stream, out, size);
    if (n >= 0) return static_cast<std::size_t>(n);
    if (errno != EINTR) return StreamError{system_error_text(errno)};
  }
}

std::variant<std::size_t, StreamError> write_some(int stream, std::string_view first, std::string_view second) {
  // iovec has no const form; writev only reads through these pointers.
  std::array<iovec, 2> parts{iovec{const_cast<char*>(first.data()), first.size()},
                             iovec{const_cast<char*>(second.data()), second.size()}};
  const int count = second.empty() ? 1 : 2;
  for (;;) {
    // The count runs over both parts and may end inside either: with 100 bytes in `first`, a
    // result of 130 means 30 bytes of `second` are out. The caller has to continue from there.
    const ssize_t n = ::writev(stream, parts.data(), count);
    if (n >= 0) return static_cast<std::size_t>(n);
    if (errno != EINTR) return StreamError{system_error_text(errno)};
  }
}

}  // namespace tessaly_service::platform
