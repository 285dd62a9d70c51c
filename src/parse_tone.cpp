// The Tone.js synth rule and the Wad oscillator settings.
#include "parse_internal.h"

#include "work_counts.h"

namespace tessaly_service {
namespace {

// Recognises calls that play a note on a Tone synth and turns them into "tone.synth" findings.
// tone_synth follows the called object down to its new expression, has tone_construction name the
// synth, then checks the call's own arguments and fills the payload. Type names come from the
// linker when the analysis has one and from the literal text Tone.X otherwise. The steps share one
// scratch vector that each clears before use, so whatever is needed later must be copied out
// first. The oscillator check is separate and serves the Wad rule.
constexpr std::string_view kToneSynthTypes[] = {
    "Synth", "AMSynth", "FMSynth", "DuoSynth", "MembraneSynth", "MetalSynth", "PluckSynth", "NoiseSynth", "PolySynth",
};

constexpr std::string_view kOscillatorSources[] = {"sine", "square", "sawtooth", "triangle", "noise"};

/// True when the PolySynth note argument is a non-empty array of literals.
bool is_note_array(const Grammar& g, TSNode node) {
  if (!g.is(node, NodeKind::Array)) return false;
  bool any = false;
  bool all = true;
  for_each_child(node, [&](TSNode child) {
    // Brackets and commas are unnamed children and are passed over. An empty array therefore
    // leaves `any` false and is refused.
    if (!ts_node_is_named(child)) return true;
    any = true;
    all = is_literal(g, child);
    return all;
  });
  return any && all;
}

}  // namespace

// Accepts only the direct form Tone.FMSynth; a bare FMSynth or a longer path such as
// lib.Tone.FMSynth gives nothing.
std::optional<std::string_view> tone_type_of(const Grammar& g, TSNode node, std::string_view source) {
  if (!g.is(node, NodeKind::MemberExpression)) return std::nullopt;
  const TSNode object = g.field(node, FieldObject);
  if (!g.is(object, NodeKind::Identifier) || node_text(object, source) != "Tone") return std::nullopt;
  const TSNode property = g.field(node, FieldProperty);
  if (!g.is(property, NodeKind::PropertyIdentifier)) return std::nullopt;
  return tone_synth_type_named(node_text(property, source));
}

std::optional<std::string_view> tone_synth_type_named(std::string_view name) {
  for (std::string_view type : kToneSynthTypes) {
    // Returns the table's own entry, not the argument, so the view stays valid after the source
    // text is gone.
    if (type == name) return type;
  }
  return std::nullopt;
}

bool has_oscillator_source(const Grammar& g, TSNode object, std::string_view source) {
  // Stays empty until a source key is met, and the first such key decides. {source: "sine"} and
  // {"source": "sine"} give true; {source: x} gives false, as does an object without the key.
  std::optional<bool> result;
  for_each_child(object, [&](TSNode child) {
    if (!ts_node_is_named(child) || !g.is(child, NodeKind::Pair)) return true;
    const TSNode key = g.field(child, FieldKey);
    std::string_view key_text;
    switch (g.kind(key)) {
      case NodeKind::String: {
        std::optional<InteriorView> interior = interior_view(key, source);
        if (!interior) return true;  // a cut-short key names nothing
        key_text = interior->text;
        break;
      }
      case NodeKind::PropertyIdentifier: key_text = node_text(key, source); break;
      // Computed and numeric keys are skipped, and the search goes on with the next pair.
      default: return true;
    }
    if (key_text != "source") return true;
    const TSNode value = g.field(child, FieldValue);
    std::optional<InteriorView> interior;
    if (g.is(value, NodeKind::String)) interior = interior_view(value, source);
    result = false;
    if (interior) {
      for (std::string_view name : kOscillatorSources) {
        if (interior->text == name) result = true;
      }
    }
    return false;
  });
  return result.value_or(false);
}

// Follows method calls down to the new expression they start from, in a loop.
// `memo` (optional) remembers the answer for every node of a chain, so the
// inner calls of one long chain do not each walk it again.
std::optional<TSNode> constructor_of_chain(const Grammar& g, TSNode node,
                                           ChainMemo* memo) {
  // Kept per thread to reuse its storage between calls, hence the clear before each walk.
  thread_local std::vector<const void*> path;
  path.clear();
  TSNode result{};
  for (;;) {
    ++work_counts().chain_steps;
    if (memo) {
      if (auto it = memo->find(node.id); it != memo->end()) {
        // The remembered node may be null: chains that reach no new expression are stored too, so
        // a failed walk is not repeated either.
        result = it->second;
        break;
      }
      path.push_back(node.id);
    }
    const NodeKind kind = g.kind(node);
    if (kind == NodeKind::NewExpression) {
      result = node;
      break;
    }
    // For new Tone.Synth().toDestination() the walk goes from the call to its member expression,
    // then to that member's object, the new expression. A plain variable or a call like make()
    // ends it with a null result.
    if (kind != NodeKind::CallExpression) break;
    const TSNode function = g.field(node, FieldFunction);
    if (!g.is(function, NodeKind::MemberExpression)) break;
    const TSNode object = g.field(function, FieldObject);
    if (is_null(object)) break;
    node = object;
  }
  if (memo) {
    // All nodes passed on the way share one answer. Node ids are unique only within a tree, so a
    // memo must not be reused for another one.
    for (const void* id : path) memo->emplace(id, result);
  }
  if (is_null(result)) return std::nullopt;
  return result;
}

std::optional<ToneConstruction> tone_construction(const Grammar& g, TSNode constructed, const ToneTypeOf& type_of,
                                                  std::vector<TSNode>& scratch) {
  const TSNode constructor = g.field(constructed, FieldConstructor);
  if (is_null(constructor)) return std::nullopt;
  const std::optional<std::string_view> type = type_of(constructor);
  if (!type) return std::nullopt;
  ToneConstruction made{*type, std::nullopt, std::nullopt};
  if (*type == "PolySynth") {
    const TSNode voice_list = g.field(constructed, FieldArguments);
    // A new expression written without parentheses has no arguments node, and such a PolySynth is
    // refused, whereas empty parentheses are accepted with no voice.
    if (is_null(voice_list)) return std::nullopt;
    scratch.clear();
    named_children(voice_list, scratch, 1);
    if (!scratch.empty()) {
      const std::optional<std::string_view> voice_type = type_of(scratch[0]);
      // A first argument that names no known synth rejects the whole construction.
      // Tone.PolySynth(Tone.FMSynth) yields type PolySynth with voice FMSynth.
      if (!voice_type) return std::nullopt;
      made.voice = std::string(*voice_type);
    }
  }
  return made;
}

std::optional<Finding> tone_synth(Analysis& a, TSNode call, TSNode member, std::vector<TSNode>& scratch,
                                  ChainMemo* memo) {
  const Grammar& g = a.g;
  const TSNode object = g.field(member, FieldObject);
  if (is_null(object)) return std::nullopt;
  std::optional<ToneConstruction> made;
  if (const std::optional<TSNode> constructed = constructor_of_chain(g, object, memo)) {
    if (a.linker != nullptr) {
      made = tone_construction(g, *constructed, [&](TSNode node) { return a.linker->tone_type(node); }, scratch);
    } else {
      made = tone_construction(g, *constructed, [&](TSNode node) { return tone_type_of(g, node, a.source); }, scratch);
    }
  } else if (a.linker != nullptr) {
    // The chain did not start at a new expression, as with a variable holding the synth. Only the
    // linker can say what it is bound to; without one there is no finding.
    made = a.linker->bound_tone_synth(object, scratch);
  }
  if (!made) return std::nullopt;
  const std::string_view* type = &made->type;

  const TSNode list = g.field(call, FieldArguments);
  if (is_null(list)) return std::nullopt;
  scratch.clear();
  // Two arguments are enough to decide; further ones, such as a start time, are neither read nor
  // refused.
  named_children(list, scratch, 2);
  std::optional<VarRef> var_ref;
  if (*type == "NoiseSynth") {
    // A noise synth has no pitch, so its first argument is already the duration.
    if (scratch.empty() || !is_literal(g, scratch[0])) return std::nullopt;
  } else {
    if (scratch.size() < 2) return std::nullopt;
    const TSNode note = scratch[0];
    const bool identifier = g.is(note, NodeKind::Identifier);
    // With a PolySynth, ["C4", "E4"] or a variable passes but a lone "C4" does not; with the other
    // pitched synths it is the lone literal or a variable that passes.
    const bool note_ok = *type == "PolySynth" ? identifier || is_note_array(g, note) : identifier || is_literal(g, note);
    if (!note_ok || !is_literal(g, scratch[1])) return std::nullopt;
    if (identifier) var_ref = a.resolve(std::string(a.text(note)), list);
  }

  const auto [arg_start, arg_end] = interior_of_arguments(g, list);
  ToneSynthPayload payload;
  payload.synth_type = std::string(*type);
  // Moving the voice and synth_ref out leaves made->type untouched, which `type` still points to.
  payload.voice_type = std::move(made->voice);
  payload.synth_ref = std::move(made->synth_ref);
  payload.arg_range = a.range(arg_start, arg_end);
  payload.var_ref = std::move(var_ref);
  return make_finding(a, "tone.synth", start_of(call), end_of(call), {}, std::move(payload));
}

}  // namespace tessaly_service
