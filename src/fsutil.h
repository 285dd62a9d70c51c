// Workspace files: file:// URIs and paths (fsutil_uri.cpp); whole-file reads,
// modification times and directory creation (fsutil_files.cpp); the workspace walk
// (fsutil_walk.cpp).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform_files.h"

namespace tessaly_service {

/// "file:///" + the path (invalid UTF-8 replaced, backslashes turned to slashes, one leading slash dropped).
/// Nothing is percent-encoded, except that a "%" followed by two hex digits is written "%25", so that
/// uri_to_path gives such a name back instead of decoding it.
std::string path_to_uri(std::string_view path);
/// Percent-decodes a file:// URI; any other text is returned unchanged.
std::string uri_to_path(std::string_view uri);

/// The path as the C string that system calls take, or nullptr when it holds a NUL
/// byte: the system would read such a path cut at the NUL, naming another file, so a
/// path with a NUL names no file. Every call that hands a path to the system goes
/// through here. The pointer lives as long as the string is not changed.
const char* system_path(const std::string& path);

/// Why a file system operation failed: the system's text for the error.
using FileSystemError = platform::FileSystemError;

/// mkdir -p with mode 0777 (the umask applies): creates the directory and whichever of
/// its ancestors are missing. A directory that exists already is no error.
std::optional<FileSystemError> create_directories(const std::string& dir);

/// The whole file, or nullopt when it cannot be read (missing, a directory, no permission).
std::optional<std::string> read_file(const std::string& path);
/// A file's content with its modification time (as modification_time gives it), read
/// through one open of the file: what a scan records for each file.
using FileContent = platform::FileContent;
std::optional<FileContent> read_file_with_time(const std::string& path);
/// Modification time in whole seconds since the epoch, following symlinks; 0 when unknown or before 1970.
std::int64_t modification_time(const std::string& path);

/// Source files below root, depth first, in directory listing order, at most max_files;
/// with `with_pages`, HTML pages (.html, .htm) as well.
/// Each directory (by device and inode, or volume and file index) is listed at most once, so the walk ends on
/// any tree, whatever its paths resolve to.
std::vector<std::string> walk_workspace(const std::string& root, const std::optional<std::string>& include,
                                        const std::optional<std::string>& exclude, std::uint64_t max_files,
                                        bool with_pages = false);

}  // namespace tessaly_service
