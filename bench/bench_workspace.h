// A large workspace for the walk and scan benchmarks: real JavaScript and TypeScript
// files (from the project's node_modules and the system's Node modules) copied many
// times over into a tree shaped like a monorepo, each copy made unique by a comment.
// Set TESSALY_CORPUS to a directory to use that tree instead.
#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "temp_dir.h"

extern char** environ;

namespace bench {

namespace fs = std::filesystem;

inline bool is_script(const fs::path& path) {
  const std::string ext = path.extension().string();
  return ext == ".js" || ext == ".ts" || ext == ".mjs" || ext == ".cjs" || ext == ".tsx" || ext == ".jsx";
}

/// Source texts to copy from; small and huge files are left out so that the average
/// file looks like application code.
inline std::vector<std::string> seed_texts() {
  std::vector<std::string> texts;
  for (const char* root : {TESSALY_SOURCE_DIR "/node_modules", "/usr/lib/node_modules", "/usr/share/nodejs"}) {
    std::error_code ec;
    for (fs::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
      if (!it->is_regular_file(ec) || it->is_symlink(ec) || !is_script(it->path())) continue;
      const auto size = it->file_size(ec);
      if (ec || size < 200 || size > 64 * 1024) continue;
      std::ifstream in(it->path(), std::ios::binary);
      std::ostringstream bytes;
      bytes << in.rdbuf();
      texts.push_back(std::move(bytes).str());
    }
  }
  return texts;
}

/// A temporary workspace of `files` source files plus some files the walk must ignore
/// and skipped directories, removed on destruction.
class Workspace {
 public:
  explicit Workspace(std::size_t files) {
    if (const char* corpus = std::getenv("TESSALY_CORPUS")) {
      root_ = corpus;
      return;
    }
    owned_.emplace("tessaly-bench-");
    root_ = owned_->root();
    const std::vector<std::string> texts = seed_texts();
    if (texts.empty()) {
      std::fprintf(stderr, "no seed sources found; run scripts/setup.sh\n");
      std::exit(1);
    }
    const char* extensions[] = {".ts", ".js", ".tsx", ".mjs", ".ts", ".js", ".test.ts", ".jsx"};
    for (std::size_t i = 0; i < files; ++i) {
      // 8 packages x 25 folders x subfolders of 25 files: depth 4, like a monorepo.
      const std::size_t folder = i / 25;
      const fs::path dir = fs::path(root_) / ("pkg" + std::to_string(folder % 8)) / "src" /
                           ("area" + std::to_string(folder / 8 % 25)) / ("mod" + std::to_string(folder / 200));
      fs::create_directories(dir);
      std::ofstream out(dir / ("file" + std::to_string(i) + extensions[i % 8]), std::ios::binary);
      out << "// copy " << i << "\n" << texts[i % texts.size()];
      if (i % 25 == 0) std::ofstream(dir / "README.md") << "notes\n";
    }
    for (const char* skipped : {"node_modules/dep", "pkg0/dist", ".git/objects"}) {
      const fs::path dir = fs::path(root_) / skipped;
      fs::create_directories(dir);
      for (int i = 0; i < 500; ++i) std::ofstream(dir / ("skip" + std::to_string(i) + ".js")) << texts[0];
    }
  }
  Workspace(const Workspace&) = delete;
  Workspace& operator=(const Workspace&) = delete;
  const std::string& root() const { return root_; }

 private:
  std::string root_;
  std::optional<tessaly_test::TempDir> owned_;  // the tree made here, removed with it
};

/// Runs a command with its standard output sent to /dev/null (or to `output` when
/// given) and returns its wall time in seconds, or -1 when it fails.
inline double run_command(const std::vector<std::string>& argv, const char* output = "/dev/null") {
  std::vector<char*> args;
  for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, output, O_WRONLY | O_CREAT | O_TRUNC, 0644);
  const auto start = std::chrono::steady_clock::now();
  pid_t pid;
  const int spawned = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return -1;
  int status = 0;
  waitpid(pid, &status, 0);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? seconds : -1;
}

inline double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace bench
