// The findings cache on SQLite: schema, statements, grouped scan rows and the Db operations.
#include "db.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "diagnostic.h"
#include "fsutil.h"
#include "platform_files.h"

namespace tessaly_service {

void CloseSqliteConnection::operator()(sqlite3* connection) const { sqlite3_close_v2(connection); }

namespace {

/// Why a cache operation failed: SQLite's message (or the file system's, on open).
struct DbError {
  std::string message;
};

// ---- a thin owning layer over the SQLite C API; errors are SQLite's messages ----

struct FinalizeStatement {
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

constexpr int kOpenFlags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX;
constexpr int kBusyTimeoutMs = 5000;
constexpr std::string_view kNulInPath = "path contains a NUL byte";

/// A prepared statement, or the message of the failure that left none.
struct Prepared {
  Statement statement;
  std::string error;
};

/// Prepares the first statement of `sql`; `tail`, when given, receives the rest.
Prepared prepare(sqlite3* db, std::string_view sql, std::string_view* tail = nullptr) {
  sqlite3_stmt* raw = nullptr;
  const char* rest = nullptr;
  const int rc = sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &raw, &rest);
  Statement statement(raw);
  if (rc != SQLITE_OK) return {nullptr, sqlite3_errmsg(db)};
  if (tail != nullptr) *tail = sql.substr(static_cast<std::size_t>(rest - sql.data()));
  return {std::move(statement), {}};
}

std::optional<DbError> bind_text(sqlite3* db, sqlite3_stmt* statement, int index, std::string_view text) {
  // Static binding: every bound buffer outlives the step that reads it.
  if (sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8) != SQLITE_OK) {
    return DbError{sqlite3_errmsg(db)};
  }
  return std::nullopt;
}

std::optional<DbError> bind_int(sqlite3* db, sqlite3_stmt* statement, int index, std::int64_t value) {
  if (sqlite3_bind_int64(statement, index, value) != SQLITE_OK) return DbError{sqlite3_errmsg(db)};
  return std::nullopt;
}

/// Steps the statement to completion, skipping any rows, then resets it for reuse.
std::optional<DbError> run(sqlite3* db, sqlite3_stmt* statement) {
  int rc;
  while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
  }
  std::optional<DbError> status;
  if (rc != SQLITE_DONE) status = DbError{sqlite3_errmsg(db)};
  sqlite3_reset(statement);
  return status;
}

/// Prepares, binds (through `bind`, which returns an optional DbError) and runs one statement.
template <class Bind>
std::optional<DbError> execute(sqlite3* db, std::string_view sql, Bind bind) {
  Prepared prepared = prepare(db, sql);
  if (!prepared.statement) return DbError{prepared.error};
  if (auto error = bind(prepared.statement.get())) return error;
  return run(db, prepared.statement.get());
}

std::optional<DbError> execute(sqlite3* db, std::string_view sql) {
  return execute(db, sql, [](sqlite3_stmt*) { return std::optional<DbError>(); });
}

/// Runs every statement of a script in turn, each in its own automatic transaction.
std::optional<DbError> execute_script(sqlite3* db, std::string_view script) {
  while (!script.empty()) {
    Prepared prepared = prepare(db, script, &script);
    if (!prepared.error.empty()) return DbError{prepared.error};
    if (!prepared.statement) break;  // only white space was left
    if (auto error = run(db, prepared.statement.get())) return error;
  }
  return std::nullopt;
}

/// Ends the transaction that a failed step or COMMIT left open; its outcome is ignored.
void roll_back_if_open(sqlite3* db) {
  if (sqlite3_get_autocommit(db) == 0) (void)execute(db, "ROLLBACK");
}

void report(std::string_view label, std::string_view error) {
  std::string text = "db error (";
  text.append(label).append("): ").append(error);
  write_diagnostic(text);
}

[[noreturn]] void fatal(std::string_view what, std::string_view error) {
  std::string text(what);
  text.append(": ").append(error);
  write_diagnostic(text);
  std::exit(1);
}

// ---- opening and schema ----

