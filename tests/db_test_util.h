// Shared pieces of the cache tests: a temporary storage directory, a plain SQLite
// connection for preparing and inspecting database files, and sample findings.
#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "db.h"
#include "model.h"

namespace tessaly_service::testing_db {

/// A fresh directory under the system's temporary directory, removed with everything in it.
class TempDir {
 public:
  // A failure is only recorded here, because a constructor cannot use the fatal assertions, so the
  // test body still runs after it.
  TempDir() {
    // mkdtemp replaces the six X characters in place, so the pattern has to be a writable string,
    // and path_ takes it only after the call.
    std::string pattern = (std::filesystem::temp_directory_path() / "tessaly-db-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "mkdtemp failed";
    path_ = pattern;
  }
  ~TempDir() {
    // With an error code, remove_all reports file system errors there instead of throwing, and a
    // throw out of a destructor would end the test program.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  // A copy would own the same directory, and whichever object died first would delete it under the
  // other.
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::string& path() const { return path_; }
  std::string file(const std::string& name) const { return path_ + "/" + name; }
  std::string db_file() const { return file("tessaly-cache.sqlite"); }

 private:
  std::string path_;
};

// A path that cannot be opened gives an empty string, the same result as an empty file.
inline std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return std::move(bytes).str();
}

inline void write_file(const std::string& path, const std::string& bytes) {
  // The stream is a temporary, so it is flushed and closed at the end of this statement and a read
  // that follows sees all the bytes. Existing content is replaced.
  std::ofstream(path, std::ios::binary) << bytes;
}

/// A plain connection of its own to a database file, for setting rows up and reading them back.
class RawDb {
 public:
  explicit RawDb(const std::string& path) {
    if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
      ADD_FAILURE() << "cannot open " << path << ": " << sqlite3_errmsg(db_);
    }
    // Another connection may hold a lock on the same file. SQLite then retries for up to 5000 ms
    // before a statement fails as busy.
    sqlite3_busy_timeout(db_, 5000);
  }
  // The v2 close accepts a null handle, and with a statement still open it postpones the release
  // instead of refusing.
  ~RawDb() { sqlite3_close_v2(db_); }
  RawDb(const RawDb&) = delete;
  RawDb& operator=(const RawDb&) = delete;

  sqlite3* get() const { return db_; }

  /// Runs a script; returns SQLite's error text, empty on success.
  std::string exec(const std::string& sql) {
    char* message = nullptr;
    std::string error;
    if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
      // The fallback text keeps a failure from looking like success, since callers read an empty
      // string as success. Statements before the failing one have already run.
      error = message != nullptr ? message : "error";
    }
    sqlite3_free(message);
    return error;
  }

  /// Every row of a query, each column as text ("NULL" for null).
  std::vector<std::vector<std::string>> rows(const std::string& sql) {
    std::vector<std::vector<std::string>> result;
    sqlite3_stmt* statement = nullptr;
    // Only the first statement of the text is compiled, as no pointer to the remainder is asked
    // for.
    if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
      ADD_FAILURE() << sql << ": " << sqlite3_errmsg(db_);
      return result;
    }
    while (sqlite3_step(statement) == SQLITE_ROW) {
      std::vector<std::string> row;
      for (int c = 0; c < sqlite3_column_count(statement); ++c) {
        // SQLite converts numbers to text here, so an integer 120 comes back as "120". The pointer
        // is valid only until the next step, hence the copy into the row. A stored text "NULL"
        // cannot be told from a null.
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

inline Range line_range(std::uint32_t line, std::uint32_t start, std::uint32_t end) {
  return Range{Pos{line, start}, Pos{line, end}};
}

inline Finding zzfx_finding(std::string id, std::vector<double> params, std::uint32_t line = 0) {
  Finding f;
  f.id = std::move(id);
  f.range = line_range(line, 0, 17);
  f.byte_range = ByteRange{line * 100ULL, line * 100ULL + 17};
  f.payload = ZzfxPayload{std::move(params), line_range(line, 5, 16), std::nullopt};
  return f;
}

inline Finding audio_finding(std::string id, std::string path, std::uint32_t line = 0) {
  Finding f;
  f.id = std::move(id);
  f.range = line_range(line, 0, 18);
  f.byte_range = ByteRange{line * 100ULL, line * 100ULL + 18};
  f.payload = AudioFilePayload{std::move(path), line_range(line, 11, 16)};
  return f;
}

inline Finding tone_finding(std::string id, std::uint32_t line = 0) {
  Finding f;
  f.id = std::move(id);
  f.range = line_range(line, 0, 65);
  f.byte_range = ByteRange{line * 100ULL, line * 100ULL + 65};
  VarRef ref{"note", std::string("file:///w/song.js"), line_range(0, 13, 18)};
  f.payload = ToneSynthPayload{"PolySynth", std::string("FMSynth"), line_range(line, 54, 64), ref};
  return f;
}

/// `count` findings of mixed kinds whose ids start with `prefix`.
inline std::vector<Finding> sample_findings(const std::string& prefix, int count) {
  std::vector<Finding> findings;
  for (int k = 0; k < count; ++k) {
    const std::string id = prefix + std::to_string(k);
    const auto line = static_cast<std::uint32_t>(k);
    // The kinds repeat in threes: a count of 5 gives ZzFX, audio, tone, ZzFX, audio. A count of 0
    // gives an empty list.
    switch (k % 3) {
      case 0:
        // The third number changes with k, so each of these findings has its own parameters. 0.05
        // and 1e-7 have no exact binary form, which makes a lossy number conversion visible.
        findings.push_back(zzfx_finding(id, {1.0, 0.05, 220.0 + k, 0.0, -0.5, 1e-7}, line));
        break;
      case 1:
        findings.push_back(audio_finding(id, "sounds/kick-" + std::to_string(k) + ".wav", line));
        break;
      default:
        findings.push_back(tone_finding(id, line));
    }
  }
  return findings;
}

}  // namespace tessaly_service::testing_db
