// Paths and file:// URIs, whole-file reads, directory creation and the workspace walk, on POSIX calls.
#include "fsutil.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <memory>
#include <new>
#include <set>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "glob.h"
#include "text.h"

namespace tessaly_service {

namespace {

// --- UTF-8 -------------------------------------------------------------------------

/// The text with every ill-formed sequence replaced by U+FFFD.
std::string lossy_utf8(std::string_view text) {
  if (text::is_valid_utf8(text)) return std::string(text);
  std::string out;
  out.reserve(text.size() + 8);
  std::size_t bad = 0;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t length = text::utf8_sequence(text, i, &bad);
    if (length == 0) {
      out += "\xEF\xBF\xBD";
      i += bad;
    } else {
      out.append(text.substr(i, length));
      i += length;
    }
  }
  return out;
}

/// True when text[at] is a "%" followed by two hex digits: what uri_to_path decodes.
bool starts_percent_escape(std::string_view text, std::size_t at) {
  return text[at] == '%' && at + 2 < text.size() && text::hex_value(text[at + 1]) >= 0 &&
         text::hex_value(text[at + 2]) >= 0;
}

// --- the walk ----------------------------------------------------------------------

struct DirCloser {
  void operator()(DIR* dir) const { closedir(dir); }
};
using DirHandle = std::unique_ptr<DIR, DirCloser>;

/// Directories that hold dependencies, build output or tool state, never sources.
constexpr std::array<std::string_view, 9> kSkippedDirectories = {
    "node_modules", ".git", "dist", "build", "target", "out", ".turbo", ".next", "coverage"};

constexpr std::array<std::string_view, 6> kSourceExtensions = {"ts", "js", "tsx", "jsx", "mjs", "cjs"};

bool is_skipped_directory(std::string_view name) {
  for (std::string_view skipped : kSkippedDirectories) {
    if (name == skipped) return true;
  }
  return false;
}

/// The extension is what follows the last dot; a name whose only dot leads it has none.
bool has_source_extension(std::string_view name) {
  const std::size_t dot = name.rfind('.');
  if (dot == std::string_view::npos || dot == 0) return false;
  const std::string_view extension = name.substr(dot + 1);
  for (std::string_view accepted : kSourceExtensions) {
    if (extension == accepted) return true;
  }
  return false;
}

/// Text of a root-relative path for pattern matching: U+FFFD for ill-formed UTF-8 and
/// slashes for backslashes. The listed path keeps its original bytes.
std::string pattern_text(std::string_view relative) {
  std::string text = lossy_utf8(relative);
  for (char& c : text) {
    if (c == '\\') c = '/';
  }
  return text;
}

/// Opens a directory for listing. Below the root a symbolic link is never followed,
/// even one that replaced a directory after its parent was listed.
DirHandle open_directory(const std::string& path, bool follow_link) {
  const char* name = system_path(path);
  if (name == nullptr) return nullptr;
  int flags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;
  if (!follow_link) flags |= O_NOFOLLOW;
  int fd;
  do {
    fd = open(name, flags);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) return nullptr;
  DIR* dir = fdopendir(fd);
  if (dir == nullptr) {
    close(fd);
    return nullptr;
  }
  return DirHandle(dir);
}

enum class EntryType { Directory, Regular, Other };

/// The entry's own type (a link is a link), from the listing or, when the file system
/// does not report it there, from lstat.
std::optional<EntryType> entry_type(DIR* dir, const dirent& entry) {
  unsigned char type = entry.d_type;
  if (type == DT_UNKNOWN) {
    struct stat info;
    if (fstatat(dirfd(dir), entry.d_name, &info, AT_SYMLINK_NOFOLLOW) != 0) return std::nullopt;
    if (S_ISDIR(info.st_mode)) return EntryType::Directory;
    if (S_ISREG(info.st_mode)) return EntryType::Regular;
    return EntryType::Other;
  }
  if (type == DT_DIR) return EntryType::Directory;
  if (type == DT_REG) return EntryType::Regular;
  return EntryType::Other;
}

}  // namespace

std::string path_to_uri(std::string_view path) {
  std::string text = lossy_utf8(path);
  for (char& c : text) {
    if (c == '\\') c = '/';
  }
  std::string_view rest = text;
  if (!rest.empty() && rest.front() == '/') rest.remove_prefix(1);
  std::string uri = "file:///";
  uri.reserve(uri.size() + rest.size());
  for (std::size_t i = 0; i < rest.size(); ++i) {
    uri += rest[i];
    // Written bare, "100%25 done.js" would decode to "100% done.js", another file:
    // a "%" that uri_to_path would decode is escaped itself. Every other byte stays as it is.
    if (starts_percent_escape(rest, i)) uri += "25";
  }
  return uri;
}

std::string uri_to_path(std::string_view uri) {
  constexpr std::string_view kScheme = "file://";
  if (!uri.starts_with(kScheme)) return std::string(uri);
  const std::string_view rest = uri.substr(kScheme.size());
  std::string decoded;
  decoded.reserve(rest.size());
  for (std::size_t i = 0; i < rest.size(); ++i) {
    if (starts_percent_escape(rest, i)) {
      decoded += static_cast<char>(text::hex_value(rest[i + 1]) * 16 + text::hex_value(rest[i + 2]));
      i += 2;
      continue;
    }
    decoded += rest[i];
  }
  // A decoding that is not UTF-8 would be no text path at all: keep the URI's own text.
  if (!text::is_valid_utf8(decoded)) return std::string(rest);
  return decoded;
}

