// Inside the analysis, for its own sources, tests, fuzz targets and benchmarks:
// the parse budget and its measure, the walk, and the node helpers the walk is
// built from, each callable on a lone node.
//
// The helpers take tree-sitter nodes, which borrow their tree: a node must not
// outlive the TreePtr it came from.
#pragma once

#include <tree_sitter/api.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model.h"
#include "parse.h"
#include "parse_syntax.h"
#include "position.h"

namespace tessaly_service {

/// Parses the whole text, or gives up (an empty owner) once the parse has used its
/// work budget: 100 parser operations per byte, and 64 bytes per byte of the large
/// blocks (over 1 KiB) that error recovery rebuilds, each plus a fixed allowance.
/// Runaway error recovery must not wedge the service, and parse time grows linearly
/// with the text. Memory is bounded too: the bytes the runtime holds may rise at
/// most held_bytes_allowed(text size) during the parse; a parse cut off for memory
/// writes one diagnostic line. A cut-off parse leaves the parser reset, ready for
/// another text.
TreePtr parse_with_budget(TSParser* parser, std::string_view text);
/// The same, also given up, leaving the parser reset, once `stop` answers true; then
/// `stopped` is set and no diagnostic is written.
TreePtr parse_with_budget(TSParser* parser, std::string_view text, AnalysisStop* stop, bool& stopped);

/// How far the bytes tree-sitter holds may rise while it parses a text of this size:
/// 100 bytes per byte plus 192 MiB, and 2 GiB at most.
std::uint64_t held_bytes_allowed(std::size_t text_bytes);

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

/// Visits `node` and all its descendants in pre-order (all children, named and
/// anonymous, in source order) and appends their findings to `out`. Uses a tree
/// cursor, so the depth of the tree does not reach the call stack.
void walk(TSNode node, std::string_view source, const LineIndex& index, std::string_view uri,
          std::vector<Finding>& out);

// ---- node helpers ----

/// The source slice the node covers (a view into `source`).
std::string_view node_text(TSNode node, std::string_view source);

/// The name by which the node calls something: an identifier's text, or the
/// property of a member expression when that is a plain property identifier.
std::optional<std::string_view> callee_name(TSNode node, std::string_view source);

/// The byte span between an argument list's parentheses; a list without
/// parentheses (tagged-template arguments) keeps its full span.
std::pair<std::uint64_t, std::uint64_t> argument_interior_range(TSNode arguments);

/// The text between a string or template literal's delimiters and its byte span.
struct LiteralInterior {
  std::string text;
  std::uint64_t start = 0;
  std::uint64_t end = 0;
};

/// Empty for a node that is not a complete literal: shorter than two bytes, not
/// opened by a quote or backtick, or not closed by the same delimiter (error
/// recovery leaves such nodes, and the type keyword `string` shares the kind).
std::optional<LiteralInterior> string_literal_interior(TSNode node, std::string_view source);

// ---- numbers and variable references ----

/// A decimal numeric literal, optionally under unary + and - signs, as the
/// nearest double (an overflowing literal gives an infinity). Hexadecimal,
/// octal, binary, separated and big-integer literals have no value.
std::optional<double> number_value(TSNode node, std::string_view source);

/// The values of the array's named children that have one, in order.
std::vector<double> numbers_in(TSNode array, std::string_view source);

bool is_string_or_number_literal(TSNode node);

/// Where `name` is declared: the first top-level (or exported top-level)
/// declarator of that name in source order. Always returns a VarRef; the URI
/// and initializer range are present only when a declaration was found.
VarRef resolve_var_ref(std::string name, TSNode node, std::string_view source, std::string_view uri);
/// Same, converting positions with an index already built over `source`.
VarRef resolve_var_ref(std::string name, TSNode node, std::string_view source, std::string_view uri,
                       const LineIndex& index);

// ---- ZzFX and ZzFXM calls ----

std::optional<Finding> extract_callee_call(TSNode call, std::string_view source, const LineIndex& index,
                                           std::string_view uri);

// ---- audio files ----

/// An audio.file finding for a literal naming an audio file inside the
/// arguments of a call or new expression.
std::optional<Finding> extract_audio_file(TSNode literal, std::string_view source, const LineIndex& index);

/// True when no direct child of the template is a ${...} substitution.
bool is_zero_substitution_template(TSNode template_string);

/// True when the node or any descendant is a literal naming an audio file.
bool subtree_contains_audio_file_string(TSNode node, std::string_view source);

// ---- Tone.js synths and Wad settings ----

std::optional<Finding> extract_tone_synth(TSNode call, std::string_view source, const LineIndex& index,
                                          std::string_view uri);

/// The new expression at the root of a chain of method calls, if the chain is
/// made of method calls only.
std::optional<TSNode> descend_to_constructor(TSNode node);

/// For Tone.<Name> with a known synth name: that name (a static string).
std::optional<std::string_view> tone_synth_type_name(TSNode node, std::string_view source);

/// True when the object's first "source" property is an oscillator name.
bool object_has_oscillator_source(TSNode object, std::string_view source);

}  // namespace tessaly_service
