// The audio-file rule: literals naming an audio file inside call or new arguments.
#include "parse_internal.h"

#include "id.h"
#include "scan.h"

namespace tessaly_service {

bool zero_substitution(const Grammar& g, TSNode template_string) {
  bool substitution = false;
  for_each_child(template_string, [&](TSNode child) {
    substitution = g.is(child, NodeKind::TemplateSubstitution);
    return !substitution;
  });
  return !substitution;
}

std::optional<InteriorView> audio_literal(const Grammar& g, TSNode node, std::string_view source) {
  const NodeKind kind = g.kind(node);
  if (kind != NodeKind::String && kind != NodeKind::TemplateString) return std::nullopt;
  std::optional<InteriorView> interior = interior_view(node, source);
  if (!interior || !has_audio_extension(interior->text)) return std::nullopt;
  if (kind == NodeKind::TemplateString && !zero_substitution(g, node)) return std::nullopt;
  return interior;
}

Finding audio_file_finding(const Analysis& a, const InteriorView& interior, TSNode expression) {
  // The id covers the path, so that several files passed to one call differ;
  // the range covers the call.
  Finding finding;
  finding.id = finding_id("audio.file", interior.start, interior.end, {});
  finding.range = a.range(start_of(expression), end_of(expression));
  finding.byte_range = ByteRange{start_of(expression), end_of(expression)};
  AudioFilePayload payload;
  payload.path = std::string(interior.text);
  payload.path_range = a.range(interior.start, interior.end);
  finding.payload = std::move(payload);
  return finding;
}

}  // namespace tessaly_service
