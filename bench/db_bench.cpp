// write_through of 20 findings per file for 2,000 files, against a plain C loop
// that runs the same statements on the same schema with the JSON texts ready-made.
//
//   db_bench [directory]
//
// The database files go to the directory (default /dev/shm when present, so that
// the disk's flush time does not drown the difference), and a second pair of runs
// uses in-memory databases. Each side gets a fresh database per trial; the best
// of several interleaved trials counts.
#include <sqlite3.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "bench_result.h"
#include "db.h"
#include "hash.h"
#include "model.h"
#include "temp_dir.h"

namespace fs = std::filesystem;
using namespace tessaly_service;

namespace {

// With 20 findings each, one run stores 2,000 file rows and 40,000 finding rows, in one
// transaction per file.
constexpr int kFiles = 2000;
constexpr int kFindingsPerFile = 20;
constexpr int kTrials = 5;

// Both sides read the same FileWork. json[k] is the text of findings[k], so the two vectors must
// keep equal length and order. SQLite is handed pointers into these strings, so they must stay
// unchanged while a statement has them bound.
struct FileWork {
  std::string path;
  FileMeta meta;
  std::vector<Finding> findings;
  std::vector<std::string> json;  // the baseline's ready-made texts
};

Range range(std::uint32_t line, std::uint32_t start, std::uint32_t end) { return Range{Pos{line, start}, Pos{line, end}}; }

// The id is 16 hex digits, eight from the file and eight from k, and the 17th byte of the buffer
// holds the terminator: file 1, k 1 gives 00001eef0001991a. Ids must differ within a file, because
// (file_path, id) is the primary key and the baseline's INSERT has no conflict clause.
Finding make_finding(int file, int k) {
  Finding f;
  char id[17];
  std::snprintf(id, sizeof id, "%08x%08x", static_cast<unsigned>(file * 7919), static_cast<unsigned>(k * 104729 + 1));
  f.id = id;
  const auto line = static_cast<std::uint32_t>(k * 3);
  f.range = range(line, 4, 60);
  f.byte_range = ByteRange{line * 40ULL + 4, line * 40ULL + 60};
  // Cycling through four payload kinds gives each file five findings of each, so the JSON texts
  // vary in shape and length.
  switch (k % 4) {
    case 0:
      f.payload = ZzfxPayload{{1.0, 0.05, 220.0 + k, 0.0, 0.1, 0.3, 0.0, 1.5, -0.2, 0.0, 0.0, 0.0, 0.0, 0.1, 0.0, 0.0,
                               0.02, 0.7, 0.01},
                              range(line, 10, 59), std::nullopt};
      break;
    case 1:
      f.payload = AudioFilePayload{"assets/sfx/explosion-" + std::to_string(k) + ".mp3", range(line, 15, 45)};
      break;
    case 2:
      f.payload = ZzfxmPayload{range(line, 10, 14), VarRef{"song", std::string("file:///w/src/music.js"),
                                                           range(0, 13, 2000)}};
      break;
    default:
      f.payload = ToneSynthPayload{"PolySynth", std::string("FMSynth"), range(line, 40, 52), std::nullopt, {}};
  }
  return f;
}

// Runs once, before any timer starts, so building the findings and the ready-made texts counts
// against neither side.
std::vector<FileWork> make_work() {
  std::vector<FileWork> work;
  for (int file = 0; file < kFiles; ++file) {
    FileWork w;
    w.path = "/w/src/module-" + std::to_string(file) + ".js";
    w.meta.content_hash = content_hash(w.path);
    w.meta.mtime = 1700000000 + file;
    w.meta.size = 4000 + file;
    w.meta.has_candidate = true;
    for (int k = 0; k < kFindingsPerFile; ++k) {
      w.findings.push_back(make_finding(file, k));
      w.json.push_back(write_finding(w.findings.back()));
    }
    work.push_back(std::move(w));
  }
  return work;
}

// ---- the baseline: the same statements through the C API, nothing else ----

const char* const kSchema =
    "CREATE TABLE IF NOT EXISTS files (path TEXT PRIMARY KEY, mtime INTEGER NOT NULL, size INTEGER NOT NULL,"
    " content_hash TEXT NOT NULL, has_candidate INTEGER NOT NULL, has_findings INTEGER NOT NULL DEFAULT 0);"
    "CREATE TABLE IF NOT EXISTS findings (file_path TEXT NOT NULL, id TEXT NOT NULL, json TEXT NOT NULL,"
    " PRIMARY KEY (file_path, id));"
    "CREATE TABLE IF NOT EXISTS line_hashes (file_path TEXT NOT NULL, line INTEGER NOT NULL,"
    " hash INTEGER NOT NULL, PRIMARY KEY (file_path, line));";

// has_findings is a literal 1 because every file in the workload has findings. On a fresh database
// with distinct paths the insert branch runs, not the update.
const char* const kUpsert =
    "INSERT INTO files (path, mtime, size, content_hash, has_candidate, has_findings) VALUES (?1, ?2, ?3, ?4, ?5, 1)"
    " ON CONFLICT(path) DO UPDATE SET mtime = excluded.mtime, size = excluded.size,"
    " content_hash = excluded.content_hash, has_candidate = excluded.has_candidate, has_findings = 1";

// A step that finishes returns SQLITE_DONE and one that yields a row SQLITE_ROW, so both count as
// success beside SQLITE_OK. Callers here ignore the result, so an error shows only as a line on
// stderr.
bool check(int rc, sqlite3* db) {
  if (rc == SQLITE_OK || rc == SQLITE_DONE || rc == SQLITE_ROW) return true;
  std::fprintf(stderr, "db_bench: baseline error: %s\n", sqlite3_errmsg(db));
  return false;
}

sqlite3* baseline_open(const std::string& name) {
  sqlite3* db = nullptr;
  // NOMUTEX drops the connection's own lock, which requires that no two threads use it at once;
  // this program uses it from one.
  sqlite3_open_v2(name.c_str(), &db,
                  SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX, nullptr);
  sqlite3_extended_result_codes(db, 1);
  sqlite3_busy_timeout(db, 5000);
  check(sqlite3_exec(db, kSchema, nullptr, nullptr, nullptr), db);
  return db;
}

/// With `serialize`, the loop also writes each finding's JSON text itself, as write_through must.
void baseline_write(sqlite3* db, const FileWork& w, bool serialize, std::string& json) {
  sqlite3_stmt* s = nullptr;
  // Each file gets its own transaction, so the cost of a commit is paid 2,000 times per run.
  // DEFERRED takes no lock until the first statement that needs one, here the upsert.
  check(sqlite3_exec(db, "BEGIN DEFERRED", nullptr, nullptr, nullptr), db);
  // The three statements are prepared again for every file, so their compilation is part of the
  // baseline's time. They share one handle, hence each is finalized before the next is prepared.
  sqlite3_prepare_v2(db, kUpsert, -1, &s, nullptr);
  sqlite3_bind_text(s, 1, w.path.data(), static_cast<int>(w.path.size()), SQLITE_STATIC);
  sqlite3_bind_int64(s, 2, w.meta.mtime);
  sqlite3_bind_int64(s, 3, w.meta.size);
  sqlite3_bind_text(s, 4, w.meta.content_hash.data(), static_cast<int>(w.meta.content_hash.size()), SQLITE_STATIC);
  sqlite3_bind_int64(s, 5, w.meta.has_candidate ? 1 : 0);
  check(sqlite3_step(s), db);
  sqlite3_finalize(s);
  // Clears the file's old findings before the new ones go in. It matches nothing on a fresh
  // database, but its cost still counts.
  sqlite3_prepare_v2(db, "DELETE FROM findings WHERE file_path = ?1", -1, &s, nullptr);
  sqlite3_bind_text(s, 1, w.path.data(), static_cast<int>(w.path.size()), SQLITE_STATIC);
  check(sqlite3_step(s), db);
  sqlite3_finalize(s);
  sqlite3_prepare_v2(db, "INSERT INTO findings (file_path, id, json) VALUES (?1, ?2, ?3)", -1, &s, nullptr);
  // The path is bound once, outside the loop: sqlite3_reset keeps bindings, so only the id and the
  // JSON change per row.
  sqlite3_bind_text(s, 1, w.path.data(), static_cast<int>(w.path.size()), SQLITE_STATIC);
  for (std::size_t k = 0; k < w.findings.size(); ++k) {
    const std::string& id = w.findings[k].id;
    sqlite3_bind_text(s, 2, id.data(), static_cast<int>(id.size()), SQLITE_STATIC);
    const std::string* text = &w.json[k];
    if (serialize) {
      // write_finding appends, so the buffer must be emptied first. Reusing one string also spares
      // an allocation for most rows. The previous row's step is already done, so its bound text is
      // no longer needed.
      json.clear();
      write_finding(json, w.findings[k]);
      text = &json;
    }
    sqlite3_bind_text(s, 3, text->data(), static_cast<int>(text->size()), SQLITE_STATIC);
    check(sqlite3_step(s), db);
    // Without the reset, binding the next row's values would fail with SQLITE_MISUSE.
    sqlite3_reset(s);
  }
  sqlite3_finalize(s);
  check(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), db);
}

