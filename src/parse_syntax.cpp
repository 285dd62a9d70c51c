// The grammars' kind and field tables, and parsers for them.
#include "parse_syntax.h"

#include <cstdlib>
#include <utility>

#include "diagnostic.h"
#include "parse.h"

// Turns the names a tree-sitter grammar gives its symbols and fields into tables indexed by
// number, so later lookups compare no strings. A Grammar is filled once from the two name tables
// below; grammar_of finds the one belonging to a language, and language_for picks the language
// from the ending of a uri. The TypeScript and TSX grammars are function-local statics shared by
// all threads, while a grammar for another language belongs to the thread that first asked for it.
extern "C" const TSLanguage* tree_sitter_typescript();
extern "C" const TSLanguage* tree_sitter_tsx();

namespace tessaly_service {
namespace {

// Each entry carries its own kind, so order is free, but the spelling must equal the grammar's
// symbol name exactly. A kind whose name no symbol bears is never reported. Other has no entry,
// because it is what unmatched symbols keep.
constexpr std::pair<NodeKind, std::string_view> kKindNames[] = {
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
    {NodeKind::Comma, ","},
    {NodeKind::SubscriptExpression, "subscript_expression"},
    {NodeKind::AssignmentExpression, "assignment_expression"},
    {NodeKind::AugmentedAssignmentExpression, "augmented_assignment_expression"},
    {NodeKind::UpdateExpression, "update_expression"},
    {NodeKind::ParenthesizedExpression, "parenthesized_expression"},
    {NodeKind::AsExpression, "as_expression"},
    {NodeKind::SatisfiesExpression, "satisfies_expression"},
    {NodeKind::NonNullExpression, "non_null_expression"},
    {NodeKind::ImportStatement, "import_statement"},
    {NodeKind::ImportClause, "import_clause"},
    {NodeKind::NamedImports, "named_imports"},
    {NodeKind::ImportSpecifier, "import_specifier"},
    {NodeKind::NamespaceImport, "namespace_import"},
    {NodeKind::ExportClause, "export_clause"},
    {NodeKind::ExportSpecifier, "export_specifier"},
    {NodeKind::ExpressionStatement, "expression_statement"},
    {NodeKind::Program, "program"},
    {NodeKind::StatementBlock, "statement_block"},
    {NodeKind::ClassBody, "class_body"},
    {NodeKind::SwitchBody, "switch_body"},
    {NodeKind::ForStatement, "for_statement"},
    {NodeKind::ForInStatement, "for_in_statement"},
    {NodeKind::CatchClause, "catch_clause"},
    {NodeKind::FunctionDeclaration, "function_declaration"},
    {NodeKind::GeneratorFunctionDeclaration, "generator_function_declaration"},
    {NodeKind::FunctionExpression, "function_expression"},
    {NodeKind::ArrowFunction, "arrow_function"},
    {NodeKind::MethodDefinition, "method_definition"},
    {NodeKind::RequiredParameter, "required_parameter"},
    {NodeKind::OptionalParameter, "optional_parameter"},
    {NodeKind::ShorthandPropertyIdentifier, "shorthand_property_identifier"},
    {NodeKind::This, "this"},
    {NodeKind::Comment, "comment"},
    {NodeKind::ObjectPattern, "object_pattern"},
    {NodeKind::PairPattern, "pair_pattern"},
    {NodeKind::ShorthandPropertyIdentifierPattern, "shorthand_property_identifier_pattern"},
    {NodeKind::PublicFieldDefinition, "public_field_definition"},
};

// Order matters here: the position is the Field's value, so index 0, "function", serves
// FieldFunction and index 19, "pattern", serves FieldPattern. A new Field needs its name at the
// same position, since a list that is too short still compiles and leaves empty names at its end.
constexpr std::array<std::string_view, FieldCount> kFieldNames = {
    "function", "arguments", "constructor", "object", "property", "operator",
    "argument", "key",       "value",       "name",   "declaration", "index",
    "left",     "right",     "source",      "alias",  "body",        "parameter",
    "parameters", "pattern",
};

const Grammar& typescript_grammar() {
  // Built on the first call; a local static is initialised once even if threads race, and the
  // reference stays good until the program exits.
  static const Grammar grammar(tree_sitter_typescript());
  return grammar;
}

const Grammar& tsx_grammar() {
  static const Grammar grammar(tree_sitter_tsx());
  return grammar;
}

}  // namespace

// The vector value-initialises its elements to zero, which is NodeKind::Other, so a symbol left
// untouched below already has its answer.
Grammar::Grammar(const TSLanguage* language) : language_(language), kinds_(ts_language_symbol_count(language)) {
  for (std::size_t symbol = 0; symbol < kinds_.size(); ++symbol) {
    const char* name = ts_language_symbol_name(language, static_cast<TSSymbol>(symbol));
    if (name == nullptr) continue;
    // Several symbols may share one name, so the search runs per symbol and gives each of them the
    // kind.
    for (const auto& [kind, kind_name] : kKindNames) {
      if (kind_name == name) kinds_[symbol] = kind;
    }
  }
  for (std::size_t f = 0; f < FieldCount; ++f) {
    // The id is 0 when the grammar has no field of that name; Grammar::field tests for this and
    // returns a null node.
    fields_[f] = ts_language_field_id_for_name(language, kFieldNames[f].data(),
                                               static_cast<std::uint32_t>(kFieldNames[f].size()));
  }
}

const Grammar& grammar_of(const TSLanguage* language) {
  if (language == typescript_grammar().language()) return typescript_grammar();
  if (language == tsx_grammar().language()) return tsx_grammar();
  // Nodes of another grammar only reach the helpers from outside the analysis.
  thread_local std::vector<std::unique_ptr<Grammar>> others;
  for (const auto& g : others) {
    if (g->language() == language) return *g;
  }
  // Holding each Grammar by pointer keeps its address fixed when the vector grows, so references
  // returned earlier stay valid. They end with the thread that built them.
  others.push_back(std::make_unique<Grammar>(language));
  return *others.back();
}

bool uses_tsx_grammar(std::string_view uri) {
  const std::size_t slash = uri.find_last_of("/\\");
  const std::string_view name = slash == std::string_view::npos ? uri : uri.substr(slash + 1);
  // Guards the subtraction below: for "a.b" 3 - 4 would wrap round and substr would throw. A name
  // that is exactly ".tsx" passes, and the comparison is case-sensitive, so "A.TSX" gets the
  // TypeScript grammar.
  if (name.size() < 4) return false;
  const std::string_view ending = name.substr(name.size() - 4);
  return ending == ".tsx" || ending == ".jsx";
}

const TSLanguage* language_for(std::string_view uri) {
  return uses_tsx_grammar(uri) ? tsx_grammar().language() : typescript_grammar().language();
}

// A new parser for each parse: creating one costs about as much as parsing 20
// bytes, and a parser keeps pools and buffers from its last text, which would
// make the budget's count depend on what was parsed before.
ParserPtr new_parser(const TSLanguage* language) {
  ParserPtr parser(ts_parser_new());
  // Fails when the grammar's ABI version does not suit the linked runtime. Nothing could be parsed
  // then, so aborting spares callers a failure branch.
  if (!ts_parser_set_language(parser.get(), language)) {
    write_diagnostic("grammar rejected by the tree-sitter runtime");
    std::abort();
  }
  return parser;
}

}  // namespace tessaly_service
