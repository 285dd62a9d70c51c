// The audio rules of the analysis, shared by the walk and the node helpers: one
// analysis of a text, and the extractors for literals, calls, Tone and Wad.
// Every function takes the grammar of its nodes; none climbs or searches the tree
// unless it says so.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "model.h"
#include "parse_syntax.h"
#include "position.h"

namespace tessaly_service {

// ---- literals and numbers (parse_literals.cpp) ----

/// The text between a complete literal's delimiters, as a view into the source.
struct InteriorView {
  std::string_view text;
  std::uint64_t start;
  std::uint64_t end;
};

/// Nodes that error recovery cut short (one byte, or no closing delimiter) and
/// the type keyword `string` have no interior.
std::optional<InteriorView> interior_view(TSNode node, std::string_view source);

std::string_view node_text(TSNode node, std::string_view source);

/// An identifier's text, or a member expression's plain property name.
std::optional<std::string_view> callee_name_of(const Grammar& g, TSNode node, std::string_view source);

std::optional<double> number_value_of(const Grammar& g, TSNode node, std::string_view source);

/// The values of those nodes that have one, in order.
std::vector<double> params_of(const Grammar& g, std::span<const TSNode> nodes, std::string_view source);

std::vector<double> numbers_in_array(const Grammar& g, TSNode array, std::string_view source);

bool is_literal(const Grammar& g, TSNode node);

std::pair<std::uint64_t, std::uint64_t> interior_of_arguments(const Grammar& g, TSNode arguments);

// ---- one analysis ----

/// The text, its index, and lazily built lookups shared by the extractors of one walk.
class Analysis {
 public:
  Analysis(const Grammar& grammar, std::string_view text, const LineIndex& line_index, std::string_view document_uri)
      : g(grammar), source(text), index(line_index), uri(document_uri) {}

  const Grammar& g;
  std::string_view source;
  const LineIndex& index;
  std::string_view uri;

  Pos position(std::uint64_t offset) const { return index.position(source, offset); }
  Range range(std::uint64_t start, std::uint64_t end) const { return Range{position(start), position(end)}; }
  std::string_view text(TSNode node) const { return node_text(node, source); }

  /// Where `name` is declared in the tree of `use_site` (parse_calls.cpp).
  VarRef resolve(std::string name, TSNode use_site);

 private:
  void build_declarations(TSNode root);
  void add_declarators(TSNode statement);

  std::optional<std::unordered_map<std::string_view, TSNode>> declarations_;
};

Finding make_finding(const Analysis& a, std::string_view kind, std::uint64_t start, std::uint64_t end,
                     std::span<const double> numbers, FindingPayload payload);

// ---- ZzFX and ZzFXM (parse_calls.cpp) ----

/// The ZzFX/ZzFXM rule for a call whose function has been named already.
/// `scratch` is working space, kept by the caller to spare allocations.
std::optional<Finding> callee_call(Analysis& a, TSNode call, std::optional<std::string_view> name,
                                   std::vector<TSNode>& scratch);

// ---- audio files (parse_audio_files.cpp) ----

bool zero_substitution(const Grammar& g, TSNode template_string);

/// The interior of a string, or a template without substitutions, that ends in an
/// audio extension.
std::optional<InteriorView> audio_literal(const Grammar& g, TSNode node, std::string_view source);

/// The audio.file finding of a literal passed (at any depth) to `expression`.
Finding audio_file_finding(const Analysis& a, const InteriorView& interior, TSNode expression);

/// The nearest "arguments" ancestor, climbing with ts_node_parent.
std::optional<TSNode> nearest_arguments_ancestor(const Grammar& g, TSNode node);

/// The call or new expression that owns an argument list, or a null node.
TSNode owner_of_arguments(const Grammar& g, TSNode arguments);

// ---- Tone synths and Wad settings (parse_tone.cpp) ----

/// Maps the nodes of method-call chains already followed to their constructor.
using ChainMemo = std::unordered_map<const void*, TSNode>;

std::optional<TSNode> constructor_of_chain(const Grammar& g, TSNode node, ChainMemo* memo);

std::optional<std::string_view> tone_type_of(const Grammar& g, TSNode node, std::string_view source);

bool has_oscillator_source(const Grammar& g, TSNode object, std::string_view source);

/// The Tone rule for a call whose function is the member expression `member`
/// with the property triggerAttackRelease. `memo` may be null.
std::optional<Finding> tone_synth(Analysis& a, TSNode call, TSNode member, std::vector<TSNode>& scratch,
                                  ChainMemo* memo);

}  // namespace tessaly_service
