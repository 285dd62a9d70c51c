#include "scan.h"

namespace tessaly_service {

bool has_audio_candidate(std::string_view) { return false; }

}  // namespace tessaly_service
