// The findings of every corpus file, one line per file, for comparing two builds:
//
//   corpus_findings [CORPUS_DIR] > findings.txt     (on each build, then diff)
//
// Each line is "<hash of the findings' JSON> <number of findings> <path>", paths
// relative to CORPUS_DIR (default $TESSALY_CORPUS, else ~/.cache/tessaly-corpus),
// in byte order. A last line "# work ..." tells the largest share of its parse
// budget that any file used, for operations, for large blocks and for the bytes
// tree-sitter holds.
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "corpus.h"
#include "temp_dir.h"
#include "hash.h"
#include "model.h"
#include "parse_internal.h"

namespace fs = std::filesystem;
using tessaly_test::file_bytes;
using tessaly_test::corpus_paths;
using namespace tessaly_service;

int main(int argc, char** argv) {
  const fs::path root = tessaly_test::corpus_root(argc, argv);
  double most_operations = 0;
  double most_large_blocks = 0;
  double most_held = 0;
  std::string most_operations_file;
  std::string most_large_blocks_file;
  std::string most_held_file;
  for (const fs::path& path : corpus_paths(root)) {
    const std::string text = file_bytes(path);
    const std::string uri = "file://" + path.string();
    const std::vector<Finding> findings = find_audio_findings(uri, text);
    std::string json;
    for (const Finding& finding : findings) {
      write_finding(json, finding);
      json += '\n';
    }
    const std::string relative = fs::relative(path, root).string();
    std::printf("%s %zu %s\n", content_hash(json).c_str(), findings.size(), relative.c_str());

    // The same limits as the parse budget: 100 operations and 64 bytes of large blocks
    // per byte, plus 50,000 operations and 16 MiB; held bytes as held_bytes_allowed.
    const ParseWork work = measure_parse_work(uri, text);
    const double operations = static_cast<double>(work.operations) / (100.0 * text.size() + 50'000);
    const double large_blocks = static_cast<double>(work.large_block_bytes) / (64.0 * text.size() + (16 << 20));
    if (operations > most_operations) most_operations = operations, most_operations_file = relative;
    if (large_blocks > most_large_blocks) most_large_blocks = large_blocks, most_large_blocks_file = relative;
    const double held = static_cast<double>(work.held_bytes_peak) / static_cast<double>(held_bytes_allowed(text.size()));
    if (held > most_held) most_held = held, most_held_file = relative;
  }
  std::printf("# work: at most %.4f of the operations budget (%s), %.4f of the large-block budget (%s),"
              " %.4f of the held-bytes budget (%s)\n",
              most_operations, most_operations_file.c_str(), most_large_blocks, most_large_blocks_file.c_str(), most_held,
              most_held_file.c_str());
  return 0;
}
