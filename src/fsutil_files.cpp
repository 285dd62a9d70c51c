// Whole-file reads, modification times and directory creation, on the platform's
// file system calls (platform_files.h).
#include "fsutil.h"

#include "platform_files.h"

namespace tessaly_service {

const char* system_path(const std::string& path) {
  return path.find('\0') == std::string::npos ? path.c_str() : nullptr;
}

std::optional<std::string> read_file(const std::string& path) { return platform::read_regular_file(path); }

std::int64_t modification_time(const std::string& path) { return platform::modification_seconds(path); }

std::optional<FileSystemError> create_directories(const std::string& dir) { return platform::make_directories(dir); }

}  // namespace tessaly_service