constexpr std::string_view kSchema = R"(
        CREATE TABLE IF NOT EXISTS files (
            path TEXT PRIMARY KEY,
            mtime INTEGER NOT NULL,
            size INTEGER NOT NULL,
            content_hash TEXT NOT NULL,
            has_candidate INTEGER NOT NULL,
            has_findings INTEGER NOT NULL DEFAULT 0
        );
        CREATE TABLE IF NOT EXISTS findings (
            file_path TEXT NOT NULL,
            id TEXT NOT NULL,
            json TEXT NOT NULL,
            PRIMARY KEY (file_path, id)
        );
        CREATE TABLE IF NOT EXISTS line_hashes (
            file_path TEXT NOT NULL,
            line INTEGER NOT NULL,
            hash INTEGER NOT NULL,
            PRIMARY KEY (file_path, line)
        );
)";

/// Creates the missing tables and adds has_findings to a files table that predates it.
std::optional<DbError> init_schema(sqlite3* db) {
  if (auto error = execute_script(db, kSchema)) return error;
  const auto has_column = [db] { return prepare(db, "SELECT has_findings FROM files LIMIT 0").statement != nullptr; };
  if (has_column()) return std::nullopt;
  // Rows kept from before the column existed get 0: none counts as fresh until analysed again.
  std::optional<DbError> error = execute(db, "ALTER TABLE files ADD COLUMN has_findings INTEGER NOT NULL DEFAULT 0");
  // Another process sharing the file may have added it between the probe and the ALTER.
  if (error && has_column()) return std::nullopt;
  return error;
}

/// An open connection with extended result codes and the busy timeout, or the error.
struct Opened {
  SqliteConnection connection;
  std::string error;
};

/// Opens the database at `name`, a path (see platform::database_name) or ":memory:".
Opened open_connection(const std::string& name) {
  if (system_path(name) == nullptr) return {nullptr, std::string(kNulInPath)};
  const std::optional<platform::DatabaseName> database =
      name == ":memory:" ? platform::DatabaseName{name, nullptr} : platform::database_name(name);
  if (!database) return {nullptr, "no file can have this name: " + name};
  sqlite3* raw = nullptr;
  const int rc = sqlite3_open_v2(database->file.c_str(), &raw, kOpenFlags, database->vfs);
  SqliteConnection connection(raw);  // closed on every path, also when opening failed
  if (rc != SQLITE_OK) {
    std::string error = raw != nullptr ? sqlite3_errmsg(raw) : sqlite3_errstr(rc);
    if ((rc & 0xFF) == SQLITE_CANTOPEN) error.append(": ").append(name);
    return {nullptr, std::move(error)};
  }
  sqlite3_extended_result_codes(raw, 1);
  sqlite3_busy_timeout(raw, kBusyTimeoutMs);
  return {std::move(connection), {}};
}

std::string database_path(const std::string& dir, std::string_view file_name) {
  if (dir.empty()) return std::string(file_name);
  std::string path = dir;
  if (dir.back() != '/') path += '/';
  return path.append(file_name);
}

constexpr std::string_view kOpenFailed = "could not open on-disk cache";
constexpr std::string_view kSchemaFailed = "on-disk cache unusable (schema init failed), falling back to in-memory";

/// The on-disk connection with its schema in place, or nothing after one diagnostic line.
SqliteConnection open_on_disk(const std::string& dir, std::string_view file_name) {
  if (std::optional<FileSystemError> error = create_directories(dir)) {
    report(kOpenFailed, error->message);
    return nullptr;
  }
  const std::string path = database_path(dir, file_name);
  Opened opened = open_connection(path);
  if (!opened.connection) {
    report(kOpenFailed, opened.error);
    return nullptr;
  }
  // SQLite opens a file it may not write read-only, without an error: such a cache
  // would refuse every write, so it is no cache.
  if (sqlite3_db_readonly(opened.connection.get(), "main") == 1) {
    report(kOpenFailed, std::string(sqlite3_errstr(SQLITE_READONLY)) + ": " + path);
    return nullptr;
  }
  if (auto error = init_schema(opened.connection.get())) {
    report(kSchemaFailed, error->message);
    return nullptr;  // the connection closes here; the file is left as it is
  }
  return std::move(opened.connection);
}

