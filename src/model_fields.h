// The wire table of every finding record: member names and their declared order,
// which is the order of the cache's text. The same tables give the sorted form
// clients receive, the generic value and the decoder (json_fields.h).
// Optional members are left out when absent; the others are required when read.
#pragma once

#include <array>
#include <string_view>
#include <tuple>
#include <variant>

#include "json_fields.h"
#include "model.h"

namespace tessaly_service {

/// The kind string of each FindingPayload alternative, in the variant's order.
inline constexpr std::array<std::string_view, std::variant_size_v<FindingPayload>> kKindNames{
    "zzfx.call", "zzfxm.song", "audio.file", "wad.synth", "tone.synth"};

}  // namespace tessaly_service

namespace tessaly_service::json {

template <>
struct Fields<Pos> {
  static constexpr std::tuple list{field("line", &Pos::line), field("character", &Pos::character)};
};

template <>
struct Fields<Range> {
  static constexpr std::tuple list{field("start", &Range::start), field("end", &Range::end)};
};

template <>
struct Fields<ByteRange> {
  static constexpr std::tuple list{field("start", &ByteRange::start), field("end", &ByteRange::end)};
};

template <>
struct Fields<VarRef> {
  static constexpr std::tuple list{field("name", &VarRef::name), field("defUri", &VarRef::def_uri),
                                   field("defRange", &VarRef::def_range)};
};

template <>
struct Fields<ZzfxPayload> {
  static constexpr std::tuple list{field("params", &ZzfxPayload::params), field("argRange", &ZzfxPayload::arg_range),
                                   field("varRef", &ZzfxPayload::var_ref)};
};

template <>
struct Fields<ZzfxmPayload> {
  static constexpr std::tuple list{field("argRange", &ZzfxmPayload::arg_range),
                                   field("varRef", &ZzfxmPayload::var_ref)};
};

template <>
struct Fields<AudioFilePayload> {
  static constexpr std::tuple list{field("path", &AudioFilePayload::path),
                                   field("pathRange", &AudioFilePayload::path_range)};
};

template <>
struct Fields<WadSynthPayload> {
  static constexpr std::tuple list{field("argRange", &WadSynthPayload::arg_range),
                                   field("varRef", &WadSynthPayload::var_ref),
                                   field("unresolved", &WadSynthPayload::unresolved)};
};

template <>
struct Fields<ToneSynthPayload> {
  static constexpr std::tuple list{
      field("synthType", &ToneSynthPayload::synth_type), field("voiceType", &ToneSynthPayload::voice_type),
      field("argRange", &ToneSynthPayload::arg_range), field("varRef", &ToneSynthPayload::var_ref),
      field("synthRef", &ToneSynthPayload::synth_ref)};
};

/// One flat object: "kind" holds the payload's kind string, "payload" the payload.
template <>
struct Fields<Finding> {
  static constexpr std::tuple list{field("id", &Finding::id), field("range", &Finding::range),
                                   field("byteRange", &Finding::byte_range),
                                   tagged("kind", "payload", &Finding::payload, kKindNames)};
};

}  // namespace tessaly_service::json
