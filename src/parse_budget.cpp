// The parse budget: tree-sitter's allocations counted, and parses cut off once
// they have used the work their text allows.
#include <malloc.h>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <string>
#include <type_traits>
#include <variant>

#include "diagnostic.h"
#include "parse_internal.h"
#include "work_counts.h"

namespace tessaly_service {
namespace {

// Error recovery in tree-sitter can explode on a few hundred bytes of hostile text
// (tens of millions of parse operations, minutes of work). Real code, broken or not,
// stays below 5 operations per byte, so a parse gets 100 operations per byte plus a
// fixed allowance; past that it is cancelled and the text counts as unparsable.
//
// Operations alone do not bound the time: after one unclosed bracket in front of
// many statements, every token rebuilds an ERROR node holding all the tokens
// skipped so far, so one operation costs time in proportion to the text read. That
// work shows as blocks: tree-sitter's nodes and stack entries are small, and only
// such rebuilt nodes (over 128 children) need blocks over 1 KiB. So a parse also
// gets 64 bytes of large blocks per byte of text plus 16 MiB, and its time grows
// linearly with the text. No file of the benchmark corpus (9,162 files of real code)
// uses more than 1% of that, nor more than 4% of its operations.
//
// Memory is bounded apart from work: on token-dense text (a generated array literal
// of millions of numbers) the tree itself takes some 200 bytes per byte, well inside
// the work budget, and a 64 MiB body would need about 14 GB. So the bytes that
// tree-sitter holds during a parse may rise at most 100 bytes per byte of text above
// what they were when it began, plus 192 MiB, and never past 2 GiB, less the two
// copies of the text the request holds meanwhile; a block counts with its allocator
// header, as memory pays for it. The findings, their answer and their cache rows count
// against the same allowance afterwards (FindingsBudget). The allowance lets deeply
// nested code of a MB through (half a million nested parentheses or terms of a sum);
// real code stays below: the most any corpus file holds is a third of its budget (a
// minified decoder), the rest a few percent.
//
// Counting work, not time, keeps the outcome the same on every machine; each parse
// has a parser of its own, so the count does not depend on earlier parses either.
constexpr std::size_t kLargeBlockThreshold = 1024;
constexpr std::uint64_t kOperationsPerByte = 100;
constexpr std::uint64_t kOperationsAllowance = 50'000;
constexpr std::uint64_t kLargeBlockBytesPerByte = 64;
constexpr std::uint64_t kLargeBlockAllowance = 16 << 20;
constexpr std::uint64_t kHeldBytesPerByte = 100;
constexpr std::uint64_t kHeldBytesAllowance = 192 << 20;
constexpr std::uint64_t kHeldBytesMost = std::uint64_t{2} << 30;
constexpr std::uint64_t kOperationsPerCheck = 100;  // the runtime reports progress this often
// Besides its tree, a request holds its text twice (the message body and the decoded
// text) for as long as the parse runs: the tree gets the allowance less those.
constexpr std::uint64_t kTextCopies = 2;

// Bytes tree-sitter has asked for in large blocks on this thread, ever.
thread_local std::uint64_t large_block_bytes_requested = 0;
// Bytes of the blocks tree-sitter holds on this thread, and the most since the
// current parse began. Blocks freed here that were allocated before the counters
// were installed make the count run low, never high, and a budget takes differences.
thread_local std::int64_t held_bytes = 0;
thread_local std::int64_t held_bytes_peak = 0;

/// What a block costs the allocator beyond its usable size (its chunk header): tree-sitter
/// makes millions of small blocks, and memory pays for their headers too.
constexpr std::size_t kBlockOverhead = 8;

/// The memory the allocator gave the block, which its release gives back.
std::size_t block_size(void* block) {
  if (block == nullptr) return 0;
#if defined(_WIN32)
  return _msize(block) + kBlockOverhead;
#else
  return malloc_usable_size(block) + kBlockOverhead;
#endif
}

void count_block(std::size_t bytes) {
  if (bytes > kLargeBlockThreshold) large_block_bytes_requested += bytes;
}

void count_held(std::int64_t change) {
  held_bytes += change;
  held_bytes_peak = std::max(held_bytes_peak, held_bytes);
}

void* checked(void* block, std::size_t bytes) {
  if (block == nullptr && bytes > 0) {
    // A ready line: building one would allocate.
    write_diagnostic_line("tessaly-service: out of memory in the tree-sitter runtime\n");
    std::abort();  // the runtime does not check, as its own allocator does not return
  }
  return block;
}

void* counting_malloc(std::size_t bytes) {
  count_block(bytes);
  void* block = checked(std::malloc(bytes), bytes);
  count_held(static_cast<std::int64_t>(block_size(block)));
  return block;
}
void* counting_calloc(std::size_t count, std::size_t size) {
  count_block(count * size);
  void* block = checked(std::calloc(count, size), count * size);
  count_held(static_cast<std::int64_t>(block_size(block)));
  return block;
}
void* counting_realloc(void* block, std::size_t bytes) {
  count_block(bytes);
  const std::int64_t before = static_cast<std::int64_t>(block_size(block));
  void* moved = checked(std::realloc(block, bytes), bytes);
  count_held(static_cast<std::int64_t>(block_size(moved)) - before);
  return moved;
}
void counting_free(void* block) {
  count_held(-static_cast<std::int64_t>(block_size(block)));
  std::free(block);
}

/// Routes tree-sitter's allocations through the counters above, once per process.
/// Blocks it allocated before are plain malloc blocks, which std::free releases.
void count_tree_sitter_blocks() {
  static const bool installed = [] {
    ts_set_allocator(counting_malloc, counting_calloc, counting_realloc, counting_free);
    return true;
  }();
  (void)installed;
}

/// The progress checks are counted in work_counts().parse_checks alone; a budget
/// remembers where the count stood when its parse began.
struct ParseBudget {
  std::uint64_t checks_at_start;
  std::uint64_t checks_allowed;
  std::uint64_t large_block_bytes_at_start;
  std::uint64_t large_block_bytes_allowed;
  std::int64_t held_bytes_at_start;
  std::int64_t held_bytes_limit;
  AnalysisStop* stop = nullptr;  // asked after the budget, at every progress check
  bool stopped = false;          // the parse ended because `stop` asked

