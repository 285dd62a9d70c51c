// The extended rules' names: the scopes of the document, the modules it imports,
// and the members and elements of the values they hold.
#include <algorithm>
#include <charconv>
#include <deque>
#include <limits>
#include <map>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "fsutil.h"
#include "parse_internal.h"

namespace tessaly_service {
namespace {

// Follows a name, member or table entry from its use to the expression that gives its value,
// through scopes, imports and the other scripts of a page. `bind` first gathers a module's
// declarations, assignments and imports; `name_value`, `expression_value`, `member_value` and
// `export_value` then call one another until they reach an expression that refers no further, or
// give up. Each result pairs a node with its module, because the node can only be read with that
// module's source and grammar. One `Steps` counter goes by reference through the recursion and
// ends cycles. The public methods start in the document and turn the result into references or a
// Tone construction.
constexpr std::size_t kMostModules = 16;                 // modules asked for per analysis
// The test is "greater than", so a text of exactly 1 MiB is still read.
constexpr std::uint64_t kMostModuleBytes = 1u << 20;     // one module's text
// Two modules of 1 MiB each use this up; a third one with any text is then refused.
constexpr std::uint64_t kMostModulesBytes = 2u << 20;    // all of them
// Each call of a lookup method costs one step. For `sfx.jump` with `const sfx = { jump: [1] }` the
// count is four: the name, its object, the member, and the array.
constexpr int kMostSteps = 64;                           // names, members and modules one lookup follows
// The 65th declaration of a name is not stored; it marks the name as crowded, and lookups of that
// name then find nothing.
constexpr std::size_t kMostDeclarationsOfName = 64;      // more declarations of a name are not told apart
// Bounds the work of `reaching_assignments`: at most 256 assignments, each compared with at most
// 64 declarations, for each declaration examined.
constexpr std::size_t kMostAssignmentsOfName = 256;      // more assignments of a name are not told apart
constexpr std::size_t kMostEntries = 64;                 // entries a table offers
// Also the number of wrapping layers that `unwrapped` takes off one expression.
constexpr std::size_t kMostPathSteps = 16;               // members and indexes after a name

struct Module;

/// An expression as written in a module, or (node null) a module's namespace.
struct Value {
  // Not owned: it points at the linker's document or at a module the linker keeps, so a Value must
  // not outlive the linker's State.
  Module* module = nullptr;
  TSNode node{};
};

// One binding of a name, with the byte range of the innermost scope open where it was met. A
// declaration with no known value is still recorded, because it must hide an outer name or an
// import of the same spelling.
struct Declaration {
  TSNode value;  // null: a parameter, or a name declared without a value
  std::uint64_t scope_start;
  std::uint64_t scope_end;
  bool top_level;       // in the module's own scope: a global of a classic script
  bool without_value;   // `let name;`, which one later assignment may give its value
  // Found once, on first use: how many assignments reach this declaration, and the
  // value of the first (null for `+=`, `++` and the like).
  std::optional<std::size_t> reaching = std::nullopt;
  // Meaningful only once `reaching` is set. It stays null when no assignment reaches the
  // declaration or when there are too many to tell apart.
  TSNode assigned{};
};

/// An assignment to a name: where, and the value it gives (null for `+=`, `++`).
struct Assignment {
  // Byte offset where the assignment expression starts; `reaching_assignments` uses it to find the
  // declaration that the assignment hits.
  std::uint64_t at;
  TSNode value;
};

// Kept under the local name: `import { jump as j } from "./sfx"` is stored under `j` with
// specifier `./sfx` and imported name `jump`.
struct Import {
  std::string_view specifier;
  std::string_view imported;  // a name, "default", or "*" for the namespace
};

/// A parsed module: the document, or one it imports. Its bindings are gathered once,
/// on first use, in one pass over its tree.
struct Module {
  std::string uri;
  std::string text;  // an imported module's own copy of its text
  // For an imported module this views `text`, and the keys and names below are mostly views into
  // it, so the text must not change or move once it is set.
  std::string_view source;
  // The text that positions are counted in. For the document it may be the whole HTML page, while
  // `source` holds only its scripts; for an imported module the two are the same.
  std::string_view position_text;
  // Empty for the document, whose tree belongs to the caller. All nodes kept for an imported
  // module borrow from this tree.
  TreePtr tree;  // an imported module's tree
  TSNode root{};
  const Grammar* g = nullptr;
  // Empty for the document, whose `index` points at the one held by the Analysis instead.
  std::unique_ptr<LineIndex> own_index;
  const LineIndex* index = nullptr;

  // Set at the start of `bind`; the maps below are to be read only after that call has returned.
  bool bound = false;
  std::unordered_map<std::string_view, std::vector<Declaration>> declarations;
  std::unordered_set<std::string_view> crowded;  // declared more often than kMostDeclarationsOfName
  std::unordered_map<std::string_view, std::vector<Assignment>> assignments;
  std::unordered_map<std::string_view, std::vector<TSNode>> member_assignments;  // "this.synth" = value
  // By local name and without a scope. Entries are added with `emplace`, so the first import of a
  // name stays.
  std::unordered_map<std::string_view, Import> imports;
  std::unordered_map<std::string_view, Module*> imported;  // by specifier; null: none
  // The keys are owned strings because a requested name may be a view into another module's
  // source; `std::less<>` lets a view be looked up without making a string.
  std::map<std::string, std::optional<Value>, std::less<>> exports;  // looked up already, by name