// ---- record statements ----

constexpr std::string_view kUpsertScannedFile = R"(INSERT INTO files (path, mtime, size, content_hash, has_candidate, has_findings)
             VALUES (?1, ?2, ?3, ?4, ?5, 0)
             ON CONFLICT(path) DO UPDATE SET
                mtime = excluded.mtime,
                size = excluded.size,
                has_candidate = excluded.has_candidate,
                content_hash = excluded.content_hash,
                has_findings = CASE
                    WHEN files.content_hash = excluded.content_hash THEN files.has_findings
                    ELSE 0
                END)";

/// The upsert of an analysed file: has_findings 1, or 0 for a finding set that would
/// not read back whole (stored, but never fresh).
std::string upsert_analysed_file(bool complete) {
  const char* flag = complete ? "1" : "0";
  return std::string(R"(INSERT INTO files (path, mtime, size, content_hash, has_candidate, has_findings)
             VALUES (?1, ?2, ?3, ?4, ?5, )") +
         flag + R"()
             ON CONFLICT(path) DO UPDATE SET
                mtime = excluded.mtime,
                size = excluded.size,
                content_hash = excluded.content_hash,
                has_candidate = excluded.has_candidate,
                has_findings = )" +
         flag;
}

/// Binds ?1 path, ?2 mtime, ?3 size, ?4 content hash, ?5 candidate flag.
std::optional<DbError> bind_file_row(sqlite3* db, sqlite3_stmt* statement, std::string_view path, const FileMeta& meta) {
  if (auto error = bind_text(db, statement, 1, path)) return error;
  if (auto error = bind_int(db, statement, 2, meta.mtime)) return error;
  if (auto error = bind_int(db, statement, 3, meta.size)) return error;
  if (auto error = bind_text(db, statement, 4, meta.content_hash)) return error;
  return bind_int(db, statement, 5, meta.has_candidate ? 1 : 0);
}

/// Deletes the file's rows of `table`, then inserts `count` rows through `insert`
/// (whose ?1 is the path), binding the rest of row k with `bind_row(statement, k)`.
/// One prepared statement serves every row, reset between them.
template <class BindRow>
std::optional<DbError> replace_rows(sqlite3* db, std::string_view table, std::string_view insert_sql,
                                    std::string_view path, std::size_t count, BindRow bind_row) {
  const std::string delete_sql = "DELETE FROM " + std::string(table) + " WHERE file_path = ?1";
  if (auto error = execute(db, delete_sql, [&](sqlite3_stmt* s) { return bind_text(db, s, 1, path); })) return error;
  if (count == 0) return std::nullopt;
  Prepared insert = prepare(db, insert_sql);
  if (!insert.statement) return DbError{insert.error};
  sqlite3_stmt* statement = insert.statement.get();
  if (auto error = bind_text(db, statement, 1, path)) return error;
  for (std::size_t k = 0; k < count; ++k) {
    if (auto error = bind_row(statement, k)) return error;
    if (auto error = run(db, statement)) return error;
  }
  return std::nullopt;
}

/// The statements of write_through inside its transaction.
std::optional<DbError> store_analysis(sqlite3* db, std::string_view path, const FileMeta& meta, std::span<const Finding> findings) {
  const bool complete = std::all_of(findings.begin(), findings.end(), finding_round_trips);
  if (auto error = execute(db, upsert_analysed_file(complete),
                             [&](sqlite3_stmt* s) { return bind_file_row(db, s, path, meta); })) {
    return error;
  }
  std::string json;
  return replace_rows(db, "findings", "INSERT INTO findings (file_path, id, json) VALUES (?1, ?2, ?3)", path,
                      findings.size(), [&](sqlite3_stmt* statement, std::size_t k) -> std::optional<DbError> {
                        json.clear();
                        write_finding(json, findings[k]);
                        if (auto error = bind_text(db, statement, 2, findings[k].id)) return error;
                        return bind_text(db, statement, 3, json);
                      });
}

