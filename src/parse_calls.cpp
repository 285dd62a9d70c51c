// The ZzFX and ZzFXM rules, and variable references resolved to their declarations.
#include "parse_internal.h"

#include "id.h"

namespace tessaly_service {

// With a linker the whole lookup is its job. Otherwise the name is matched against the tree's
// top-level declarators, whatever scope the use sits in; a name not found there comes back with
// only `name` set.
VarRef Analysis::resolve(std::string name, TSNode use_site) {
  if (linker != nullptr) return linker->resolve(std::move(name), use_site);
  // Built on the first lookup and kept, so an Analysis serves a single syntax tree: nodes of
  // another tree would be matched against these declarators.
  if (!declarations_) build_declarations(ts_tree_root_node(use_site.tree));
  VarRef ref;
  if (auto it = declarations_->find(name); it != declarations_->end()) {
    ref.def_uri = std::string(uri);
    const TSNode value = g.field(it->second, FieldValue);
    // For `let a;` the reference still names the document, but has no value whose range it could
    // give.
    if (!is_null(value)) ref.def_range = range(start_of(value), end_of(value));
  }
  // Moved only here, since the lookup above still reads it.
  ref.name = std::move(name);
  return ref;
}

// Every top-level (and exported top-level) declarator by name, first one in
// source order winning: one pass over the statements instead of one per use.
void Analysis::build_declarations(TSNode root) {
  declarations_.emplace();
  for_each_child(root, [&](TSNode statement) {
    add_declarators(statement);
    // In `export const a = [1]` the declaration is a field of the export statement, which
    // add_declarators alone would pass over.
    if (g.is(statement, NodeKind::ExportStatement)) {
      const TSNode declaration = g.field(statement, FieldDeclaration);
      if (!is_null(declaration)) add_declarators(declaration);
    }
    return true;
  });
}

void Analysis::add_declarators(TSNode statement) {
  const NodeKind kind = g.kind(statement);
  if (kind != NodeKind::VariableDeclaration && kind != NodeKind::LexicalDeclaration) return;
  for_each_child(statement, [&](TSNode child) {
    if (ts_node_is_named(child) && g.is(child, NodeKind::VariableDeclarator)) {
      const TSNode name = g.field(child, FieldName);
      // Destructuring such as `const {a} = b` has a pattern for its name and is left out.
      if (g.is(name, NodeKind::Identifier)) declarations_->try_emplace(text(name), child);
    }
    return true;
  });
}

// `numbers` feeds only the id, together with the kind and the byte range; the payload has to carry
// its own copy of them.
Finding make_finding(const Analysis& a, std::string_view kind, std::uint64_t start, std::uint64_t end,
                     std::span<const double> numbers, FindingPayload payload) {
  Finding finding;
  finding.id = finding_id(kind, start, end, numbers);
  finding.range = a.range(start, end);
  finding.byte_range = ByteRange{start, end};
  finding.payload = std::move(payload);
  return finding;
}

namespace {

/// A call's argument list and the range between its parentheses; nullopt for a call
/// without one (error recovery leaves such calls). `children` receives the list's
/// first `limit` named children.
struct Arguments {
  TSNode list;
  Range interior;
};

std::optional<Arguments> arguments_of(Analysis& a, TSNode call, std::vector<TSNode>& children, std::size_t limit) {
  const TSNode list = a.g.field(call, FieldArguments);
  if (is_null(list)) return std::nullopt;
  const auto [start, end] = interior_of_arguments(a.g, list);
  // Whatever the caller's vector held is lost, so nodes still needed must be copied out before it
  // is passed here.
  children.clear();
  named_children(list, children, limit);
  return Arguments{list, a.range(start, end)};
}

std::optional<Finding> zzfx_call(Analysis& a, TSNode call, std::vector<TSNode>& scratch) {
  const std::optional<Arguments> arguments = arguments_of(a, call, scratch, std::numeric_limits<std::size_t>::max());
  if (!arguments) return std::nullopt;
  const TSNode list = arguments->list;
  ZzfxPayload payload;
  payload.arg_range = arguments->interior;
  // Two or more arguments are the parameters themselves: `zzfx(1, .05, 220)` hands three nodes to
  // params_of. A lone argument may instead stand for the whole list, as an array or a name.
  if (scratch.size() >= 2) {
    payload.params = params_of(a.g, scratch, a.source);
  } else if (scratch.size() == 1) {
    // A copy, because the spread case clears `scratch` and then reads the children of this node.
    const TSNode only = scratch[0];
    switch (a.g.kind(only)) {
      case NodeKind::SpreadElement: {
        scratch.clear();
        named_children(only, scratch, 1);
        // The call is still reported, with neither parameters nor a reference.
        if (scratch.empty()) break;
        const TSNode spread = scratch[0];
        if (a.g.is(spread, NodeKind::Array)) {
          payload.params = numbers_in_array(a.g, spread, a.source);
        } else if (a.g.is(spread, NodeKind::Identifier)) {
          payload.var_ref = a.resolve(std::string(a.text(spread)), list);
        }
        break;
      }
      // `zzfx(name)` gives the same kind of reference as `zzfx(...name)`.
      case NodeKind::Identifier: payload.var_ref = a.resolve(std::string(a.text(only)), list); break;
      default: payload.params = params_of(a.g, std::span<const TSNode>(&only, 1), a.source); break;
    }
  }
  // Copied because the payload is moved away in the same call that reads the numbers for the id.
  std::vector<double> numbers = payload.params;
  return make_finding(a, "zzfx.call", start_of(call), end_of(call), numbers, std::move(payload));
}

std::optional<Finding> zzfxm_song(Analysis& a, TSNode call, std::vector<TSNode>& scratch) {
  // Only the first argument can name the song, so one child is enough.
  const std::optional<Arguments> arguments = arguments_of(a, call, scratch, 1);
  if (!arguments) return std::nullopt;
  const TSNode list = arguments->list;
  ZzfxmPayload payload;
  payload.arg_range = arguments->interior;
  if (!scratch.empty()) {
    TSNode first = scratch[0];
    if (a.g.is(first, NodeKind::SpreadElement)) {
      scratch.clear();
      named_children(first, scratch, 1);
      first = scratch.empty() ? TSNode{} : scratch[0];
    }
    if (a.g.is(first, NodeKind::Identifier)) payload.var_ref = a.resolve(std::string(a.text(first)), list);
  }
  // No numbers go into the id, so a song's id rests on its kind and byte range.
  return make_finding(a, "zzfxm.song", start_of(call), end_of(call), {}, std::move(payload));
}

}  // namespace

// The match is exact and case-sensitive. `name` need not be the callee's own text:
// linked_zzfx_call passes "zzfx" for a zzfxG call to reuse that rule.
std::optional<Finding> callee_call(Analysis& a, TSNode call, std::optional<std::string_view> name,
                                   std::vector<TSNode>& scratch) {
  if (!name) return std::nullopt;
  if (*name == "zzfx") return zzfx_call(a, call, scratch);
  if (*name == "zzfxm" || *name == "zzfxM") return zzfxm_song(a, call, scratch);
  return std::nullopt;
}

}  // namespace tessaly_service
