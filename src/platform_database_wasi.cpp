// How SQLite opens the cache file on WASI, which has no file locks. SQLite's
// "unix-dotfile" VFS locks a database with the folder <file>.lock, and a service
// killed while it holds that folder leaves it behind: every later service would
// wait out its busy timeout and fall back to memory. The VFS here is
// "unix-dotfile" with locks of its own on the same folder, which names its owner:
// - A lock is taken by making <file>.lock.<pid> with the file `owner` (the process
//   id) in it and renaming it to <file>.lock, which fails while another lock is
//   there. So <file>.lock never exists without its owner.
// - It is given back by removing `owner`, then the folder. A service killed in
//   between leaves an empty folder, which the next rename replaces.
// - A lock whose owner is no longer a live process is cleared. Clearing is
//   serialised by the folder <file>.lock.clearing, so two services that find one
//   stale lock cannot both clear it, nor clear the lock one of them took meanwhile.
// The launcher supplies the process id and the liveness check (import module
// "tessaly"), as WASI has neither.
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

#include "platform_files.h"

extern "C" {
__attribute__((import_module("tessaly"), import_name("process_id"))) std::int32_t tessaly_host_process_id();
__attribute__((import_module("tessaly"), import_name("process_alive"))) std::int32_t tessaly_host_process_alive(std::int32_t pid);
}

