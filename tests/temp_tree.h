// A temporary directory tree for tests, removed with everything below it on destruction.
#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tessaly_service::testing {

class TempTree {
 public:
  TempTree() {
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/tessaly-test-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    root_ = pattern;
  }
  TempTree(const TempTree&) = delete;
  TempTree& operator=(const TempTree&) = delete;
  ~TempTree() {
    // Directories a test made unreadable must be opened up again to be removed.
    std::error_code ignored;
    for (auto it = locked_.rbegin(); it != locked_.rend(); ++it) chmod(it->c_str(), 0755);
    std::filesystem::remove_all(root_, ignored);
  }

  const std::string& root() const { return root_; }
  std::string path(std::string_view relative) const { return root_ + "/" + std::string(relative); }

  /// Writes a file (creating its parent directories) and returns its full path.
  std::string write(std::string_view relative, std::string_view content = "") const {
    const std::string full = path(relative);
    std::filesystem::create_directories(std::filesystem::path(full).parent_path());
    std::ofstream out(full, std::ios::binary | std::ios::trunc);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    if (!out) throw std::runtime_error("cannot write " + full);
    return full;
  }

  std::string mkdir(std::string_view relative) const {
    const std::string full = path(relative);
    std::filesystem::create_directories(full);
    return full;
  }

  std::string symlink(std::string_view target, std::string_view relative) const {
    const std::string full = path(relative);
    std::filesystem::create_directories(std::filesystem::path(full).parent_path());
    if (::symlink(std::string(target).c_str(), full.c_str()) != 0) throw std::runtime_error("symlink failed");
    return full;
  }

  /// Takes every permission away from a directory until the tree is destroyed.
  void lock(std::string_view relative) {
    const std::string full = path(relative);
    chmod(full.c_str(), 0);
    locked_.push_back(full);
  }

  /// Lets every user into the tree (mkdtemp makes it private to its owner).
  void open_to_all() const { chmod(root_.c_str(), 0755); }

 private:
  std::string root_;
  std::vector<std::string> locked_;
};

}  // namespace tessaly_service::testing