  std::uint64_t checks() const { return work_counts().parse_checks - checks_at_start; }
  std::uint64_t large_block_bytes() const { return large_block_bytes_requested - large_block_bytes_at_start; }
  std::uint64_t held_bytes_peak_rise() const {
    return static_cast<std::uint64_t>(std::max<std::int64_t>(0, held_bytes_peak - held_bytes_at_start));
  }
  bool over_memory() const { return held_bytes_peak_rise() > static_cast<std::uint64_t>(held_bytes_limit); }
};

ParseBudget budget_for(std::size_t text_bytes) {
  held_bytes_peak = held_bytes;
  return ParseBudget{work_counts().parse_checks,
                     (text_bytes * kOperationsPerByte + kOperationsAllowance) / kOperationsPerCheck,
                     large_block_bytes_requested,
                     text_bytes * kLargeBlockBytesPerByte + kLargeBlockAllowance,
                     held_bytes,
                     static_cast<std::int64_t>(tree_bytes_allowed(text_bytes))};
}

bool out_of_budget(TSParseState* state) {
  auto* budget = static_cast<ParseBudget*>(state->payload);
  ++work_counts().parse_checks;
  if (budget->checks() > budget->checks_allowed || budget->large_block_bytes() > budget->large_block_bytes_allowed ||
      budget->over_memory()) {
    return true;
  }
  budget->stopped = budget->stop != nullptr && budget->stop->requested();
  return budget->stopped;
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

TreePtr parse_within_budget(TSParser* parser, std::string_view text, ParseWork* work, AnalysisStop* stop = nullptr,
                            bool* stopped = nullptr) {
  count_tree_sitter_blocks();
  ParseBudget budget = budget_for(text.size());
  budget.stop = stop;
  TSInput input{&text, read_whole_text, TSInputEncodingUTF8, nullptr};
  TSParseOptions options{&budget, out_of_budget};
  TreePtr tree(ts_parser_parse_with_options(parser, nullptr, input, options));
  const bool cancelled = !tree;
  // The tree is finished after the last check: a parse whose peak passed the limit
  // since then counts as cut off all the same.
  const bool over_memory = budget.over_memory();
  if (over_memory || budget.stopped) tree.reset();
  if (!tree) {
    ts_parser_reset(parser);  // a cancelled parse would otherwise resume on the next call
    if (!budget.stopped) ++work_counts().parses_cut_off;
  }
  if (stopped != nullptr) *stopped = budget.stopped;
  if (work != nullptr) {
    // The check that cut a parse off let no operations through.
    const std::uint64_t checks_passed = budget.checks() - (cancelled ? 1 : 0);
    *work = ParseWork{checks_passed * kOperationsPerCheck, budget.large_block_bytes(), budget.held_bytes_peak_rise(),
                      tree != nullptr, over_memory};
  }
  return tree;
}

}  // namespace

TreePtr parse_with_budget(TSParser* parser, std::string_view text) {
  bool stopped = false;
  return parse_with_budget(parser, text, nullptr, stopped);
}

TreePtr parse_with_budget(TSParser* parser, std::string_view text, AnalysisStop* stop, bool& stopped) {
  ParseWork work;
  TreePtr tree = parse_within_budget(parser, text, &work, stop, &stopped);
  if (work.out_of_memory && !stopped) {
    write_diagnostic("no findings for a text of " + std::to_string(text.size()) +
                     " bytes: parsing it would hold more than " + std::to_string(held_bytes_allowed(text.size())) +
                     " bytes");
  }
  return tree;
}

namespace {

/// The bytes a string takes in JSON: quotes, and an escape for each byte that needs one
/// (a control byte's \u00XX is the longest, six).
std::uint64_t json_string_bytes(std::string_view s) {
  std::uint64_t escapes = 0;
  for (const char c : s) escapes += (c == '"' || c == '\\' || static_cast<unsigned char>(c) < 0x20) ? 5 : 0;
  return s.size() + escapes + 2;
}

// Per finding, beyond its strings: member names, the kind, two ranges of four numbers
// and a byte range, written both ways; each number at most 20 digits.
constexpr std::uint64_t kFindingJsonFixedBytes = 400;
constexpr std::uint64_t kParamJsonBytes = 32;  // a double as the writer spells it, and its comma

/// At most the bytes of a finding's JSON form, sorted or not. A variable's document
/// URI is the analysed one, whose size is `uri_bytes` (measured once for the analysis).
std::uint64_t finding_json_bound(const Finding& finding, std::string_view uri, std::uint64_t uri_bytes) {
  std::uint64_t bytes = kFindingJsonFixedBytes + json_string_bytes(finding.id);
  const auto add_var_ref = [&](const std::optional<VarRef>& ref) {
    if (!ref) return;
    bytes += json_string_bytes(ref->name) + kFindingJsonFixedBytes / 4;
    if (ref->def_uri) bytes += ref->def_uri->size() == uri.size() ? uri_bytes : json_string_bytes(*ref->def_uri);
  };
  std::visit(
      [&](const auto& payload) {
        using P = std::decay_t<decltype(payload)>;
        if constexpr (std::is_same_v<P, ZzfxPayload>) bytes += payload.params.size() * kParamJsonBytes;
        if constexpr (std::is_same_v<P, AudioFilePayload>) bytes += json_string_bytes(payload.path);
        if constexpr (std::is_same_v<P, ToneSynthPayload>) {
          bytes += json_string_bytes(payload.synth_type) + (payload.voice_type ? json_string_bytes(*payload.voice_type) : 0);
          add_var_ref(payload.synth_ref);
        }
        if constexpr (requires { payload.var_ref; }) add_var_ref(payload.var_ref);
      },
      finding.payload);
  return bytes;
}

}  // namespace

FindingsBudget::FindingsBudget(std::string_view uri, std::size_t text_bytes)
    : uri_(uri),
      text_bytes_(text_bytes),
      allowed_(held_bytes_allowed(text_bytes)),
      held_at_start_(held_bytes - static_cast<std::int64_t>(kTextCopies * text_bytes)),
      uri_bytes_(json_string_bytes(uri)) {}

bool FindingsBudget::count(const std::vector<Finding>& findings) {
  // Each finding three times over: its record's strings, its answer and its cache row.
  for (; counted_ < findings.size(); ++counted_) {
    findings_bytes_ += sizeof(Finding) + 3 * finding_json_bound(findings[counted_], uri_, uri_bytes_);
  }
  const auto tree = static_cast<std::uint64_t>(std::max<std::int64_t>(0, held_bytes - held_at_start_));
  return tree + findings_bytes_ <= allowed_;
}

void FindingsBudget::report() const {
  write_diagnostic("no findings for a text of " + std::to_string(text_bytes_) +
                   " bytes: its findings and their answer would hold more than " + std::to_string(allowed_) + " bytes");
}

std::uint64_t held_bytes_allowed(std::size_t text_bytes) {
  return std::min(text_bytes * kHeldBytesPerByte + kHeldBytesAllowance, kHeldBytesMost);
}

std::uint64_t tree_bytes_allowed(std::size_t text_bytes) {
  return held_bytes_allowed(text_bytes) - std::min<std::uint64_t>(kTextCopies * text_bytes, held_bytes_allowed(text_bytes));
}

ParseWork measure_parse_work(std::string_view uri, std::string_view text) {
  ParseWork work;
  if (text.size() > std::numeric_limits<std::uint32_t>::max()) return work;
  const ParserPtr parser = new_parser(language_for(uri));
  parse_within_budget(parser.get(), text, &work);
  return work;
}

}  // namespace tessaly_service
