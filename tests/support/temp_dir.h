// A temporary folder for tests, benchmarks and fuzz targets: created fresh under the
// system's temporary folder (or a base given), removed with everything below it when
// the object goes. Every step that fails throws std::runtime_error naming the path and
// the system's reason: gtest reports it as a failure of the test that met it, and a
// benchmark or fuzz target ends with it.
//
//   TempDir tree;
//   tree.write("src/a.ts", "zzfx(1)");   // parents are created
//   walk_workspace(tree.root(), ...);
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tessaly_test {

class TempDir {
 public:
  /// A folder named `prefix` and a unique suffix under `base` (the system's temporary
  /// folder when empty), private to its owner.
  explicit TempDir(std::string_view prefix = "tessaly-test-", const std::filesystem::path& base = {});
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::string& root() const { return root_; }
  /// root()/relative, joined with a slash whatever the relative path holds.
  std::string path(std::string_view relative) const;

  /// Writes a file (creating its parent folders) and returns its full path.
  std::string write(std::string_view relative, std::string_view content = "") const;
  /// Creates a folder and its parents; returns its full path.
  std::string mkdir(std::string_view relative) const;
  /// Creates a symbolic link at `relative` that holds `target` as it is.
  std::string symlink(std::string_view target, std::string_view relative) const;
#ifndef _WIN32
  /// Creates a FIFO at `relative`.
  std::string fifo(std::string_view relative) const;
  /// Takes every permission away from a folder until the tree is removed.
  void lock(std::string_view relative);
  /// Lets every user into the tree (it is made private to its owner).
  void open_to_all() const;
#endif

 private:
  std::string root_;
  std::vector<std::string> locked_;
};

/// The whole file; throws when it cannot be read.
std::string file_bytes(const std::filesystem::path& path);
/// Writes the whole file, replacing it; throws when it cannot be written.
void write_bytes(const std::filesystem::path& path, std::string_view bytes);

}  // namespace tessaly_test