/// Runs the scan's upsert for one file; `upsert` is a prepared kUpsertScannedFile, or null to prepare it here.
std::optional<DbError> upsert_scanned_file(sqlite3* db, sqlite3_stmt* upsert, std::string_view path, const FileMeta& meta) {
  if (upsert == nullptr) {
    return execute(db, kUpsertScannedFile, [&](sqlite3_stmt* s) { return bind_file_row(db, s, path, meta); });
  }
  if (auto error = bind_file_row(db, upsert, path, meta)) return error;
  return run(db, upsert);
}

/// The statements of write_line_hashes inside its transaction.
std::optional<DbError> store_line_hashes(sqlite3* db, std::string_view path, std::span<const std::uint64_t> hashes) {
  return replace_rows(db, "line_hashes", "INSERT INTO line_hashes (file_path, line, hash) VALUES (?1, ?2, ?3)", path,
                      hashes.size(), [&](sqlite3_stmt* statement, std::size_t line) -> std::optional<DbError> {
                        if (auto error = bind_int(db, statement, 2, static_cast<std::int64_t>(line))) return error;
                        // The same 64 bits as a signed integer: hashes of 2^63 and above are stored negative.
                        return bind_int(db, statement, 3, static_cast<std::int64_t>(hashes[line]));
                      });
}

/// Runs `steps` between BEGIN DEFERRED and COMMIT, rolling back whatever is left open.
template <class Steps>
std::optional<DbError> in_transaction(sqlite3* db, Steps steps) {
  if (auto error = execute(db, "BEGIN DEFERRED")) return error;
  std::optional<DbError> status = steps();
  if (!status) status = execute(db, "COMMIT");
  roll_back_if_open(db);
  return status;
}

// ---- scan rows stored in groups ----

struct HeldRow {
  std::string path;
  FileMeta meta;
};

/// The statements a group prepares once and runs for every row.
struct GroupStatements {
  Prepared upsert;
  Prepared savepoint;
  Prepared release;
  Prepared rollback_to;

  explicit GroupStatements(sqlite3* db)
      : upsert(prepare(db, kUpsertScannedFile)),
        savepoint(prepare(db, "SAVEPOINT file_meta")),
        release(prepare(db, "RELEASE file_meta")),
        rollback_to(prepare(db, "ROLLBACK TO file_meta")) {}

  bool ready() const { return upsert.statement && savepoint.statement && release.statement && rollback_to.statement; }
};

/// One row inside the group's transaction, under its own savepoint: a row whose upsert
/// fails (a constraint, a trigger) leaves nothing behind and the group goes on.
std::optional<DbError> store_row_in_savepoint(sqlite3* db, GroupStatements& s, const HeldRow& row) {
  if (auto error = run(db, s.savepoint.statement.get())) return error;
  std::optional<DbError> error = upsert_scanned_file(db, s.upsert.statement.get(), row.path, row.meta);
  if (!error) error = run(db, s.release.statement.get());
  if (!error) return std::nullopt;
  if (sqlite3_get_autocommit(db) == 0) {
    (void)run(db, s.rollback_to.statement.get());
    (void)run(db, s.release.statement.get());
  }
  return error;
}

void store_row_alone(sqlite3* db, sqlite3_stmt* upsert, const HeldRow& row) {
  if (auto error = upsert_scanned_file(db, upsert, row.path, row.meta)) report("write_file_meta", error->message);
}

