// Audio code analysis: parses a JavaScript/TypeScript text with tree-sitter and
// returns its findings in pre-order of the syntax tree.
//
// The tree-sitter plumbing (parse_syntax.h), the parse budget and the audio rules
// the walk applies (parse_internal.h) are internal to the module.
#pragma once

#include <optional>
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

/// True when find_audio_findings would parse `uri` with the tsx grammar.
bool uses_tsx_grammar(std::string_view uri);

}  // namespace tessaly_service