double seconds(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The huge starting values let the first trial's time replace them through std::min.
struct Times {
  double ours = 1e30;
  double baseline = 1e30;             // JSON texts ready-made
  double serializing_baseline = 1e30;  // JSON written in the loop
};

// Opening the database and creating the schema come before the timer and closing comes after it,
// so only the writes are measured. Both baseline variants use the same file name, which is why the
// file is removed first; a missing file is no error.
double time_baseline(const std::vector<FileWork>& work, const std::optional<std::string>& dir, bool serialize) {
  const std::string name = dir ? *dir + "/baseline.sqlite" : ":memory:";
  if (dir) fs::remove(name);
  sqlite3* db = baseline_open(name);
  std::string json;
  const auto start = std::chrono::steady_clock::now();
  for (const FileWork& w : work) baseline_write(db, w, serialize, json);
  const double elapsed = seconds(start);
  sqlite3_close_v2(db);
  return elapsed;
}

/// Best times of ours and of the baselines, each on a fresh database per trial.
Times compare(const std::vector<FileWork>& work, const std::optional<std::string>& dir) {
  Times t;
  for (int trial = 0; trial < kTrials; ++trial) {
    {
      // This must name the file Db::open uses in the directory, or later trials would start on a
      // filled database. The enclosing block closes db before the baselines run.
      if (dir) fs::remove(*dir + "/tessaly-cache.sqlite");
      Db db = Db::open(dir);
      const auto start = std::chrono::steady_clock::now();
      for (const FileWork& w : work) db.write_through(w.path, w.meta, w.findings);
      t.ours = std::min(t.ours, seconds(start));
    }
    t.baseline = std::min(t.baseline, time_baseline(work, dir, false));
    t.serializing_baseline = std::min(t.serializing_baseline, time_baseline(work, dir, true));
  }
  return t;
}

// The first ratio charges JSON writing to write_through alone; the second has both sides do it.
// Only the first goes to bench::result, against the 1.2 target; the second is just printed.
void print(const std::string& name, const std::string& where, const Times& t) {
  std::printf("%s: write_through %.1f ms; C loop %.1f ms, ratio %.2f (target <= 1.2); "
              "C loop writing the JSON too %.1f ms, ratio %.2f\n",
              where.c_str(), t.ours * 1e3, t.baseline * 1e3, t.ours / t.baseline, t.serializing_baseline * 1e3,
              t.ours / t.serializing_baseline);
  bench::result(name, "ms", t.ours * 1e3, t.baseline * 1e3, t.ours / t.baseline, "<=1.2",
                "plain SQLite C loop, same statements (" + where + ")");
}

}  // namespace

int main(int argc, char** argv) {
  const std::string parent = argc > 1 ? argv[1] : fs::is_directory("/dev/shm") ? "/dev/shm" : fs::temp_directory_path().string();
  const tessaly_test::TempDir scratch("tessaly-db-bench-", parent);
  // A reference into scratch, which must therefore outlive both comparisons.
  const std::string& dir = scratch.root();
  const std::vector<FileWork> work = make_work();
  std::printf("%d files x %d findings, best of %d trials\n", kFiles, kFindingsPerFile, kTrials);
  print("db.write_through_file", "file in " + parent, compare(work, dir));
  // Without a directory, time_baseline opens ":memory:" and neither side has a file to remove.
  print("db.write_through_memory", "in memory", compare(work, std::nullopt));
  return 0;
}
