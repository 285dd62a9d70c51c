// Audio code analysis: parses a JavaScript/TypeScript text with tree-sitter and
// returns its findings in pre-order of the syntax tree.
#pragma once

#include <string_view>
#include <vector>

#include "model.h"

namespace tessaly_service {

/// The grammar is tsx when the URI's last path piece ends in ".tsx" or ".jsx",
/// typescript otherwise. Never fails: an unparsable text yields what its tree holds.
std::vector<Finding> find_audio_findings(std::string_view uri, std::string_view text);

}  // namespace tessaly_service