  std::string_view text_of(TSNode node) const { return node_text(node, source); }
  // Goes from node offsets to positions in `position_text`, which works because the source keeps
  // the page's own offsets.
  Range range_of(TSNode node) const {
    return Range{index->position(position_text, start_of(node)), index->position(position_text, end_of(node))};
  }
};

// Functions are scopes themselves, apart from their body blocks, since their parameters stand
// outside the body and must end with the function.
bool is_scope(NodeKind kind) {
  switch (kind) {
    case NodeKind::Program:
    case NodeKind::StatementBlock:
    case NodeKind::ClassBody:
    case NodeKind::SwitchBody:
    case NodeKind::ForStatement:
    case NodeKind::ForInStatement:
    case NodeKind::CatchClause:
    case NodeKind::FunctionDeclaration:
    case NodeKind::GeneratorFunctionDeclaration:
    case NodeKind::FunctionExpression:
    case NodeKind::ArrowFunction:
    case NodeKind::MethodDefinition: return true;
    default: return false;
  }
}

/// The string's text between its quotes, or nothing.
std::optional<std::string_view> string_text(const Grammar& g, TSNode node, std::string_view source) {
  if (!g.is(node, NodeKind::String)) return std::nullopt;
  // The kind alone is not enough, as error recovery can leave incomplete strings. The result is a
  // slice of the source, so escapes stay as written.
  const std::optional<InteriorView> interior = interior_view(node, source);
  if (!interior) return std::nullopt;
  return interior->text;
}

/// The module a `require("...")` call names, or nothing.
std::optional<std::string_view> required_specifier(const Grammar& g, TSNode node, std::string_view source) {
  if (!g.is(node, NodeKind::CallExpression)) return std::nullopt;
  const TSNode function = g.field(node, FieldFunction);
  if (!g.is(function, NodeKind::Identifier) || node_text(function, source) != "require") return std::nullopt;
  std::vector<TSNode> arguments;
  named_children(g.field(node, FieldArguments), arguments, 2);
  // Only a single string literal names a module: `require(name)` and `require("a", b)` both give
  // nothing.
  if (arguments.size() != 1) return std::nullopt;
  return string_text(g, arguments[0], source);
}

/// The expression inside parentheses, `as`, `satisfies` and `!`.
TSNode unwrapped(const Grammar& g, TSNode node) {
  // Each round takes off one layer: `(sfx as Sounds)!` goes through `!`, the parentheses and `as`
  // to reach `sfx` in three rounds.
  for (std::size_t layers = 0; layers < kMostPathSteps; ++layers) {
    const NodeKind kind = g.kind(node);
    if (kind != NodeKind::ParenthesizedExpression && kind != NodeKind::AsExpression &&
        kind != NodeKind::SatisfiesExpression && kind != NodeKind::NonNullExpression) {
      return node;
    }
    // The first named child that is not a comment is the expression; in `x as T` the type comes
    // after it and is left alone.
    TSNode inner{};
    for_each_child(node, [&](TSNode child) {
      if (!ts_node_is_named(child) || g.is(child, NodeKind::Comment)) return true;
      inner = child;
      return false;
    });
    // A wrapper with nothing inside, as error recovery may leave, is returned itself, so that
    // callers don't get a null node.
    if (is_null(inner)) return node;
    node = inner;
  }
  return node;
}

/// A key as written: a property name, a string's text, or a number's digits.
std::optional<std::string_view> key_text(const Grammar& g, TSNode key, std::string_view source) {
  // Keys are compared as text, so `{ 1: x }` is found by `a[1]`.
  switch (g.kind(key)) {
    case NodeKind::PropertyIdentifier:
    case NodeKind::Number: return node_text(key, source);
    case NodeKind::String: return string_text(g, key, source);
    // A computed key such as `[name]` is not known from the text.
    default: return std::nullopt;
  }
}

// Reads a key as a plain decimal index: `2` gives 2, while `1.5`, `0x2`, `-1`, an empty key and a
// number too large for `size_t` give nothing.
std::optional<std::size_t> index_of(std::string_view key) {
  std::size_t index = 0;
  const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), index);
  // The parse must use up the whole key; without the end test `1.5` would pass as index 1.
  if (error != std::errc() || end != key.data() + key.size() || key.empty()) return std::nullopt;
  return index;
}

// Accepts ASCII letters, digits, `_` and `$`, with no leading digit. Any other key is written in
// brackets, even where the language would allow a dot.
bool is_plain_name(std::string_view key) {
  if (key.empty() || (key[0] >= '0' && key[0] <= '9')) return false;
  return std::all_of(key.begin(), key.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '$';
  });
}

/// How a reference writes a member: `.jump`, `[2]`, or `["a b"]`.
std::string written_member(std::string_view key) {
  std::string written;
  if (is_plain_name(key)) return written.append(".").append(key);
  if (index_of(key)) return written.append("[").append(key).append("]");
  // Numbers that are not whole indexes arrive here too: the key `1.5` is written `["1.5"]`.
  return written.append("[\"").append(key).append("\"]");
}

/// Whether a lookup may take another step.
struct Steps {
  int left = kMostSteps;
  // Answers true 64 times from a fresh counter and false from then on. Callers test it first, so a
  // cycle such as `a = b, b = a` ends with nothing found.
  bool take() { return --left >= 0; }
};

}  // namespace

// What a Linker keeps between lookups: the document, the modules read, and how much of the reading
// allowance is used. It holds references into the Analysis, which must outlive it.
struct Linker::State {
  Analysis& analysis;
  // May be null; lookups then stay within the document.
  ModuleReader* reader;
  Module document;
  // Held by pointer so that a Module keeps its address when the vector grows: Values, import
  // caches and views into a module's text all rely on that.
  std::vector<std::unique_ptr<Module>> modules;
  // Counts requests, not distinct modules: a request that finds nothing counts as well, and
  // imports and page scripts share the number.
  std::size_t asked = 0;
  // Text taken from other modules so far; the document's own text is not included.
  std::uint64_t bytes = 0;
  bool read_other = false;
  std::optional<std::vector<PageScript>> page_scripts;        // asked for on the first global looked up
  std::map<std::string, Module*, std::less<>> page_modules;  // by page URI and src; null: none

  // Sets up the document as a Module that borrows everything but its URI. `tree`, `text` and
  // `own_index` stay empty, and its bindings wait for the first `bind`.
  State(Analysis& a, TSNode root, ModuleReader* modules_reader) : analysis(a), reader(modules_reader) {
    document.uri = std::string(a.uri);
    document.source = a.source;
    document.position_text = a.position_text;
    document.root = root;
    document.g = &a.g;
    document.index = &a.index;
  }

  // ---- bindings ----

