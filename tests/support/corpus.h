// The benchmark corpus on disk (bench/corpus.sh fetches it): where it is, and its
// source files in a stable order.
#pragma once

#include <filesystem>
#include <vector>

namespace tessaly_test {

/// The corpus folder: the first command-line argument when there is one, else
/// $TESSALY_CORPUS, else ~/.cache/tessaly-corpus.
std::filesystem::path corpus_root(int argc, char** argv);

/// Every JavaScript and TypeScript file below root, sorted by path. Symbolic links
/// are left out (npm links .bin entries to files listed anyway).
std::vector<std::filesystem::path> corpus_paths(const std::filesystem::path& root);

}  // namespace tessaly_test
