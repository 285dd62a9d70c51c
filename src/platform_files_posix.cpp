// The file system calls on POSIX.
#include "platform_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <limits>
#include <new>
#include <stdexcept>
#include <system_error>
#include <utility>
#include <vector>

namespace tessaly_service::platform {

namespace {

bool holds_nul(const std::string& path) { return path.find('\0') != std::string::npos; }

/// The path as a C string for a call on the file it names, or nullptr when it names
/// none: it holds a NUL byte, or it is empty (no file on POSIX; WASI would take the
/// current folder).
const char* c_path(const std::string& path) { return path.empty() || holds_nul(path) ? nullptr : path.c_str(); }

bool is_directory(const std::string& path) {
  const char* name = c_path(path);
  struct stat info;
  return name != nullptr && ::stat(name, &info) == 0 && S_ISDIR(info.st_mode);
}

std::string without_trailing_slashes(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

std::string parent_of(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return {};
  if (slash == 0) return "/";
  return without_trailing_slashes(path.substr(0, slash));
}

/// The modification time in whole seconds since 1970; 0 for earlier times.
std::int64_t unix_seconds(const struct stat& info) {
  const std::int64_t seconds = info.st_mtim.tv_sec;
#if defined(__wasi__)
  // WASI gives times as unsigned nanoseconds since 1970, so one before 1970 arrives
  // as one past 2262, where no signed count of nanoseconds reaches.
  if (seconds > std::numeric_limits<std::int64_t>::max() / 1'000'000'000) return 0;
#endif
  return seconds < 0 ? 0 : seconds;
}

/// Files read where allocation failures cannot be caught are at most this large, a
/// quarter of WASI's 4 GiB of linear memory.
constexpr std::size_t kLargestFileWithoutExceptions = std::size_t{1} << 30;

/// The bytes of an open regular file and its time, or nothing once it holds more
/// than `most_bytes` or a read fails.
std::optional<FileContent> read_open_file(int fd, const struct stat& info, std::size_t most_bytes) {
  // One byte more than the reported size, so that an unchanged file is read by one
  // read() and the end confirmed by a second that returns 0.
  if (static_cast<std::uint64_t>(info.st_size) >= most_bytes) return std::nullopt;
  std::string data;
  data.resize(static_cast<std::size_t>(info.st_size) + 1);
  std::size_t used = 0;
  for (;;) {
    if (used == data.size()) {
      if (data.size() > most_bytes / 2) return std::nullopt;
      data.resize(data.size() * 2);
    }
    const ssize_t got = read(fd, data.data() + used, data.size() - used);
    if (got < 0) {
      if (errno == EINTR) continue;
      return std::nullopt;
    }
    if (got == 0) break;
    used += static_cast<std::size_t>(got);
  }
  data.resize(used);
  return FileContent{std::move(data), unix_seconds(info)};
}

}  // namespace

std::optional<FileContent> read_regular_file(const std::string& path, std::size_t most_bytes) {
  const char* name = c_path(path);
  if (name == nullptr) return std::nullopt;
  // O_NONBLOCK keeps a FIFO without writer from blocking the open; only regular files
  // are read, so that a named pipe or a device cannot stall or flood the service.
  int fd;
  do {
    fd = open(name, O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) return std::nullopt;
  struct FdCloser {
    int fd;
    ~FdCloser() { close(fd); }
  } closer{fd};

  struct stat info;
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;

  // A file too large for memory is one that cannot be read. Where a failed
  // allocation cannot be caught (a build without exceptions, such as WASI's, whose
  // failed allocation ends the process), a file is refused by its size instead.
#if defined(__cpp_exceptions)
  try {
    return read_open_file(fd, info, most_bytes);
  } catch (const std::bad_alloc&) {
    return std::nullopt;
  } catch (const std::length_error&) {
    return std::nullopt;
  }
#else
  return read_open_file(fd, info, std::min(most_bytes, kLargestFileWithoutExceptions));
#endif
}

std::int64_t modification_seconds(const std::string& path) {
  const char* name = c_path(path);
  if (name == nullptr) return 0;
  struct stat info;
  if (stat(name, &info) != 0) return 0;
  return unix_seconds(info);
}

std::optional<EntryType> own_entry_type(const std::string& path) {
  const char* name = c_path(path);
  if (name == nullptr) return std::nullopt;
  struct stat info;
  if (lstat(name, &info) != 0) return std::nullopt;
  return S_ISDIR(info.st_mode) ? EntryType::Directory : S_ISREG(info.st_mode) ? EntryType::Regular : EntryType::Other;
}

std::optional<FileSystemError> make_directories(const std::string& dir) {
  if (holds_nul(dir)) return FileSystemError{"path contains a NUL byte"};
  // Walk up to the deepest ancestor that exists or can be made, then create downwards.
  std::vector<std::string> missing;
  for (std::string current = without_trailing_slashes(dir); !current.empty(); current = parent_of(current)) {
    if (::mkdir(c_path(current), 0777) == 0) break;
    const int error = errno;
    if (error == ENOENT) {
      missing.push_back(current);
      continue;
    }
    if (error == EEXIST && is_directory(current)) break;
    return FileSystemError{std::system_category().message(error)};
  }
  for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
    if (::mkdir(c_path(*it), 0777) == 0) continue;
    const int error = errno;
    if (error == EEXIST && is_directory(*it)) continue;
    return FileSystemError{std::system_category().message(error)};
  }
  return std::nullopt;
}

// --- listings --------------------------------------------------------------------

struct DirectoryListing::State {
  struct DirCloser {
    void operator()(DIR* open_dir) const { closedir(open_dir); }
  };
  std::unique_ptr<DIR, DirCloser> dir;
  DirectoryIdentity identity;
};

DirectoryListing::DirectoryListing(std::unique_ptr<State> state) : state_(std::move(state)) {}
DirectoryListing::DirectoryListing(DirectoryListing&&) noexcept = default;
DirectoryListing& DirectoryListing::operator=(DirectoryListing&&) noexcept = default;
DirectoryListing::~DirectoryListing() = default;

std::optional<DirectoryListing> DirectoryListing::open(const std::string& path, bool follow_link) {
  const char* name = c_path(path);
  if (name == nullptr) return std::nullopt;
  int flags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;
  if (!follow_link) flags |= O_NOFOLLOW;
  int fd;
  do {
    fd = ::open(name, flags);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) return std::nullopt;
  auto state = std::make_unique<State>();
  state->dir.reset(fdopendir(fd));
  if (!state->dir) {
    close(fd);
    return std::nullopt;
  }
  struct stat info;
  if (fstat(fd, &info) != 0) return std::nullopt;
  state->identity = {static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino)};
  return DirectoryListing(std::move(state));
}

DirectoryIdentity DirectoryListing::identity() const { return state_->identity; }

std::optional<DirectoryEntry> DirectoryListing::next() {
  for (;;) {
    const dirent* entry = readdir(state_->dir.get());
    if (entry == nullptr) return std::nullopt;
    const std::string_view name = entry->d_name;
    if (name == "." || name == "..") continue;
    unsigned char type = entry->d_type;
    if (type == DT_UNKNOWN) {
      // The file system does not report types in listings: lstat, so a link stays a link.
      struct stat info;
      if (fstatat(dirfd(state_->dir.get()), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0) continue;
      type = S_ISDIR(info.st_mode) ? DT_DIR : S_ISREG(info.st_mode) ? DT_REG : DT_LNK;
    }
    const EntryType kind = type == DT_DIR ? EntryType::Directory : type == DT_REG ? EntryType::Regular : EntryType::Other;
    return DirectoryEntry{name, kind};
  }
}

}  // namespace tessaly_service::platform
