// Imported modules resolved inside the workspace, and read.
#include "modules.h"

#include <array>
#include <vector>

#include "fsutil.h"
#include "platform_files.h"
#include "platform_paths.h"

namespace tessaly_service {
namespace {

// 1 << 20 is 1,048,576 bytes. Modules and index.html pages share this limit, and a page that
// cannot be read within it is passed over like a missing one.
constexpr std::size_t kMostModuleBytes = std::size_t{1} << 20;
constexpr std::size_t kMostPageScripts = 64;

/// Endings tried after the name as written: TypeScript and JavaScript sources, then a folder's index.
constexpr std::array<std::string_view, 11> kTriedEndings = {
    ".js", ".mjs", ".cjs", ".ts", ".mts", ".cts", ".tsx", ".jsx", "/index.js", "/index.ts", "/index.mjs"};

/// The pieces of a path between separators; "." dropped and ".." taking one back.
/// Nothing when ".." would climb above the first piece.
std::optional<std::vector<std::string_view>> pieces_of(std::string_view path) {
  // The pieces are views into `path`, so the caller's string must outlive them. "/w/a/../b//c"
  // gives w, b, c; a leading separator leaves no trace in the result.
  std::vector<std::string_view> pieces;
  std::size_t start = 0;
  // k runs one past the last character so that the final piece is closed even without a trailing
  // separator.
  for (std::size_t k = 0; k <= path.size(); ++k) {
    if (k < path.size() && !platform::is_path_separator(path[k])) continue;
    const std::string_view piece = path.substr(start, k - start);
    start = k + 1;
    if (piece.empty() || piece == ".") continue;
    if (piece == "..") {
      if (pieces.empty()) return std::nullopt;
      pieces.pop_back();
      continue;
    }
    pieces.push_back(piece);
  }
  return pieces;
}

// Appends pieces `from` up to but not including `to`; when the two are equal the result is `root`
// unchanged.
std::string joined(std::string_view root, const std::vector<std::string_view>& pieces, std::size_t from, std::size_t to) {
  std::string path(root);
  for (std::size_t k = from; k < to; ++k) path.append("/").append(pieces[k]);
  return path;
}

}  // namespace

WorkspaceModules::WorkspaceModules(std::string root) : root_(std::move(root)) {
  while (root_.size() > 1 && platform::is_path_separator(root_.back())) root_.pop_back();
  // Split only after trimming, because the pieces view root_ and must match its final text. A root
  // that climbs above its first piece leaves this empty, and every lookup then finds nothing.
  root_pieces_ = pieces_of(root_);
}

bool WorkspaceModules::reachable(const std::string& candidate) const {
  const std::optional<std::vector<std::string_view>>& root = root_pieces_;
  const std::optional<std::vector<std::string_view>> below = pieces_of(candidate);
  if (!root || !below || below->size() <= root->size()) return false;
  // Comparing whole pieces rather than text keeps "/work2/a.js" from counting as below "/work".
  for (std::size_t k = 0; k < root->size(); ++k) {
    if ((*below)[k] != (*root)[k]) return false;
  }
  // Checks each step below the root: with root /w, /w/src/a.ts needs /w/src to be a directory and
  // /w/src/a.ts a regular file. The root's own type is not checked. An entry without a type
  // differs from `wanted` and fails too.
  for (std::size_t k = root->size() + 1; k <= below->size(); ++k) {
    const std::optional<platform::EntryType> type = platform::own_entry_type(joined(root_, *below, root->size(), k));
    const platform::EntryType wanted = k == below->size() ? platform::EntryType::Regular : platform::EntryType::Directory;
    if (type != wanted) return false;
  }
  return true;
}

std::optional<std::string> WorkspaceModules::resolve(std::string_view importer_path, std::string_view specifier) const {
  if (root_.empty() || specifier.find('\0') != std::string_view::npos) return std::nullopt;
  if (!(specifier.starts_with("./") || specifier.starts_with("../"))) return std::nullopt;  // a package, a URL or an absolute path
  if (specifier.find('\\') != std::string_view::npos || specifier.find(':') != std::string_view::npos) return std::nullopt;
  const std::optional<std::vector<std::string_view>>& root = root_pieces_;
  // The importer's folder, then the specifier: ".." may not leave the root.
  std::string written(importer_path);
  const std::size_t folder_end = written.find_last_of("/\\");
  if (folder_end == std::string::npos) return std::nullopt;
  // Dropping the file name leaves the folder: /w/src/a.ts with "../lib/b" becomes /w/src/../lib/b,
  // whose pieces are w, lib, b.
  written.resize(folder_end);
  written.append("/").append(specifier);
  const std::optional<std::vector<std::string_view>> pieces = pieces_of(written);
  if (!root || !pieces || pieces->size() <= root->size()) return std::nullopt;
  for (std::size_t k = 0; k < root->size(); ++k) {
    if ((*pieces)[k] != (*root)[k]) return std::nullopt;
  }
  // Starts below the root, so a workspace that itself lies under node_modules still resolves.
  for (std::size_t k = root->size(); k < pieces->size(); ++k) {
    if ((*pieces)[k] == "node_modules") return std::nullopt;
  }
  // Rebuilt from root_ and the cleaned pieces, so the result holds no "." or ".." and page_scripts
  // can compare it with a document path as text.
  const std::string base = joined(root_, *pieces, root->size(), pieces->size());
  if (reachable(base)) return base;
  // The first hit wins: "./a" gives a.js even when a.ts exists beside it.
  for (std::string_view ending : kTriedEndings) {
    std::string candidate = base + std::string(ending);
    if (reachable(candidate)) return candidate;
  }
  // TypeScript sources import each other by the name of their output: "./a.js" for a.ts.
  if (base.ends_with(".js")) {
    std::string candidate = base.substr(0, base.size() - 3) + ".ts";
    if (reachable(candidate)) return candidate;
  }
  return std::nullopt;
}

std::optional<ModuleText> WorkspaceModules::read(std::string_view importer_uri, std::string_view specifier) {
  const std::optional<std::string> path = resolve(uri_to_path(importer_uri), specifier);
  if (!path) return std::nullopt;
  std::optional<platform::FileContent> content = platform::read_regular_file(*path, kMostModuleBytes);
  if (!content) return std::nullopt;
  // The URI is that of the file found, with any added ending, not of the specifier as written.
  return ModuleText{path_to_uri(*path), std::move(content->bytes)};
}

std::vector<PageScript> WorkspaceModules::page_scripts(std::string_view document_uri) {
  const std::string document = uri_to_path(document_uri);
  const std::optional<std::vector<std::string_view>>& root = root_pieces_;
  const std::optional<std::vector<std::string_view>> pieces = pieces_of(document);
  if (root_.empty() || !root || !pieces || pieces->size() <= root->size() || !reachable(document)) return {};
  const bool is_page = is_html_page(document);
  // From the document's folder up to the root, nearest first.
  for (std::size_t depth = pieces->size() - 1; depth >= root->size(); --depth) {
    const std::string page = joined(root_, *pieces, root->size(), depth).append("/index.html");
    std::optional<platform::FileContent> content;
    if (reachable(page)) content = platform::read_regular_file(page, kMostModuleBytes);
    if (content) {
      std::vector<PageScript> scripts;
      bool loads_document = is_page && page == document;
      for (std::string_view src : script_sources_of_page(content->bytes)) {
        // Only files beside the page: a URL or a protocol-relative address is never read.
        if (src.find(':') != std::string_view::npos || src.starts_with("//")) continue;
        // Drops a query or fragment: "x.js?v=2" becomes "x.js".
        src = src.substr(0, src.find_first_of("?#"));
        // A page's "/x.js" and "x.js" name files beside it, as a server of its folder gives them.
        std::string specifier;
        if (src.starts_with("/")) {
          specifier.append(".").append(src);
        } else if (src.starts_with("./") || src.starts_with("../")) {
          specifier.append(src);
        } else {
          specifier.append("./").append(src);
        }
        const std::optional<std::string> path = resolve(page, specifier);
        // The document's own script marks the page as the right one but is left out of the list.
        if (path && *path == document) {
          loads_document = true;
          continue;
        }
        // Past the cap scripts are dropped, yet the loop goes on, since a later tag may still load
        // the document. A script that did not resolve is listed too.
        if (scripts.size() < kMostPageScripts) scripts.push_back(PageScript{path_to_uri(page), std::move(specifier)});
      }
      // A page that never loads the document is discarded with its scripts, and the search moves
      // up one folder.
      if (loads_document) return scripts;
    }
    // Leaves before the decrement: depth is unsigned and would wrap below zero when the root has
    // no pieces.
    if (depth == root->size()) break;
  }
  return {};
}

}  // namespace tessaly_service