  void bind(Module& m) {
    // Lookups call this before reading a module's maps; after the first call it costs one test.
    if (m.bound) return;
    m.bound = true;
    const Grammar& g = *m.g;
    struct Scope {
      std::int64_t depth;
      std::uint64_t start;
      std::uint64_t end;
    };
    // The bottom entry has depth -1 and is never popped, so `scopes.back()` is valid even if the
    // root is not a Program node. Its names then do not count as top level.
    std::vector<Scope> scopes{{-1, 0, std::numeric_limits<std::uint64_t>::max()}};
    const auto declare = [&](TSNode name, TSNode value, bool without_value = false) {
      // Other patterns, and fields the node does not have, pass through here without being
      // recorded.
      if (!g.is(name, NodeKind::Identifier) && !g.is(name, NodeKind::ShorthandPropertyIdentifierPattern)) return;
      std::vector<Declaration>& list = m.declarations[m.text_of(name)];
      if (list.size() < kMostDeclarationsOfName) {
        // Depth 0 is the Program node itself, so a name in a block or function at the top of the
        // file does not become a global.
        list.push_back({value, scopes.back().start, scopes.back().end, scopes.back().depth == 0, without_value});
      } else {
        m.crowded.insert(m.text_of(name));
      }
    };
    Cursor cursor(m.root);
    // The depth of the cursor below the root: the root is 0 and top-level statements are 1. It
    // must follow each cursor move, as scopes and the import test rely on it.
    std::int64_t depth = 0;
    for (;;) {
      // On arriving at a node, scopes of the same depth or deeper belong to finished siblings and
      // are closed before anything is recorded.
      const TSNode node = cursor.node();
      while (scopes.back().depth >= depth) scopes.pop_back();
      const NodeKind kind = g.kind(node);
      // Opened before the switch, so that names declared by the node itself, such as `x` in `x =>
      // x + 1` or the variable of a catch clause, fall into its own scope.
      if (is_scope(kind)) scopes.push_back({depth, start_of(node), end_of(node)});
      switch (kind) {
        case NodeKind::VariableDeclarator: bind_declarator(m, node, declare); break;
        // A null value without the `without_value` mark: the name hides outer ones, and no later
        // assignment can give it a value.
        case NodeKind::RequiredParameter:
        case NodeKind::OptionalParameter: declare(g.field(node, FieldPattern), TSNode{}); break;
        case NodeKind::ArrowFunction:
        case NodeKind::CatchClause: declare(g.field(node, FieldParameter), TSNode{}); break;
        // The loop variable takes a new value each round, so it is declared without one.
        case NodeKind::ForInStatement: declare(g.field(node, FieldLeft), TSNode{}); break;
        case NodeKind::AssignmentExpression: {
          const TSNode left = g.field(node, FieldLeft);
          if (g.is(left, NodeKind::Identifier)) m.assignments[m.text_of(left)].push_back({start_of(node), g.field(node, FieldRight)});
          // Kept under the text as written. Lookups read this map only for members of `this`.
          if (g.is(left, NodeKind::MemberExpression)) m.member_assignments[m.text_of(left)].push_back(g.field(node, FieldRight));
          break;
        }
        case NodeKind::AugmentedAssignmentExpression: {
          const TSNode left = g.field(node, FieldLeft);
          // The null value still counts as an assignment, so a name changed by `+=` no longer
          // stands for its initializer.
          if (g.is(left, NodeKind::Identifier)) m.assignments[m.text_of(left)].push_back({start_of(node), TSNode{}});
          break;
        }
        case NodeKind::UpdateExpression: {
          const TSNode argument = g.field(node, FieldArgument);
          if (g.is(argument, NodeKind::Identifier)) m.assignments[m.text_of(argument)].push_back({start_of(node), TSNode{}});
          break;
        }
        case NodeKind::PublicFieldDefinition: {
          // A class field is `this.<name>` inside the class.
          const TSNode name = g.field(node, FieldName);
          const TSNode value = g.field(node, FieldValue);
          if (g.is(name, NodeKind::PropertyIdentifier) && !is_null(value)) {
            // The text `this.name` does not occur in the source, so a string has to be stored for
            // the key to view. A deque leaves its elements in place as it grows, where a vector
            // could move short strings and break the keys.
            field_names_.push_back(std::string("this.").append(m.text_of(name)));
            m.member_assignments[field_names_.back()].push_back(value);
          }
          break;
        }
        case NodeKind::ImportStatement:
          // Import statements count only as direct children of the root.
          if (depth == 1) bind_import(m, node);
          break;
        default: break;
      }
      // A walk without recursion: down to the first child if there is one, otherwise up until a
      // node has a next sibling. Being back at depth 0 means the whole tree is done.
      if (ts_tree_cursor_goto_first_child(cursor.get())) {
        ++depth;
        continue;
      }
      for (;;) {
        if (depth == 0) return;
        if (ts_tree_cursor_goto_next_sibling(cursor.get())) break;
        ts_tree_cursor_goto_parent(cursor.get());
        --depth;
      }
    }
  }

  template <class Declare>
  void bind_declarator(Module& m, TSNode declarator, const Declare& declare) {
    const Grammar& g = *m.g;
    const TSNode name = g.field(declarator, FieldName);
    const TSNode value = g.field(declarator, FieldValue);
    if (!g.is(name, NodeKind::ObjectPattern)) {
      // `let name;` passes true here, which allows `held_value` to take its one later assignment.
      declare(name, value, is_null(value));
      return;
    }
    // const { jump, hit: hurt } = require("./sounds") imports; any other pattern
    // declares names whose values are not followed.
    const std::optional<std::string_view> required = required_specifier(g, unwrapped(g, value), m.source);
    // In `{ jump, hit: hurt }` the first child has `jump` as both local name and key; the second
    // has local name `hurt` and key `hit`.
    for_each_child(name, [&](TSNode child) {
      TSNode local{};
      std::optional<std::string_view> key;
      if (g.is(child, NodeKind::ShorthandPropertyIdentifierPattern)) {
        local = child;
        key = m.text_of(child);
      } else if (g.is(child, NodeKind::PairPattern)) {
        local = g.field(child, FieldValue);
        key = key_text(g, g.field(child, FieldKey), m.source);
      }
      // Punctuation and the other kinds of children bind nothing here.
      if (is_null(local)) return true;
      if (required && key && (g.is(local, NodeKind::Identifier) || g.is(local, NodeKind::ShorthandPropertyIdentifierPattern))) {
        m.imports.emplace(m.text_of(local), Import{*required, *key});
      } else {
        // Declared with no value, so a lookup stops at this name instead of going on to an outer
        // one.
        declare(local, TSNode{});
      }
      return true;
    });
  }

