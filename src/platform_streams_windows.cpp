// The standard streams on Windows handles: ReadFile and WriteFile on the handle
// behind each C runtime descriptor, so the runtime's text mode never sees the bytes.
#include "platform_streams.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <algorithm>
#include <cstdio>

namespace tessaly_service::platform {

namespace {

HANDLE handle_of(int stream) { return reinterpret_cast<HANDLE>(_get_osfhandle(stream)); }

StreamError last_error() { return StreamError{system_error_text(static_cast<int>(GetLastError()))}; }

/// One call moves at most this much: ReadFile and WriteFile count in 32 bits.
constexpr std::size_t kMaxTransfer = 1u << 30;

}  // namespace

std::string system_error_text(int error_number) {
  wchar_t* description = nullptr;
  const DWORD length = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
      static_cast<DWORD>(error_number), 0, reinterpret_cast<wchar_t*>(&description), 0, nullptr);
  std::string text;
  if (length > 0 && description != nullptr) {
    const int bytes = WideCharToMultiByte(CP_UTF8, 0, description, static_cast<int>(length), nullptr, 0, nullptr, nullptr);
    text.resize(static_cast<std::size_t>(std::max(bytes, 0)));
    WideCharToMultiByte(CP_UTF8, 0, description, static_cast<int>(length), text.data(), bytes, nullptr, nullptr);
  }
  if (description != nullptr) LocalFree(description);
  // The system's texts end in a line break (and often a full stop before it).
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ')) text.pop_back();
  if (text.empty()) text = "system error";
  return text + " (os error " + std::to_string(error_number) + ")";
}

void use_binary_standard_streams() {
  _setmode(_fileno(stdin), _O_BINARY);
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
}

std::variant<std::size_t, StreamError> read_some(int stream, char* out, std::size_t size) {
  DWORD got = 0;
  if (ReadFile(handle_of(stream), out, static_cast<DWORD>(std::min(size, kMaxTransfer)), &got, nullptr)) {
    return static_cast<std::size_t>(got);
  }
  const DWORD error = GetLastError();
  // The writer closed its end of the pipe: that is how input ends on Windows.
  if (error == ERROR_BROKEN_PIPE || error == ERROR_HANDLE_EOF) return std::size_t{0};
  return StreamError{system_error_text(static_cast<int>(error))};
}

std::variant<std::size_t, StreamError> write_some(int stream, std::string_view first, std::string_view second) {
  const std::string_view part = first.empty() ? second : first;
  DWORD written = 0;
  if (!WriteFile(handle_of(stream), part.data(), static_cast<DWORD>(std::min(part.size(), kMaxTransfer)), &written,
                 nullptr)) {
    return last_error();
  }
  return static_cast<std::size_t>(written);
}

}  // namespace tessaly_service::platform
