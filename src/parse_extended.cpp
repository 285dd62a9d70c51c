// The extended rules' forms: LittleJS sounds, zzfxG, parameter arrays kept in
// members and tables, and the inline scripts of HTML pages.
#include <algorithm>

#include "parse_internal.h"
#include "text.h"

namespace tessaly_service {
namespace {

/// A "zzfx.call" over [start, end) of the parameter array that `ref` names; a table's
/// entries count in the id, which would otherwise be one for all of them.
Finding linked_finding(const Analysis& a, std::uint64_t start, std::uint64_t end, Range arg_range, LinkedRef linked) {
  ZzfxPayload payload;
  payload.arg_range = arg_range;
  payload.var_ref = std::move(linked.ref);
  const double entry = static_cast<double>(linked.entry);
  const std::span<const double> numbers = linked.entry == 0 ? std::span<const double>() : std::span(&entry, 1);
  return make_finding(a, "zzfx.call", start, end, numbers, std::move(payload));
}

/// The first named child that is not a comment, or null.
TSNode first_argument(const Grammar& g, TSNode list) {
  TSNode found{};
  for_each_child(list, [&](TSNode child) {
    if (!ts_node_is_named(child) || g.is(child, NodeKind::Comment)) return true;
    found = child;
    return false;
  });
  return found;
}

bool names_sound(const Grammar& g, TSNode constructor, std::string_view source) {
  if (g.is(constructor, NodeKind::Identifier)) return node_text(constructor, source) == "Sound";
  if (!g.is(constructor, NodeKind::MemberExpression)) return false;
  const TSNode property = g.field(constructor, FieldProperty);
  return g.is(property, NodeKind::PropertyIdentifier) && node_text(property, source) == "Sound";
}

bool is_tag_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '/'; }

/// The value of a start tag's attribute (`name` in lowercase), quoted or not, read
/// attribute by attribute after the tag's name; nothing when the tag lacks it.
std::optional<std::string_view> attribute_of(std::string_view tag, std::string_view name) {
  std::size_t k = tag.find_first_of(" \t\n\r\f/");
  while (k != std::string_view::npos && k < tag.size()) {
    while (k < tag.size() && is_tag_space(tag[k])) ++k;
    const std::size_t name_start = k;
    while (k < tag.size() && !is_tag_space(tag[k]) && tag[k] != '=') ++k;
    const std::string_view attribute = tag.substr(name_start, k - name_start);
    if (attribute.empty()) break;
    std::string_view value;
    std::size_t after = k;
    while (after < tag.size() && is_tag_space(tag[after]) && tag[after] != '/') ++after;
    if (after < tag.size() && tag[after] == '=') {
      k = after + 1;
      while (k < tag.size() && is_tag_space(tag[k]) && tag[k] != '/') ++k;
      if (k < tag.size() && (tag[k] == '"' || tag[k] == '\'')) {
        const std::size_t close = tag.find(tag[k], k + 1);
        const std::size_t end = close == std::string_view::npos ? tag.size() : close;
        value = tag.substr(k + 1, end - k - 1);
        k = end + 1;
      } else {
        const std::size_t start = k;
        while (k < tag.size() && !is_tag_space(tag[k])) ++k;
        value = tag.substr(start, k - start);
      }
    }
    if (attribute.size() == name.size() && text::find_ascii_lowered(attribute, name) == 0) return value;
  }
  return std::nullopt;
}

/// A script type the browser runs as JavaScript: none, a JavaScript MIME type, or "module".
bool runs_as_javascript(std::optional<std::string_view> type) {
  if (!type || type->empty()) return true;
  constexpr std::string_view kTypes[] = {"module", "text/javascript", "application/javascript", "text/ecmascript",
                                         "application/ecmascript", "text/jsx", "text/babel"};
  return std::any_of(std::begin(kTypes), std::end(kTypes), [&](std::string_view known) {
    return type->size() == known.size() && text::find_ascii_lowered(*type, known) == 0;
  });
}

}  // namespace