namespace tessaly_service::platform {

namespace {

constexpr const char* kVfsName = "tessaly-dotfile";

sqlite3_vfs* base_vfs = nullptr;  // "unix-dotfile"
sqlite3_vfs wrapping_vfs;

/// A file of the wrapping VFS: the base VFS's file follows it in the same block.
struct alignas(8) LockedFile {
  sqlite3_file base;
  sqlite3_file* real;
  char lock_folder[512];  // "<file>.lock" of a main database, else empty
  int level;              // the lock level held, SQLITE_LOCK_NONE when none
};

sqlite3_file* real_of(sqlite3_file* file) { return reinterpret_cast<LockedFile*>(file)->real; }

std::string owner_path(const std::string& folder) { return folder + "/owner"; }

/// The process id in <folder>/owner, or nothing.
std::optional<std::int32_t> read_owner(const std::string& folder) {
  std::FILE* in = std::fopen(owner_path(folder).c_str(), "rb");
  if (in == nullptr) return std::nullopt;
  char text[16] = {};
  const std::size_t got = std::fread(text, 1, sizeof text - 1, in);
  std::fclose(in);
  std::int32_t pid = 0;
  for (std::size_t i = 0; i < got; ++i) {
    if (text[i] < '0' || text[i] > '9' || pid > 100'000'000) return std::nullopt;
    pid = pid * 10 + (text[i] - '0');
  }
  if (got == 0 || pid <= 0) return std::nullopt;
  return pid;
}

/// Removes a folder that holds at most an owner file.
void remove_lock_folder(const std::string& folder) {
  ::unlink(owner_path(folder).c_str());
  ::rmdir(folder.c_str());
}

/// Takes the lock at `folder`: true when this process holds it now.
bool take_lock(const std::string& folder) {
  const std::string pid = std::to_string(tessaly_host_process_id());
  const std::string staged = folder + "." + pid;
  remove_lock_folder(staged);  // left by an earlier process of this id
  if (::mkdir(staged.c_str(), 0777) != 0) return false;
  std::FILE* out = std::fopen(owner_path(staged).c_str(), "wb");
  const bool written = out != nullptr && std::fputs(pid.c_str(), out) >= 0;
  if (out != nullptr && std::fclose(out) != 0) return false;
  if (written && ::rename(staged.c_str(), folder.c_str()) == 0) return true;
  remove_lock_folder(staged);
  return false;
}

/// Removes the lock at `folder` when its owner is a process that has ended; true
/// when it did.
bool clear_stale_lock(const std::string& folder) {
  const std::optional<std::int32_t> owner = read_owner(folder);
  if (!owner || tessaly_host_process_alive(*owner) != 0) return false;
  const std::string clearing = folder + ".clearing";
  if (::mkdir(clearing.c_str(), 0777) != 0) return false;  // another service is clearing it
  // Only a service that holds `clearing` removes another's lock, and no lock is
  // taken while the folder exists: an owner read again that has ended is still it.
  bool cleared = false;
  if (read_owner(folder) == owner) {
    const std::string aside = clearing + "/stale";
    cleared = ::rename(folder.c_str(), aside.c_str()) == 0;
    if (cleared) remove_lock_folder(aside);
  }
  ::rmdir(clearing.c_str());
  return cleared;
}

int locked_close(sqlite3_file* file) {
  auto* locked = reinterpret_cast<LockedFile*>(file);
  if (locked->level != SQLITE_LOCK_NONE && locked->lock_folder[0] != '\0') remove_lock_folder(locked->lock_folder);
  return locked->real->pMethods->xClose(locked->real);
}
int locked_read(sqlite3_file* file, void* out, int amount, sqlite3_int64 offset) {
  return real_of(file)->pMethods->xRead(real_of(file), out, amount, offset);
}
int locked_write(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
  return real_of(file)->pMethods->xWrite(real_of(file), data, amount, offset);
}
int locked_truncate(sqlite3_file* file, sqlite3_int64 size) { return real_of(file)->pMethods->xTruncate(real_of(file), size); }
int locked_sync(sqlite3_file* file, int flags) { return real_of(file)->pMethods->xSync(real_of(file), flags); }
int locked_file_size(sqlite3_file* file, sqlite3_int64* size) { return real_of(file)->pMethods->xFileSize(real_of(file), size); }

int locked_lock(sqlite3_file* file, int level) {
  auto* locked = reinterpret_cast<LockedFile*>(file);
  if (locked->lock_folder[0] == '\0') return locked->real->pMethods->xLock(locked->real, level);
  // As "unix-dotfile": one lock for every level, which excludes every other connection.
  if (locked->level == SQLITE_LOCK_NONE) {
    const std::string folder = locked->lock_folder;
    if (!take_lock(folder) && !(clear_stale_lock(folder) && take_lock(folder))) return SQLITE_BUSY;
  }
  locked->level = level;
  return SQLITE_OK;
}

int locked_unlock(sqlite3_file* file, int level) {
  auto* locked = reinterpret_cast<LockedFile*>(file);
  if (locked->lock_folder[0] == '\0') return locked->real->pMethods->xUnlock(locked->real, level);
  if (level == SQLITE_LOCK_NONE && locked->level != SQLITE_LOCK_NONE) remove_lock_folder(locked->lock_folder);
  if (level < locked->level) locked->level = level;
  return SQLITE_OK;
}

int locked_check_reserved(sqlite3_file* file, int* out) {
  auto* locked = reinterpret_cast<LockedFile*>(file);
  if (locked->lock_folder[0] == '\0') return locked->real->pMethods->xCheckReservedLock(locked->real, out);
  struct stat info;
  *out = locked->level > SQLITE_LOCK_SHARED || ::stat(locked->lock_folder, &info) == 0 ? 1 : 0;
  return SQLITE_OK;
}
int locked_file_control(sqlite3_file* file, int op, void* arg) {
  return real_of(file)->pMethods->xFileControl(real_of(file), op, arg);
}
int locked_sector_size(sqlite3_file* file) { return real_of(file)->pMethods->xSectorSize(real_of(file)); }
int locked_device_characteristics(sqlite3_file* file) {
  return real_of(file)->pMethods->xDeviceCharacteristics(real_of(file));
}

const sqlite3_io_methods kLockedMethods = {
    1,  // no shared memory (no WAL on WASI) and no memory mapping
    locked_close, locked_read, locked_write, locked_truncate, locked_sync, locked_file_size, locked_lock,
    locked_unlock, locked_check_reserved, locked_file_control, locked_sector_size, locked_device_characteristics,
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
};

int locked_open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* out_flags) {
  auto* locked = reinterpret_cast<LockedFile*>(file);
  std::memset(locked, 0, sizeof *locked);
  locked->real = reinterpret_cast<sqlite3_file*>(locked + 1);
  const int rc = base_vfs->xOpen(base_vfs, name, locked->real, flags, out_flags);
  if (rc != SQLITE_OK || locked->real->pMethods == nullptr) return rc;  // SQLite closes nothing then
  if ((flags & SQLITE_OPEN_MAIN_DB) != 0 && name != nullptr
      && std::snprintf(locked->lock_folder, sizeof locked->lock_folder, "%s.lock", name)
             >= static_cast<int>(sizeof locked->lock_folder)) {
    locked->lock_folder[0] = '\0';  // too long a path: locked as the base VFS locks it
  }
  locked->base.pMethods = &kLockedMethods;
  return rc;
}

/// Registers the wrapping VFS once; false when "unix-dotfile" is missing.
bool register_vfs() {
  static const bool registered = [] {
    base_vfs = sqlite3_vfs_find("unix-dotfile");
    if (base_vfs == nullptr) return false;
    wrapping_vfs = *base_vfs;
    wrapping_vfs.pNext = nullptr;
    wrapping_vfs.zName = kVfsName;
    wrapping_vfs.szOsFile = static_cast<int>(sizeof(LockedFile)) + base_vfs->szOsFile;
    wrapping_vfs.xOpen = locked_open;
    return sqlite3_vfs_register(&wrapping_vfs, 0) == SQLITE_OK;
  }();
  return registered;
}

}  // namespace

std::optional<DatabaseName> database_name(const std::string& path) {
  if (path.find('\0') != std::string::npos) return std::nullopt;
  return DatabaseName{path, register_vfs() ? kVfsName : nullptr};
}

}  // namespace tessaly_service::platform