  void bind_import(Module& m, TSNode statement) {
    const Grammar& g = *m.g;
    const std::optional<std::string_view> specifier = string_text(g, g.field(statement, FieldSource), m.source);
    // Without a complete specifier there is no module to follow. A bare `import "./x"` passes this
    // test but has no clause, so it binds nothing.
    if (!specifier) return;
    for_each_child(statement, [&](TSNode clause) {
      if (!g.is(clause, NodeKind::ImportClause)) return true;
      for_each_child(clause, [&](TSNode part) {
        switch (g.kind(part)) {
          // `import sfx from "./sfx"` binds `sfx` to the export called "default".
          case NodeKind::Identifier: m.imports.emplace(m.text_of(part), Import{*specifier, "default"}); break;
          case NodeKind::NamespaceImport:
            for_each_child(part, [&](TSNode name) {
              if (g.is(name, NodeKind::Identifier)) m.imports.emplace(m.text_of(name), Import{*specifier, "*"});
              return true;
            });
            break;
          case NodeKind::NamedImports:
            for_each_child(part, [&](TSNode specifier_node) {
              if (!g.is(specifier_node, NodeKind::ImportSpecifier)) return true;
              const TSNode name = g.field(specifier_node, FieldName);
              const TSNode alias = g.field(specifier_node, FieldAlias);
              std::optional<std::string_view> imported =
                  g.is(name, NodeKind::String) ? string_text(g, name, m.source) : std::optional(m.text_of(name));
              // Without an alias the local name is the imported one. A string name, as in `import
              // { "a b" as x }`, needs its alias, since a string is not an identifier that can be
              // bound.
              const TSNode local = is_null(alias) ? name : alias;
              if (imported && g.is(local, NodeKind::Identifier)) m.imports.emplace(m.text_of(local), Import{*specifier, *imported});
              return true;
            });
            break;
          default: break;
        }
        return true;
      });
      return true;
    });
  }

  // ---- modules ----

  Module* module_named(Module& from, std::string_view specifier) {
    // Null results are remembered too, so a missing module is asked for once per importer and
    // specifier.
    if (auto it = from.imported.find(specifier); it != from.imported.end()) return it->second;
    Module* found = nullptr;
    if (reader != nullptr && asked < kMostModules) {
      ++asked;
      // Set before the read and whatever its outcome, because the result depends on the other
      // module even when it is missing.
      read_other = true;
      found = read_module(from.uri, specifier);
    }
    // The key is a view, so `specifier` must come from the source of `from`, which lasts as long
    // as the map.
    from.imported.emplace(specifier, found);
    return found;
  }

  Module* read_module(std::string_view importer_uri, std::string_view specifier) {
    // `reader` must not be null here: `module_named` tests it, and `page_module` is reached only
    // after `global_value` has.
    std::optional<ModuleText> read = reader->read(importer_uri, specifier);
    if (!read) return nullptr;
    const std::string path = uri_to_path(read->uri);
    // Paths are compared instead of URIs, so that two spellings of one file's URI count as the
    // same module.
    if (path == uri_to_path(document.uri)) return &document;  // a cycle back to the document reads its live text
    for (const std::unique_ptr<Module>& known : modules) {
      if (uri_to_path(known->uri) == path) return known.get();
    }
    // Tested before the parse, so that an oversized module costs no parse time.
    if (read->text.size() > kMostModuleBytes || bytes + read->text.size() > kMostModulesBytes) return nullptr;
    // Counted before the parse, so a module whose parse is cut off has still used its share.
    bytes += read->text.size();
    auto module = std::make_unique<Module>();
    module->uri = std::move(read->uri);
    // The text has to be in its final place before `source`, the tree and the line index are made
    // from it.
    module->text = std::move(read->text);
    module->source = module->text;
    module->position_text = module->text;
    const TSLanguage* language = language_for(module->uri);
    const ParserPtr parser = new_parser(language);
    module->tree = parse_with_budget(parser.get(), module->text);
    // A cut-off parse leaves no module behind, and the importer finds nothing under this
    // specifier.
    if (!module->tree) return nullptr;
    module->root = ts_tree_root_node(module->tree.get());
    module->g = &grammar_of(language);
    module->own_index = std::make_unique<LineIndex>(module->text);
    module->index = module->own_index.get();
    // Only the pointer moves here; the Module and the views into its text stay where they are.
    modules.push_back(std::move(module));
    return modules.back().get();
  }

  // ---- values ----

  Declaration* nearest_declaration(Module& m, std::string_view name, std::uint64_t offset) {
    // Scopes nest, so of those that hold the offset the shortest is the innermost. With scopes 0
    // to 500 and 120 to 180, a use at 150 takes the second, whose length is 60. On equal lengths
    // the first in source order stays.
    const auto it = m.declarations.find(name);
    if (it == m.declarations.end()) return nullptr;
    Declaration* best = nullptr;
    // By reference, because the address is returned and later compared. The lists do not grow
    // after `bind`, so the address stays valid.
    for (Declaration& declaration : it->second) {
      if (offset < declaration.scope_start || offset > declaration.scope_end) continue;
      if (best == nullptr || declaration.scope_end - declaration.scope_start < best->scope_end - best->scope_start) {
        best = &declaration;
      }
    }
    return best;
  }

  /// How many assignments to `name` reach this declaration (not a nearer one); the
  /// first one's value is kept in the declaration.
  std::size_t reaching_assignments(Module& m, std::string_view name, Declaration& declaration) {
    if (declaration.reaching) return *declaration.reaching;
    const auto it = m.assignments.find(name);
    std::size_t reaching = 0;
    if (it != m.assignments.end()) {
      if (it->second.size() > kMostAssignmentsOfName) {
        // Any count above one makes `held_value` give up, so the exact number does not matter.
        reaching = it->second.size();  // too many to tell apart
      } else {
        for (const Assignment& assignment : it->second) {
          // An assignment inside a function that has its own `name` resolves to that inner
          // declaration and is not counted for the outer one.
          if (nearest_declaration(m, name, assignment.at) != &declaration) continue;
          // Assignments were gathered in source order, so this keeps the value of the earliest one
          // that reaches the declaration.
          if (reaching++ == 0) declaration.assigned = assignment.value;
        }
      }
    }
    declaration.reaching = reaching;
    return reaching;
  }

