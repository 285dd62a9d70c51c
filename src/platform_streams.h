// The standard streams as raw bytes, on POSIX file descriptors or Windows handles.
// Streams are named by their C runtime descriptor numbers (0, 1, 2, or a pipe end a
// test made); on Windows each number stands for the handle behind it. Nothing here
// buffers, translates line ends or retries a failure other than an interruption.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>

namespace tessaly_service::platform {

constexpr int kStandardInput = 0;
constexpr int kStandardOutput = 1;
constexpr int kStandardError = 2;

/// A failed read or write: "<system description> (os error N)".
struct StreamError {
  std::string message;
};

/// "<system description> (os error N)" for a system error number: an errno value on
/// POSIX, a GetLastError() code on Windows.
std::string system_error_text(int error_number);

/// Puts the three standard streams in binary mode: bytes pass unchanged, a CR LF
/// inside a body stays CR LF. Nothing to do on POSIX.
void use_binary_standard_streams();

/// Reads at most `size` bytes, waiting until some are there: the count, 0 at the end
/// of input (on Windows also when the writer closed its end of the pipe), or the error.
std::variant<std::size_t, StreamError> read_some(int stream, char* out, std::size_t size);

/// Writes a prefix of `first` followed by `second` (at least one byte unless both are
/// empty): the number of bytes written, or the error. A closed pipe is an error.
std::variant<std::size_t, StreamError> write_some(int stream, std::string_view first, std::string_view second);

}  // namespace tessaly_service::platform
