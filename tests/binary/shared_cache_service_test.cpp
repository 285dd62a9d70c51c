// The on-disk cache as other processes and the file system leave it, through the real
// binary: two services sharing one storage folder, and a cache file that cannot be
// written.

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "cache_db.h"
#include "service_process.h"
#include "temp_dir.h"

namespace tessaly_service {
namespace {

using tessaly_test::RawDb;
using tessaly_test::TempDir;
using tessaly_test::bodies;
using tessaly_test::frame;
using tessaly_test::run_service;
using tessaly_test::ServiceOptions;
using tessaly_test::ServiceProcess;

std::string in_quotes(const std::string& text) { return "\"" + text + "\""; }

std::string initialize(const std::string& root, const std::string& storage) {
  return frame(R"({"jsonrpc":"2.0","id":0,"method":"initialize","params":{"workspaceRoot":)" + in_quotes(root) +
               R"(,"storageUri":)" + in_quotes(storage) + "}}");
}

std::string parse_request(int id, const std::string& uri, const std::string& text) {
  return frame(R"({"jsonrpc":"2.0","id":)" + std::to_string(id) +
               R"(,"method":"document/parse","params":{"uri":)" + in_quotes(uri) + R"(,"text":)" + in_quotes(text) + "}}");
}

std::string change_notification(const std::string& uri, const std::string& text) {
  return frame(R"({"jsonrpc":"2.0","method":"document/didChange","params":{"uri":)" + in_quotes(uri) + R"(,"text":)" +
               in_quotes(text) + "}}");
}

/// The "result" member's text of a response body.
std::string result_of(const std::string& body) {
  const std::size_t at = body.find(R"("result":)");
  if (at == std::string::npos) return "<no result: " + body + ">";
  return body.substr(at + 9, body.size() - at - 10);
}

TEST(SharedCacheService, TwoServicesParsingOneUriEachGetTheirOwnTextsFindings) {
  constexpr int kRequests = 1000;
  constexpr int kChunk = 50;
  TempDir tree;
  const std::string storage = tree.path("storage");
  const std::string uri = "file://" + tree.path("shared.js");
  const std::vector<std::string> texts = {"zzfx(1)", "zzfx(2)"};

  // What each text's answer holds, from a service of its own.
  std::vector<std::string> expected;
  for (const std::string& text : texts) {
    const std::vector<std::string> answers = bodies(run_service(parse_request(1, uri, text)).out);
    ASSERT_EQ(answers.size(), 1u);
    expected.push_back(result_of(answers[0]));
  }
  ASSERT_NE(expected[0], expected[1]);

  // Both services take their requests in chunks, turn about, so that they run side by
  // side with the other's writes landing between their own reads.
  std::vector<std::unique_ptr<ServiceProcess>> services;
  for (std::size_t s = 0; s < texts.size(); ++s) {
    services.push_back(std::make_unique<ServiceProcess>());
    ASSERT_TRUE(services[s]->send(initialize("file://" + tree.root(), storage)));
  }
  for (int first = 1; first <= kRequests; first += kChunk) {
    for (std::size_t s = 0; s < texts.size(); ++s) {
      std::string chunk;
      for (int id = first; id < first + kChunk && id <= kRequests; ++id) chunk += parse_request(id, uri, texts[s]);
      ASSERT_TRUE(services[s]->send(chunk));
    }
  }
  for (std::size_t s = 0; s < texts.size(); ++s) {
    const std::vector<std::string> answers = services[s]->wait_for_bodies(kRequests + 1);
    ASSERT_EQ(answers.size(), static_cast<std::size_t>(kRequests + 1)) << "service " << s;
    int wrong = 0;
    for (int id = 1; id <= kRequests; ++id) {
      if (result_of(answers[static_cast<std::size_t>(id)]) != expected[s]) ++wrong;
    }
    EXPECT_EQ(wrong, 0) << "service " << s << " answered " << wrong << " of " << kRequests
                        << " requests with findings of another text";
    const tessaly_test::ServiceRun run = services[s]->finish();
    EXPECT_EQ(run.err, "") << "service " << s;
  }
}

// A trigger refuses the findings of one document of a run of updates: the run stores
// the others, and the document keeps nothing of the refused text (no line hashes
// either), so that a parse of that text, in this service or a later one, answers the
// findings of an analysis.
TEST(SharedCacheService, AnUpdateWhoseFindingsAreRefusedLeavesNothingThatAnswersALaterParse) {
  for (const char* raise : {"ABORT", "FAIL", "ROLLBACK"}) {
    TempDir tree;
    const std::string storage = tree.path("storage");
    const std::string db_file = storage + "/tessaly-cache.sqlite";
    const auto uri = [&](const char* name) { return "file://" + tree.path(name); };
    const std::string text = "zzfx(1, 0, 440);\\nnew Audio('hit.wav');";
    const std::vector<std::string> own = bodies(run_service(parse_request(1, uri("b.js"), text)).out);
    ASSERT_EQ(own.size(), 1u);
    ASSERT_NE(result_of(own[0]).find("zzfx.call"), std::string::npos) << own[0];

    ASSERT_EQ(bodies(run_service(initialize("file://" + tree.root(), storage)).out).size(), 1u);
    RawDb(db_file).exec("CREATE TRIGGER refuse BEFORE INSERT ON findings WHEN NEW.file_path = '" + tree.path("b.js") +
                        "' BEGIN SELECT RAISE(" + raise + ", 'refused'); END;");
    const tessaly_test::ServiceRun run = run_service(
        initialize("file://" + tree.root(), storage) + change_notification(uri("a.js"), text) +
        change_notification(uri("b.js"), text) + change_notification(uri("c.js"), text) + parse_request(1, uri("b.js"), text));
    const std::vector<std::string> answers = bodies(run.out);
    ASSERT_EQ(answers.size(), 2u) << raise << ": " << run.err;
    EXPECT_EQ(result_of(answers[1]), result_of(own[0])) << raise;
    RawDb raw(db_file);
    EXPECT_EQ(raw.rows("SELECT count(*) FROM line_hashes WHERE file_path = '" + tree.path("b.js") + "'"),
              (std::vector<std::vector<std::string>>{{"0"}}))
        << raise;
    EXPECT_EQ(raw.rows("SELECT file_path, count(*) FROM findings GROUP BY file_path ORDER BY file_path"),
              (std::vector<std::vector<std::string>>{{tree.path("a.js"), "2"}, {tree.path("c.js"), "2"}}))
        << raise;

    // Without the trigger, a later service answers the same from an analysis of its own.
    raw.exec("DROP TRIGGER refuse");
    const std::vector<std::string> later =
        bodies(run_service(initialize("file://" + tree.root(), storage) + parse_request(1, uri("b.js"), text)).out);
    ASSERT_EQ(later.size(), 2u) << raise;
    EXPECT_EQ(result_of(later[1]), result_of(own[0])) << raise;
  }
}

/// Runs the service as an unprivileged user: through setpriv when the tests run as
/// root (who may write any file), as itself otherwise. That user may not reach the
/// build folder (a clone under a home only its owner enters), so the binary it runs is
/// a copy inside `tree`, which is opened to every user; an emulator is on the system's path.
ServiceOptions unprivileged(const TempDir& tree) {
  ServiceOptions options;
  if (geteuid() != 0) return options;
  tree.open_to_all();
  const std::string copy = tree.path("bin/tessaly-service");
  tree.mkdir("bin");
  std::filesystem::copy_file(TESSALY_SERVICE_FILE, copy);
  if (chmod(tree.path("bin").c_str(), 0755) != 0 || chmod(copy.c_str(), 0755) != 0) {
    throw std::runtime_error("cannot open " + copy + " to every user");
  }
  options.binary = copy;
  options.launcher = {"/usr/bin/setpriv", "--reuid=65534", "--regid=65534", "--clear-groups", "--"};
  std::istringstream emulator(TESSALY_EMULATOR);
  for (std::string word; emulator >> word;) options.launcher.push_back(word);
  return options;
}

TEST(SharedCacheService, CacheThatCannotBeWrittenFallsBackToMemory) {
  TempDir tree;
  const ServiceOptions as_nobody = unprivileged(tree);
  const std::string storage = tree.path("storage");
  const std::string db_file = storage + "/tessaly-cache.sqlite";
  const std::string uri = "file://" + tree.path("a.js");

  // A valid cache, made by a first run, then made read-only with its folder.
  const tessaly_test::ServiceRun setup = run_service(initialize("file://" + tree.root(), storage));
  ASSERT_EQ(bodies(setup.out).size(), 1u);
  ASSERT_EQ(bodies(setup.out)[0].find("degraded"), std::string::npos);
  ASSERT_EQ(chmod(db_file.c_str(), 0444), 0);
  ASSERT_EQ(chmod(storage.c_str(), 0555), 0);
  struct stat before;
  ASSERT_EQ(stat(db_file.c_str(), &before), 0);

  const tessaly_test::ServiceRun run = run_service(initialize("file://" + tree.root(), storage) +
                                                       parse_request(1, uri, "zzfx(1)") + parse_request(2, uri, "zzfx(1)"),
                                                   as_nobody);
  const std::vector<std::string> answers = bodies(run.out);
  ASSERT_EQ(answers.size(), 3u) << run.err;
  EXPECT_EQ(answers[0], R"({"jsonrpc":"2.0","id":0,"result":{"capabilities":{"incremental":true,"parse":true,"scan":true},"degraded":true,"version":")" +
                            std::string(TESSALY_VERSION) + "\"}}");
  EXPECT_NE(answers[1].find(R"("kind":"zzfx.call")"), std::string::npos) << answers[1];
  EXPECT_EQ(result_of(answers[2]), result_of(answers[1]));
  // Told once, when the cache was opened; no write is tried on the file afterwards.
  EXPECT_EQ(run.err, "tessaly-service: db error (could not open on-disk cache): attempt to write a readonly database: " +
                         db_file + "\n");
  struct stat after;
  ASSERT_EQ(stat(db_file.c_str(), &after), 0);
  EXPECT_EQ(after.st_size, before.st_size);
  EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
  EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
  chmod(storage.c_str(), 0755);
}

}  // namespace
}  // namespace tessaly_service
