// For the cache tests: a plain SQLite connection of their own, for preparing and
// inspecting database files, sample metadata, and (from sample_findings.h) findings
// to store.
#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "db.h"
#include "model.h"
#include "sample_findings.h"
#include "temp_dir.h"

namespace tessaly_test {

using tessaly_service::FileMeta;

/// The cache file that "initialize" opens in a storage folder.
inline std::string cache_file(const TempDir& storage) { return storage.path("tessaly-cache.sqlite"); }

/// A plain connection of its own to a database file, for setting rows up and reading them back.
class RawDb {
 public:
  explicit RawDb(const std::string& path) {
    if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
      const std::string reason = sqlite3_errmsg(db_);
      sqlite3_close_v2(db_);
      throw std::runtime_error("cannot open " + path + ": " + reason);
    }
    sqlite3_busy_timeout(db_, 5000);
  }
  ~RawDb() { sqlite3_close_v2(db_); }
  RawDb(const RawDb&) = delete;
  RawDb& operator=(const RawDb&) = delete;

  sqlite3* get() const { return db_; }

  /// Runs a script; returns SQLite's error text, empty on success.
  std::string exec(const std::string& sql) {
    char* message = nullptr;
    std::string error;
    if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
      error = message != nullptr ? message : "error";
    }
    sqlite3_free(message);
    return error;
  }

  /// Every row of a query, each column as text ("NULL" for null).
  std::vector<std::vector<std::string>> rows(const std::string& sql) {
    std::vector<std::vector<std::string>> result;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
      throw std::runtime_error(sql + ": " + sqlite3_errmsg(db_));
    }
    while (sqlite3_step(statement) == SQLITE_ROW) {
      std::vector<std::string> row;
      for (int c = 0; c < sqlite3_column_count(statement); ++c) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, c));
        row.emplace_back(text != nullptr ? text : "NULL");
      }
      result.push_back(std::move(row));
    }
    sqlite3_finalize(statement);
    return result;
  }

 private:
  sqlite3* db_ = nullptr;
};

inline FileMeta meta(std::string hash, std::int64_t mtime = 1700000000, std::int64_t size = 120, bool candidate = true) {
  FileMeta m;
  m.content_hash = std::move(hash);
  m.mtime = mtime;
  m.size = size;
  m.has_candidate = candidate;
  return m;
}

/// A 64-digit stand-in content hash, distinct per tag.
inline std::string hash_of(char tag) { return std::string(64, tag); }

}  // namespace tessaly_test
