// The file system calls on Windows, on wide (UTF-16) paths in their long \\?\ form.
#include "platform_files.h"

#include <windows.h>

#include <new>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform_paths.h"
#include "platform_streams.h"

namespace tessaly_service::platform {

namespace {

/// Owns a handle from CreateFileW.
struct FileHandle {
  HANDLE handle = INVALID_HANDLE_VALUE;
  explicit FileHandle(HANDLE h) : handle(h) {}
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;
  ~FileHandle() {
    if (handle != INVALID_HANDLE_VALUE) CloseHandle(handle);
  }
  bool valid() const { return handle != INVALID_HANDLE_VALUE; }
};

/// Owns a search handle from FindFirstFileExW.
struct SearchHandle {
  HANDLE handle = INVALID_HANDLE_VALUE;
  explicit SearchHandle(HANDLE h) : handle(h) {}
  SearchHandle(const SearchHandle&) = delete;
  SearchHandle& operator=(const SearchHandle&) = delete;
  ~SearchHandle() {
    if (handle != INVALID_HANDLE_VALUE) FindClose(handle);
  }
};

/// The absolute long form of a path, ready for a wide system call; nothing for a path
/// no Windows file can have (a NUL byte, bytes that are no text).
std::optional<std::wstring> system_path(const std::string& path) {
  std::optional<std::u16string> utf16 = utf16_of_path(path);
  if (!utf16 || utf16->empty()) return std::nullopt;
  const std::u16string spelled = windows_spelling(*utf16);
  std::u16string absolute;
  if (spelled.starts_with(u"\\\\?\\")) {
    absolute = spelled;
  } else {
    // Relative paths, "." and ".." resolve against the current directory, as the
    // system would resolve them for a short path.
    const auto* source = reinterpret_cast<const wchar_t*>(spelled.c_str());
    DWORD size = GetFullPathNameW(source, 0, nullptr, nullptr);
    if (size == 0) return std::nullopt;
    std::wstring full(size, L'\0');
    size = GetFullPathNameW(source, size, full.data(), nullptr);
    if (size == 0 || size >= full.size()) return std::nullopt;
    full.resize(size);
    absolute.assign(reinterpret_cast<const char16_t*>(full.data()), full.size());
  }
  const std::u16string long_form = long_path_form(absolute);
  return std::wstring(reinterpret_cast<const wchar_t*>(long_form.data()), long_form.size());
}

std::string error_text(DWORD error) { return system_error_text(static_cast<int>(error)); }

/// Seconds since 1970 from a file time (100 ns ticks since 1601); 0 for earlier times.
std::int64_t unix_seconds(const LARGE_INTEGER& time) {
  constexpr std::int64_t kTicksPerSecond = 10'000'000;
  constexpr std::int64_t kSecondsFrom1601To1970 = 11'644'473'600;
  const std::int64_t seconds = time.QuadPart / kTicksPerSecond;
  return seconds < kSecondsFrom1601To1970 ? 0 : seconds - kSecondsFrom1601To1970;
}

/// The attributes and times of an open file. Not GetFileInformationByHandle, which
/// also asks for the volume's serial number: a query of the volume per file (under
/// Wine a round trip to its mount manager process) that only directories need.
std::optional<FILE_BASIC_INFO> basic_info(HANDLE file) {
  FILE_BASIC_INFO info;
  if (!GetFileInformationByHandleEx(file, FileBasicInfo, &info, sizeof info)) return std::nullopt;
  return info;
}

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

bool is_directory(const std::wstring& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

}  // namespace

std::optional<DatabaseName> database_name(const std::string& path) {
  if (path.find('\0') != std::string::npos) return std::nullopt;
  if (path.starts_with("file:")) return DatabaseName{path, nullptr};
  const std::optional<std::wstring> name = system_path(path);
  if (!name) return std::nullopt;
  // SQLite turns the name back into UTF-16 itself; a lone surrogate would not survive
  // that trip, and another file would be opened.
  const int size = static_cast<int>(name->size());
  const int bytes = WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, name->data(), size, nullptr, 0, nullptr, nullptr);
  if (bytes <= 0) return std::nullopt;
  DatabaseName database{std::string(static_cast<std::size_t>(bytes), '\0'), "win32-longpath"};
  WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, name->data(), size, database.file.data(), bytes, nullptr, nullptr);
  return database;
}

