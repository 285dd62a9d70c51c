// The walk: one pass over a tree with a cursor, applying every audio rule to each node.
#include <algorithm>
#include <limits>
#include <optional>
#include <utility>

#include "parse_internal.h"

namespace tessaly_service {
namespace {

/// Appends a call's ZzFX/ZzFXM finding, then its Tone finding; the function
/// and its name are looked up once for both rules.
void on_call(Analysis& a, TSNode call, std::vector<TSNode>& scratch, ChainMemo* memo, std::vector<Finding>& out) {
  const TSNode function = a.g.field(call, FieldFunction);
  if (is_null(function)) return;
  const std::optional<std::string_view> name = callee_name_of(a.g, function, a.source);
  if (!name) return;
  const bool linked = a.linker != nullptr && linked_zzfx_call(a, call, *name, scratch, out);
  if (!linked) {
    if (std::optional<Finding> finding = callee_call(a, call, name, scratch)) out.push_back(std::move(*finding));
  }
  if (*name == "triggerAttackRelease" && a.g.is(function, NodeKind::MemberExpression)) {
    if (std::optional<Finding> finding = tone_synth(a, call, function, scratch, memo)) {
      out.push_back(std::move(*finding));
    }
  }
}

/// How a walk ended: at the end of the tree, told to stop, or past the request's allowance.
enum class Walked { kDone, kStopped, kOverBudget };

/// Walks a tree with one tree cursor, keeping what the extractors would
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
  /// Asks `stop` (when given) once every this many nodes.
  static constexpr std::uint64_t kNodesPerStopCheck = 1024;

  Walker(Analysis& a, std::vector<Finding>& out, AnalysisStop* stop, FindingsBudget& budget)
      : a_(a), g_(a.g), out_(out), stop_(stop), budget_(budget) {}

  /// How the walk ended; the findings are incomplete unless it is done.
  Walked run(TSNode root) {
    Cursor cursor(root);
    std::int64_t depth = 0;
    for (std::uint64_t nodes = 1;; ++nodes) {
      if (stop_ != nullptr && nodes % kNodesPerStopCheck == 0 && stop_->requested()) return Walked::kStopped;
      visit(cursor.node(), depth);
      if (!budget_.count(out_)) return Walked::kOverBudget;
      if (ts_tree_cursor_goto_first_child(cursor.get())) {
        ++depth;
        continue;
      }
      for (;;) {
        if (depth == 0) {
          finish();
          return Walked::kDone;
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

  void on_literal(TSNode node) {
    const std::optional<InteriorView> interior = audio_literal(g_, node, a_.source);
    if (!interior) return;
    if (!active_.empty()) active_.back().contains_audio = true;
    const bool in_arguments = !frames_.empty() && frames_.back().nearest_arguments >= 0;
    const TSNode owner =
        in_arguments ? frames_[static_cast<std::size_t>(frames_.back().nearest_arguments)].owner : TSNode{};
    if (!is_null(owner)) {
      out_.push_back(audio_file_finding(a_, *interior, owner));
    } else if (a_.linker != nullptr && !in_arguments) {
      // The extended rules take a file named anywhere: asset tables, imports, fields.
      out_.push_back(audio_file_finding(a_, *interior, node));
    }
  }

  void on_new(TSNode node) {
    if (a_.linker != nullptr) sound_constructor(a_, node, out_);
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
  ChainMemo chains_;
  AnalysisStop* stop_;
  FindingsBudget& budget_;
};

}  // namespace

namespace {

/// The analysis by `options`: nothing once its stop asked.
std::optional<Analysed> analyse(std::string_view uri, std::string_view text, const AnalysisOptions& options) {
  Analysed analysed;
  if (text.size() > std::numeric_limits<std::uint32_t>::max()) return analysed;  // beyond tree-sitter's offsets
  const bool extended = options.rules == RuleSet::kExtended;
  // A page's scripts are read in place: the parsed text keeps the page's offsets.
  std::string scripts;
  if (extended && is_html_page(uri)) scripts = inline_scripts_of_page(text);
  const std::string_view parsed = extended && is_html_page(uri) ? std::string_view(scripts) : text;
  const TSLanguage* language = language_for(uri);
  const ParserPtr parser = new_parser(language);
  bool stopped = false;
  FindingsBudget budget(uri, text.size());
  const TreePtr tree = parse_with_budget(parser.get(), parsed, options.stop, stopped);
  if (stopped) return std::nullopt;
  if (!tree) return analysed;
  const LineIndex index(text);
  Analysis analysis(grammar_of(language), parsed, index, uri);
  analysis.position_text = text;
  const TSNode root = ts_tree_root_node(tree.get());
  std::optional<Linker> linker;
  if (extended) {
    linker.emplace(analysis, root, options.modules);
    analysis.linker = &*linker;
  }
  const Walked walked = Walker(analysis, analysed.findings, options.stop, budget).run(root);
  if (linker) analysed.read_other_modules = linker->read_other_modules();
  switch (walked) {
    case Walked::kStopped: return std::nullopt;
    case Walked::kOverBudget:
      budget.report();
      analysed.findings.clear();
      return analysed;
    case Walked::kDone: break;
  }
  return analysed;
}

}  // namespace

std::optional<Analysed> analyse_text(std::string_view uri, std::string_view text, const AnalysisOptions& options) {
  return analyse(uri, text, options);
}

std::vector<Finding> find_audio_findings(std::string_view uri, std::string_view text) {
  return std::move(analyse(uri, text, AnalysisOptions{})->findings);
}

std::optional<std::vector<Finding>> find_audio_findings(std::string_view uri, std::string_view text, AnalysisStop& stop) {
  std::optional<Analysed> analysed = analyse(uri, text, AnalysisOptions{RuleSet::kStandard, nullptr, &stop});
  if (!analysed) return std::nullopt;
  return std::move(analysed->findings);
}

}  // namespace tessaly_service