  /// The value a declaration holds: its initializer when it is never assigned again,
  /// or for `let name;` the value of its one assignment; nothing otherwise.
  std::optional<TSNode> held_value(Module& m, std::string_view name, Declaration& declaration) {
    // `const v = [1]` gives its array; `let v = [1]; v = [2];` gives nothing, as one assignment
    // reaches it; `let v; v = [2];` gives the second array; `let v; v += 1;` gives nothing, as the
    // assigned value is null.
    const std::size_t reaching = reaching_assignments(m, name, declaration);
    if (!is_null(declaration.value)) {
      if (reaching == 0) return declaration.value;
      return std::nullopt;
    }
    if (declaration.without_value && reaching == 1 && !is_null(declaration.assigned)) return declaration.assigned;
    return std::nullopt;
  }

  // Looks for the name in the scopes around `offset`, then among the module's imports, then among
  // the page's globals. The first place that knows the name decides.
  std::optional<Value> name_value(Module& m, std::string_view name, std::uint64_t offset, Steps& steps) {
    if (!steps.take()) return std::nullopt;
    bind(m);
    if (m.crowded.contains(name)) return std::nullopt;  // which declaration is nearest is not known
    // A declaration without a usable value ends the lookup: going on to an import or a global
    // would give the value of a different variable.
    if (Declaration* declaration = nearest_declaration(m, name, offset)) {
      const std::optional<TSNode> value = held_value(m, name, *declaration);
      if (!value) return std::nullopt;
      return expression_value(m, *value, steps);
    }
    // Imports carry no scope, so they are tried only when no declaration encloses the use.
    if (const auto it = m.imports.find(name); it != m.imports.end()) {
      Module* from = module_named(m, it->second.specifier);
      if (from == nullptr) return std::nullopt;
      return export_value(*from, it->second.imported, steps);
    }
    return global_value(name, steps);
  }

  /// A name no module declares or imports: a top-level name of another script of the
  /// page that loads the document, which classic scripts share as globals.
  std::optional<Value> global_value(std::string_view name, Steps& steps) {
    if (reader == nullptr) return std::nullopt;
    // Asked for once, and for the document's page even when the name was met in an imported
    // module.
    if (!page_scripts) {
      page_scripts = reader->page_scripts(document.uri);
      read_other = true;  // the answer depends on the page and its scripts
    }
    for (const PageScript& script : *page_scripts) {
      Module* m = page_module(script);
      // A script that could not be read is passed over; the document itself is not searched a
      // second time.
      if (m == nullptr || m == &document) continue;
      bind(*m);
      if (m->crowded.contains(name)) return std::nullopt;
      const auto it = m->declarations.find(name);
      if (it == m->declarations.end()) continue;
      for (Declaration& declaration : it->second) {
        // Names inside a script's functions and blocks are not shared with the page.
        if (!declaration.top_level) continue;
        const std::optional<TSNode> value = held_value(*m, name, declaration);
        // The first script with a top-level declaration of the name decides, even when its value
        // cannot be told.
        if (!value) return std::nullopt;
        return expression_value(*m, *value, steps);
      }
    }
    return std::nullopt;
  }

  // Reads a page's script at most once for each page and `src`. It draws on the same count of
  // requests as the imports do.
  Module* page_module(const PageScript& script) {
    std::string key = script.page_uri;
    // The zero byte keeps the two parts apart: without it, `a` with `bc` and `ab` with `c` would
    // make the same key.
    key.append(1, '\0').append(script.src);
    if (const auto it = page_modules.find(key); it != page_modules.end()) return it->second;
    Module* found = nullptr;
    if (asked < kMostModules) {
      ++asked;
      found = read_module(script.page_uri, script.src);
    }
    page_modules.emplace(std::move(key), found);
    return found;
  }

  // Follows an expression while it is a name, a `require` call or a member with a known key;
  // anything else is its own value.
  std::optional<Value> expression_value(Module& m, TSNode node, Steps& steps) {
    if (!steps.take()) return std::nullopt;
    const Grammar& g = *m.g;
    node = unwrapped(g, node);
    switch (g.kind(node)) {
      // The name is looked up from where this expression stands, not from the original use, so the
      // scopes around the definition apply.
      case NodeKind::Identifier: return name_value(m, m.text_of(node), start_of(node), steps);
      case NodeKind::CallExpression: {
        const std::optional<std::string_view> required = required_specifier(g, node, m.source);
        // Another call is kept as the value, so that `bound_tone_synth` can look for the
        // constructor in a chain such as `new Tone.Synth().toDestination()`.
        if (!required) return Value{&m, node};
        Module* from = module_named(m, *required);
        if (from == nullptr) return std::nullopt;
        return export_value(*from, "=", steps);
      }
      case NodeKind::MemberExpression:
      case NodeKind::SubscriptExpression: {
        const std::optional<std::string_view> key = member_key(m, node);
        // With a computed index the whole expression is the value; choosing an entry is left to
        // `parameter_refs`.
        if (!key) return Value{&m, node};
        const TSNode object = g.field(node, FieldObject);
        if (g.is(unwrapped(g, object), NodeKind::This)) {
          // `this.synth`: the one assignment (or class field) of that member in the module.
          bind(m);
          const auto it = m.member_assignments.find(m.text_of(node));
          // Assignments are matched by text across the whole module, so with two of the same
          // member it is not known which one applies.
          if (it == m.member_assignments.end() || it->second.size() != 1) return std::nullopt;
          return expression_value(m, it->second.front(), steps);
        }
        // The owner is resolved first, innermost outward: `a.b.c` finds `a`, then its `b`, then
        // `c` in that.
        const std::optional<Value> owner = expression_value(m, object, steps);
        if (!owner) return std::nullopt;
        return member_value(*owner, *key, steps);
      }
      // Literals, objects, arrays, `new` expressions and functions end the search here.
      default: return Value{&m, node};
    }
  }

