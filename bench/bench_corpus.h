// The benchmark corpus on disk: its source files in a stable order, and whole-file
// reads. Shared by every benchmark that takes the corpus file by file.
#pragma once

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace bench {

namespace fs = std::filesystem;

/// The whole file, or an empty string when it cannot be read.
inline std::string read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

/// Every JavaScript and TypeScript file below root, sorted by path.
inline std::vector<fs::path> corpus_paths(const fs::path& root) {
  static const std::array<std::string_view, 6> extensions = {".js", ".ts", ".tsx", ".jsx", ".mjs", ".cjs"};
  std::vector<fs::path> paths;
  for (auto it = fs::recursive_directory_iterator(root, fs::directory_options::skip_permission_denied);
       it != fs::recursive_directory_iterator(); ++it) {
    if (it->is_symlink() || !it->is_regular_file()) continue;  // npm links .bin entries to files listed anyway
    const std::string ext = it->path().extension().string();
    if (std::find(extensions.begin(), extensions.end(), ext) != extensions.end()) paths.push_back(it->path());
  }
  std::sort(paths.begin(), paths.end());
  return paths;
}

}  // namespace bench