bool linked_zzfx_call(Analysis& a, TSNode call, std::string_view name, std::vector<TSNode>& scratch,
                      std::vector<Finding>& out) {
  if (name != "zzfx" && name != "zzfxG") return false;
  const Grammar& g = a.g;
  const TSNode list = g.field(call, FieldArguments);
  if (is_null(list)) return false;
  scratch.clear();
  named_children(list, scratch, 2);
  // zzfx(...sfx.jump), zzfx(...sounds[2]), zzfx(...sounds[i]): a member or element.
  if (scratch.size() == 1 && g.is(scratch[0], NodeKind::SpreadElement)) {
    const TSNode spread = first_argument(g, scratch[0]);
    const NodeKind kind = g.kind(spread);
    if (kind == NodeKind::MemberExpression || kind == NodeKind::SubscriptExpression) {
      const auto [arg_start, arg_end] = interior_of_arguments(g, list);
      const Range arg_range = a.range(arg_start, arg_end);
      std::vector<LinkedRef> refs = a.linker->parameter_refs(spread);
      if (refs.empty()) refs.push_back(LinkedRef{VarRef{std::string(a.text(spread)), {}, {}}, 0, false});
      for (LinkedRef& ref : refs) out.push_back(linked_finding(a, start_of(call), end_of(call), arg_range, std::move(ref)));
      return true;
    }
  }
  if (name == "zzfx") return false;  // the standard rule reads it
  // zzfxG builds the samples of the same parameters.
  if (std::optional<Finding> finding = callee_call(a, call, std::string_view("zzfx"), scratch)) {
    out.push_back(std::move(*finding));
  }
  return true;
}

void sound_constructor(Analysis& a, TSNode node, std::vector<Finding>& out) {
  const Grammar& g = a.g;
  if (!names_sound(g, g.field(node, FieldConstructor), a.source)) return;
  const TSNode list = g.field(node, FieldArguments);
  if (is_null(list)) return;
  const TSNode sound = first_argument(g, list);
  const auto [arg_start, arg_end] = interior_of_arguments(g, list);
  const Range arg_range = a.range(arg_start, arg_end);
  switch (g.kind(sound)) {
    case NodeKind::Array: {
      ZzfxPayload payload;
      payload.arg_range = arg_range;
      payload.params = numbers_in_array(g, sound, a.source);
      std::vector<double> numbers = payload.params;
      out.push_back(make_finding(a, "zzfx.call", start_of(node), end_of(node), numbers, std::move(payload)));
      return;
    }
    case NodeKind::Identifier:
    case NodeKind::MemberExpression:
    case NodeKind::SubscriptExpression: {
      // `Sound` names many classes: only a value known to be an array is a ZzFX sound.
      for (LinkedRef& ref : a.linker->parameter_refs(sound)) {
        if (ref.is_array) out.push_back(linked_finding(a, start_of(node), end_of(node), arg_range, std::move(ref)));
      }
      return;
    }
    default: return;
  }
}

bool is_html_page(std::string_view uri) {
  return text::ends_with_ascii_lowered(uri, ".html") || text::ends_with_ascii_lowered(uri, ".htm");
}

namespace {

/// Calls visit(tag, body_start, close) for each script element of a page: its start
/// tag (without the closing '>'), where its body starts, and where its closing tag
/// starts (npos when it is not closed). Each tag is met once; the scan ends on any text.
template <class Visit>
void for_each_script(std::string_view page, Visit&& visit) {
  std::size_t at = 0;
  while (at < page.size()) {
    const std::size_t open = text::find_ascii_lowered(page, "<script", at);
    if (open == std::string_view::npos) break;
    const std::size_t tag_end = page.find('>', open);
    if (tag_end == std::string_view::npos) break;
    const std::string_view tag = page.substr(open, tag_end - open);
    const std::size_t close = text::find_ascii_lowered(page, "</script", tag_end + 1);
    const std::string_view after_name = tag.substr(std::string_view("<script").size());
    const bool script_tag = after_name.empty() || is_tag_space(after_name[0]);
    if (script_tag && runs_as_javascript(attribute_of(tag, "type"))) visit(tag, tag_end + 1, close);
    at = close == std::string_view::npos ? page.size() : close + 1;
  }
}

}  // namespace

std::vector<std::string_view> script_sources_of_page(std::string_view page) {
  std::vector<std::string_view> sources;
  for_each_script(page, [&](std::string_view tag, std::size_t, std::size_t) {
    const std::optional<std::string_view> src = attribute_of(tag, "src");
    if (src && !src->empty()) sources.push_back(*src);
  });
  return sources;
}

std::string inline_scripts_of_page(std::string_view page) {
  std::string kept(page.size(), ' ');
  for (std::size_t k = 0; k < page.size(); ++k) {
    if (page[k] == '\n' || page[k] == '\r') kept[k] = page[k];
  }
  // A script with a src is a file of its own; one of another type is not JavaScript.
  for_each_script(page, [&](std::string_view tag, std::size_t body, std::size_t close) {
    if (attribute_of(tag, "src")) return;
    const std::size_t body_end = close == std::string_view::npos ? page.size() : close;
    std::copy(page.begin() + static_cast<std::ptrdiff_t>(body), page.begin() + static_cast<std::ptrdiff_t>(body_end),
              kept.begin() + static_cast<std::ptrdiff_t>(body));
    if (close != std::string_view::npos) kept[close] = ';';
  });
  return kept;
}

}  // namespace tessaly_service