/// Stores the rows in one transaction, each under a savepoint, with one error line per
/// refused row as write_file_meta writes it. Where no transaction can be had, or a
/// failure ends it early, the rows are stored one at a time instead, as without grouping.
void store_file_meta_group(sqlite3* db, std::span<const HeldRow> rows) {
  GroupStatements statements(db);
  sqlite3_stmt* upsert = statements.upsert.statement.get();
  auto store_alone = [&](std::span<const HeldRow> some) {
    for (const HeldRow& row : some) store_row_alone(db, upsert, row);
  };
  // Inside a transaction of someone else's, a group of ours could not commit alone.
  if (!statements.ready() || sqlite3_get_autocommit(db) == 0 || execute(db, "BEGIN DEFERRED")) {
    store_alone(rows);
    return;
  }
  std::vector<std::size_t> refused;
  for (std::size_t k = 0; k < rows.size(); ++k) {
    std::optional<DbError> error = store_row_in_savepoint(db, statements, rows[k]);
    if (!error) continue;
    report("write_file_meta", error->message);
    refused.push_back(k);
    if (sqlite3_get_autocommit(db) != 0) {
      // The failure ended the whole transaction (a trigger's ROLLBACK, an I/O error), taking
      // the rows stored before it along: store those again, then the rest, one at a time.
      for (std::size_t j = 0; j < k; ++j) {
        if (std::find(refused.begin(), refused.end(), j) == refused.end()) store_row_alone(db, upsert, rows[j]);
      }
      store_alone(rows.subspan(k + 1));
      return;
    }
  }
  // A failed COMMIT (the file stayed locked past the busy timeout, the disk is full) loses
  // the group's rows, as each of their own commits would have failed: say so once.
  if (auto error = execute(db, "COMMIT")) report("write_file_meta", error->message);
  roll_back_if_open(db);
}

const char* storage_class_name(int type) {
  switch (type) {
    case SQLITE_INTEGER: return "integer";
    case SQLITE_FLOAT: return "real";
    case SQLITE_TEXT: return "text";
    case SQLITE_BLOB: return "blob";
    default: return "null";
  }
}

/// Whether findings computed from exactly this content hash are stored, or the error
/// that kept the question from being answered (then not fresh).
struct Freshness {
  bool fresh = false;
  std::optional<DbError> error;
};

Freshness read_freshness(sqlite3* db, std::string_view path, std::string_view content_hash) {
  Prepared query = prepare(db, "SELECT content_hash, has_findings FROM files WHERE path = ?1");
  if (!query.statement) return {false, DbError{query.error}};
  sqlite3_stmt* statement = query.statement.get();
  if (auto error = bind_text(db, statement, 1, path)) return {false, error};
  const int rc = sqlite3_step(statement);
  if (rc == SQLITE_DONE) return {};
  if (rc != SQLITE_ROW) return {false, DbError{sqlite3_errmsg(db)}};
  const int hash_type = sqlite3_column_type(statement, 0);
  if (hash_type != SQLITE_TEXT) {
    return {false, DbError{std::string("content_hash holds ") + storage_class_name(hash_type) + ", not text"}};
  }
  const int flag_type = sqlite3_column_type(statement, 1);
  if (flag_type != SQLITE_INTEGER) {
    return {false, DbError{std::string("has_findings holds ") + storage_class_name(flag_type) + ", not integer"}};
  }
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
  const std::string_view stored(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, 0)));
  return {stored == content_hash && sqlite3_column_int64(statement, 1) != 0, std::nullopt};
}

/// The findings read so far and, when the read stopped early, its error and the label
/// the diagnostic names it by (none for a failing step).
struct StoredFindings {
  std::vector<Finding> findings;
  std::optional<DbError> error;
  std::string_view error_label;
};

StoredFindings read_findings(sqlite3* db, std::string_view path) {
  StoredFindings stored;
  Prepared query = prepare(db, "SELECT json FROM findings WHERE file_path = ?1 ORDER BY rowid");
  if (!query.statement) return {{}, DbError{query.error}, "cached_findings prepare"};
  sqlite3_stmt* statement = query.statement.get();
  if (auto error = bind_text(db, statement, 1, path)) return {{}, error, "cached_findings query"};
  // A row that is not text or not one whole finding is skipped.
  int rc;
  while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
    if (sqlite3_column_type(statement, 0) != SQLITE_TEXT) continue;
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    if (text == nullptr) continue;
    const std::string_view json(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, 0)));
    if (std::optional<Finding> finding = read_finding(json)) stored.findings.push_back(std::move(*finding));
  }
  if (rc != SQLITE_DONE) stored.error = DbError{sqlite3_errmsg(db)};
  return stored;
}

