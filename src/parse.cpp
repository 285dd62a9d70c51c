#include "parse.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <unordered_map>

#include "diagnostic.h"
#include "id.h"

extern "C" const TSLanguage* tree_sitter_typescript();
extern "C" const TSLanguage* tree_sitter_tsx();

namespace tessaly_service {
namespace {

// ---------------------------------------------------------------------------
// Grammar tables
//
// Kinds are compared by name. A grammar can give one name to several symbols
// (the string literal and the type keyword `string`; aliases), so each grammar
// gets a table from every symbol id to the kind its name denotes, built once;
// a lookup then gives exactly what comparing ts_node_type strings would.

enum class NodeKind : std::uint8_t {
  Other,
  String,
  TemplateString,
  TemplateSubstitution,
  CallExpression,
  NewExpression,
  Arguments,
  Identifier,
  MemberExpression,
  PropertyIdentifier,
  Object,
  Pair,
  Array,
  SpreadElement,
  Number,
  UnaryExpression,
  VariableDeclaration,
  LexicalDeclaration,
  VariableDeclarator,
  ExportStatement,
  OpenParen,
  CloseParen,
};

constexpr std::pair<NodeKind, std::string_view> kind_names[] = {
    {NodeKind::String, "string"},
    {NodeKind::TemplateString, "template_string"},
    {NodeKind::TemplateSubstitution, "template_substitution"},
    {NodeKind::CallExpression, "call_expression"},
    {NodeKind::NewExpression, "new_expression"},
    {NodeKind::Arguments, "arguments"},
    {NodeKind::Identifier, "identifier"},
    {NodeKind::MemberExpression, "member_expression"},
    {NodeKind::PropertyIdentifier, "property_identifier"},
    {NodeKind::Object, "object"},
    {NodeKind::Pair, "pair"},
    {NodeKind::Array, "array"},
    {NodeKind::SpreadElement, "spread_element"},
    {NodeKind::Number, "number"},
    {NodeKind::UnaryExpression, "unary_expression"},
    {NodeKind::VariableDeclaration, "variable_declaration"},
    {NodeKind::LexicalDeclaration, "lexical_declaration"},
    {NodeKind::VariableDeclarator, "variable_declarator"},
    {NodeKind::ExportStatement, "export_statement"},
    {NodeKind::OpenParen, "("},
    {NodeKind::CloseParen, ")"},
};

enum Field : std::uint8_t {
  FieldFunction,
  FieldArguments,
  FieldConstructor,
  FieldObject,
  FieldProperty,
  FieldOperator,
  FieldArgument,
  FieldKey,
  FieldValue,
  FieldName,
  FieldDeclaration,
  FieldCount,
};

constexpr std::array<std::string_view, FieldCount> field_names = {
    "function", "arguments", "constructor", "object", "property", "operator",
    "argument", "key",       "value",       "name",   "declaration",
};

class Grammar {
 public:
  explicit Grammar(const TSLanguage* language) : language_(language), kinds_(ts_language_symbol_count(language)) {
    for (std::size_t symbol = 0; symbol < kinds_.size(); ++symbol) {
      const char* name = ts_language_symbol_name(language, static_cast<TSSymbol>(symbol));
      if (name == nullptr) continue;
      for (const auto& [kind, kind_name] : kind_names) {
        if (kind_name == name) kinds_[symbol] = kind;
      }
    }
    for (std::size_t f = 0; f < FieldCount; ++f) {
      fields_[f] = ts_language_field_id_for_name(language, field_names[f].data(),
                                                 static_cast<std::uint32_t>(field_names[f].size()));
    }
  }

  const TSLanguage* language() const { return language_; }

  /// The kind of a node; Other for a null node.
  NodeKind kind(TSNode node) const {
    if (ts_node_is_null(node)) return NodeKind::Other;
    TSSymbol symbol = ts_node_symbol(node);
    return symbol < kinds_.size() ? kinds_[symbol] : NodeKind::Other;
  }
  bool is(TSNode node, NodeKind kind) const { return this->kind(node) == kind; }

  /// The child in a field, or a null node.
  TSNode field(TSNode node, Field f) const {
    if (fields_[f] == 0) return TSNode{};
    return ts_node_child_by_field_id(node, fields_[f]);
  }

