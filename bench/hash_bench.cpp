// Throughput of content_hash against `b3sum --num-threads 1` on the same files,
// and of has_audio_candidate against content_hash on the same bytes.
//
//   hash_bench [file or directory ...]
//
// Without arguments it reads the JS/TS files under $TESSALY_CORPUS, or under the
// project's node_modules and /usr/lib/node_modules. Ours runs on files already in
// memory; b3sum reads them from the (warm) page cache, each file listed several
// times so that its process start-up is spread over many megabytes.
#include <spawn.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "bench_result.h"
#include "hash.h"
#include "scan.h"

extern char** environ;

namespace fs = std::filesystem;
using tessaly_service::content_hash;
using tessaly_service::has_audio_candidate;

namespace {

struct SourceFile {
  std::string path;
  std::string bytes;
};

bool is_source(const fs::path& path) {
  static const std::string extensions[] = {".js", ".mjs", ".cjs", ".jsx", ".ts", ".mts", ".cts", ".tsx"};
  const std::string ext = path.extension().string();
  return std::find(std::begin(extensions), std::end(extensions), ext) != std::end(extensions);
}

void add_file(const fs::path& path, std::vector<SourceFile>& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  out.push_back({path.string(), std::move(bytes).str()});
}

std::vector<SourceFile> load_corpus(std::vector<std::string> roots) {
  if (roots.empty()) {
    if (const char* corpus = std::getenv("TESSALY_CORPUS")) {
      roots.emplace_back(corpus);
    } else {
      roots = {TESSALY_SOURCE_DIR "/node_modules", "/usr/lib/node_modules"};
    }
  }
  std::vector<SourceFile> files;
  for (const std::string& root : roots) {
    std::error_code ec;
    if (fs::is_regular_file(root, ec)) {
      add_file(root, files);
      continue;
    }
    for (fs::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
      if (it->is_regular_file(ec) && !it->is_symlink(ec) && is_source(it->path())) add_file(it->path(), files);
    }
  }
  return files;
}

double seconds_since(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// Best of `trials` timings of one call of `work`.
double best_time(int trials, const std::function<void()>& work) {
  double best = 1e30;
  for (int t = 0; t < trials; ++t) {
    const auto start = std::chrono::steady_clock::now();
    work();
    best = std::min(best, seconds_since(start));
  }
  return best;
}

/// Wall time of one `b3sum --num-threads 1` run over the paths, each listed `copies` times; < 0 on failure.
double time_b3sum(const std::vector<std::string>& paths, int copies) {
  std::vector<std::string> args = {"b3sum", "--num-threads", "1"};
  for (int c = 0; c < copies; ++c) args.insert(args.end(), paths.begin(), paths.end());
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  const int spawned = posix_spawnp(&pid, "b3sum", &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return -1;
  int status = 0;
  waitpid(pid, &status, 0);
  const double elapsed = seconds_since(start);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? elapsed : -1;
}

/// Best of five b3sum runs; < 0 when b3sum cannot be run.
double best_b3sum(const std::vector<std::string>& paths, int copies) {
  double best = 1e30;
  for (int t = 0; t < 5; ++t) {
    const double s = time_b3sum(paths, copies);
    if (s < 0) return -1;
    best = std::min(best, s);
  }
  return best;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<SourceFile> files = load_corpus({argv + 1, argv + argc});
  std::size_t total = 0;
  for (const SourceFile& f : files) total += f.bytes.size();
  if (files.empty() || total == 0) {
    std::fprintf(stderr, "hash_bench: no source files found\n");
    return 1;
  }
  // About 64 MB per timed pass, within a modest argument list for b3sum.
  std::size_t path_bytes = 0;
  for (const SourceFile& f : files) path_bytes += f.path.size() + 1;
  const int copies = static_cast<int>(std::clamp<std::size_t>(
      std::min((64u << 20) / total, (1u << 20) / path_bytes), 1, 100));
  const double mb = static_cast<double>(total) * copies / 1e6;
  std::printf("corpus: %zu files, %.2f MB, each pass %d times (%.1f MB)\n", files.size(), total / 1e6, copies, mb);

  std::size_t sink = 0;
  std::size_t candidates = 0;
  for (const SourceFile& f : files) candidates += has_audio_candidate(f.bytes);
  const double hash_s = best_time(5, [&] {
    for (int c = 0; c < copies; ++c) {
      for (const SourceFile& f : files) sink += content_hash(f.bytes)[0];
    }
  });
  const double scan_s = best_time(5, [&] {
    for (int c = 0; c < copies; ++c) {
      for (const SourceFile& f : files) sink += has_audio_candidate(f.bytes);
    }
  });
  std::vector<std::string> paths;
  for (const SourceFile& f : files) paths.push_back(f.path);
  const double b3sum_s = best_b3sum(paths, copies);

  // The same bytes as one large input: the raw speed of the two BLAKE3 builds,
  // without per-file costs on either side.
  std::string joined;
  for (int c = 0; c < copies; ++c) {
    for (const SourceFile& f : files) joined += f.bytes;
  }
  const std::string joined_path = (fs::temp_directory_path() / "tessaly-hash-bench.bin").string();
  std::ofstream(joined_path, std::ios::binary) << joined;
  const double joined_hash_s = best_time(5, [&] { sink += content_hash(joined)[0]; });
  const double joined_b3sum_s = best_b3sum({joined_path}, 1);
  const double joined_scan_s = best_time(5, [&] { sink += has_audio_candidate(joined); });
  fs::remove(joined_path);

  std::printf("content_hash              %8.1f MB/s\n", mb / hash_s);
  if (b3sum_s > 0) {
    std::printf("b3sum --num-threads 1     %8.1f MB/s\n", mb / b3sum_s);
    std::printf("ratio content_hash / b3sum: %.2f (target >= 0.9)\n", b3sum_s / hash_s);
    bench::result("hash.content_hash", "MB/s", mb / hash_s, mb / b3sum_s, b3sum_s / hash_s, ">=0.9",
                  "b3sum --num-threads 1 (throughput)");
  } else {
    std::printf("b3sum not available: install it with scripts/setup.sh --bench\n");
  }
  if (joined_b3sum_s > 0) {
    std::printf("one %.1f MB input: content_hash %.1f MB/s, b3sum %.1f MB/s, ratio %.2f\n", mb, mb / joined_hash_s,
                mb / joined_b3sum_s, joined_b3sum_s / joined_hash_s);
  }
  std::printf("has_audio_candidate       %8.1f MB/s (%zu of %zu files are candidates)\n", mb / scan_s, candidates,
              files.size());
  std::printf("ratio has_audio_candidate / content_hash: %.2f (target >= 1.0)\n", hash_s / scan_s);
  bench::result("hash.has_audio_candidate", "MB/s", mb / scan_s, mb / hash_s, hash_s / scan_s, ">=1.0",
                "content_hash on the same bytes (throughput)");
  std::printf("one %.1f MB input: has_audio_candidate %.1f MB/s, ratio to content_hash %.2f\n", mb, mb / joined_scan_s,
              joined_hash_s / joined_scan_s);
  return sink == 42 ? 2 : 0;  // keeps the work observable
}
