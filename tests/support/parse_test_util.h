// Shared by the analysis tests and the analysis fuzz target: a parsed snippet
// with node lookups, a readable form of findings, and a plain reference walk
// that applies the extraction rules node by node with string kind comparisons,
// ancestor climbing, subtree searches and whole-file declaration scans, for
// comparison with the service's single-pass walk. The rules themselves are the
// analysis's own (parse_internal.h); only the way to the nodes differs.
#pragma once

#include <tree_sitter/api.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "finding_properties.h"
#include "id.h"
#include "model.h"
#include "parse_internal.h"
#include "position.h"
#include "syntax_walk.h"

extern "C" const TSLanguage* tree_sitter_typescript();
extern "C" const TSLanguage* tree_sitter_tsx();

namespace tessaly_test {

using namespace tessaly_service;

/// A source text and its tree; nodes handed out live as long as this object.
class Parsed {
 public:
  explicit Parsed(std::string text, bool tsx = false)
      : text_(std::move(text)), parser_(ts_parser_new()) {
    ts_parser_set_language(parser_.get(), tsx ? tree_sitter_tsx() : tree_sitter_typescript());
    tree_ = parse_with_budget(parser_.get(), text_);
  }
  Parsed(const Parsed&) = delete;
  Parsed& operator=(const Parsed&) = delete;

  const std::string& text() const { return text_; }
  /// False when the parse ran out of its work budget.
  bool has_tree() const { return tree_ != nullptr; }
  TSNode root() const { return ts_tree_root_node(tree_.get()); }

  /// Every node in pre-order (all children, named and anonymous).
  std::vector<TSNode> nodes() const {
    std::vector<TSNode> out;
    for_each_node(root(), [&](TSNode node) { out.push_back(node); });
    return out;
  }

  /// The n-th node (pre-order) of the given kind; a null node when there is none.
  TSNode find(std::string_view kind, std::size_t n = 0) const {
    for (TSNode node : nodes()) {
      if (kind == ts_node_type(node) && n-- == 0) return node;
    }
    return TSNode{};
  }

  /// The first node of the kind whose text is exactly `text`.
  TSNode find_text(std::string_view kind, std::string_view text) const {
    for (TSNode node : nodes()) {
      if (kind == ts_node_type(node) && node_text(node, text_) == text) return node;
    }
    return TSNode{};
  }

  std::string sexp() const {
    char* s = ts_node_string(root());
    std::string out(s);
    std::free(s);
    return out;
  }