 private:
  const TSLanguage* language_;
  std::vector<NodeKind> kinds_;  // by symbol id
  std::array<TSFieldId, FieldCount> fields_{};
};

const Grammar& typescript_grammar() {
  static const Grammar grammar(tree_sitter_typescript());
  return grammar;
}

const Grammar& tsx_grammar() {
  static const Grammar grammar(tree_sitter_tsx());
  return grammar;
}

const Grammar& grammar_of(const TSLanguage* language) {
  if (language == typescript_grammar().language()) return typescript_grammar();
  if (language == tsx_grammar().language()) return tsx_grammar();
  // Nodes of another grammar only reach the helpers from outside the analysis.
  thread_local std::vector<std::unique_ptr<Grammar>> others;
  for (const auto& g : others) {
    if (g->language() == language) return *g;
  }
  others.push_back(std::make_unique<Grammar>(language));
  return *others.back();
}

const Grammar& grammar_of(TSNode node) { return grammar_of(ts_node_language(node)); }

bool is_null(TSNode node) { return ts_node_is_null(node); }

std::uint64_t start_of(TSNode node) { return ts_node_start_byte(node); }
std::uint64_t end_of(TSNode node) { return ts_node_end_byte(node); }

// ---------------------------------------------------------------------------
// Owners of tree-sitter handles

struct ParserDeleter {
  void operator()(TSParser* parser) const { ts_parser_delete(parser); }
};
struct TreeDeleter {
  void operator()(TSTree* tree) const { ts_tree_delete(tree); }
};
using ParserPtr = std::unique_ptr<TSParser, ParserDeleter>;
using TreePtr = std::unique_ptr<TSTree, TreeDeleter>;

// Error recovery in tree-sitter can explode on a few hundred bytes of hostile text
// (tens of millions of parse operations, minutes of work). Real code, broken or not,
// stays below 5 operations per byte, so a parse gets 100 operations per byte plus a
// fixed allowance; past that it is cancelled and the text counts as unparsable.
//
// Operations alone do not bound the time: after one unclosed bracket in front of
// many statements, every token rebuilds an ERROR node holding all the tokens
// skipped so far, so one operation costs time in proportion to the text read. That
// work shows as blocks: tree-sitter's nodes and stack entries are small, and only
// such rebuilt nodes (over 128 children) need blocks over 1 KiB. Real code asks for
// at most 2 bytes of large blocks per byte of text (260 KB in one file of the
// benchmark corpus), so a parse also gets 64 bytes of large blocks per byte plus
// 16 MiB, and the time of any parse grows linearly with its text.
//
// Counting work, not time, keeps the outcome the same on every machine; each parse
// has a parser of its own, so the count does not depend on earlier parses either.
constexpr std::size_t large_block_threshold = 1024;
constexpr std::uint64_t operations_per_byte = 100;
constexpr std::uint64_t operations_allowance = 50'000;
constexpr std::uint64_t large_block_bytes_per_byte = 64;
constexpr std::uint64_t large_block_allowance = 16 << 20;
constexpr std::uint64_t operations_per_check = 100;  // the runtime reports progress this often

// Bytes tree-sitter has asked for in large blocks on this thread, ever.
thread_local std::uint64_t large_block_bytes_requested = 0;

void count_block(std::size_t bytes) {
  if (bytes > large_block_threshold) large_block_bytes_requested += bytes;
}

void* checked(void* block, std::size_t bytes) {
  if (block == nullptr && bytes > 0) {
    std::fputs("tessaly-service: out of memory in the tree-sitter runtime\n", stderr);
    std::abort();  // the runtime does not check, as its own allocator does not return
  }
  return block;
}

void* counting_malloc(std::size_t bytes) {
  count_block(bytes);
  return checked(std::malloc(bytes), bytes);
}
void* counting_calloc(std::size_t count, std::size_t size) {
  count_block(count * size);
  return checked(std::calloc(count, size), count * size);
}
void* counting_realloc(void* block, std::size_t bytes) {
  count_block(bytes);
  return checked(std::realloc(block, bytes), bytes);
}

/// Routes tree-sitter's allocations through the counters above, once per process.
/// Blocks it allocated before are plain malloc blocks, which std::free releases.
void count_tree_sitter_blocks() {
  static const bool installed = [] {
    ts_set_allocator(counting_malloc, counting_calloc, counting_realloc, std::free);
    return true;
  }();
  (void)installed;
}

struct ParseBudget {
  std::uint64_t checks_left;
  std::uint64_t large_block_bytes_at_start;
  std::uint64_t large_block_bytes_allowed;
  std::uint64_t checks_done = 0;

  std::uint64_t large_block_bytes() const { return large_block_bytes_requested - large_block_bytes_at_start; }
};

bool out_of_budget(TSParseState* state) {
  auto* budget = static_cast<ParseBudget*>(state->payload);
  if (budget->checks_left == 0 || budget->large_block_bytes() > budget->large_block_bytes_allowed) return true;
  --budget->checks_left;
  ++budget->checks_done;
  return false;
}

const char* read_whole_text(void* payload, std::uint32_t offset, TSPoint, std::uint32_t* length) {
  const auto* text = static_cast<const std::string_view*>(payload);
  if (offset >= text->size()) {
    *length = 0;
    return "";
  }
  *length = static_cast<std::uint32_t>(text->size() - offset);
  return text->data() + offset;
}

TreePtr parse_within_budget(TSParser* parser, std::string_view text, ParseWork* work = nullptr) {
  count_tree_sitter_blocks();
  ParseBudget budget{(text.size() * operations_per_byte + operations_allowance) / operations_per_check,
                     large_block_bytes_requested, text.size() * large_block_bytes_per_byte + large_block_allowance};
  TSInput input{&text, read_whole_text, TSInputEncodingUTF8, nullptr};
  TSParseOptions options{&budget, out_of_budget};
  TreePtr tree(ts_parser_parse_with_options(parser, nullptr, input, options));
  if (!tree) ts_parser_reset(parser);  // a cancelled parse would otherwise resume on the next call
  if (work != nullptr) *work = ParseWork{budget.checks_done * operations_per_check, budget.large_block_bytes(), tree != nullptr};
  return tree;
}

class Cursor {
 public:
  explicit Cursor(TSNode node) : cursor_(ts_tree_cursor_new(node)) {}
  ~Cursor() { ts_tree_cursor_delete(&cursor_); }
  Cursor(const Cursor&) = delete;
  Cursor& operator=(const Cursor&) = delete;

  TSTreeCursor* get() { return &cursor_; }
  TSNode node() const { return ts_tree_cursor_current_node(&cursor_); }

