// Inside the findings cache, for its own source and tests: the error every cache
// step yields, and write_through with that error handed back instead of printed.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "db.h"
#include "model.h"

namespace tessaly_service {

/// Why a cache operation failed: SQLite's message (or the file system's, on open).
struct DbError {
  std::string message;
};

/// Db::write_through, returning the first error instead of printing it. Rows the Db
/// holds for a FileMetaBatch are stored first, as by every operation.
std::optional<DbError> try_write_through(Db& cache, std::string_view path, FileMeta meta,
                                         std::span<const Finding> findings);

/// The two halves of Db::fresh_findings, each read on its own, for tests that look at
/// one of them: true when findings computed from exactly this content hash are stored;
/// the stored findings in insertion order (rows that do not decode are skipped).
bool has_fresh_findings(Db& cache, std::string_view path, std::string_view content_hash);
std::vector<Finding> cached_findings(Db& cache, std::string_view path);

}  // namespace tessaly_service