 private:
  std::string text_;
  ParserPtr parser_;
  TreePtr tree_;
};

inline void describe_pos(std::ostringstream& os, const Pos& p) { os << p.line << ':' << p.character; }
inline void describe_range(std::ostringstream& os, const Range& r) {
  describe_pos(os, r.start);
  os << '-';
  describe_pos(os, r.end);
}
inline void describe_var(std::ostringstream& os, const std::optional<VarRef>& v) {
  if (!v) return;
  os << " var=" << v->name;
  if (v->def_uri) os << '@' << *v->def_uri;
  if (v->def_range) {
    os << '[';
    describe_range(os, *v->def_range);
    os << ']';
  }
}

/// One line per finding, for failure messages.
inline std::string describe(const Finding& f) {
  std::ostringstream os;
  os << kind_name(f.payload) << " id=" << f.id << " range=";
  describe_range(os, f.range);
  os << " bytes=" << f.byte_range.start << '-' << f.byte_range.end;
  if (const auto* z = std::get_if<ZzfxPayload>(&f.payload)) {
    os << " params=[";
    for (std::size_t i = 0; i < z->params.size(); ++i) os << (i ? "," : "") << z->params[i];
    os << "] args=";
    describe_range(os, z->arg_range);
    describe_var(os, z->var_ref);
  } else if (const auto* m = std::get_if<ZzfxmPayload>(&f.payload)) {
    os << " args=";
    describe_range(os, m->arg_range);
    describe_var(os, m->var_ref);
  } else if (const auto* a = std::get_if<AudioFilePayload>(&f.payload)) {
    os << " path=" << a->path << " pathRange=";
    describe_range(os, a->path_range);
  } else if (const auto* w = std::get_if<WadSynthPayload>(&f.payload)) {
    os << " args=";
    describe_range(os, w->arg_range);
    describe_var(os, w->var_ref);
    if (w->unresolved) os << " unresolved=" << *w->unresolved;
  } else if (const auto* t = std::get_if<ToneSynthPayload>(&f.payload)) {
    os << " synth=" << t->synth_type;
    if (t->voice_type) os << " voice=" << *t->voice_type;
    os << " args=";
    describe_range(os, t->arg_range);
    describe_var(os, t->var_ref);
  }
  return os.str();
}

inline std::string describe(const std::vector<Finding>& findings) {
  std::string out;
  for (const Finding& f : findings) out += describe(f) + "\n";
  return out;
}

// ---- reference walk ----

inline bool kind_is(TSNode node, const char* kind) {
  return !ts_node_is_null(node) && std::strcmp(ts_node_type(node), kind) == 0;
}

inline TSNode field(TSNode node, const char* name) {
  return ts_node_child_by_field_name(node, name, static_cast<std::uint32_t>(std::strlen(name)));
}

inline std::vector<TSNode> named_children_of(TSNode node) {
  std::vector<TSNode> out;
  const std::uint32_t n = ts_node_named_child_count(node);
  for (std::uint32_t i = 0; i < n; ++i) out.push_back(ts_node_named_child(node, i));
  return out;
}

/// The declarator of `name` in a var/let/const statement, if it has one.
inline std::optional<TSNode> reference_declarator(TSNode statement, std::string_view name, std::string_view source) {
  if (!kind_is(statement, "variable_declaration") && !kind_is(statement, "lexical_declaration")) return std::nullopt;
  for (TSNode child : named_children_of(statement)) {
    if (!kind_is(child, "variable_declarator")) continue;
    const TSNode declared = field(child, "name");
    if (kind_is(declared, "identifier") && node_text(declared, source) == name) return child;
  }
  return std::nullopt;
}

/// Variable resolution exactly as described: climb to the root, then scan the
/// top-level statements in order.
inline VarRef reference_resolve(std::string name, TSNode node, std::string_view source, std::string_view uri) {
  TSNode root = node;
  for (TSNode p = ts_node_parent(root); !ts_node_is_null(p); p = ts_node_parent(p)) root = p;
  std::optional<TSNode> declarator;
  const std::uint32_t n = ts_node_child_count(root);
  for (std::uint32_t i = 0; i < n && !declarator; ++i) {
    const TSNode statement = ts_node_child(root, i);
    declarator = reference_declarator(statement, name, source);
    if (!declarator && kind_is(statement, "export_statement")) {
      const TSNode declaration = field(statement, "declaration");
      if (!ts_node_is_null(declaration)) declarator = reference_declarator(declaration, name, source);
    }
  }
  VarRef ref{name, std::nullopt, std::nullopt};
  if (declarator) {
    const LineIndex index(source);
    ref.def_uri = std::string(uri);
    const TSNode value = field(*declarator, "value");
    if (!ts_node_is_null(value)) {
      ref.def_range = Range{index.position(source, ts_node_start_byte(value)),
                            index.position(source, ts_node_end_byte(value))};
    }
  }
  return ref;
}

/// True when the node or any descendant is a literal naming an audio file.
inline bool reference_contains_audio_file(TSNode node, std::string_view source) {
  const Grammar& g = grammar_of(node);
  std::vector<TSNode> pending{node};
  while (!pending.empty()) {
    const TSNode next = pending.back();
    pending.pop_back();
    if (audio_literal(g, next, source)) return true;
    const std::uint32_t n = ts_node_child_count(next);
    for (std::uint32_t i = 0; i < n; ++i) pending.push_back(ts_node_child(next, i));
  }
  return false;
}

/// The audio.file finding of a literal: the call or new expression whose
/// argument list is the nearest one around it, found by climbing.
inline std::optional<Finding> reference_audio_file(TSNode literal, std::string_view source, const LineIndex& index,
                                                   std::string_view uri) {
  const Grammar& g = grammar_of(literal);
  const std::optional<InteriorView> interior = audio_literal(g, literal, source);
  if (!interior) return std::nullopt;
  TSNode arguments = ts_node_parent(literal);
  while (!ts_node_is_null(arguments) && !kind_is(arguments, "arguments")) arguments = ts_node_parent(arguments);
  if (ts_node_is_null(arguments)) return std::nullopt;
  const TSNode owner = ts_node_parent(arguments);
  if (!kind_is(owner, "call_expression") && !kind_is(owner, "new_expression")) return std::nullopt;
  const Analysis analysis(g, source, index, uri);
  return audio_file_finding(analysis, *interior, owner);
}

/// The ZzFX/ZzFXM finding of a call, by its function's name.
inline std::optional<Finding> reference_callee_call(TSNode call, std::string_view source, const LineIndex& index,
                                                    std::string_view uri) {
  const Grammar& g = grammar_of(call);
  const TSNode function = field(call, "function");
  if (ts_node_is_null(function)) return std::nullopt;
  Analysis analysis(g, source, index, uri);
  std::vector<TSNode> scratch;
  return callee_call(analysis, call, callee_name_of(g, function, source), scratch);
}

/// The Tone finding of a call of a member named triggerAttackRelease.
inline std::optional<Finding> reference_tone_synth(TSNode call, std::string_view source, const LineIndex& index,
                                                   std::string_view uri) {
  const TSNode member = field(call, "function");
  if (!kind_is(member, "member_expression")) return std::nullopt;
  const TSNode property = field(member, "property");
  if (!kind_is(property, "property_identifier") || node_text(property, source) != "triggerAttackRelease") {
    return std::nullopt;
  }
  Analysis analysis(grammar_of(call), source, index, uri);
  std::vector<TSNode> scratch;
  return tone_synth(analysis, call, member, scratch, nullptr);
}

inline std::optional<Finding> reference_wad(TSNode node, std::string_view source, const LineIndex& index,
                                            std::string_view uri) {
  const TSNode constructor = field(node, "constructor");
  if (!kind_is(constructor, "identifier") || node_text(constructor, source) != "Wad") return std::nullopt;
  const TSNode list = field(node, "arguments");
  if (ts_node_is_null(list)) return std::nullopt;
  const std::vector<TSNode> arguments = named_children_of(list);
  if (arguments.size() != 1) return std::nullopt;
  const TSNode a = arguments[0];
  WadSynthPayload payload;
  if (kind_is(a, "identifier")) {
    payload.var_ref = reference_resolve(std::string(node_text(a, source)), list, source, uri);
  } else if (!(kind_is(a, "object") && has_oscillator_source(grammar_of(a), a, source))) {
    if (reference_contains_audio_file(a, source)) return std::nullopt;
    payload.unresolved = true;
  }
  payload.arg_range = Range{index.position(source, ts_node_start_byte(a)), index.position(source, ts_node_end_byte(a))};
  Finding f;
  const std::uint64_t start = ts_node_start_byte(node);
  const std::uint64_t end = ts_node_end_byte(node);
  f.id = finding_id("wad.synth", start, end, {});
  f.range = Range{index.position(source, start), index.position(source, end)};
  f.byte_range = ByteRange{start, end};
  f.payload = payload;
  return f;
}

/// The findings of a text, node by node in pre-order, by the rules as written.
inline std::vector<Finding> reference_findings(std::string_view uri, std::string_view text) {
  const Parsed parsed{std::string(text), uses_tsx_grammar(uri)};
  if (!parsed.has_tree()) return {};
  const std::string& source = parsed.text();
  const LineIndex index(source);
  std::vector<Finding> out;
  auto add = [&](std::optional<Finding> f) {
    if (f) out.push_back(std::move(*f));
  };
  for (TSNode node : parsed.nodes()) {
    if (kind_is(node, "string") || kind_is(node, "template_string")) {
      add(reference_audio_file(node, source, index, uri));
    } else if (kind_is(node, "call_expression")) {
      add(reference_callee_call(node, source, index, uri));
      add(reference_tone_synth(node, source, index, uri));
    } else if (kind_is(node, "new_expression")) {
      add(reference_wad(node, source, index, uri));
    }
  }
  return out;
}

}  // namespace tessaly_test
