// The findings cache: one SQLite database per storage directory, falling back to
// memory when the file cannot be used. Every operation absorbs its own errors.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model.h"

struct sqlite3;

namespace tessaly_service {

/// Owns one SQLite connection; an error on closing is ignored.
struct CloseSqliteConnection {
  void operator()(sqlite3* connection) const;
};
using SqliteConnection = std::unique_ptr<sqlite3, CloseSqliteConnection>;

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

  /// Records a scanned file; its findings stay fresh only if the content hash is unchanged.
  void write_file_meta(std::string_view path, FileMeta meta);
  /// Stores the file's metadata and replaces its findings, in one transaction. A set
  /// holding a finding that would not read back whole is stored as not fresh, so the
  /// next parse analyses the text again instead of serving a partial list.
  void write_through(std::string_view path, FileMeta meta, std::span<const Finding> findings);
  /// Same as write_through, returning the first error instead of printing it.
  std::optional<std::string> try_write_through(std::string_view path, FileMeta meta,
                                               std::span<const Finding> findings);
  /// True when findings computed from exactly this content hash are stored.
  bool has_fresh_findings(std::string_view path, std::string_view content_hash);
  /// The stored findings in insertion order; rows that do not decode are skipped.
  std::vector<Finding> cached_findings(std::string_view path);
  /// Replaces the file's line hashes (element k is line k), in one transaction.
  void write_line_hashes(std::string_view path, std::span<const std::uint64_t> hashes);

 private:
  Db(SqliteConnection connection, bool in_memory);

  SqliteConnection connection_;  // null only in a moved-from Db, whose operations do nothing
  bool in_memory_ = true;
};

}  // namespace tessaly_service
