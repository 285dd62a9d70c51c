// What the service fuzz target expects, stated from the definitions of the scan and
// the walk rather than from the service's code:
// - a file is read when its path names a regular file that can be read (links are
//   followed); a path that holds a NUL byte names no file;
// - the walk lists, from a root folder, the regular files below it that pass its
//   rules, in its order (see walk_model).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "handlers_records.h"

namespace service_fuzz {

/// The file at path when it is a regular file that can be read.
std::optional<std::string> read_regular(const std::string& path);

/// The match a scan reports for a file read under `uri`.
tessaly_service::ScanMatch match_for(std::string uri, std::string_view bytes);

/// The paths a walk from `root` lists, all of them, in order. The rules:
/// - Folders are taken from a stack, the root first; each folder's entries are
///   handled in the order the system lists them, and only then is the next folder
///   taken, so a folder's files come first, then its subfolders, each with its whole
///   subtree, the last listed first.
/// - An entry's own type counts: a symbolic link is neither listed nor followed,
///   whatever it points to; FIFOs, sockets and devices are left out. The root itself
///   is listed whatever its name, and whatever link leads to it.
/// - Folders named node_modules, .git, dist, build, target, out, .turbo, .next or
///   coverage (exactly, case and all) are not entered, at any depth.
/// - A file's path relative to the root (entry names joined by slashes; invalid
///   UTF-8 read as U+FFFD, backslashes read as slashes) is what the patterns see. A
///   file matching the exclude pattern is left out; with an include pattern, a file
///   is listed when it matches it; without one, when its extension is ts, js, tsx,
///   jsx, mjs or cjs, exactly. The extension is what follows the last dot of the
///   name; a name whose only dot is its first character has none.
/// - A listed path is the folder's path joined to the entry's name with one slash
///   (none when the folder's path already ends in one).
/// A walk limited to n paths lists the first n of these.
std::vector<std::string> walk_model(const std::string& root, const std::optional<std::string>& include,
                                    const std::optional<std::string>& exclude);

}  // namespace service_fuzz
