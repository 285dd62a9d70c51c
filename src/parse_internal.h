// Inside the analysis, for its own sources and for the tests, fuzz targets and
// benchmarks that look at its parts: the parse budget and its measure, and the audio
// rules the walk applies (one analysis of a text, and the extractors for literals,
// calls, Tone and Wad). Every rule takes the grammar of its nodes; none climbs or
// searches the tree unless it says so.
//
// The rules take tree-sitter nodes, which borrow their tree: a node must not outlive
// the TreePtr it came from.
#pragma once

#include <tree_sitter/api.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "model.h"
#include "parse.h"
#include "parse_syntax.h"
#include "position.h"

namespace tessaly_service {

// ---- the parse budget (parse_budget.cpp) ----

/// Parses the whole text, or gives up (an empty owner) once the parse has used its
/// work budget: 100 parser operations per byte, and 64 bytes per byte of the large
/// blocks (over 1 KiB) that error recovery rebuilds, each plus a fixed allowance.
/// Runaway error recovery must not wedge the service, and parse time grows linearly
/// with the text. Memory is bounded too: the bytes the runtime holds may rise at
/// most tree_bytes_allowed(text size) during the parse; a parse cut off for memory
/// writes one diagnostic line. A cut-off parse leaves the parser reset, ready for
/// another text.
TreePtr parse_with_budget(TSParser* parser, std::string_view text);
/// The same, also given up, leaving the parser reset, once `stop` answers true; then
/// `stopped` is set and no diagnostic is written.
TreePtr parse_with_budget(TSParser* parser, std::string_view text, AnalysisStop* stop, bool& stopped);

/// What a request for a text of this size may hold: 100 bytes per byte plus 192 MiB,
/// and 2 GiB at most. Its tree, its text, its findings and their answer all count.
std::uint64_t held_bytes_allowed(std::size_t text_bytes);
/// How far the bytes tree-sitter holds (each block with its allocator overhead) may rise
/// while it parses such a text: held_bytes_allowed less the request's two copies of the text.
std::uint64_t tree_bytes_allowed(std::size_t text_bytes);

/// The rest of a request against the same allowance as its parse: the tree, the
/// findings, and their answer and cache rows, each of which repeats the document's
/// URI, so that they may cost far more than the text. The walk counts each finding as
/// it is added; once they would hold more than held_bytes_allowed(text size), the text
/// yields no findings, after one diagnostic line, as a parse over its budget does.
class FindingsBudget {
 public:
  /// Made before the parse, whose tree counts from here.
  FindingsBudget(std::string_view uri, std::size_t text_bytes);
  /// Counts the findings added since the last call; false once the request is over.
  bool count(const std::vector<Finding>& findings);
  /// Writes the diagnostic line of a request over its allowance.
  void report() const;