 private:
  TSTreeCursor cursor_;
};

/// Calls visit(child) for every child of the node (named and anonymous), in
/// order, until visit returns false. A cursor keeps this linear in the number
/// of children.
template <class Visit>
void for_each_child(TSNode node, Visit&& visit) {
  if (is_null(node) || ts_node_child_count(node) == 0) return;
  Cursor cursor(node);
  if (!ts_tree_cursor_goto_first_child(cursor.get())) return;
  do {
    if (!visit(cursor.node())) return;
  } while (ts_tree_cursor_goto_next_sibling(cursor.get()));
}

/// Appends the node's named children to `out`, at most `limit` of them.
void named_children(TSNode node, std::vector<TSNode>& out,
                    std::size_t limit = std::numeric_limits<std::size_t>::max()) {
  if (limit == 0) return;
  for_each_child(node, [&](TSNode child) {
    if (ts_node_is_named(child)) out.push_back(child);
    return out.size() < limit;
  });
}

// ---------------------------------------------------------------------------
// Literal interiors, extensions, numbers

struct InteriorView {
  std::string_view text;
  std::uint64_t start;
  std::uint64_t end;
};

/// The text between a complete literal's delimiters, as a view. Nodes that
/// error recovery cut short (one byte, or no closing delimiter) and the type
/// keyword `string` have none.
std::optional<InteriorView> interior_view(TSNode node, std::string_view source) {
  const std::uint64_t start = start_of(node);
  const std::uint64_t end = end_of(node);
  if (end < start + 2 || end > source.size()) return std::nullopt;
  const char open = source[start];
  if (open != '\'' && open != '"' && open != '`') return std::nullopt;
  if (source[end - 1] != open) return std::nullopt;
  return InteriorView{source.substr(start + 1, end - start - 2), start + 1, end - 1};
}

constexpr char ascii_lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool ends_with_lowered(std::string_view text, std::string_view suffix) {
  if (text.size() < suffix.size()) return false;
  const std::string_view tail = text.substr(text.size() - suffix.size());
  for (std::size_t i = 0; i < suffix.size(); ++i) {
    if (ascii_lower(tail[i]) != suffix[i]) return false;
  }
  return true;
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

/// Whether a decimal literal that does not fit a double is too large (rather
/// than too small): the decimal exponent of its first significant digit.
bool decimal_literal_overflows(std::string_view text) {
  std::int64_t magnitude = 0;
  bool found = false;
  std::int64_t integer_digits = 0;
  std::size_t i = 0;
  for (; i < text.size() && is_digit(text[i]); ++i) ++integer_digits;
  for (std::size_t k = 0; k < static_cast<std::size_t>(integer_digits); ++k) {
    if (text[k] != '0') {
      magnitude = integer_digits - 1 - static_cast<std::int64_t>(k);
      found = true;
      break;
    }
  }
  if (i < text.size() && text[i] == '.') {
    ++i;
    for (std::int64_t j = 0; i < text.size() && is_digit(text[i]); ++i, ++j) {
      if (!found && text[i] != '0') {
        magnitude = -(j + 1);
        found = true;
      }
    }
  }
  std::int64_t exponent = 0;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    for (; i < text.size() && is_digit(text[i]); ++i) {
      exponent = std::min<std::int64_t>(exponent * 10 + (text[i] - '0'), 1'000'000'000);
    }
    if (negative) exponent = -exponent;
  }
  return magnitude + exponent > 0;
}

/// A plain decimal literal (digits, optional fraction, optional exponent) as
/// the nearest double; anything else has no value.
std::optional<double> decimal_literal_value(std::string_view text) {
  std::size_t i = 0;
  std::size_t mantissa_digits = 0;
  while (i < text.size() && is_digit(text[i])) ++i, ++mantissa_digits;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && is_digit(text[i])) ++i, ++mantissa_digits;
  }
  if (mantissa_digits == 0) return std::nullopt;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    std::size_t exponent_digits = 0;
    while (i < text.size() && is_digit(text[i])) ++i, ++exponent_digits;
    if (exponent_digits == 0) return std::nullopt;
  }
  if (i != text.size()) return std::nullopt;

  double value = 0;
  const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec == std::errc() && ptr == text.data() + text.size()) return value;
  if (ec == std::errc::result_out_of_range) {
    return decimal_literal_overflows(text) ? std::numeric_limits<double>::infinity() : 0.0;
  }
  return std::nullopt;
}

std::optional<double> number_value_of(const Grammar& g, TSNode node, std::string_view source) {
  // Unary chains are followed in a loop: a text can hold any number of signs.
  bool negate = false;
  for (;;) {
    const NodeKind kind = g.kind(node);
    if (kind == NodeKind::Number) {
      std::optional<double> value = decimal_literal_value(node_text(node, source));
      if (!value) return std::nullopt;
      return negate ? -*value : *value;
    }
    if (kind != NodeKind::UnaryExpression) return std::nullopt;
    const TSNode op = g.field(node, FieldOperator);
    const TSNode argument = g.field(node, FieldArgument);
    if (is_null(op) || is_null(argument)) return std::nullopt;
    const std::string_view sign = node_text(op, source);
    if (sign == "-") {
      negate = !negate;
    } else if (sign != "+") {
      return std::nullopt;
    }
    node = argument;
  }
}

std::vector<double> params_of(const Grammar& g, std::span<const TSNode> nodes, std::string_view source) {
  std::vector<double> params;
  for (const TSNode& node : nodes) {
    if (std::optional<double> value = number_value_of(g, node, source)) params.push_back(*value);
  }
  return params;
}

std::vector<double> numbers_in_array(const Grammar& g, TSNode array, std::string_view source) {
  std::vector<double> values;
  for_each_child(array, [&](TSNode child) {
    if (ts_node_is_named(child)) {
      if (std::optional<double> value = number_value_of(g, child, source)) values.push_back(*value);
    }
    return true;
  });
  return values;
}

bool is_literal(const Grammar& g, TSNode node) {
  const NodeKind kind = g.kind(node);
  return kind == NodeKind::String || kind == NodeKind::Number;
}

std::pair<std::uint64_t, std::uint64_t> interior_of_arguments(const Grammar& g, TSNode arguments) {
  std::uint64_t start = start_of(arguments);
  std::uint64_t end = end_of(arguments);
  for_each_child(arguments, [&](TSNode child) {
    const NodeKind kind = g.kind(child);
    if (kind == NodeKind::CloseParen) end = start_of(child);
    if (kind == NodeKind::OpenParen) start = end_of(child);
    return true;
  });
  return {start, end};
}

