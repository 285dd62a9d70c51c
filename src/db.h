// The findings cache: one SQLite database per storage directory, falling back to
// memory when the file cannot be used. Every operation absorbs its own errors.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model.h"

namespace tessaly_service {

struct FileMeta {
  std::string content_hash;
  std::int64_t mtime = 0;
  std::int64_t size = 0;
  bool has_candidate = false;
};

class Db {
 public:
  /// Opens "tessaly-cache.sqlite" in the storage directory (created if needed), or an
  /// in-memory database when none is given or the file is unusable.
  static Db open(const std::optional<std::string>& storage_dir);

  Db(Db&&) noexcept;
  Db& operator=(Db&&) noexcept;
  ~Db();

  bool in_memory() const;

  void write_file_meta(std::string_view path, FileMeta meta);
  void write_through(std::string_view path, FileMeta meta, std::span<const Finding> findings);
  /// Same as write_through, returning the first error instead of printing it.
  std::optional<std::string> try_write_through(std::string_view path, FileMeta meta,
                                               std::span<const Finding> findings);
  bool has_fresh_findings(std::string_view path, std::string_view content_hash);
  std::vector<Finding> cached_findings(std::string_view path);
  void write_line_hashes(std::string_view path, std::span<const std::uint64_t> hashes);

 private:
  struct Impl;
  explicit Db(Impl* impl);
  Impl* impl_ = nullptr;
};

}  // namespace tessaly_service
