// The file system calls the service makes, on POSIX or on Windows: whole-file reads,
// modification times, mkdir -p and directory listings. Paths are the service's bytes
// (on Windows converted by platform_paths.h, long paths included); a path with a NUL
// byte names no file.
#pragma once

#include <compare>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace tessaly_service::platform {

/// Why a file system operation failed: the system's text for the error.
struct FileSystemError {
  std::string message;
};

/// A regular file's whole content and its last modification, both from one open of it.
struct FileContent {
  std::string bytes;
  std::int64_t modification_seconds = 0;  // as modification_seconds() below gives it
};

/// The whole content of a regular file and its modification time, following links;
/// nothing when the path names no regular file or it cannot be read. FIFOs and devices
/// are never read, nor waited on. The time comes with the content because asking for it
/// by path again costs a second open, which on Windows is the dearest part of a read.
/// A file of `most_bytes` or more is not read either.
std::optional<FileContent> read_regular_file(const std::string& path,
                                             std::size_t most_bytes = std::numeric_limits<std::size_t>::max());

/// Last modification, following links, in whole seconds since 1970-01-01 UTC (the
/// Windows file time is converted to that unit and epoch); 0 when unknown or earlier.
std::int64_t modification_seconds(const std::string& path);

/// mkdir -p: creates the directory and whichever ancestors are missing, mode 0777
/// before the umask on POSIX. A directory that exists already is no error.
std::optional<FileSystemError> make_directories(const std::string& dir);

/// How SQLite is to open the database file at `path`: the name to give it and the
/// SQLite VFS that takes that name (nullptr: SQLite's default).
struct DatabaseName {
  std::string file;
  const char* vfs = nullptr;
};

/// The database name of a path, so that SQLite opens the file that every other call
/// here would name by it. On POSIX the path itself. On Windows its absolute long form
/// (\\?\C:\w\tessaly-cache.sqlite, as UTF-8) for SQLite's "win32-longpath" VFS: SQLite
/// on its own takes a path beyond 260 characters only in that form, and resolves a
/// relative or slash-spelled path by rules of its own. A name that starts with "file:"
/// is SQLite's URI form and is left to SQLite. Nothing for a path with a NUL byte, or
/// one no Windows file can have.
std::optional<DatabaseName> database_name(const std::string& path);

enum class EntryType { Directory, Regular, Other };

/// The type of the entry that `path` names, the last piece not followed: a symbolic
/// link or any other reparse point is Other. Nothing when no entry has that name.
std::optional<EntryType> own_entry_type(const std::string& path);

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
