// The writes of a run of document updates, held and stored together: a document whose
// writes are refused, in whatever way, leaves no row behind and costs the others none
// of theirs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cache_db.h"
#include "db.h"
#include "temp_dir.h"

using namespace tessaly_service;
using namespace tessaly_test;
using ::testing::internal::CaptureStderr;
using ::testing::internal::GetCapturedStderr;

namespace {

using Rows = std::vector<std::vector<std::string>>;

const std::vector<std::uint64_t> kLineHashes = {11, 22, 33};

TEST(DbUpdateRun, ARefusedDocumentLeavesNoRowsAndTheOthersAreStored) {
  // Each trigger refuses the findings of /w/bad.js: ABORT and FAIL end the statement
  // (FAIL keeping what it changed so far), ROLLBACK ends the whole transaction. "part-way"
  // refuses the document's second finding, after its file row and first finding went in.
  struct Case {
    const char* label;
    const char* raise;
    bool part_way;
    std::size_t bad_index;
  };
  const Case cases[] = {
      {"abort, first document", "ABORT", false, 0},
      {"abort, mid run", "ABORT", false, 2},
      {"fail part-way, mid run", "FAIL", true, 2},
      {"fail, last document", "FAIL", false, 4},
      {"rollback, first document", "ROLLBACK", false, 0},
      {"rollback part-way, mid run", "ROLLBACK", true, 2},
      {"rollback, last document", "ROLLBACK", false, 4},
  };
  for (const Case& c : cases) {
    TempDir dir;
    { Db setup = Db::open(dir.root()); }
    RawDb raw(cache_file(dir));
    const std::string when = c.part_way ? " AND (SELECT count(*) FROM findings WHERE file_path = NEW.file_path) >= 1" : "";
    ASSERT_EQ(raw.exec("CREATE TRIGGER refuse BEFORE INSERT ON findings WHEN NEW.file_path = '/w/bad.js'" + when +
                       " BEGIN SELECT RAISE(" + c.raise + ", 'refused'); END;"),
              "")
        << c.label;
    std::vector<std::string> paths;
    for (std::size_t k = 0; k < 5; ++k) paths.push_back(k == c.bad_index ? "/w/bad.js" : "/w/f" + std::to_string(k) + ".js");

    Db db = Db::open(dir.root());
    CaptureStderr();
    {
      Db::UpdateRun run(db);
      for (std::size_t k = 0; k < paths.size(); ++k) {
        db.write_through(paths[k], meta(hash_of(static_cast<char>('a' + k))), sample_findings(paths[k], 2));
        db.write_line_hashes(paths[k], kLineHashes);
      }
    }
    EXPECT_EQ(GetCapturedStderr(), "tessaly-service: db error (write_through): refused\n") << c.label;
    for (const char* table : {"files WHERE path", "findings WHERE file_path", "line_hashes WHERE file_path"}) {
      EXPECT_EQ(raw.rows(std::string("SELECT count(*) FROM ") + table + " = '/w/bad.js'"), Rows{{"0"}})
          << c.label << ": " << table;
    }
    EXPECT_EQ(db.fresh_findings("/w/bad.js", hash_of(static_cast<char>('a' + c.bad_index))), std::nullopt) << c.label;
    for (std::size_t k = 0; k < paths.size(); ++k) {
      if (k == c.bad_index) continue;
      const std::optional<std::vector<Finding>> stored = db.fresh_findings(paths[k], hash_of(static_cast<char>('a' + k)));
      EXPECT_EQ(stored, sample_findings(paths[k], 2)) << c.label << ": " << paths[k];
      EXPECT_EQ(raw.rows("SELECT count(*) FROM line_hashes WHERE file_path = '" + paths[k] + "'"), Rows{{"3"}})
          << c.label << ": " << paths[k];
    }
  }
}

// A run holds what it must store until its end, but not without bound: once the
// findings it holds pass 32 MiB they are stored, and it goes on holding the rest.
TEST(DbUpdateRun, WhatARunHoldsIsStoredOnceItPassesItsBound) {
  TempDir dir;
  Db db = Db::open(dir.root());
  RawDb raw(cache_file(dir));
  const std::vector<Finding> many = sample_findings("f", 20000);
  std::size_t stored_during_run = 0;
  bool held = false;  // some write was held rather than stored at once
  {
    Db::UpdateRun run(db);
    for (std::size_t k = 0; k < 40; ++k) {
      db.write_through("/w/f" + std::to_string(k) + ".js", meta(hash_of('a')), many);
      stored_during_run = std::stoul(raw.rows("SELECT count(*) FROM files")[0][0]);
      held = held || stored_during_run < k + 1;
    }
    EXPECT_GT(stored_during_run, 0u) << "nothing was stored before the run ended";
    EXPECT_TRUE(held) << "every write was stored at once";
  }
  EXPECT_EQ(raw.rows("SELECT count(*) FROM files"), Rows{{"40"}});
  EXPECT_EQ(db.fresh_findings("/w/f39.js", hash_of('a')), many);
}

}  // namespace
