// Audio code analysis: parses a JavaScript/TypeScript text with tree-sitter and
// returns its findings in pre-order of the syntax tree.
//
// The tree-sitter plumbing (parse_syntax.h), the parse budget and the audio rules
// the walk applies (parse_internal.h) are internal to the module.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model.h"

namespace tessaly_service {

/// The grammar is tsx when the URI's last path piece ends in ".tsx" or ".jsx",
/// typescript otherwise. Never fails: an unparsable text yields what its tree holds.
/// A text longer than tree-sitter's 32-bit offsets, or one whose parse runs out of
/// its work budget, yields no findings.
std::vector<Finding> find_audio_findings(std::string_view uri, std::string_view text);

/// Asked between pieces of an analysis's work, every few hundred parser operations
/// and syntax-tree nodes (so how often follows the work done, never the clock). Once
/// it answers true the analysis ends at once: its findings are no longer wanted.
class AnalysisStop {
 public:
  virtual bool requested() = 0;

 protected:
  ~AnalysisStop() = default;
};

/// find_audio_findings, which ends without findings (nothing) as soon as `stop`
/// answers true.
std::optional<std::vector<Finding>> find_audio_findings(std::string_view uri, std::string_view text, AnalysisStop& stop);

/// Which rules an analysis applies. The standard ones, or (opt-in) those and the
/// forms games write as well: LittleJS's `new Sound([...])` and `zzfxG(...)`,
/// parameter arrays kept in variables, object members and tables, names bound in
/// any scope or imported from another module of the workspace, Tone.js synths
/// bound to names, and the inline scripts of HTML pages.
enum class RuleSet { kStandard, kExtended };

/// A module that a document imports, as the extended rules read it.
struct ModuleText {
  std::string uri;  // how the module's findings name it
  std::string text;
};

/// A script that a page loads: the page, and its `src` as the page writes it.
struct PageScript {
  std::string page_uri;
  std::string src;
};

/// Where the extended rules read the modules a document imports from.
class ModuleReader {
 public:
  /// The module that `specifier` (as the import writes it) names when the module
  /// `importer_uri` imports it; nothing when it names no module that may be read.
  virtual std::optional<ModuleText> read(std::string_view importer_uri, std::string_view specifier) = 0;
  /// The other scripts of the page that loads the document (as a classic script, or
  /// the page itself), whose top-level names the document sees as globals, in the
  /// page's order; read each with read(page_uri, src). None by default.
  virtual std::vector<PageScript> page_scripts(std::string_view document_uri) {
    (void)document_uri;
    return {};
  }

 protected:
  ~ModuleReader() = default;
};

/// How one analysis runs. Without a reader, imports are not followed.
struct AnalysisOptions {
  RuleSet rules = RuleSet::kStandard;
  ModuleReader* modules = nullptr;
  AnalysisStop* stop = nullptr;
};

/// What one analysis found, and whether it asked for other modules: such findings
/// depend on more than the document's own text.
struct Analysed {
  std::vector<Finding> findings;
  bool read_other_modules = false;
};

/// find_audio_findings by `options`: nothing once its stop asked. The standard rules
/// give what find_audio_findings gives.
std::optional<Analysed> analyse_text(std::string_view uri, std::string_view text, const AnalysisOptions& options);

/// True when the extended rules read `uri` as an HTML page: its inline scripts.
bool is_html_page(std::string_view uri);

/// The `src` of each script a page loads, in its order (type JavaScript or module).
std::vector<std::string_view> script_sources_of_page(std::string_view page);

/// True when find_audio_findings would parse `uri` with the tsx grammar.
bool uses_tsx_grammar(std::string_view uri);

}  // namespace tessaly_service
