#include "model.h"

namespace tessaly_service {

std::string_view kind_name(const FindingPayload& payload) {
  static constexpr std::string_view names[] = {"zzfx.call", "zzfxm.song", "audio.file", "wad.synth", "tone.synth"};
  return names[payload.index()];
}

}  // namespace tessaly_service