const char* system_path(const std::string& path) {
  return path.find('\0') == std::string::npos ? path.c_str() : nullptr;
}

std::optional<std::string> read_file(const std::string& path) {
  const char* name = system_path(path);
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

  // One byte more than the reported size, so that an unchanged file is read by one
  // read() and the end confirmed by a second that returns 0. A file too large for
  // memory is one that cannot be read.
  try {
    std::string data;
    data.resize(static_cast<std::size_t>(info.st_size) + 1);
    std::size_t used = 0;
    for (;;) {
      if (used == data.size()) data.resize(data.size() * 2);
      const ssize_t got = read(fd, data.data() + used, data.size() - used);
      if (got < 0) {
        if (errno == EINTR) continue;
        return std::nullopt;
      }
      if (got == 0) break;
      used += static_cast<std::size_t>(got);
    }
    data.resize(used);
    return data;
  } catch (const std::bad_alloc&) {
    return std::nullopt;
  } catch (const std::length_error&) {
    return std::nullopt;
  }
}

std::int64_t modification_time(const std::string& path) {
  const char* name = system_path(path);
  if (name == nullptr) return 0;
  struct stat info;
  if (stat(name, &info) != 0) return 0;
  const std::int64_t seconds = info.st_mtim.tv_sec;
  return seconds < 0 ? 0 : seconds;
}

std::vector<std::string> walk_workspace(const std::string& root, const std::optional<std::string>& include,
                                        const std::optional<std::string>& exclude, std::uint64_t max_files) {
  std::vector<std::string> result;
  std::optional<GlobMatcher> include_matcher;
  std::optional<GlobMatcher> exclude_matcher;
  if (include) include_matcher.emplace(*include);
  if (exclude) exclude_matcher.emplace(*exclude);

  // Entries are joined to their directory's path with one slash, none when the path
  // already ends in one. Everything after the root's own text is therefore the entry
  // names below the root joined by slashes: the path relative to the root.
  const auto join = [](const std::string& directory, std::string_view name) {
    std::string path;
    path.reserve(directory.size() + 1 + name.size());
    path = directory;
    if (!path.empty() && path.back() != '/') path += '/';
    path.append(name);
    return path;
  };
  const std::size_t relative_start = root.empty() || root.back() == '/' ? root.size() : root.size() + 1;

  std::vector<std::string> pending{root};
  // Directories already listed, by identity: the walk's end never rests on what a
  // path happens to name when it is opened.
  std::set<std::pair<dev_t, ino_t>> listed;
  bool at_root = true;  // the root may itself be a link to the workspace
  while (!pending.empty()) {
    const std::string directory = std::move(pending.back());
    pending.pop_back();
    if (result.size() >= max_files) break;
    DirHandle dir = open_directory(directory, at_root);
    at_root = false;
    if (!dir) continue;
    struct stat identity;
    if (fstat(dirfd(dir.get()), &identity) != 0) continue;
    if (!listed.emplace(identity.st_dev, identity.st_ino).second) continue;

    while (true) {
      const dirent* entry = readdir(dir.get());
      if (entry == nullptr) break;  // the end, or a listing error: what was listed counts
      const std::string_view name = entry->d_name;
      if (name == "." || name == "..") continue;
      if (result.size() >= max_files) return result;

      const std::optional<EntryType> type = entry_type(dir.get(), *entry);
      if (!type) continue;
      if (*type == EntryType::Directory) {
        if (!is_skipped_directory(name)) pending.push_back(join(directory, name));
        continue;
      }
      if (*type != EntryType::Regular) continue;

      if (!include_matcher && !exclude_matcher) {
        if (has_source_extension(name)) result.push_back(join(directory, name));
        continue;
      }
      std::string path = join(directory, name);
      const std::string relative = pattern_text(std::string_view(path).substr(relative_start));
      if (exclude_matcher && exclude_matcher->matches(relative)) continue;
      const bool accepted = include_matcher ? include_matcher->matches(relative) : has_source_extension(name);
      if (accepted) result.push_back(std::move(path));
    }
  }
  return result;
}

// --- directories ---------------------------------------------------------------------

namespace {

bool is_directory(const std::string& path) {
  const char* name = system_path(path);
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

}  // namespace

std::optional<FileSystemError> create_directories(const std::string& dir) {
  if (system_path(dir) == nullptr) return FileSystemError{"path contains a NUL byte"};
  // Walk up to the deepest ancestor that exists or can be made, then create downwards.
  std::vector<std::string> missing;
  for (std::string current = without_trailing_slashes(dir); !current.empty(); current = parent_of(current)) {
    if (::mkdir(system_path(current), 0777) == 0) break;
    const int error = errno;
    if (error == ENOENT) {
      missing.push_back(current);
      continue;
    }
    if (error == EEXIST && is_directory(current)) break;
    return FileSystemError{std::system_category().message(error)};
  }
  for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
    if (::mkdir(system_path(*it), 0777) == 0) continue;
    const int error = errno;
    if (error == EEXIST && is_directory(*it)) continue;
    return FileSystemError{std::system_category().message(error)};
  }
  return std::nullopt;
}

}  // namespace tessaly_service
