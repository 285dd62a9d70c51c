// The cheap byte test that tells whether a text may hold audio code.
#pragma once

#include <string_view>

namespace tessaly_service {

/// True when "zzfx" or an audio file extension occurs outside comments (ASCII case ignored).
bool has_audio_candidate(std::string_view bytes);

}  // namespace tessaly_service