bool zero_substitution(const Grammar& g, TSNode template_string) {
  bool substitution = false;
  for_each_child(template_string, [&](TSNode child) {
    substitution = g.is(child, NodeKind::TemplateSubstitution);
    return !substitution;
  });
  return !substitution;
}

/// Whether the literal names an audio file: a string, or a template without
/// substitutions, whose interior ends in an audio extension.
std::optional<InteriorView> audio_literal(const Grammar& g, TSNode node, std::string_view source) {
  const NodeKind kind = g.kind(node);
  if (kind != NodeKind::String && kind != NodeKind::TemplateString) return std::nullopt;
  std::optional<InteriorView> interior = interior_view(node, source);
  if (!interior || !has_audio_extension(interior->text)) return std::nullopt;
  if (kind == NodeKind::TemplateString && !zero_substitution(g, node)) return std::nullopt;
  return interior;
}

// ---------------------------------------------------------------------------
// Tone synth names and Wad oscillators

constexpr std::string_view tone_synth_types[] = {
    "Synth", "AMSynth", "FMSynth", "DuoSynth", "MembraneSynth", "MetalSynth", "PluckSynth", "NoiseSynth", "PolySynth",
};

constexpr std::string_view oscillator_sources[] = {"sine", "square", "sawtooth", "triangle", "noise"};

std::optional<std::string_view> tone_type_of(const Grammar& g, TSNode node, std::string_view source) {
  if (!g.is(node, NodeKind::MemberExpression)) return std::nullopt;
  const TSNode object = g.field(node, FieldObject);
  if (!g.is(object, NodeKind::Identifier) || node_text(object, source) != "Tone") return std::nullopt;
  const TSNode property = g.field(node, FieldProperty);
  if (!g.is(property, NodeKind::PropertyIdentifier)) return std::nullopt;
  const std::string_view name = node_text(property, source);
  for (std::string_view type : tone_synth_types) {
    if (type == name) return type;
  }
  return std::nullopt;
}

bool has_oscillator_source(const Grammar& g, TSNode object, std::string_view source) {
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
      default: return true;
    }
    if (key_text != "source") return true;
    const TSNode value = g.field(child, FieldValue);
    std::optional<InteriorView> interior;
    if (g.is(value, NodeKind::String)) interior = interior_view(value, source);
    result = false;
    if (interior) {
      for (std::string_view name : oscillator_sources) {
        if (interior->text == name) result = true;
      }
    }
    return false;
  });
  return result.value_or(false);
}

// ---------------------------------------------------------------------------
// One analysis: the text, its index, and lazily built lookups shared by the
// extractors of one walk.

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

  VarRef resolve(std::string name, TSNode use_site) {
    if (!declarations_) build_declarations(ts_tree_root_node(use_site.tree));
    VarRef ref;
    if (auto it = declarations_->find(name); it != declarations_->end()) {
      ref.def_uri = std::string(uri);
      const TSNode value = g.field(it->second, FieldValue);
      if (!is_null(value)) ref.def_range = range(start_of(value), end_of(value));
    }
    ref.name = std::move(name);
    return ref;
  }

 private:
  // Every top-level (and exported top-level) declarator by name, first one in
  // source order winning: one pass over the statements instead of one per use.
  void build_declarations(TSNode root) {
    declarations_.emplace();
    for_each_child(root, [&](TSNode statement) {
      add_declarators(statement);
      if (g.is(statement, NodeKind::ExportStatement)) {
        const TSNode declaration = g.field(statement, FieldDeclaration);
        if (!is_null(declaration)) add_declarators(declaration);
      }
      return true;
    });
  }

  void add_declarators(TSNode statement) {
    const NodeKind kind = g.kind(statement);
    if (kind != NodeKind::VariableDeclaration && kind != NodeKind::LexicalDeclaration) return;
    for_each_child(statement, [&](TSNode child) {
      if (ts_node_is_named(child) && g.is(child, NodeKind::VariableDeclarator)) {
        const TSNode name = g.field(child, FieldName);
        if (g.is(name, NodeKind::Identifier)) declarations_->try_emplace(text(name), child);
      }
      return true;
    });
  }

  std::optional<std::unordered_map<std::string_view, TSNode>> declarations_;
};

Finding make_finding(const Analysis& a, std::string_view kind, std::uint64_t start, std::uint64_t end,
                     std::span<const double> numbers, FindingPayload payload) {
  Finding finding;
  finding.id = finding_id(kind, start, end, numbers);
  finding.range = a.range(start, end);
  finding.byte_range = ByteRange{start, end};
  finding.payload = std::move(payload);
  return finding;
}

// ---------------------------------------------------------------------------
// ZzFX / ZzFXM

std::optional<Finding> zzfx_call(Analysis& a, TSNode call, std::vector<TSNode>& scratch) {
  const TSNode list = a.g.field(call, FieldArguments);
  if (is_null(list)) return std::nullopt;
  const auto [arg_start, arg_end] = interior_of_arguments(a.g, list);
  ZzfxPayload payload;
  payload.arg_range = a.range(arg_start, arg_end);

  scratch.clear();
  named_children(list, scratch);
  if (scratch.size() >= 2) {
    payload.params = params_of(a.g, scratch, a.source);
  } else if (scratch.size() == 1) {
    const TSNode only = scratch[0];
    switch (a.g.kind(only)) {
      case NodeKind::SpreadElement: {
        scratch.clear();
        named_children(only, scratch, 1);
        if (scratch.empty()) break;
        const TSNode spread = scratch[0];
        if (a.g.is(spread, NodeKind::Array)) {
          payload.params = numbers_in_array(a.g, spread, a.source);
        } else if (a.g.is(spread, NodeKind::Identifier)) {
          payload.var_ref = a.resolve(std::string(a.text(spread)), list);
        }
        break;
      }
      case NodeKind::Identifier: payload.var_ref = a.resolve(std::string(a.text(only)), list); break;
      default: payload.params = params_of(a.g, std::span<const TSNode>(&only, 1), a.source); break;
    }
  }
  std::vector<double> numbers = payload.params;
  return make_finding(a, "zzfx.call", start_of(call), end_of(call), numbers, std::move(payload));
}

