// The findings cache: one SQLite database per storage directory, falling back to
// memory when the file cannot be used. Every operation absorbs its own errors.
#pragma once

#include <chrono>
#include <cstddef>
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

/// The cache file of the standard rules, and the one of the extended rules beside it.
inline constexpr std::string_view kCacheFileName = "tessaly-cache.sqlite";
inline constexpr std::string_view kExtendedCacheFileName = "tessaly-cache-extended.sqlite";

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

/// How a FileMetaBatch groups its rows; the defaults serve a workspace scan.
struct FileMetaGrouping {
  /// A group is stored once it holds this many rows...
  std::size_t files = 1000;
  /// ...or once its oldest row has waited this long,
  std::chrono::milliseconds max_wait{250};
  /// but no sooner than this after the previous group was stored: the cache file stays
  /// unlocked that long, longer than the pause between two tries of a waiting writer
  /// elsewhere, so another process sharing the file gets its turn between groups.
  std::chrono::milliseconds unlocked{100};
  /// A group this large is stored at once, gap or not: bounds the memory held.
  std::size_t max_files = 20000;
};

class Db {
 public:
  /// While one is alive, write_file_meta holds the rows it is given and stores them in
  /// groups, one transaction per group and a savepoint per row: each file's row is
  /// stored or refused alone, with the same error line, and ends up the same as when
  /// written on its own. The file is locked only while a group is stored, not while
  /// the next files are read. What is held is stored before any other operation of
  /// the Db runs and when the last batch ends. Must not outlive its Db.
  class FileMetaBatch {
   public:
    explicit FileMetaBatch(Db& db, FileMetaGrouping grouping = {});
    ~FileMetaBatch();
    FileMetaBatch(const FileMetaBatch&) = delete;
    FileMetaBatch& operator=(const FileMetaBatch&) = delete;

   private:
    Db& db_;
  };

  /// While one is alive, write_through and write_line_hashes hold what they are given,
  /// and the last one to end stores it all in one transaction: a run of document
  /// updates costs one commit, not two per update. Once what is held passes 32 MiB, it
  /// is stored at once and the run goes on holding: a run of many large documents holds
  /// the findings of a few at a time. fresh_findings answers from what is
  /// held as it would from the stored rows; every other operation stores what is held
  /// first. Each document's held writes (its findings and its line hashes) are stored
  /// or refused together, under a savepoint, with the error line they write on their
  /// own. Nothing is locked while the writes are held. Must not outlive its Db.
  class UpdateRun {
   public:
    explicit UpdateRun(Db& db);
    ~UpdateRun();
    UpdateRun(const UpdateRun&) = delete;
    UpdateRun& operator=(const UpdateRun&) = delete;

   private:
    Db& db_;
  };

  /// Opens the cache file (by default "tessaly-cache.sqlite") in the storage directory
  /// (created if needed), or an in-memory database when none is given or the file is unusable.
  static Db open(const std::optional<std::string>& storage_dir, std::string_view file_name = kCacheFileName);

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
  /// The stored findings, in insertion order, when they were computed from exactly
  /// this content hash, else nullopt: the freshness and the findings are read in one read
  /// transaction, so that a write of another process sharing the file can never pair
  /// one text's freshness with another text's findings. A read that fails is reported
  /// and gives nullopt.
  std::optional<std::vector<Finding>> fresh_findings(std::string_view path, std::string_view content_hash);
  /// Replaces the file's line hashes (element k is line k), in one transaction.
  void write_line_hashes(std::string_view path, std::span<const std::uint64_t> hashes);

 private:
  struct HeldFileMeta;
  struct HeldUpdates;

  Db(SqliteConnection connection, bool in_memory);
  /// Stores the rows held by an open FileMetaBatch, if any.
  void store_held_file_meta();
  /// Stores the writes held by an open UpdateRun, if any, in one transaction.
  void store_held_updates();
  /// Both of the above: before any operation that reads or writes the rows itself.
  void store_held();

  SqliteConnection connection_;  // null only in a moved-from Db, whose operations do nothing
  bool in_memory_ = true;
  std::unique_ptr<HeldFileMeta> held_;  // present while a FileMetaBatch is open
  std::unique_ptr<HeldUpdates> updates_;  // present while an UpdateRun is open
};

}  // namespace tessaly_service
