// The modules of a workspace that documents import, read for the extended rules: a
// relative specifier resolved, as bundlers resolve it, to a file inside the workspace.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "parse.h"

namespace tessaly_service {

/// Reads imported modules below one workspace root. A specifier is followed only when
/// it is relative ("./", "../"); the file it names, tried as written, then with a
/// source extension, then as a folder's index, must lie inside the root, outside every
/// node_modules folder, and be reached through directories alone: a link anywhere
/// below the root is never followed. Modules of 1 MiB or more are not read.
class WorkspaceModules final : public ModuleReader {
 public:
  /// `root` is a path; an empty root reads no module.
  explicit WorkspaceModules(std::string root);
  WorkspaceModules(const WorkspaceModules&) = delete;  // root_pieces_ views root_
  WorkspaceModules& operator=(const WorkspaceModules&) = delete;

  std::optional<ModuleText> read(std::string_view importer_uri, std::string_view specifier) override;

  /// The scripts of the nearest index.html, from the document's folder up to the root,
  /// that loads the document with a `<script src>` (or is the document): its other
  /// local scripts, in its order. Pages are read as modules are, links never followed.
  std::vector<PageScript> page_scripts(std::string_view document_uri) override;

  /// The file `specifier` names from `importer_path` inside the root, as read() would
  /// take it; nothing when it names none.
  std::optional<std::string> resolve(std::string_view importer_path, std::string_view specifier) const;

 private:
  /// True when every piece of `path` below the root is a folder, and the last a regular file.
  bool reachable(const std::string& path) const;

  std::string root_;  // without a trailing separator
  std::optional<std::vector<std::string_view>> root_pieces_;  // of root_, which they view
};

}  // namespace tessaly_service
