// How SQLite opens the cache file on POSIX: the path itself, with SQLite's own
// locks (fcntl), which the system releases when a process ends.
#include <optional>
#include <string>

#include "platform_files.h"

namespace tessaly_service::platform {

std::optional<DatabaseName> database_name(const std::string& path) {
  if (path.find('\0') != std::string::npos) return std::nullopt;
  return DatabaseName{path, nullptr};
}

}  // namespace tessaly_service::platform