// ---- document updates stored together ----

/// A write_through (with its findings) or a write_line_hashes, held for the run's transaction.
struct HeldUpdate {
  bool analysis = false;
  std::string path;
  FileMeta meta;
  std::vector<Finding> findings;
  std::vector<std::uint64_t> line_hashes;
};

std::string_view label_of(const HeldUpdate& update) { return update.analysis ? "write_through" : "write_line_hashes"; }

std::optional<DbError> store_update(sqlite3* db, const HeldUpdate& update) {
  if (update.analysis) return store_analysis(db, update.path, update.meta, update.findings);
  return store_line_hashes(db, update.path, update.line_hashes);
}

/// The writes of one document in a run: its analysis and its line hashes, which an
/// update holds one after the other. They are stored or refused as one, so that no
/// document keeps line hashes for a text whose findings were refused.
std::vector<std::span<const HeldUpdate>> documents_of(std::span<const HeldUpdate> updates) {
  std::vector<std::span<const HeldUpdate>> documents;
  for (std::size_t start = 0, end = 0; start < updates.size(); start = end) {
    while (end < updates.size() && updates[end].path == updates[start].path) ++end;
    documents.push_back(updates.subspan(start, end - start));
  }
  return documents;
}

/// Why a document's writes were refused: the write that failed, and its error.
struct Refusal {
  std::string_view label;
  DbError error;
};

/// The statements of one document's writes; the first failure stops them.
std::optional<Refusal> store_document(sqlite3* db, std::span<const HeldUpdate> writes) {
  for (const HeldUpdate& write : writes) {
    if (auto error = store_update(db, write)) return Refusal{label_of(write), std::move(*error)};
  }
  return std::nullopt;
}

void store_document_alone(sqlite3* db, std::span<const HeldUpdate> writes) {
  std::string_view label = label_of(writes.front());
  const std::optional<DbError> error = in_transaction(db, [&]() -> std::optional<DbError> {
    std::optional<Refusal> refusal = store_document(db, writes);
    if (!refusal) return std::nullopt;
    label = refusal->label;
    return std::move(refusal->error);
  });
  if (error) report(label, error->message);
}

/// One document's writes inside the run's transaction, under their own savepoint: a
/// document whose statements fail leaves nothing behind and the run goes on.
std::optional<Refusal> store_document_in_savepoint(sqlite3* db, std::span<const HeldUpdate> writes) {
  if (auto error = execute(db, "SAVEPOINT held_update")) return Refusal{label_of(writes.front()), std::move(*error)};
  std::optional<Refusal> refusal = store_document(db, writes);
  if (!refusal) {
    if (auto error = execute(db, "RELEASE held_update")) refusal = Refusal{label_of(writes.front()), std::move(*error)};
  }
  if (refusal && sqlite3_get_autocommit(db) == 0) {
    (void)execute(db, "ROLLBACK TO held_update");
    (void)execute(db, "RELEASE held_update");
  }
  return refusal;
}

/// Stores the updates in one transaction, each document's under a savepoint, with the
/// error line each refused one writes on its own. Where no transaction can be had, or
/// a failure ends it early, the documents are stored one transaction each instead.
void store_update_group(sqlite3* db, std::span<const HeldUpdate> updates) {
  const std::vector<std::span<const HeldUpdate>> documents = documents_of(updates);
  if (sqlite3_get_autocommit(db) == 0 || execute(db, "BEGIN DEFERRED")) {
    for (std::span<const HeldUpdate> writes : documents) store_document_alone(db, writes);
    return;
  }
  std::vector<bool> refused(documents.size(), false);
  for (std::size_t k = 0; k < documents.size(); ++k) {
    std::optional<Refusal> refusal = store_document_in_savepoint(db, documents[k]);
    if (!refusal) continue;
    report(refusal->label, refusal->error.message);
    refused[k] = true;
    if (sqlite3_get_autocommit(db) != 0) {
      // The failure ended the whole transaction, taking the documents stored before it
      // along: store those again, then the rest, one at a time.
      for (std::size_t j = 0; j < documents.size(); ++j) {
        if (!refused[j]) store_document_alone(db, documents[j]);
      }
      return;
    }
  }
  // A failed COMMIT (the file stayed locked past the busy timeout, the disk is full)
  // loses the run's writes, as each of their own commits would have failed: say so once.
  if (auto error = execute(db, "COMMIT")) report(label_of(updates.front()), error->message);
  roll_back_if_open(db);
}

}  // namespace