  /// The key of `a.b` or `a[2]` / `a["b"]`; nothing for a computed index.
  static std::optional<std::string_view> member_key(const Module& m, TSNode node) {
    const Grammar& g = *m.g;
    if (g.is(node, NodeKind::MemberExpression)) {
      const TSNode property = g.field(node, FieldProperty);
      // Private names such as `#synth` are not plain property identifiers and give no key.
      if (!g.is(property, NodeKind::PropertyIdentifier)) return std::nullopt;
      return m.text_of(property);
    }
    const TSNode index = g.field(node, FieldIndex);
    if (g.is(index, NodeKind::Number)) {
      const std::string_view digits = m.text_of(index);
      // Only whole decimal indexes are followed; `a[0x2]` gives nothing.
      if (!index_of(digits)) return std::nullopt;
      return digits;
    }
    return string_text(g, index, m.source);
  }

  std::optional<Value> member_value(Value owner, std::string_view key, Steps& steps) {
    if (!steps.take()) return std::nullopt;
    Module& m = *owner.module;
    // A null node is a namespace, whose members are the module's exports.
    if (is_null(owner.node)) return export_value(m, key, steps);
    const Grammar& g = *m.g;
    const TSNode node = unwrapped(g, owner.node);
    if (g.is(node, NodeKind::Object)) {
      TSNode found{};
      bool shorthand = false;
      bool spread = false;
      for_each_child(node, [&](TSNode child) {
        if (g.is(child, NodeKind::Pair)) {
          if (key_text(g, g.field(child, FieldKey), m.source) == key) {
            // The loop runs on after a match, so a repeated key gives its last value, as it does
            // when the object is built: `{ a: 1, a: 2 }` gives 2.
            found = g.field(child, FieldValue);
            shorthand = false;
          }
        } else if (g.is(child, NodeKind::ShorthandPropertyIdentifier) && m.text_of(child) == key) {
          found = child;
          shorthand = true;
        } else if (g.is(child, NodeKind::SpreadElement)) {
          spread = true;  // a later member may come from it
        }
        return true;
      });
      // A spread on either side of the member gives up, since only its presence is noted, not its
      // place.
      if (is_null(found) || spread) return std::nullopt;
      // `{ jump }` stands for the variable `jump`, looked up from the place where the object is
      // written.
      if (shorthand) return name_value(m, key, start_of(found), steps);
      return expression_value(m, found, steps);
    }
    if (g.is(node, NodeKind::Array)) {
      const std::optional<std::size_t> wanted = index_of(key);
      if (!wanted) return std::nullopt;
      const TSNode element = element_at(g, node, *wanted);
      if (is_null(element)) return std::nullopt;
      return expression_value(m, element, steps);
    }
    // Other kinds, such as calls and `new` expressions, have no members that can be read from the
    // text.
    return std::nullopt;
  }

  /// The array's element at `wanted`, holes counted; null for a hole, past the end,
  /// or after a spread, which moves the elements after it.
  static TSNode element_at(const Grammar& g, TSNode array, std::size_t wanted) {
    // Commas move the index, not elements. In `[a, , c]` two commas come before `c`, so it is
    // found at 2; asking for 1 stops at the second comma with nothing found.
    std::size_t index = 0;
    TSNode found{};
    for_each_child(array, [&](TSNode child) {
      if (g.is(child, NodeKind::Comma)) {
        ++index;
        return index <= wanted;
      }
      if (!ts_node_is_named(child) || g.is(child, NodeKind::Comment)) return true;
      if (g.is(child, NodeKind::SpreadElement)) return false;
      if (index == wanted) {
        found = child;
        return false;
      }
      return true;
    });
    return found;
  }

  /// What a module exports under `name`: a named export, "default", "*" (its
  /// namespace) or "=" (what `require` gives: `module.exports`, else its namespace).
  std::optional<Value> export_value(Module& m, std::string_view name, Steps& steps) {
    if (!steps.take()) return std::nullopt;
    // The namespace is the module itself and needs no scan.
    if (name == "*") return Value{&m, TSNode{}};
    // Remembered found or not, so that many names imported from one module scan it once each.
    if (const auto it = m.exports.find(name); it != m.exports.end()) return it->second;
    // The result is stored only after the scan, so modules that re-export each other come back
    // here before there is an entry; the step counter is what ends that circle.
    std::optional<Value> found = find_export(m, name, steps);
    m.exports.emplace(std::string(name), found);
    return found;
  }

  // Scans the top-level statements up to the first that decides the name. `export * from` modules
  // are tried afterwards, so a module's own export goes before theirs.
  std::optional<Value> find_export(Module& m, std::string_view name, Steps& steps) {
    const Grammar& g = *m.g;
    std::vector<std::string_view> every_export_of;  // export * from "..."
    std::optional<Value> found;
    bool decided = false;
    for_each_child(m.root, [&](TSNode statement) {
      if (g.is(statement, NodeKind::ExportStatement)) {
        decided = export_statement_value(m, statement, name, every_export_of, found, steps);
      } else if (g.is(statement, NodeKind::ExpressionStatement)) {
        decided = common_js_value(m, statement, name, found, steps);
      }
      return !decided;
    });
    // A decided name may still have no value; it must not then be sought in the `export *`
    // modules.
    if (decided) return found;
    for (std::string_view specifier : every_export_of) {
      // `export *` does not pass on a default export, and "=" belongs to the module itself.
      if (name == "default" || name == "=") break;
      Module* from = module_named(m, specifier);
      if (from == nullptr) continue;
      if (std::optional<Value> value = export_value(*from, name, steps)) return value;
    }
    // With neither `module.exports =` nor a default export, `require` gives the namespace, and a
    // member of it is then looked up as a named export.
    if (name == "=") return Value{&m, TSNode{}};
    return std::nullopt;
  }