std::optional<Finding> zzfxm_song(Analysis& a, TSNode call, std::vector<TSNode>& scratch) {
  const TSNode list = a.g.field(call, FieldArguments);
  if (is_null(list)) return std::nullopt;
  const auto [arg_start, arg_end] = interior_of_arguments(a.g, list);
  ZzfxmPayload payload;
  payload.arg_range = a.range(arg_start, arg_end);

  scratch.clear();
  named_children(list, scratch, 1);
  if (!scratch.empty()) {
    TSNode first = scratch[0];
    if (a.g.is(first, NodeKind::SpreadElement)) {
      scratch.clear();
      named_children(first, scratch, 1);
      first = scratch.empty() ? TSNode{} : scratch[0];
    }
    if (a.g.is(first, NodeKind::Identifier)) payload.var_ref = a.resolve(std::string(a.text(first)), list);
  }
  return make_finding(a, "zzfxm.song", start_of(call), end_of(call), {}, std::move(payload));
}

/// The ZzFX/ZzFXM rule for a call whose function has been looked up already.
std::optional<Finding> callee_call(Analysis& a, TSNode call, std::optional<std::string_view> name,
                                   std::vector<TSNode>& scratch) {
  if (!name) return std::nullopt;
  if (*name == "zzfx") return zzfx_call(a, call, scratch);
  if (*name == "zzfxm" || *name == "zzfxM") return zzfxm_song(a, call, scratch);
  return std::nullopt;
}

// ---------------------------------------------------------------------------
// Tone synths

