#include "parse.h"

namespace tessaly_service {

std::vector<Finding> find_audio_findings(std::string_view, std::string_view) { return {}; }

}  // namespace tessaly_service