 private:
  std::string_view uri_;
  std::size_t text_bytes_;
  std::uint64_t allowed_;
  std::int64_t held_at_start_;
  std::uint64_t uri_bytes_;
  std::uint64_t findings_bytes_ = 0;
  std::size_t counted_ = 0;
};

/// The work of one parse, counted as its budget counts it.
struct ParseWork {
  std::uint64_t operations = 0;         // parser operations, in steps of 100
  std::uint64_t large_block_bytes = 0;  // bytes the runtime asked for in blocks over 1 KiB
  std::uint64_t held_bytes_peak = 0;    // the most the bytes the runtime holds rose above their start
  bool finished = false;                // false when the budget ran out and cut the parse off
  bool out_of_memory = false;           // true when it was the held bytes that ran out
};

/// Parses the text as find_audio_findings would for `uri` and tells the work done.
/// A function of the grammar and the text alone: every run gives the same count.
ParseWork measure_parse_work(std::string_view uri, std::string_view text);

// ---- literals and numbers (parse_literals.cpp) ----

/// The text between a complete literal's delimiters, as a view into the source.
struct InteriorView {
  std::string_view text;
  std::uint64_t start;
  std::uint64_t end;
};

/// Empty for a node that is not a complete literal: shorter than two bytes, not
/// opened by a quote or backtick, or not closed by the same delimiter (error
/// recovery leaves such nodes, and the type keyword `string` shares the kind).
std::optional<InteriorView> interior_view(TSNode node, std::string_view source);

/// The source slice the node covers (a view into `source`).
std::string_view node_text(TSNode node, std::string_view source);

/// The name by which the node calls something: an identifier's text, or the
/// property of a member expression when that is a plain property identifier.
std::optional<std::string_view> callee_name_of(const Grammar& g, TSNode node, std::string_view source);

/// A decimal numeric literal, optionally under unary + and - signs, as the
/// nearest double (an overflowing literal gives an infinity). Hexadecimal,
/// octal, binary, separated and big-integer literals have no value.
std::optional<double> number_value_of(const Grammar& g, TSNode node, std::string_view source);

/// The values of those nodes that have one, in order.
std::vector<double> params_of(const Grammar& g, std::span<const TSNode> nodes, std::string_view source);

/// The values of the array's named children that have one, in order.
std::vector<double> numbers_in_array(const Grammar& g, TSNode array, std::string_view source);

/// A string or number node, by kind: the type keywords `string` and `number` count.
bool is_literal(const Grammar& g, TSNode node);

/// The byte span between an argument list's parentheses; a list without
/// parentheses (tagged-template arguments) keeps its full span.
std::pair<std::uint64_t, std::uint64_t> interior_of_arguments(const Grammar& g, TSNode arguments);

// ---- one analysis ----

class Linker;

/// The text, its index, and lazily built lookups shared by the extractors of one walk.
class Analysis {
 public:
  Analysis(const Grammar& grammar, std::string_view text, const LineIndex& line_index, std::string_view document_uri)
      : g(grammar), source(text), index(line_index), uri(document_uri), position_text(text) {}

  const Grammar& g;
  std::string_view source;
  const LineIndex& index;
  std::string_view uri;
  /// The text positions count in: the source, or the HTML page whose scripts it keeps.
  std::string_view position_text;
  /// The extended rules' resolver of names, set when they apply.
  Linker* linker = nullptr;

  Pos position(std::uint64_t offset) const { return index.position(position_text, offset); }
  Range range(std::uint64_t start, std::uint64_t end) const { return Range{position(start), position(end)}; }
  std::string_view text(TSNode node) const { return node_text(node, source); }