/// Follows method calls down to the new expression they start from, in a loop.
/// `memo` (optional) remembers the answer for every node of a chain, so the
/// inner calls of one long chain do not each walk it again.
std::optional<TSNode> constructor_of_chain(const Grammar& g, TSNode node,
                                           std::unordered_map<const void*, TSNode>* memo) {
  thread_local std::vector<const void*> path;
  path.clear();
  TSNode result{};
  for (;;) {
    if (memo) {
      if (auto it = memo->find(node.id); it != memo->end()) {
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
    if (kind != NodeKind::CallExpression) break;
    const TSNode function = g.field(node, FieldFunction);
    if (!g.is(function, NodeKind::MemberExpression)) break;
    const TSNode object = g.field(function, FieldObject);
    if (is_null(object)) break;
    node = object;
  }
  if (memo) {
    for (const void* id : path) memo->emplace(id, result);
  }
  if (is_null(result)) return std::nullopt;
  return result;
}

/// True when the PolySynth note argument is a non-empty array of literals.
bool is_note_array(const Grammar& g, TSNode node) {
  if (!g.is(node, NodeKind::Array)) return false;
  bool any = false;
  bool all = true;
  for_each_child(node, [&](TSNode child) {
    if (!ts_node_is_named(child)) return true;
    any = true;
    all = is_literal(g, child);
    return all;
  });
  return any && all;
}

/// The Tone rule for a call whose function is the member expression `member`
/// with the property triggerAttackRelease.
std::optional<Finding> tone_synth(Analysis& a, TSNode call, TSNode member, std::vector<TSNode>& scratch,
                                  std::unordered_map<const void*, TSNode>* memo) {
  const Grammar& g = a.g;
  const TSNode object = g.field(member, FieldObject);
  if (is_null(object)) return std::nullopt;
  const std::optional<TSNode> constructed = constructor_of_chain(g, object, memo);
  if (!constructed) return std::nullopt;
  const TSNode constructor = g.field(*constructed, FieldConstructor);
  if (is_null(constructor)) return std::nullopt;
  const std::optional<std::string_view> type = tone_type_of(g, constructor, a.source);
  if (!type) return std::nullopt;

  std::optional<std::string> voice;
  if (*type == "PolySynth") {
    const TSNode voice_list = g.field(*constructed, FieldArguments);
    if (is_null(voice_list)) return std::nullopt;
    scratch.clear();
    named_children(voice_list, scratch, 1);
    if (!scratch.empty()) {
      const std::optional<std::string_view> voice_type = tone_type_of(g, scratch[0], a.source);
      if (!voice_type) return std::nullopt;
      voice = std::string(*voice_type);
    }
  }

  const TSNode list = g.field(call, FieldArguments);
  if (is_null(list)) return std::nullopt;
  scratch.clear();
  named_children(list, scratch, 2);
  std::optional<VarRef> var_ref;
  if (*type == "NoiseSynth") {
    if (scratch.empty() || !is_literal(g, scratch[0])) return std::nullopt;
  } else {
    if (scratch.size() < 2) return std::nullopt;
    const TSNode note = scratch[0];
    const bool identifier = g.is(note, NodeKind::Identifier);
    const bool note_ok = *type == "PolySynth" ? identifier || is_note_array(g, note) : identifier || is_literal(g, note);
    if (!note_ok || !is_literal(g, scratch[1])) return std::nullopt;
    if (identifier) var_ref = a.resolve(std::string(a.text(note)), list);
  }

  const auto [arg_start, arg_end] = interior_of_arguments(g, list);
  ToneSynthPayload payload;
  payload.synth_type = std::string(*type);
  payload.voice_type = std::move(voice);
  payload.arg_range = a.range(arg_start, arg_end);
  payload.var_ref = std::move(var_ref);
  return make_finding(a, "tone.synth", start_of(call), end_of(call), {}, std::move(payload));
}

// ---------------------------------------------------------------------------
// The walk

/// Appends a call's ZzFX/ZzFXM finding, then its Tone finding; the function
/// and its name are looked up once for both rules.
void on_call(Analysis& a, TSNode call, std::vector<TSNode>& scratch, std::unordered_map<const void*, TSNode>* memo,
             std::vector<Finding>& out) {
  const TSNode function = a.g.field(call, FieldFunction);
  if (is_null(function)) return;
  std::optional<std::string_view> name;
  const NodeKind function_kind = a.g.kind(function);
  if (function_kind == NodeKind::Identifier) {
    name = a.text(function);
  } else if (function_kind == NodeKind::MemberExpression) {
    const TSNode property = a.g.field(function, FieldProperty);
    if (a.g.is(property, NodeKind::PropertyIdentifier)) name = a.text(property);
  }
  if (!name) return;
  if (std::optional<Finding> finding = callee_call(a, call, name, scratch)) out.push_back(std::move(*finding));
  if (function_kind == NodeKind::MemberExpression && *name == "triggerAttackRelease") {
    if (std::optional<Finding> finding = tone_synth(a, call, function, scratch, memo)) {
      out.push_back(std::move(*finding));
    }
  }
}

/// The audio.file finding of a literal once its argument list is known.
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

/// The nearest "arguments" ancestor of a node, climbing with ts_node_parent.
/// Only for helpers called on a lone node: the walk knows its ancestors.
std::optional<TSNode> nearest_arguments_ancestor(const Grammar& g, TSNode node) {
  for (TSNode parent = ts_node_parent(node); !is_null(parent); parent = ts_node_parent(parent)) {
    if (g.is(parent, NodeKind::Arguments)) return parent;
  }
  return std::nullopt;
}

/// The call or new expression that owns an argument list, or a null node.
TSNode owner_of_arguments(const Grammar& g, TSNode arguments) {
  const TSNode parent = ts_node_parent(arguments);
  const NodeKind kind = g.kind(parent);
  return kind == NodeKind::CallExpression || kind == NodeKind::NewExpression ? parent : TSNode{};
}

/// Walks a subtree with one tree cursor, keeping what the extractors would
/// otherwise find by climbing or searching the tree:
///  - the call/new/arguments ancestors of the current node (for audio files);
///  - Wad arguments whose findings depend on whether an audio-file literal lies
///    inside them: the finding is appended when its new expression is met, and
///    dropped again when the walk leaves the argument having met such a literal;
///  - the constructors of method-call chains already followed.
/// Every node costs a bounded amount of work, so nesting depth and chain length
/// cannot make the analysis quadratic or overflow the call stack.
class Walker {
 public:
  Walker(Analysis& a, std::vector<Finding>& out) : a_(a), g_(a.g), out_(out) {}

  void run(TSNode start) {
    seed_ancestors(start);
    Cursor cursor(start);
    std::int64_t depth = 0;
    for (;;) {
      visit(cursor.node(), depth);
      if (ts_tree_cursor_goto_first_child(cursor.get())) {
        ++depth;
        continue;
      }
      for (;;) {
        if (depth == 0) {
          finish();
          return;
        }
        if (ts_tree_cursor_goto_next_sibling(cursor.get())) break;
        ts_tree_cursor_goto_parent(cursor.get());
        --depth;
      }
    }
  }

 private:
  struct Frame {
    std::int64_t depth;
    NodeKind kind;
    std::int64_t nearest_arguments;  // index of the nearest arguments frame at or below, or -1
    TSNode node;
    TSNode owner;  // for arguments: the call or new expression holding them, or null
  };

  struct PendingWad {
    const void* argument;  // node id of the Wad's single argument
    std::int64_t depth;    // its depth, once the walk has reached it
    std::size_t finding;   // index in out_
    bool contains_audio;
  };

  void visit(TSNode node, std::int64_t depth) {
    const NodeKind kind = g_.kind(node);
    while (!frames_.empty() && frames_.back().depth >= depth) frames_.pop_back();
    if (!active_.empty() || !waiting_.empty()) track_wad_arguments(node, depth);

    switch (kind) {
      case NodeKind::String:
      case NodeKind::TemplateString: on_literal(node); break;
      case NodeKind::CallExpression:
        push_frame(depth, kind, node, TSNode{});
        on_call(a_, node, scratch_, &chains_, out_);
        break;
      case NodeKind::NewExpression:
        push_frame(depth, kind, node, TSNode{});
        on_new(node);
        break;
      case NodeKind::Arguments: {
        TSNode owner{};
        if (!frames_.empty() && frames_.back().depth == depth - 1 &&
            (frames_.back().kind == NodeKind::CallExpression || frames_.back().kind == NodeKind::NewExpression)) {
          owner = frames_.back().node;
        }
        push_frame(depth, kind, node, owner);
        break;
      }
      default: break;
    }
  }

  void push_frame(std::int64_t depth, NodeKind kind, TSNode node, TSNode owner) {
    std::int64_t nearest = frames_.empty() ? -1 : frames_.back().nearest_arguments;
    if (kind == NodeKind::Arguments) nearest = static_cast<std::int64_t>(frames_.size());
    frames_.push_back(Frame{depth, kind, nearest, node, owner});
  }

  /// A walk that starts below the root learns what it needs of the start
  /// node's ancestors by climbing once: the nearest argument list around it
  /// and a call or new expression right above it.
  void seed_ancestors(TSNode start) {
    if (std::optional<TSNode> arguments = nearest_arguments_ancestor(g_, start)) {
      push_frame(-2, NodeKind::Arguments, *arguments, owner_of_arguments(g_, *arguments));
    }
    const TSNode parent = ts_node_parent(start);
    const NodeKind kind = g_.kind(parent);
    if (kind == NodeKind::CallExpression || kind == NodeKind::NewExpression) push_frame(-1, kind, parent, TSNode{});
  }

  void on_literal(TSNode node) {
    const std::optional<InteriorView> interior = audio_literal(g_, node, a_.source);
    if (!interior) return;
    if (!active_.empty()) active_.back().contains_audio = true;
    if (frames_.empty() || frames_.back().nearest_arguments < 0) return;
    const Frame& arguments = frames_[static_cast<std::size_t>(frames_.back().nearest_arguments)];
    if (is_null(arguments.owner)) return;
    out_.push_back(audio_file_finding(a_, *interior, arguments.owner));
  }

  void on_new(TSNode node) {
    const TSNode constructor = g_.field(node, FieldConstructor);
    if (!g_.is(constructor, NodeKind::Identifier) || a_.text(constructor) != "Wad") return;
    const TSNode list = g_.field(node, FieldArguments);
    if (is_null(list)) return;
    scratch_.clear();
    named_children(list, scratch_, 2);
    if (scratch_.size() != 1) return;
    const TSNode argument = scratch_[0];

    WadSynthPayload payload;
    payload.arg_range = a_.range(start_of(argument), end_of(argument));
    bool depends_on_subtree = false;
    const NodeKind kind = g_.kind(argument);
    if (kind == NodeKind::Identifier) {
      payload.var_ref = a_.resolve(std::string(a_.text(argument)), list);
    } else if (!(kind == NodeKind::Object && has_oscillator_source(g_, argument, a_.source))) {
      payload.unresolved = true;
      depends_on_subtree = true;
    }
    if (depends_on_subtree) waiting_.push_back(PendingWad{argument.id, 0, out_.size(), false});
    out_.push_back(make_finding(a_, "wad.synth", start_of(node), end_of(node), {}, std::move(payload)));
  }

  void track_wad_arguments(TSNode node, std::int64_t depth) {
    while (!active_.empty() && active_.back().depth >= depth) settle_top();
    for (std::size_t i = 0; i < waiting_.size(); ++i) {
      if (waiting_[i].argument == node.id) {
        PendingWad pending = waiting_[i];
        waiting_.erase(waiting_.begin() + static_cast<std::ptrdiff_t>(i));
        pending.depth = depth;
        active_.push_back(pending);
        break;
      }
    }
  }

  void settle_top() {
    const PendingWad done = active_.back();
    active_.pop_back();
    if (!done.contains_audio) return;
    dropped_.push_back(done.finding);
    if (!active_.empty()) active_.back().contains_audio = true;  // nested inside it
  }

  void finish() {
    while (!active_.empty()) settle_top();
    waiting_.clear();
    if (dropped_.empty()) return;
    std::sort(dropped_.begin(), dropped_.end());
    std::size_t kept = dropped_.front();
    for (std::size_t i = dropped_.front(), next = 0; i < out_.size(); ++i) {
      if (next < dropped_.size() && dropped_[next] == i) {
        ++next;
        continue;
      }
      if (kept != i) out_[kept] = std::move(out_[i]);
      ++kept;
    }
    out_.resize(kept);
  }

  Analysis& a_;
  const Grammar& g_;
  std::vector<Finding>& out_;
  std::vector<Frame> frames_;
  std::vector<PendingWad> waiting_;
  std::vector<PendingWad> active_;
  std::vector<std::size_t> dropped_;
  std::vector<TSNode> scratch_;
  std::unordered_map<const void*, TSNode> chains_;
};

// ---------------------------------------------------------------------------
// Parsers

const TSLanguage* language_for(std::string_view uri) {
  return uses_tsx_grammar(uri) ? tsx_grammar().language() : typescript_grammar().language();
}

/// A new parser for each parse: creating one costs about as much as parsing 20
/// bytes, and a parser keeps pools and buffers from its last text, which would
/// make the budget's count depend on what was parsed before.
ParserPtr new_parser(const TSLanguage* language) {
  ParserPtr parser(ts_parser_new());
  if (!ts_parser_set_language(parser.get(), language)) {
    write_diagnostic("grammar rejected by the tree-sitter runtime");
    std::abort();
  }
  return parser;
}

}  // namespace

// ---------------------------------------------------------------------------
// Public entry points

TSTree* parse_with_budget(TSParser* parser, std::string_view text) {
  return parse_within_budget(parser, text).release();
}

ParseWork measure_parse_work(std::string_view uri, std::string_view text) {
  ParseWork work;
  if (text.size() > std::numeric_limits<std::uint32_t>::max()) return work;
  const ParserPtr parser = new_parser(language_for(uri));
  parse_within_budget(parser.get(), text, &work);
  return work;
}

bool uses_tsx_grammar(std::string_view uri) {
  const std::size_t slash = uri.find_last_of("/\\");
  const std::string_view name = slash == std::string_view::npos ? uri : uri.substr(slash + 1);
  if (name.size() < 4) return false;
  const std::string_view ending = name.substr(name.size() - 4);
  return ending == ".tsx" || ending == ".jsx";
}

std::vector<Finding> find_audio_findings(std::string_view uri, std::string_view text) {
  std::vector<Finding> findings;
  if (text.size() > std::numeric_limits<std::uint32_t>::max()) return findings;  // beyond tree-sitter's offsets
  const TSLanguage* language = language_for(uri);
  const ParserPtr parser = new_parser(language);
  TreePtr tree = parse_within_budget(parser.get(), text);
  if (!tree) return findings;
  const LineIndex index(text);
  Analysis analysis(grammar_of(language), text, index, uri);
  Walker(analysis, findings).run(ts_tree_root_node(tree.get()));
  return findings;
}

void walk(TSNode node, std::string_view source, const LineIndex& index, std::string_view uri,
          std::vector<Finding>& out) {
  if (is_null(node)) return;
  Analysis analysis(grammar_of(node), source, index, uri);
  Walker(analysis, out).run(node);
}

std::string_view node_text(TSNode node, std::string_view source) {
  if (is_null(node)) return {};
  const std::uint64_t start = std::min<std::uint64_t>(start_of(node), source.size());
  const std::uint64_t end = std::min<std::uint64_t>(end_of(node), source.size());
  return source.substr(start, end > start ? end - start : 0);
}

std::optional<std::string_view> callee_name(TSNode node, std::string_view source) {
  if (is_null(node)) return std::nullopt;
  const Grammar& g = grammar_of(node);
  switch (g.kind(node)) {
    case NodeKind::Identifier: return node_text(node, source);
    case NodeKind::MemberExpression: {
      const TSNode property = g.field(node, FieldProperty);
      if (g.is(property, NodeKind::PropertyIdentifier)) return node_text(property, source);
      return std::nullopt;
    }
    default: return std::nullopt;
  }
}

std::pair<std::uint64_t, std::uint64_t> argument_interior_range(TSNode arguments) {
  if (is_null(arguments)) return {0, 0};
  return interior_of_arguments(grammar_of(arguments), arguments);
}

std::optional<LiteralInterior> string_literal_interior(TSNode node, std::string_view source) {
  if (is_null(node)) return std::nullopt;
  const std::optional<InteriorView> view = interior_view(node, source);
  if (!view) return std::nullopt;
  return LiteralInterior{std::string(view->text), view->start, view->end};
}

std::optional<double> number_value(TSNode node, std::string_view source) {
  if (is_null(node)) return std::nullopt;
  return number_value_of(grammar_of(node), node, source);
}

std::vector<double> numbers_in(TSNode array, std::string_view source) {
  if (is_null(array)) return {};
  return numbers_in_array(grammar_of(array), array, source);
}

bool is_string_or_number_literal(TSNode node) { return !is_null(node) && is_literal(grammar_of(node), node); }

VarRef resolve_var_ref(std::string name, TSNode node, std::string_view source, std::string_view uri) {
  const LineIndex index(source);
  return resolve_var_ref(std::move(name), node, source, uri, index);
}

VarRef resolve_var_ref(std::string name, TSNode node, std::string_view source, std::string_view uri,
                       const LineIndex& index) {
  if (is_null(node)) return VarRef{std::move(name), std::nullopt, std::nullopt};
  Analysis analysis(grammar_of(node), source, index, uri);
  return analysis.resolve(std::move(name), node);
}

std::optional<TSNode> find_declarator_in_statement(TSNode statement, std::string_view name,
                                                   std::string_view source) {
  if (is_null(statement)) return std::nullopt;
  const Grammar& g = grammar_of(statement);
  const NodeKind kind = g.kind(statement);
  if (kind != NodeKind::VariableDeclaration && kind != NodeKind::LexicalDeclaration) return std::nullopt;
  std::optional<TSNode> found;
  for_each_child(statement, [&](TSNode child) {
    if (!ts_node_is_named(child) || !g.is(child, NodeKind::VariableDeclarator)) return true;
    const TSNode declared = g.field(child, FieldName);
    if (g.is(declared, NodeKind::Identifier) && node_text(declared, source) == name) found = child;
    return !found;
  });
  return found;
}

std::optional<Finding> extract_callee_call(TSNode call, std::string_view source, const LineIndex& index,
                                           std::string_view uri) {
  if (is_null(call)) return std::nullopt;
  const Grammar& g = grammar_of(call);
  const TSNode function = g.field(call, FieldFunction);
  if (is_null(function)) return std::nullopt;
  Analysis analysis(g, source, index, uri);
  std::vector<TSNode> scratch;
  return callee_call(analysis, call, callee_name(function, source), scratch);
}

std::vector<double> extract_params(std::span<const TSNode> arguments, std::string_view source) {
  std::vector<double> params;
  for (const TSNode& node : arguments) {
    if (std::optional<double> value = number_value(node, source)) params.push_back(*value);
  }
  return params;
}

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

bool has_audio_extension(std::string_view text) {
  static constexpr std::string_view extensions[] = {".wav", ".mp3", ".ogg", ".webm", ".m4a", ".aac", ".flac"};
  if (text.size() < 4) return false;
  // Every extension ends in one of these letters: most texts stop here.
  switch (ascii_lower(text.back())) {
    case 'v': case '3': case 'g': case 'm': case 'a': case 'c': break;
    default: return false;
  }
  for (std::string_view extension : extensions) {
    if (ends_with_lowered(text, extension)) return true;
  }
  return false;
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

std::optional<Finding> extract_tone_synth(TSNode call, std::string_view source, const LineIndex& index,
                                          std::string_view uri) {
  if (is_null(call)) return std::nullopt;
  const Grammar& g = grammar_of(call);
  const TSNode member = g.field(call, FieldFunction);
  if (!g.is(member, NodeKind::MemberExpression)) return std::nullopt;
  const TSNode property = g.field(member, FieldProperty);
  if (!g.is(property, NodeKind::PropertyIdentifier) || node_text(property, source) != "triggerAttackRelease") {
    return std::nullopt;
  }
  Analysis analysis(g, source, index, uri);
  std::vector<TSNode> scratch;
  return tone_synth(analysis, call, member, scratch, nullptr);
}

std::optional<TSNode> descend_to_constructor(TSNode node) {
  if (is_null(node)) return std::nullopt;
  return constructor_of_chain(grammar_of(node), node, nullptr);
}

std::optional<std::string_view> tone_synth_type_name(TSNode node, std::string_view source) {
  if (is_null(node)) return std::nullopt;
  return tone_type_of(grammar_of(node), node, source);
}

bool object_has_oscillator_source(TSNode object, std::string_view source) {
  if (is_null(object)) return false;
  return has_oscillator_source(grammar_of(object), object, source);
}

}  // namespace tessaly_service