  /// True when the statement decides what `name` is (then `found` holds it, or nothing).
  bool export_statement_value(Module& m, TSNode statement, std::string_view name,
                              std::vector<std::string_view>& every_export_of, std::optional<Value>& found,
                              Steps& steps) {
    const Grammar& g = *m.g;
    const TSNode declaration = g.field(statement, FieldDeclaration);
    const std::optional<std::string_view> source = string_text(g, g.field(statement, FieldSource), m.source);
    if (!is_null(declaration)) {
      const NodeKind kind = g.kind(declaration);
      // An exported function or class leaves the name undecided here.
      if (kind != NodeKind::LexicalDeclaration && kind != NodeKind::VariableDeclaration) return false;
      bool decided = false;
      for_each_child(declaration, [&](TSNode declarator) {
        if (!g.is(declarator, NodeKind::VariableDeclarator)) return true;
        const TSNode declared = g.field(declarator, FieldName);
        if (!g.is(declared, NodeKind::Identifier) || m.text_of(declared) != name) return true;
        const TSNode value = g.field(declarator, FieldValue);
        // `export let jump;` still decides the name, with no value.
        if (!is_null(value)) found = expression_value(m, value, steps);
        decided = true;
        return false;
      });
      return decided;
    }
    const TSNode value = g.field(statement, FieldValue);
    if (!is_null(value)) {
      // "=" is accepted as well, so `require` of a module with a default export gives that export.
      if (name != "default" && name != "=") return false;
      found = expression_value(m, value, steps);
      return true;
    }
    bool has_clause = false;
    bool decided = false;
    for_each_child(statement, [&](TSNode clause) {
      if (!g.is(clause, NodeKind::ExportClause)) return true;
      has_clause = true;
      for_each_child(clause, [&](TSNode specifier) {
        if (!g.is(specifier, NodeKind::ExportSpecifier)) return true;
        const TSNode local = g.field(specifier, FieldName);
        const TSNode alias = g.field(specifier, FieldAlias);
        // Other modules see the alias: `export { a as b }` answers to `b`, and its value is then
        // sought under `a`.
        const std::string_view exported = m.text_of(is_null(alias) ? local : alias);
        if (exported != name) return true;
        decided = true;
        // With a source, the local name belongs to that other module and is sought among its
        // exports. Otherwise it is a name of this module, looked up from the export statement.
        if (source) {
          if (Module* from = module_named(m, *source)) found = export_value(*from, m.text_of(local), steps);
        } else {
          found = name_value(m, m.text_of(local), start_of(statement), steps);
        }
        return false;
      });
      return false;
    });
    if (!has_clause && source) every_export_of.push_back(*source);
    return decided;
  }

  /// `module.exports = value`, `module.exports.name = value` and `exports.name = value`.
  bool common_js_value(Module& m, TSNode statement, std::string_view name, std::optional<Value>& found, Steps& steps) {
    const Grammar& g = *m.g;
    TSNode assignment{};
    for_each_child(statement, [&](TSNode child) {
      if (g.is(child, NodeKind::AssignmentExpression)) assignment = child;
      // Goes on to the next child until an assignment is found.
      return is_null(assignment);
    });
    if (is_null(assignment)) return false;
    const TSNode left = g.field(assignment, FieldLeft);
    const TSNode right = g.field(assignment, FieldRight);
    if (!g.is(left, NodeKind::MemberExpression) || is_null(right)) return false;
    const std::string_view target = m.text_of(left);
    if (target == "module.exports") {
      // "=" and "default" mean the assigned value itself. Any other name is taken as a member of
      // it, so `module.exports = { jump }` answers to `jump`.
      if (name == "=" || name == "default") {
        found = expression_value(m, right, steps);
      } else {
        found = member_value(Value{&m, right}, name, steps);
      }
      // Decided even when the object has no such member, so later statements are not consulted.
      return true;
    }
    const TSNode object = g.field(left, FieldObject);
    const std::string_view owner = m.text_of(object);
    // `member_key` gives nothing for a key it cannot read, and that does not equal any name.
    if ((owner == "module.exports" || owner == "exports") && member_key(m, left) == name) {
      found = expression_value(m, right, steps);
      return true;
    }
    return false;
  }

  /// Each entry of a table: `{ key, value }`, at most kMostEntries.
  std::vector<std::pair<std::string, std::optional<Value>>> entries(Value table, Steps& steps) {
    std::vector<std::pair<std::string, std::optional<Value>>> out;
    // A namespace is not offered as a table.
    if (is_null(table.node)) return out;
    Module& m = *table.module;
    const Grammar& g = *m.g;
    const TSNode node = unwrapped(g, table.node);
    if (g.is(node, NodeKind::Array)) {
      std::size_t index = 0;
      for_each_child(node, [&](TSNode child) {
        if (g.is(child, NodeKind::Comma)) {
          ++index;
        } else if (ts_node_is_named(child) && !g.is(child, NodeKind::Comment)) {
          // Entries before a spread are kept; after it the indexes are no longer known.
          if (g.is(child, NodeKind::SpreadElement)) return false;
          // Each entry starts with its own copy of the remaining steps, so a long chain behind one
          // entry does not use up those of the next.
          Steps each = steps;
          // The key is the index with holes counted: `[a, , c]` offers "0" and "2".
          out.emplace_back(std::to_string(index), expression_value(m, child, each));
        }
        return out.size() < kMostEntries;
      });
    } else if (g.is(node, NodeKind::Object)) {
      for_each_child(node, [&](TSNode child) {
        if (g.is(child, NodeKind::Pair)) {
          // Pairs with computed keys are left out, as no name could be written for them.
          if (const std::optional<std::string_view> key = key_text(g, g.field(child, FieldKey), m.source)) {
            Steps each = steps;
            out.emplace_back(std::string(*key), expression_value(m, g.field(child, FieldValue), each));
          }
        } else if (g.is(child, NodeKind::ShorthandPropertyIdentifier)) {
          Steps each = steps;
          out.emplace_back(std::string(m.text_of(child)), name_value(m, m.text_of(child), start_of(child), each));
        }
        return out.size() < kMostEntries;
      });
    }
    return out;
  }

  VarRef reference(std::string name, const std::optional<Value>& value) {
    VarRef ref;
    ref.name = std::move(name);
    // With no value, or with a namespace, which has no expression to point at, the reference holds
    // the name alone.
    if (value && !is_null(value->node)) {
      ref.def_uri = value->module == &document ? std::string(analysis.uri) : value->module->uri;
      // Wrappers are left out of the range: for `([1, 2])` it covers the array, not the
      // parentheses.
      ref.def_range = value->module->range_of(unwrapped(*value->module->g, value->node));
    }
    return ref;
  }

  static bool is_array(const std::optional<Value>& value) {
    return value && !is_null(value->node) && value->module->g->is(unwrapped(*value->module->g, value->node), NodeKind::Array);
  }

