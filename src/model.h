// Findings: the records the analysis builds, the cache stores and clients get,
// and their JSON forms (compact declared order for the cache, sorted for clients).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "json.h"
#include "position.h"

namespace tessaly_service {

struct Range {
  Pos start;
  Pos end;  // exclusive
  friend bool operator==(const Range&, const Range&) = default;
};

/// Byte offsets into the UTF-8 source text.
struct ByteRange {
  std::uint64_t start = 0;
  std::uint64_t end = 0;  // exclusive
  friend bool operator==(const ByteRange&, const ByteRange&) = default;
};

struct VarRef {
  std::string name;
  std::optional<std::string> def_uri;
  std::optional<Range> def_range;
  friend bool operator==(const VarRef&, const VarRef&) = default;
};

struct ZzfxPayload {
  std::vector<double> params;
  Range arg_range;
  std::optional<VarRef> var_ref;
  friend bool operator==(const ZzfxPayload&, const ZzfxPayload&) = default;
};

struct ZzfxmPayload {
  Range arg_range;
  std::optional<VarRef> var_ref;
  friend bool operator==(const ZzfxmPayload&, const ZzfxmPayload&) = default;
};

struct AudioFilePayload {
  std::string path;
  Range path_range;
  friend bool operator==(const AudioFilePayload&, const AudioFilePayload&) = default;
};

struct WadSynthPayload {
  Range arg_range;
  std::optional<VarRef> var_ref;
  std::optional<bool> unresolved;
  friend bool operator==(const WadSynthPayload&, const WadSynthPayload&) = default;
};

struct ToneSynthPayload {
  std::string synth_type;
  std::optional<std::string> voice_type;
  Range arg_range;
  std::optional<VarRef> var_ref;
  /// Where the synth is made, when the call plays a synth bound to a name (the
  /// extended rules); absent for a synth made in the call's own chain.
  std::optional<VarRef> synth_ref;
  friend bool operator==(const ToneSynthPayload&, const ToneSynthPayload&) = default;
};

/// Alternatives in this order: ZzfxCall, ZzfxmSong, AudioFile, WadSynth, ToneSynth.
using FindingPayload = std::variant<ZzfxPayload, ZzfxmPayload, AudioFilePayload, WadSynthPayload, ToneSynthPayload>;

struct Finding {
  std::string id;
  Range range;
  ByteRange byte_range;
  FindingPayload payload;
  friend bool operator==(const Finding&, const Finding&) = default;
};

/// "zzfx.call", "zzfxm.song", "audio.file", "wad.synth" or "tone.synth".
std::string_view kind_name(const FindingPayload& payload);

/// Compact JSON with members in declared order: the text the cache stores.
void write_finding(std::string& out, const Finding& finding);
std::string write_finding(const Finding& finding);

/// Compact JSON with members sorted by name: the form clients receive.
void write_finding_sorted(std::string& out, const Finding& finding);

/// Reads one cached finding; nullopt when the text is not one whole finding.
std::optional<Finding> read_finding(std::string_view text);

/// False when the written form would not read back (a param that is not finite),
/// so a finding set holding it must never be served from the cache.
bool finding_round_trips(const Finding& finding);

}  // namespace tessaly_service
