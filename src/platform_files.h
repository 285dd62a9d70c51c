// The file system calls the service makes, on POSIX or on Windows: whole-file reads,
// modification times, mkdir -p and directory listings. Paths are the service's bytes
// (on Windows converted by platform_paths.h, long paths included); a path with a NUL
// byte names no file.
#pragma once

#include <compare>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace tessaly_service::platform {

/// Why a file system operation failed: the system's text for the error.
struct FileSystemError {
  std::string message;
};

/// The whole content of a regular file, following links; nothing when the path names
/// no regular file or it cannot be read. FIFOs and devices are never read, nor waited on.
std::optional<std::string> read_regular_file(const std::string& path);

/// Last modification, following links, in whole seconds since 1970-01-01 UTC (the
/// Windows file time is converted to that unit and epoch); 0 when unknown or earlier.
std::int64_t modification_seconds(const std::string& path);

/// mkdir -p: creates the directory and whichever ancestors are missing, mode 0777
/// before the umask on POSIX. A directory that exists already is no error.
std::optional<FileSystemError> make_directories(const std::string& dir);

enum class EntryType { Directory, Regular, Other };

/// One entry of a listing: its name (bytes, see platform_paths.h for Windows) and its
/// own type: a symbolic link or any other reparse point is Other, never its target.
struct DirectoryEntry {
  std::string_view name;  // valid until the next call of next()
  EntryType type;
};

/// What makes a directory the same one under any path: device and inode on POSIX,
/// volume serial number and file index on Windows.
struct DirectoryIdentity {
  std::uint64_t volume = 0;
  std::uint64_t index = 0;
  auto operator<=>(const DirectoryIdentity&) const = default;
};

/// An open directory, listed one entry at a time; "." and ".." are left out.
class DirectoryListing {
 public:
  /// Opens a directory. With `follow_link` false a path that is itself a link (or
  /// junction) is refused, even one that replaced a directory a moment ago. Nothing
  /// when it cannot be listed.
  static std::optional<DirectoryListing> open(const std::string& path, bool follow_link);

  DirectoryListing(DirectoryListing&&) noexcept;
  DirectoryListing& operator=(DirectoryListing&&) noexcept;
  ~DirectoryListing();

  DirectoryIdentity identity() const;
  /// The next entry in the system's order, or nothing at the end (a listing error
  /// ends it too: what was listed counts). Entries whose type cannot be read are skipped.
  std::optional<DirectoryEntry> next();

 private:
  struct State;
  explicit DirectoryListing(std::unique_ptr<State> state);
  std::unique_ptr<State> state_;
};

}  // namespace tessaly_service::platform