std::optional<FileContent> read_regular_file(const std::string& path, std::size_t most_bytes) {
  const std::optional<std::wstring> name = system_path(path);
  if (!name) return std::nullopt;
  FileHandle file(CreateFileW(name->c_str(), GENERIC_READ, kShareAll, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.valid()) return std::nullopt;
  // Only files on disk are read: a pipe or a device could stall or flood the service.
  if (GetFileType(file.handle) != FILE_TYPE_DISK) return std::nullopt;
  const std::optional<FILE_BASIC_INFO> info = basic_info(file.handle);
  if (!info || (info->FileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) return std::nullopt;
  LARGE_INTEGER size;
  if (!GetFileSizeEx(file.handle, &size) || size.QuadPart < 0) return std::nullopt;
  if (static_cast<std::uint64_t>(size.QuadPart) >= most_bytes) return std::nullopt;
  // One byte more than the reported size, so that an unchanged file is read by one
  // ReadFile and the end confirmed by a second that returns 0.
  try {
    std::string data;
    data.resize(static_cast<std::size_t>(size.QuadPart) + 1);
    std::size_t used = 0;
    for (;;) {
      if (used == data.size()) {
        if (data.size() > most_bytes / 2) return std::nullopt;
        data.resize(data.size() * 2);
      }
      const std::size_t room = std::min<std::size_t>(data.size() - used, 1u << 30);
      DWORD got = 0;
      if (!ReadFile(file.handle, data.data() + used, static_cast<DWORD>(room), &got, nullptr)) return std::nullopt;
      if (got == 0) break;
      used += got;
    }
    data.resize(used);
    return FileContent{std::move(data), unix_seconds(info->LastWriteTime)};
  } catch (const std::bad_alloc&) {
    return std::nullopt;
  } catch (const std::length_error&) {
    return std::nullopt;
  }
}

std::int64_t modification_seconds(const std::string& path) {
  const std::optional<std::wstring> name = system_path(path);
  if (!name) return 0;
  // Only the metadata is asked for; backup semantics let a directory open too.
  FileHandle file(CreateFileW(name->c_str(), FILE_READ_ATTRIBUTES, kShareAll, nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  if (!file.valid()) return 0;
  const std::optional<FILE_BASIC_INFO> info = basic_info(file.handle);
  return info ? unix_seconds(info->LastWriteTime) : 0;
}

std::optional<EntryType> own_entry_type(const std::string& path) {
  const std::optional<std::wstring> name = system_path(path);
  if (!name) return std::nullopt;
  const DWORD attributes = GetFileAttributesW(name->c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return std::nullopt;
  if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) return EntryType::Other;
  if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) return EntryType::Directory;
  return (attributes & FILE_ATTRIBUTE_DEVICE) != 0 ? EntryType::Other : EntryType::Regular;
}

std::optional<FileSystemError> make_directories(const std::string& dir) {
  if (dir.find('\0') != std::string::npos) return FileSystemError{"path contains a NUL byte"};
  const std::optional<std::wstring> name = system_path(dir);
  if (!name) return FileSystemError{error_text(ERROR_INVALID_NAME)};
  std::wstring current = *name;
  while (current.size() > 1 && current.back() == L'\\') current.pop_back();
  // Walk up to the deepest ancestor that exists or can be made, then create downwards.
  // The long form's prefix (\\?\C:\ or \\?\UNC\server\share) is never created.
  std::vector<std::wstring> missing;
  for (;;) {
    if (CreateDirectoryW(current.c_str(), nullptr)) break;
    const DWORD error = GetLastError();
    if (error == ERROR_ALREADY_EXISTS && is_directory(current)) break;
    if (error != ERROR_PATH_NOT_FOUND) return FileSystemError{error_text(error)};
    missing.push_back(current);
    const std::size_t slash = current.find_last_of(L'\\');
    if (slash == std::wstring::npos || slash < 7) return FileSystemError{error_text(error)};
    current.resize(slash);
  }
  for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
    if (CreateDirectoryW(it->c_str(), nullptr)) continue;
    const DWORD error = GetLastError();
    if (error == ERROR_ALREADY_EXISTS && is_directory(*it)) continue;
    return FileSystemError{error_text(error)};
  }
  return std::nullopt;
}

// --- listings --------------------------------------------------------------------

struct DirectoryListing::State {
  FileHandle directory{INVALID_HANDLE_VALUE};  // held open, so the listed directory is the identified one
  SearchHandle search{INVALID_HANDLE_VALUE};
  WIN32_FIND_DATAW found{};
  bool has_found = false;
  DirectoryIdentity identity;
  std::string name;
};

DirectoryListing::DirectoryListing(std::unique_ptr<State> state) : state_(std::move(state)) {}
DirectoryListing::DirectoryListing(DirectoryListing&&) noexcept = default;
DirectoryListing& DirectoryListing::operator=(DirectoryListing&&) noexcept = default;
DirectoryListing::~DirectoryListing() = default;

std::optional<DirectoryListing> DirectoryListing::open(const std::string& path, bool follow_link) {
  const std::optional<std::wstring> name = system_path(path);
  if (!name) return std::nullopt;
  auto state = std::make_unique<State>();
  DWORD flags = FILE_FLAG_BACKUP_SEMANTICS;
  if (!follow_link) flags |= FILE_FLAG_OPEN_REPARSE_POINT;
  state->directory.handle = CreateFileW(name->c_str(), FILE_LIST_DIRECTORY, kShareAll, nullptr, OPEN_EXISTING, flags,
                                        nullptr);
  if (!state->directory.valid()) return std::nullopt;
  BY_HANDLE_FILE_INFORMATION info;
  if (!GetFileInformationByHandle(state->directory.handle, &info)) return std::nullopt;
  if ((info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0) return std::nullopt;
  // A junction or directory link below the root is neither listed nor followed.
  if (!follow_link && (info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) return std::nullopt;
  state->identity = {info.dwVolumeSerialNumber, (std::uint64_t{info.nFileIndexHigh} << 32) | info.nFileIndexLow};

  std::wstring pattern = *name;
  if (pattern.back() != L'\\') pattern += L'\\';
  pattern += L'*';
  state->search.handle = FindFirstFileExW(pattern.c_str(), FindExInfoBasic, &state->found, FindExSearchNameMatch,
                                          nullptr, FIND_FIRST_EX_LARGE_FETCH);
  if (state->search.handle == INVALID_HANDLE_VALUE) {
    if (GetLastError() != ERROR_FILE_NOT_FOUND) return std::nullopt;  // else: nothing to list
  } else {
    state->has_found = true;
  }
  return DirectoryListing(std::move(state));
}

DirectoryIdentity DirectoryListing::identity() const { return state_->identity; }

std::optional<DirectoryEntry> DirectoryListing::next() {
  State& s = *state_;
  while (s.has_found) {
    const WIN32_FIND_DATAW found = s.found;
    s.has_found = FindNextFileW(s.search.handle, &s.found) != 0;  // an error ends the listing like its end
    const std::u16string_view name(reinterpret_cast<const char16_t*>(found.cFileName));
    if (name == u"." || name == u"..") continue;
    const DWORD attributes = found.dwFileAttributes;
    EntryType type = EntryType::Regular;
    if ((attributes & (FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DEVICE)) != 0) {
      type = EntryType::Other;
    } else if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
      type = EntryType::Directory;
    }
    s.name = path_of_utf16(name);
    return DirectoryEntry{s.name, type};
  }
  return std::nullopt;
}

}  // namespace tessaly_service::platform
