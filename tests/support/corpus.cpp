/*
 * Picks the corpus folder from the argument, the environment or the home directory, then walks it
 * recursively and keeps files by their exact, case-sensitive extension.
 */
#include "corpus.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>
#include <string_view>

namespace tessaly_test {

namespace fs = std::filesystem;

fs::path corpus_root(int argc, char** argv) {
  if (argc > 1) return argv[1];
  if (const char* env = std::getenv("TESSALY_CORPUS")) return env;
  const char* home = std::getenv("HOME");
  return fs::path(home ? home : ".") / ".cache" / "tessaly-corpus";
}

std::vector<fs::path> corpus_paths(const fs::path& root) {
  static const std::array<std::string_view, 6> extensions = {".js", ".ts", ".tsx", ".jsx", ".mjs", ".cjs"};
  std::vector<fs::path> paths;
  for (auto it = fs::recursive_directory_iterator(root, fs::directory_options::skip_permission_denied);
       it != fs::recursive_directory_iterator(); ++it) {
    // is_regular_file follows links, so links need a test of their own.
    if (it->is_symlink() || !it->is_regular_file()) continue;
    const std::string ext = it->path().extension().string();
    if (std::find(extensions.begin(), extensions.end(), ext) != extensions.end()) paths.push_back(it->path());
  }
  // Directory iteration has no specified order; sorting makes runs comparable.
  std::sort(paths.begin(), paths.end());
  return paths;
}

}  // namespace tessaly_test
