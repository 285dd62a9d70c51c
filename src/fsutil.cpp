#include "fsutil.h"

namespace tessaly_service {

std::string path_to_uri(std::string_view path) { return "file:///" + std::string(path); }
std::string uri_to_path(std::string_view uri) { return std::string(uri); }
std::optional<std::string> read_file(const std::string&) { return std::nullopt; }
std::int64_t modification_time(const std::string&) { return 0; }
std::vector<std::string> walk_workspace(const std::string&, const std::optional<std::string>&,
                                        const std::optional<std::string>&, std::uint64_t) {
  return {};
}

}  // namespace tessaly_service
