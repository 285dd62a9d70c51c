// The audio-file rule: literals naming an audio file inside call or new arguments.
#include "parse_internal.h"
#include "parse_rules.h"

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

// Only for helpers called on a lone node: the walk knows its ancestors.
std::optional<TSNode> nearest_arguments_ancestor(const Grammar& g, TSNode node) {
  for (TSNode parent = ts_node_parent(node); !is_null(parent); parent = ts_node_parent(parent)) {
    if (g.is(parent, NodeKind::Arguments)) return parent;
  }
  return std::nullopt;
}

TSNode owner_of_arguments(const Grammar& g, TSNode arguments) {
  const TSNode parent = ts_node_parent(arguments);
  const NodeKind kind = g.kind(parent);
  return kind == NodeKind::CallExpression || kind == NodeKind::NewExpression ? parent : TSNode{};
}

// ---- on a lone node ----

std::optional<Finding> extract_audio_file(TSNode literal, std::string_view source, const LineIndex& index) {
  if (is_null(literal)) return std::nullopt;
  const Grammar& g = grammar_of(literal);
  const std::optional<InteriorView> interior = interior_view(literal, source);
  if (!interior || !has_audio_extension(interior->text)) return std::nullopt;
  const std::optional<TSNode> arguments = nearest_arguments_ancestor(g, literal);
  if (!arguments) return std::nullopt;
  const TSNode owner = owner_of_arguments(g, *arguments);
  if (is_null(owner)) return std::nullopt;
  const Analysis analysis(g, source, index, {});
  return audio_file_finding(analysis, *interior, owner);
}

bool is_zero_substitution_template(TSNode template_string) {
  if (is_null(template_string)) return true;
  return zero_substitution(grammar_of(template_string), template_string);
}

bool subtree_contains_audio_file_string(TSNode node, std::string_view source) {
  if (is_null(node)) return false;
  const Grammar& g = grammar_of(node);
  // Depth-first with a cursor: the subtree may be arbitrarily deep.
  Cursor cursor(node);
  std::int64_t depth = 0;
  for (;;) {
    if (audio_literal(g, cursor.node(), source)) return true;
    if (ts_tree_cursor_goto_first_child(cursor.get())) {
      ++depth;
      continue;
    }
    for (;;) {
      if (depth == 0) return false;
      if (ts_tree_cursor_goto_next_sibling(cursor.get())) break;
      ts_tree_cursor_goto_parent(cursor.get());
      --depth;
    }
  }
}

}  // namespace tessaly_service
