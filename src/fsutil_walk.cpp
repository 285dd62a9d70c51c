// The workspace walk: source files below a root, with the skipped directories, the
// source extensions and the include and exclude patterns.
#include "fsutil.h"

#include <array>
#include <set>
#include <utility>

#include "glob.h"
#include "platform_files.h"
#include "platform_paths.h"
#include "text.h"

namespace tessaly_service {
namespace {

/// Directories that hold dependencies, build output or tool state, never sources.
constexpr std::array<std::string_view, 9> kSkippedDirectories = {
    "node_modules", ".git", "dist", "build", "target", "out", ".turbo", ".next", "coverage"};

constexpr std::array<std::string_view, 6> kSourceExtensions = {"ts", "js", "tsx", "jsx", "mjs", "cjs"};

bool is_skipped_directory(std::string_view name) {
  for (std::string_view skipped : kSkippedDirectories) {
    if (name == skipped) return true;
  }
  return false;
}

/// The extension is what follows the last dot; a name whose only dot leads it has none.
/// HTML pages, listed too when a walk takes pages: their inline scripts are sources.
constexpr std::array<std::string_view, 2> kPageExtensions = {"html", "htm"};

bool has_source_extension(std::string_view name, bool with_pages) {
  const std::size_t dot = name.rfind('.');
  if (dot == std::string_view::npos || dot == 0) return false;
  const std::string_view extension = name.substr(dot + 1);
  for (std::string_view accepted : kSourceExtensions) {
    if (extension == accepted) return true;
  }
  if (with_pages) {
    for (std::string_view accepted : kPageExtensions) {
      if (extension == accepted) return true;
    }
  }
  return false;
}

/// Text of a root-relative path for pattern matching: U+FFFD for ill-formed UTF-8 and
/// slashes for backslashes. The listed path keeps its original bytes.
std::string pattern_text(std::string_view relative) {
  std::string slashed = text::lossy_utf8(relative);
  for (char& c : slashed) {
    if (c == '\\') c = '/';
  }
  return slashed;
}

}  // namespace

std::vector<std::string> walk_workspace(const std::string& root, const std::optional<std::string>& include,
                                        const std::optional<std::string>& exclude, std::uint64_t max_files,
                                        bool with_pages) {
  std::vector<std::string> result;
  std::optional<GlobMatcher> include_matcher;
  std::optional<GlobMatcher> exclude_matcher;
  if (include) include_matcher.emplace(*include);
  if (exclude) exclude_matcher.emplace(*exclude);

  // Entries are joined to their directory's path with one slash, none when the path
  // already ends in one. Everything after the root's own text is therefore the entry
  // names below the root joined by slashes: the path relative to the root.
  const auto join = [](const std::string& directory, std::string_view name) {
    std::string path;
    path.reserve(directory.size() + 1 + name.size());
    path = directory;
    if (!path.empty() && !platform::is_path_separator(path.back())) path += '/';
    path.append(name);
    return path;
  };
  const std::size_t relative_start =
      root.empty() || platform::is_path_separator(root.back()) ? root.size() : root.size() + 1;

  std::vector<std::string> pending{root};
  // Directories already listed, by identity: the walk's end never rests on what a
  // path happens to name when it is opened.
  std::set<platform::DirectoryIdentity> listed;
  bool at_root = true;  // the root may itself be a link to the workspace
  while (!pending.empty()) {
    const std::string directory = std::move(pending.back());
    pending.pop_back();
    if (result.size() >= max_files) break;
    std::optional<platform::DirectoryListing> dir = platform::DirectoryListing::open(directory, at_root);
    at_root = false;
    if (!dir) continue;
    if (!listed.insert(dir->identity()).second) continue;

    while (const std::optional<platform::DirectoryEntry> entry = dir->next()) {
      const std::string_view name = entry->name;
      if (result.size() >= max_files) return result;

      if (entry->type == platform::EntryType::Directory) {
        if (!is_skipped_directory(name)) pending.push_back(join(directory, name));
        continue;
      }
      if (entry->type != platform::EntryType::Regular) continue;

      if (!include_matcher && !exclude_matcher) {
        if (has_source_extension(name, with_pages)) result.push_back(join(directory, name));
        continue;
      }
      std::string path = join(directory, name);
      const std::string relative = pattern_text(std::string_view(path).substr(relative_start));
      if (exclude_matcher && exclude_matcher->matches(relative)) continue;
      const bool accepted = include_matcher ? include_matcher->matches(relative) : has_source_extension(name, with_pages);
      if (accepted) result.push_back(std::move(path));
    }
  }
  return result;
}

}  // namespace tessaly_service