// ---- Db ----

/// What a run may hold before it stores what it holds and goes on holding: the
/// findings of a few large documents. Past it, a run of many documents would hold all
/// their findings at once, many times the memory of taking them one at a time.
constexpr std::size_t kMostHeldUpdateBytes = std::size_t{32} << 20;

/// About what a finding's payload holds beyond its record: a few short strings and lists.
constexpr std::size_t kFindingHeapBytes = 64;

/// About the memory a held write takes: its records and what their strings hold.
std::size_t held_bytes(const HeldUpdate& update) {
  std::size_t bytes = sizeof(HeldUpdate) + update.path.size() + update.meta.content_hash.size() +
                      update.line_hashes.size() * sizeof(std::uint64_t);
  for (const Finding& finding : update.findings) bytes += sizeof(Finding) + finding.id.size() + kFindingHeapBytes;
  return bytes;
}

struct Db::HeldUpdates {
  int open_runs = 0;
  std::vector<HeldUpdate> updates;
  std::size_t bytes = 0;  // held_bytes of the updates

  /// Holds one more write; true once what is held passes the bound and must be stored.
  bool hold(HeldUpdate update) {
    bytes += held_bytes(update);
    updates.push_back(std::move(update));
    return bytes > kMostHeldUpdateBytes;
  }

  /// The latest held analysis of the path, if any.
  const HeldUpdate* analysis_of(std::string_view path) const {
    for (auto it = updates.rbegin(); it != updates.rend(); ++it) {
      if (it->analysis && it->path == path) return &*it;
    }
    return nullptr;
  }
};

Db::UpdateRun::UpdateRun(Db& db) : db_(db) {
  if (!db_.updates_) db_.updates_ = std::make_unique<HeldUpdates>();
  ++db_.updates_->open_runs;
}

Db::UpdateRun::~UpdateRun() {
  if (!db_.updates_ || --db_.updates_->open_runs > 0) return;
  db_.store_held_updates();
  db_.updates_.reset();
}

void Db::store_held_updates() {
  if (!updates_ || updates_->updates.empty()) return;
  std::vector<HeldUpdate> held = std::move(updates_->updates);
  updates_->updates.clear();
  updates_->bytes = 0;
  if (connection_) store_update_group(connection_.get(), held);
}

void Db::store_held() {
  store_held_updates();
  store_held_file_meta();
}

struct Db::HeldFileMeta {
  using Clock = std::chrono::steady_clock;

  FileMetaGrouping grouping;
  int open_batches = 0;
  std::vector<HeldRow> rows;
  Clock::time_point oldest;       // when the first held row arrived
  Clock::time_point last_stored;  // when the previous group was stored; none yet: long ago

  bool due(Clock::time_point now) const {
    if (rows.size() >= grouping.max_files) return true;
    const bool full = rows.size() >= grouping.files || now - oldest >= grouping.max_wait;
    return full && now - last_stored >= grouping.unlocked;
  }
};

Db::FileMetaBatch::FileMetaBatch(Db& db, FileMetaGrouping grouping) : db_(db) {
  if (!db_.held_) {
    db_.held_ = std::make_unique<HeldFileMeta>();
    db_.held_->grouping = grouping;
  }
  ++db_.held_->open_batches;
}

Db::FileMetaBatch::~FileMetaBatch() {
  if (!db_.held_ || --db_.held_->open_batches > 0) return;
  db_.store_held_file_meta();
  db_.held_.reset();
}

void Db::store_held_file_meta() {
  if (!held_ || held_->rows.empty()) return;
  if (connection_) store_file_meta_group(connection_.get(), held_->rows);
  held_->rows.clear();
  held_->last_stored = HeldFileMeta::Clock::now();
}