  /// Where `name` is declared in the tree of `use_site`: the first top-level (or
  /// exported top-level) declarator of that name in source order. Always a VarRef;
  /// the URI and initializer range are present only when a declaration was found.
  /// The declarations are gathered once per Analysis (parse_calls.cpp). Under the
  /// extended rules the linker resolves the name instead.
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

/// True when no direct child of the template is a ${...} substitution.
bool zero_substitution(const Grammar& g, TSNode template_string);

/// The interior of a string, or a template without substitutions, that ends in an
/// audio extension.
std::optional<InteriorView> audio_literal(const Grammar& g, TSNode node, std::string_view source);

/// The audio.file finding of a literal passed (at any depth) to `expression`.
Finding audio_file_finding(const Analysis& a, const InteriorView& interior, TSNode expression);

// ---- Tone synths and Wad settings (parse_tone.cpp) ----

/// Maps the nodes of method-call chains already followed to their constructor.
using ChainMemo = std::unordered_map<const void*, TSNode>;

/// The new expression at the root of a chain of method calls, if the chain is
/// made of method calls only. `memo` may be null.
std::optional<TSNode> constructor_of_chain(const Grammar& g, TSNode node, ChainMemo* memo);

/// For Tone.<Name> with a known synth name: that name (a static string).
std::optional<std::string_view> tone_type_of(const Grammar& g, TSNode node, std::string_view source);

/// The Tone synth type of that name (a static string), if it is one.
std::optional<std::string_view> tone_synth_type_named(std::string_view name);

/// True when the object's first "source" property is an oscillator name.
bool has_oscillator_source(const Grammar& g, TSNode object, std::string_view source);

/// A Tone synth's type and voice, as its new expression makes it.
struct ToneConstruction {
  std::string_view type;
  std::optional<std::string> voice;
  std::optional<VarRef> synth_ref;  // where a synth bound to a name is made (extended rules)
};

/// Names a constructor (or a PolySynth's voice) by its Tone synth type, if it is one.
using ToneTypeOf = std::function<std::optional<std::string_view>(TSNode)>;

/// The synth the new expression `constructed` makes, its types named by `type_of`.
std::optional<ToneConstruction> tone_construction(const Grammar& g, TSNode constructed, const ToneTypeOf& type_of,
                                                  std::vector<TSNode>& scratch);

/// The Tone rule for a call whose function is the member expression `member`
/// with the property triggerAttackRelease. `memo` may be null.
std::optional<Finding> tone_synth(Analysis& a, TSNode call, TSNode member, std::vector<TSNode>& scratch,
                                  ChainMemo* memo);

// ---- the extended rules (parse_extended.cpp, parse_linker.cpp) ----

/// One value as written in a module: the part of a reference that names it.
struct LinkedRef {
  VarRef ref;          // the name as written ("sfx.jump", "sounds[2]"), where its value is
  std::uint64_t entry;  // which entry of a table a computed index offers; 0 otherwise
  bool is_array = false;  // the value is an array literal
};

/// Follows names for the extended rules: through the scopes of the document, into
/// the modules of the workspace it imports (read through a ModuleReader, parsed once
/// per analysis), and into object members and array elements. Every lookup takes a
/// bounded number of steps, and the modules read per analysis are bounded in number
/// and size, so cycles end and the work stays linear in the uses.
class Linker {
 public:
  Linker(Analysis& document, TSNode root, ModuleReader* modules);
  ~Linker();
  Linker(const Linker&) = delete;
  Linker& operator=(const Linker&) = delete;

  /// The name as used at `use_site`: declared in the nearest scope holding it, or
  /// imported. A name that is a parameter, declared without a value, assigned again,
  /// or not found holds the name only.
  VarRef resolve(std::string name, TSNode use_site);
  /// What an expression that holds ZzFX parameters stands for: a name, a member
  /// (`sfx.jump`), an element (`sounds[2]`), or each entry of a table indexed by a
  /// computed value (`sounds[i]`). Empty when it is none of these or is not found.
  std::vector<LinkedRef> parameter_refs(TSNode expression);
  /// The Tone synth type that a constructor of the document names: `Tone.Synth`, or
  /// a synth imported from "tone" by name or with its namespace.
  std::optional<std::string_view> tone_type(TSNode constructor);
  /// The synth that `object` (a name, or a member such as `this.synth`) is bound to,
  /// made by a Tone constructor in the document or a module it imports.
  std::optional<ToneConstruction> bound_tone_synth(TSNode object, std::vector<TSNode>& scratch);
  /// True once a module other than the document was asked for.
  bool read_other_modules() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

/// The text a page's inline scripts are analysed as: every byte outside them is a
/// space (line ends kept), so offsets and lines are the page's own; each script's
/// closing tag starts with `;` so that one script's last statement ends there.
std::string inline_scripts_of_page(std::string_view page);

/// LittleJS's `new Sound([...])`, and `new Sound(name)` whose value is an array (a
/// table offers each entry): "zzfx.call" findings of its first argument, appended.
void sound_constructor(Analysis& a, TSNode node, std::vector<Finding>& out);

/// The extended ZzFX forms of a call named `name`: a spread member or element
/// (`zzfx(...sfx.jump)`, each entry of `zzfx(...sounds[i])`) and `zzfxG(...)`. True
/// when it took the call, whose findings it appended; false leaves it to the standard rule.
bool linked_zzfx_call(Analysis& a, TSNode call, std::string_view name, std::vector<TSNode>& scratch,
                      std::vector<Finding>& out);

}  // namespace tessaly_service