  /// The Tone synth type a constructor names in module `m`.
  std::optional<std::string_view> tone_type_in(Module& m, TSNode node) {
    const Grammar& g = *m.g;
    // The imports are read below, and this may be the first use of the module.
    bind(m);
    std::string_view type_name;
    if (g.is(node, NodeKind::MemberExpression)) {
      const TSNode object = g.field(node, FieldObject);
      const TSNode property = g.field(node, FieldProperty);
      if (!g.is(object, NodeKind::Identifier) || !g.is(property, NodeKind::PropertyIdentifier)) return std::nullopt;
      const std::string_view owner = m.text_of(object);
      const auto it = m.imports.find(owner);
      const bool from_tone = it != m.imports.end() && it->second.specifier == "tone" &&
                             (it->second.imported == "*" || it->second.imported == "default");
      // The plain name `Tone` is accepted without an import, as when the library is loaded as a
      // global by a script tag.
      if (owner != "Tone" && !from_tone) return std::nullopt;
      type_name = m.text_of(property);
    } else if (g.is(node, NodeKind::Identifier)) {
      const auto it = m.imports.find(m.text_of(node));
      if (it == m.imports.end() || it->second.specifier != "tone") return std::nullopt;
      // The imported name counts, not the local one: after `import { Synth as S } from "tone"`,
      // `new S()` makes a `Synth`.
      type_name = it->second.imported;
    } else {
      return std::nullopt;
    }
    // Tone's MonoSynth too, which the standard rules' table leaves out.
    if (type_name == "MonoSynth") return "MonoSynth";
    return tone_synth_type_named(type_name);
  }

  std::deque<std::string> field_names_;  // "this.<field>" keys of member_assignments, which keep views of them
};

Linker::Linker(Analysis& document, TSNode root, ModuleReader* modules)
    : state_(std::make_unique<State>(document, root, modules)) {}
// Defined here because `State` is complete only in this file, and the `unique_ptr` needs the full
// type to delete it.
Linker::~Linker() = default;

bool Linker::read_other_modules() const { return state_->read_other; }

VarRef Linker::resolve(std::string name, TSNode use_site) {
  Steps steps;
  // The name is looked up while the string is still whole; it is moved into the reference
  // afterwards.
  const std::optional<Value> value = state_->name_value(state_->document, name, start_of(use_site), steps);
  return state_->reference(std::move(name), value);
}

std::vector<LinkedRef> Linker::parameter_refs(TSNode expression) {
  State& s = *state_;
  Module& m = s.document;
  const Grammar& g = *m.g;
  // The path from the name: members and literal indexes, at most one computed index, last.
  struct Step {
    std::optional<std::string_view> key;  // nothing: computed
  };
  // Gathered from the outside in and reversed below: `a.b[2]` gives `2`, then `b`, and ends at the
  // identifier `a`.
  std::vector<Step> path;
  TSNode node = unwrapped(g, expression);
  while (!g.is(node, NodeKind::Identifier)) {
    const NodeKind kind = g.kind(node);
    if ((kind != NodeKind::MemberExpression && kind != NodeKind::SubscriptExpression) || path.size() >= kMostPathSteps) {
      return {};
    }
    path.push_back(Step{State::member_key(m, node)});
    // A missing key is to mean a computed index, so a member expression without a plain key is
    // refused here.
    if (kind == NodeKind::MemberExpression && !path.back().key) return {};
    node = unwrapped(g, g.field(node, FieldObject));
  }
  std::reverse(path.begin(), path.end());
  // A computed index before the last step, as in `sounds[i].jump`, is not followed.
  for (std::size_t k = 0; k + 1 < path.size(); ++k) {
    if (!path[k].key) return {};
  }
  std::string written(m.text_of(node));
  Steps steps;
  std::optional<Value> value = s.name_value(m, written, start_of(expression), steps);
  const bool table = !path.empty() && !path.back().key;
  // The written name goes on growing after the value is lost, so an unresolved `sfx.jump` is still
  // reported under its full name.
  for (std::size_t k = 0; k < path.size() - (table ? 1 : 0); ++k) {
    written += written_member(*path[k].key);
    if (value) value = s.member_value(*value, *path[k].key, steps);
  }
  std::vector<LinkedRef> refs;
  // Without a computed index there is one reference, which holds just the name when no value was
  // found.
  if (!table) {
    const bool array = State::is_array(value);
    refs.push_back(LinkedRef{s.reference(std::move(written), value), 0, array});
    return refs;
  }
  // Without the table's value its entries are unknown, and no reference can be made.
  if (!value) return refs;
  std::uint64_t entry = 0;
  for (auto& [key, entry_value] : s.entries(*value, steps)) {
    const bool array = State::is_array(entry_value);
    // Entries are numbered from 1, as 0 means no table. For `sounds[i]` over `[a, , c]` the
    // references are `sounds[0]` with entry 1 and `sounds[2]` with entry 2.
    refs.push_back(LinkedRef{s.reference(written + written_member(key), entry_value), ++entry, array});
  }
  return refs;
}

std::optional<std::string_view> Linker::tone_type(TSNode constructor) {
  return state_->tone_type_in(state_->document, constructor);
}

std::optional<ToneConstruction> Linker::bound_tone_synth(TSNode object, std::vector<TSNode>& scratch) {
  State& s = *state_;
  Module& m = s.document;
  const Grammar& g = *m.g;
  s.bind(m);
  std::optional<Value> value;
  Steps steps;
  if (g.is(object, NodeKind::MemberExpression) || g.is(object, NodeKind::Identifier)) {
    value = s.expression_value(m, object, steps);
  }
  if (!value || is_null(value->node)) return std::nullopt;
  // The constructor is read in the module where it was found, with that module's grammar and
  // imports; the document may use other local names for the same synth.
  Module& home = *value->module;
  // The bound value may be a chain of method calls, which is followed back to the `new` expression
  // at its root.
  const std::optional<TSNode> constructed = constructor_of_chain(*home.g, unwrapped(*home.g, value->node), nullptr);
  if (!constructed) return std::nullopt;
  std::optional<ToneConstruction> made = tone_construction(
      *home.g, *constructed, [&](TSNode node) { return s.tone_type_in(home, node); }, scratch);
  if (!made) return std::nullopt;
  // The name is the one written in the document, while the location is that of the value, which
  // may lie in another module.
  made->synth_ref = s.reference(std::string(m.text_of(object)), value);
  return made;
}

}  // namespace tessaly_service