Db::Db(SqliteConnection connection, bool in_memory) : connection_(std::move(connection)), in_memory_(in_memory) {}
Db::Db(Db&&) noexcept = default;
Db& Db::operator=(Db&&) noexcept = default;
Db::~Db() = default;

Db Db::open(const std::optional<std::string>& storage_dir, std::string_view file_name) {
  if (storage_dir) {
    if (SqliteConnection connection = open_on_disk(*storage_dir, file_name)) return Db(std::move(connection), false);
  }
  Opened opened = open_connection(":memory:");
  if (!opened.connection) fatal("in-memory sqlite must open", opened.error);
  if (auto error = init_schema(opened.connection.get())) fatal("in-memory sqlite schema must always apply", error->message);
  return Db(std::move(opened.connection), true);
}

bool Db::in_memory() const { return in_memory_; }

void Db::write_file_meta(std::string_view path, FileMeta meta) {
  if (!connection_) return;
  store_held_updates();
  if (held_) {
    const auto now = HeldFileMeta::Clock::now();
    if (held_->rows.empty()) held_->oldest = now;
    held_->rows.push_back({std::string(path), std::move(meta)});
    if (held_->due(now)) store_held_file_meta();
    return;
  }
  if (auto error = upsert_scanned_file(connection_.get(), nullptr, path, meta)) report("write_file_meta", error->message);
}

void Db::write_through(std::string_view path, FileMeta meta, std::span<const Finding> findings) {
  if (updates_ && connection_) {
    store_held_file_meta();
    HeldUpdate update;
    update.analysis = true;
    update.path = std::string(path);
    update.meta = std::move(meta);
    update.findings.assign(findings.begin(), findings.end());
    if (updates_->hold(std::move(update))) store_held_updates();
    return;
  }
  if (!connection_) return;
  store_held();
  sqlite3* db = connection_.get();
  if (auto error = in_transaction(db, [&] { return store_analysis(db, path, meta, findings); })) {
    report("write_through", error->message);
  }
}

std::optional<std::vector<Finding>> Db::fresh_findings(std::string_view path, std::string_view content_hash) {
  if (!connection_) return std::nullopt;
  store_held_file_meta();
  if (const HeldUpdate* held = updates_ ? updates_->analysis_of(path) : nullptr) {
    // What the stored rows will say once the run is stored.
    const bool complete = std::all_of(held->findings.begin(), held->findings.end(), finding_round_trips);
    if (held->meta.content_hash != content_hash || !complete) return std::nullopt;
    return held->findings;
  }
  sqlite3* db = connection_.get();
  // One read transaction: both reads see the same committed state, so a write_through
  // of another process sharing the file lands before both or after both.
  std::optional<std::vector<Finding>> result;
  std::string_view label = "has_fresh_findings";
  const std::optional<DbError> error = in_transaction(db, [&]() -> std::optional<DbError> {
    Freshness fresh = read_freshness(db, path, content_hash);
    if (fresh.error || !fresh.fresh) return fresh.error;
    StoredFindings stored = read_findings(db, path);
    if (stored.error) {
      label = stored.error_label.empty() ? "cached_findings query" : stored.error_label;
      return stored.error;
    }
    result = std::move(stored.findings);
    return std::nullopt;
  });
  if (error) {
    report(label, error->message);
    return std::nullopt;  // analysed again rather than served from a read that failed
  }
  return result;
}

void Db::write_line_hashes(std::string_view path, std::span<const std::uint64_t> hashes) {
  if (!connection_) return;
  store_held_file_meta();
  if (updates_) {
    HeldUpdate update;
    update.path = std::string(path);
    update.line_hashes.assign(hashes.begin(), hashes.end());
    if (updates_->hold(std::move(update))) store_held_updates();
    return;
  }
  sqlite3* db = connection_.get();
  if (auto error = in_transaction(db, [&] { return store_line_hashes(db, path, hashes); })) {
    report("write_line_hashes", error->message);
  }
}

}  // namespace tessaly_service
