// Paths at the Windows system calls. Inside the service a path is bytes, UTF-8 when it
// came from a URI; Windows names files in UTF-16. The conversions here are plain code,
// built and tested on every platform; only the Windows units call them.
//
// A Windows name need not be valid UTF-16: it may hold a lone surrogate. Such a name
// is carried inside as the three-byte form of that surrogate, which is not UTF-8, so
// the service treats it as it treats a POSIX name that is not UTF-8 (U+FFFD in URIs
// and pattern texts, the bytes themselves in the walked path), and the bytes turn back
// into the same UTF-16 name at the system call.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tessaly_service::platform {

/// Whether `c` separates path components: the slash, and on Windows the backslash too.
constexpr bool is_path_separator(char c) {
#if defined(_WIN32)
  return c == '/' || c == '\\';
#else
  return c == '/';
#endif
}

/// The UTF-16 of a name or path: UTF-8, where a surrogate's three-byte form stands for
/// that surrogate. Nothing for a NUL byte (the system would read the path cut there,
/// naming another file) or for bytes that are no such text.
std::optional<std::u16string> utf16_of_path(std::string_view path);

/// The bytes for a name the system gives in UTF-16; a lone surrogate takes its
/// three-byte form.
std::string path_of_utf16(std::u16string_view name);

/// A path in Windows spelling, not yet absolute: backslashes for slashes, and the
/// slash before a drive letter dropped, since file:///C:/w decodes to /C:/w.
std::u16string windows_spelling(std::u16string_view path);

/// The long-path form of an absolute Windows path, so that no call stops at 260
/// characters: C:\w becomes \\?\C:\w and \\server\share becomes \\?\UNC\server\share.
/// A path already in a \\?\ or \\.\ form is returned as it is.
std::u16string long_path_form(std::u16string_view absolute);

}  // namespace tessaly_service::platform
