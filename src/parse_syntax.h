// The tree-sitter plumbing of the analysis: the two grammars with their kind and
// field tables, one owner per tree-sitter handle, the tree cursor, and parsers.
//
// Nodes borrow their tree: a TSNode must not outlive the TreePtr it came from.
// Kinds are compared by name, so every grammar symbol that carries a kind's name
// (the string literal and the type keyword `string`, aliased nodes) counts as that kind.
#pragma once

#include <tree_sitter/api.h>

#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <string_view>
#include <vector>

namespace tessaly_service {

// ---- handle owners ----

struct ParserDeleter {
  void operator()(TSParser* parser) const { ts_parser_delete(parser); }
};
struct TreeDeleter {
  void operator()(TSTree* tree) const { ts_tree_delete(tree); }
};
using ParserPtr = std::unique_ptr<TSParser, ParserDeleter>;
using TreePtr = std::unique_ptr<TSTree, TreeDeleter>;

/// Owns a tree cursor; a cursor is a value that still needs ts_tree_cursor_delete.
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

// ---- grammars ----

/// The node kinds the rules look at; every other kind is Other.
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
  // Looked at by the extended rules alone (parse_extended.cpp):
  Comma,
  SubscriptExpression,
  AssignmentExpression,
  AugmentedAssignmentExpression,
  UpdateExpression,
  ParenthesizedExpression,
  AsExpression,
  SatisfiesExpression,
  NonNullExpression,
  ImportStatement,
  ImportClause,
  NamedImports,
  ImportSpecifier,
  NamespaceImport,
  ExportClause,
  ExportSpecifier,
  ExpressionStatement,
  Program,
  StatementBlock,
  ClassBody,
  SwitchBody,
  ForStatement,
  ForInStatement,
  CatchClause,
  FunctionDeclaration,
  GeneratorFunctionDeclaration,
  FunctionExpression,
  ArrowFunction,
  MethodDefinition,
  RequiredParameter,
  OptionalParameter,
  ShorthandPropertyIdentifier,
  This,
  Comment,
  ObjectPattern,
  PairPattern,
  ShorthandPropertyIdentifierPattern,
  PublicFieldDefinition,
};

/// The fields the rules look at.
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
  FieldIndex,
  FieldLeft,
  FieldRight,
  FieldSource,
  FieldAlias,
  FieldBody,
  FieldParameter,
  FieldParameters,
  FieldPattern,
  FieldCount,
};

/// A grammar with a table from every symbol id to the kind its name denotes,
/// built once, so a lookup gives exactly what comparing ts_node_type strings would.
class Grammar {
 public:
  explicit Grammar(const TSLanguage* language);

  const TSLanguage* language() const { return language_; }

  /// The kind of a node; Other for a null node.
  NodeKind kind(TSNode node) const {
    if (ts_node_is_null(node)) return NodeKind::Other;
    const TSSymbol symbol = ts_node_symbol(node);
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

/// The tables of a language: the two the analysis parses with, or (for nodes
/// handed in from outside the analysis) one built on first use per thread.
const Grammar& grammar_of(const TSLanguage* language);
inline const Grammar& grammar_of(TSNode node) { return grammar_of(ts_node_language(node)); }

/// The language find_audio_findings parses `uri` with.
const TSLanguage* language_for(std::string_view uri);

/// A new parser for the language. Aborts if the runtime rejects the grammar.
ParserPtr new_parser(const TSLanguage* language);

// ---- nodes ----

inline bool is_null(TSNode node) { return ts_node_is_null(node); }
inline std::uint64_t start_of(TSNode node) { return ts_node_start_byte(node); }
inline std::uint64_t end_of(TSNode node) { return ts_node_end_byte(node); }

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
inline void named_children(TSNode node, std::vector<TSNode>& out,
                           std::size_t limit = std::numeric_limits<std::size_t>::max()) {
  if (limit == 0) return;
  for_each_child(node, [&](TSNode child) {
    if (ts_node_is_named(child)) out.push_back(child);
    return out.size() < limit;
  });
}

}  // namespace tessaly_service
