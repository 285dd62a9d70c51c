// The service against ast-grep finding the same constructs in the same files,
// both single-threaded, in one run:
//  - ours: the real binary over pipes, driven as an editor extension would drive it:
//    "initialize" with a fresh on-disk cache, one "workspace/scan" of every file,
//    then "document/parse" of every file the scan marks "hasCandidate", the client
//    reading each file and sending its text; process start to exit;
//  - ast-grep: `ast-grep scan -j 1 --report-style short` over the same files with the rules
//    in bench/ast-grep/ (zzfx calls and audio-file strings in call or new arguments,
//    the same grammars: .js/.mjs/.cjs as TypeScript, .jsx as TSX); process start to exit.
// Target: ours / ast-grep < 1. ast-grep silently skips files of more than about
// 200,000 lines, so the comparison is repeated on the files it reads, where both sides
// do the same work. Also compares what each side found, by kind, file and line; times
// ours on a warm cache and with the cache in /dev/shm; our parse requests against
// ast-grep on the same candidate files; and a 2 MiB minified line dense with both
// constructs.
//
//   astgrep_bench [CORPUS_DIR] [ROUNDS]
// CORPUS_DIR defaults to $TESSALY_CORPUS, else ~/.cache/tessaly-corpus; the ast-grep
// binary is $TESSALY_AST_GREP (bench/run.sh installs it outside the repository).
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <set>
#include <string>
#include <tuple>
#include <variant>
#include <vector>

#include "corpus.h"
#include "temp_dir.h"
#include "bench_result.h"
#include "bench_service.h"
#include "fsutil.h"
#include "json.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using tessaly_test::file_bytes;
using namespace tessaly_service;
using Clock = std::chrono::steady_clock;

double seconds_since(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

[[noreturn]] void fail(const std::string& what) {
  std::fprintf(stderr, "astgrep_bench: %s\n", what.c_str());
  std::exit(1);
}

bool valid_utf8(std::string_view s) {
  for (std::size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) {
      ++i;
      continue;
    }
    const std::size_t n = (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    if (n == 0 || i + n > s.size()) return false;
    for (std::size_t k = 1; k < n; ++k) {
      if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
    }
    i += n;
  }
  return true;
}

/// Every JS/TS file under the root (symbolic links left out), sorted, relative to the root.
std::vector<std::string> source_files(const fs::path& root) {
  static const std::array<std::string_view, 6> extensions = {".js", ".ts", ".tsx", ".jsx", ".mjs", ".cjs"};
  std::vector<std::string> files;
  for (auto it = fs::recursive_directory_iterator(root, fs::directory_options::skip_permission_denied);
       it != fs::recursive_directory_iterator(); ++it) {
    if (it->is_symlink() || !it->is_regular_file()) continue;
    const std::string ext = it->path().extension().string();
    if (std::find(extensions.begin(), extensions.end(), ext) != extensions.end()) {
      files.push_back(it->path().lexically_relative(root).string());
    }
  }
  std::sort(files.begin(), files.end());
  return files;
}

// ---- what was found, comparable across the two sides ----

/// kind, file (relative) and 0-based line of the construct (the call for zzfx, the
/// literal for an audio file), which is what both sides can tell; `detail` (the path
/// text, or ast-grep's column) is only shown.
struct Found {
  std::string kind;
  std::string file;
  std::uint64_t line = 0;
  std::string detail;
  bool operator<(const Found& o) const {
    return std::tie(kind, file, line) < std::tie(o.kind, o.file, o.line);
  }
};

const json::Value* member(const json::Value& v, std::string_view name) {
  return v.kind() == json::Kind::Object ? v.find(name) : nullptr;
}

std::uint64_t line_of(const json::Value* range) {
  const json::Value* start = range ? member(*range, "start") : nullptr;
  const json::Value* line = start ? member(*start, "line") : nullptr;
  const std::uint64_t* value = line ? line->if_uint() : nullptr;
  return value ? *value : 0;
}

// ---- ours: the service over pipes ----

struct OursRun {
  double seconds = 0;
  double start_seconds = 0, scan_seconds = 0, parse_seconds = 0, exit_seconds = 0;  // its phases
  std::size_t scanned = 0;
  std::size_t candidates = 0;
  std::size_t not_utf8 = 0;  // candidates a client cannot send as JSON text
  std::vector<std::string> replies;
  std::vector<std::string> reply_files;
};

void append_uri(std::string& out, const fs::path& path) { json::write_string(out, path_to_uri(path.string())); }

OursRun run_ours(const std::string& binary, const fs::path& root, const std::vector<std::string>& files,
                 const fs::path& storage) {
  OursRun run;
  const Clock::time_point start = Clock::now();
  bench::BenchService service(binary, "astgrep_bench");
  std::string body = R"({"jsonrpc":"2.0","id":1,"method":"initialize","params":{"workspaceRoot":)";
  append_uri(body, root);
  body += R"(,"storageUri":)";
  json::write_string(body, storage.string());
  body += "}}";
  if (service.request(body).find("\"degraded\":true") != std::string::npos) fail("the on-disk cache could not be opened");
  run.start_seconds = seconds_since(start);

  body = R"({"jsonrpc":"2.0","id":2,"method":"workspace/scan","params":{"maxFiles":1000000000,"candidates":[)";
  for (std::size_t i = 0; i < files.size(); ++i) {
    if (i) body += ',';
    append_uri(body, root / files[i]);
  }
  body += "]}}";
  Clock::time_point phase = Clock::now();
  auto scan = json::parse(service.request(body));
  run.scan_seconds = seconds_since(phase);
  phase = Clock::now();
  const json::Value* result = std::holds_alternative<json::Value>(scan) ? member(std::get<json::Value>(scan), "result") : nullptr;
  const json::Value* matches = result ? member(*result, "matches") : nullptr;
  if (!matches || matches->kind() != json::Kind::Array) fail("unexpected scan answer");

  std::uint64_t id = 3;
  for (const json::Value& match : *matches->if_array()) {
    ++run.scanned;
    const json::Value* flag = member(match, "hasCandidate");
    if (!flag || flag->if_bool() == nullptr || !*flag->if_bool()) continue;
    ++run.candidates;
    const std::string& uri = *member(match, "uri")->if_string();
    const std::string text = file_bytes(uri_to_path(uri));
    if (!valid_utf8(text)) {
      ++run.not_utf8;
      continue;
    }
    body.clear();
    body += R"({"jsonrpc":"2.0","id":)" + std::to_string(id++) + R"(,"method":"document/parse","params":{"uri":)";
    json::write_string(body, uri);
    body += R"(,"text":)";
    json::write_string(body, text);
    body += "}}";
    run.replies.push_back(service.request(body));
    run.reply_files.push_back(uri);
  }
  run.parse_seconds = seconds_since(phase);
  phase = Clock::now();
  service.shutdown();
  run.exit_seconds = seconds_since(phase);
  run.seconds = seconds_since(start);
  return run;
}

std::vector<Found> ours_found(const OursRun& run, const fs::path& root) {
  std::vector<Found> found;
  for (std::size_t i = 0; i < run.replies.size(); ++i) {
    auto parsed = json::parse(run.replies[i]);
    const json::Value* result =
        std::holds_alternative<json::Value>(parsed) ? member(std::get<json::Value>(parsed), "result") : nullptr;
    const json::Value* findings = result ? member(*result, "findings") : nullptr;
    if (!findings || findings->kind() != json::Kind::Array) fail("unexpected parse answer: " + run.replies[i].substr(0, 200));
    const std::string file = fs::path(uri_to_path(run.reply_files[i])).lexically_relative(root).string();
    for (const json::Value& f : *findings->if_array()) {
      const std::string& kind = *member(f, "kind")->if_string();
      const json::Value* payload = member(f, "payload");
      if (kind == "zzfx.call") {
        found.push_back({kind, file, line_of(member(f, "range")), ""});
      } else if (kind == "audio.file") {
        found.push_back({kind, file, line_of(member(*payload, "pathRange")), *member(*payload, "path")->if_string()});
      }
    }
  }
  std::sort(found.begin(), found.end());
  return found;
}

// ---- ast-grep ----

/// Wall time of one ast-grep scan over the files (relative to root), its report
/// written to `output`; exits on failure. The short report (file:line:column and rule
/// per match) is its cheapest output that still places each match: the JSON form
/// repeats the whole source line of every match, megabytes each on minified code.
double run_astgrep(const std::string& binary, const fs::path& root, const std::vector<std::string>& files,
                   const std::string& output, const std::string& inspect = "nothing",
                   const std::string& errors = "/dev/null") {
  std::vector<std::string> args = {binary, "scan", "-c", TESSALY_SOURCE_DIR "/bench/ast-grep/sgconfig.yml",
                                   "-j", "1", "--report-style", "short", "--color", "never", "--inspect", inspect};
  args.insert(args.end(), files.begin(), files.end());
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, 2, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addchdir_np(&actions, root.c_str());
  const Clock::time_point start = Clock::now();
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, binary.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) fail("cannot start " + binary + ": " + std::strerror(spawned));
  int status = 0;
  waitpid(pid, &status, 0);
  const double seconds = seconds_since(start);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) fail("ast-grep failed");
  return seconds;
}

/// The files that ast-grep leaves out without a word (files of more than about 200,000
/// lines as too large, and empty files), from its per-file trace:
/// "sg: entity|file|F: skipped=WHY".
std::map<std::string, std::string> astgrep_skipped(const std::string& binary, const fs::path& root,
                                                   const std::vector<std::string>& files, const fs::path& scratch) {
  const std::string trace = (scratch / "inspect.txt").string();
  run_astgrep(binary, root, files, "/dev/null", "entity", trace);
  std::map<std::string, std::string> skipped;
  std::ifstream in(trace);
  std::string line;
  const std::string prefix = "sg: entity|file|";
  while (std::getline(in, line)) {
    const std::size_t why = line.rfind(": skipped=");
    if (line.rfind(prefix, 0) == 0 && why != std::string::npos) {
      skipped[line.substr(prefix.size(), why - prefix.size())] = line.substr(why + 10);
    }
  }
  return skipped;
}

/// Reads the short report: "FILE:LINE:COLUMN: note[RULE]: MESSAGE", 1-based.
std::vector<Found> astgrep_found(const std::string& output) {
  std::vector<Found> found;
  std::ifstream in(output);
  std::string line;
  while (std::getline(in, line)) {
    const std::size_t note = line.rfind(": note[");
    const std::size_t column = note == std::string::npos ? note : line.rfind(':', note - 1);
    const std::size_t row = column == std::string::npos || column == 0 ? std::string::npos : line.rfind(':', column - 1);
    if (row == std::string::npos) fail("unreadable ast-grep line: " + line.substr(0, 200));
    const bool zzfx = line.compare(note + 7, 9, "zzfx-call") == 0;
    found.push_back({zzfx ? "zzfx.call" : "audio.file", line.substr(0, row),
                     std::strtoull(line.c_str() + row + 1, nullptr, 10) - 1,
                     "(column " + line.substr(column + 1, note - column - 1) + ")"});
  }
  std::sort(found.begin(), found.end());
  return found;
}

// ---- comparison ----

/// Counts per kind and the matches of one side that the other lacks (as multisets of
/// kind, file and line), with a few examples; `parsed` are the files we parsed.
void print_differences(const std::vector<Found>& ours, const std::vector<Found>& theirs,
                       const std::set<std::string>& parsed) {
  for (const char* kind : {"zzfx.call", "audio.file"}) {
    std::vector<Found> a, b, only_ours, only_theirs;
    for (const Found& f : ours) {
      if (f.kind == kind) a.push_back(f);
    }
    for (const Found& f : theirs) {
      if (f.kind == kind) b.push_back(f);
    }
    std::set_difference(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(only_ours));
    std::set_difference(b.begin(), b.end(), a.begin(), a.end(), std::back_inserter(only_theirs));
    std::printf("  %-10s ours %zu, ast-grep %zu; found by one side only: ours %zu, ast-grep %zu\n", kind, a.size(),
                b.size(), only_ours.size(), only_theirs.size());
    std::size_t unparsed = 0;
    for (const Found& f : only_theirs) unparsed += !parsed.count(f.file);
    if (!only_theirs.empty()) {
      std::printf("    of ast-grep's own: %zu in files our pre-filter passed over, %zu in files we parsed\n", unparsed,
                  only_theirs.size() - unparsed);
    }
    for (const auto* list : {&only_ours, &only_theirs}) {
      for (std::size_t i = 0; i < list->size() && i < 12; ++i) {
        const Found& f = (*list)[i];
        std::printf("    only %s: %s:%llu %s%s\n", list == &only_ours ? "ours    " : "ast-grep", f.file.c_str(),
                    static_cast<unsigned long long>(f.line + 1), f.detail.c_str(),
                    list == &only_theirs && !parsed.count(f.file) ? " [not a candidate]" : "");
      }
    }
  }
}

std::size_t count_kind(const std::vector<Found>& found, const char* kind) {
  return static_cast<std::size_t>(std::count_if(found.begin(), found.end(), [&](const Found& f) { return f.kind == kind; }));
}

std::string counts(const std::vector<Found>& ours, const std::vector<Found>& theirs) {
  return "zzfx.call " + std::to_string(count_kind(ours, "zzfx.call")) + "/" +
         std::to_string(count_kind(theirs, "zzfx.call")) + ", audio.file " +
         std::to_string(count_kind(ours, "audio.file")) + "/" + std::to_string(count_kind(theirs, "audio.file"));
}

/// One line of about 2 MiB, as a minifier leaves a game: 5,000 sounds declared and
/// played through variables, 5,000 inline zzfx calls, 5,000 audio files loaded.
std::string minified_text() {
  std::string text;
  const std::size_t chunks = 5000, target = 2 << 20;
  for (std::size_t i = 0; i < chunks; ++i) {
    const std::string n = std::to_string(i);
    text += "var s" + n + "=[" + std::to_string(i % 3) + ",." + std::to_string(i % 9) + "," + std::to_string(220 + i) +
            ",,.1,-." + std::to_string(i % 7) + "];zzfx(...s" + n + ");window.zzfx(...[,,"+ n + "]);";
    text += "q.push(new Audio(\"sfx/hit" + n + (i % 2 ? ".WAV" : ".ogg") + "\"),{x:" + n + ",y:'k'+" + n + "});";
    while (text.size() < (i + 1) * target / chunks) {
      text += "if(t" + n + ">u.w){t" + n + "=u.w-c.r;v.x*=-.9;p.emit(\"b\",t" + n + ")}else{k+=g.dt*o.s[" + n + "%4]}";
    }
  }
  return text;
}

struct Comparison {
  double ours = 1e300, theirs = 1e300;
  double ours_parses = 1e300;  // the parse requests alone, best round
  OursRun last;
  std::vector<Found> ours_found, theirs_found;
  std::set<std::string> parsed;  // files we parsed, relative to the root
};

/// Alternates the two sides `rounds` times; the best time of each counts.
Comparison compare(const std::string& service, const std::string& astgrep, const fs::path& root,
                   const std::vector<std::string>& files, const fs::path& scratch, const std::string& label,
                   int rounds) {
  Comparison c;
  const std::string output = (scratch / "astgrep.txt").string();
  for (int round = 0; round < rounds; ++round) {
    c.theirs = std::min(c.theirs, run_astgrep(astgrep, root, files, output));
    const fs::path storage = scratch / (label + "-storage-" + std::to_string(round));
    fs::remove_all(storage);
    c.last = run_ours(service, root, files, storage);
    c.ours = std::min(c.ours, c.last.seconds);
    c.ours_parses = std::min(c.ours_parses, c.last.parse_seconds);
  }
  c.ours_found = ours_found(c.last, root);
  for (const std::string& uri : c.last.reply_files) {
    c.parsed.insert(fs::path(uri_to_path(uri)).lexically_relative(root).string());
  }
  c.theirs_found = astgrep_found(output);
  return c;
}

}  // namespace

int main(int argc, char** argv) {
  const fs::path root = fs::absolute(tessaly_test::corpus_root(argc, argv));
  const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 2;
  const char* astgrep_env = std::getenv("TESSALY_AST_GREP");
  const char* service_env = std::getenv("TESSALY_SERVICE_BIN");
  const std::string service = service_env ? service_env : TESSALY_SERVICE_BIN;
  if (!astgrep_env || access(astgrep_env, X_OK) != 0) fail("set TESSALY_AST_GREP to the ast-grep binary (bench/run.sh does)");
  if (!fs::is_directory(root)) fail("no corpus at " + root.string() + "; run bench/corpus.sh first");
  const std::string astgrep = astgrep_env;
  std::setvbuf(stdout, nullptr, _IOLBF, 0);

  const tessaly_test::TempDir scratch_dir("tessaly-astgrep-", "/tmp");
  const fs::path scratch = scratch_dir.root();

  // 1. The corpus.
  const std::vector<std::string> files = source_files(root);
  std::uintmax_t bytes = 0;
  for (const std::string& f : files) bytes += fs::file_size(root / f);
  std::printf("corpus: %zu files, %.1f MiB, %d rounds (best of each side counts)\n", files.size(), bytes / 1048576.0,
              rounds);
  Comparison corpus = compare(service, astgrep, root, files, scratch, "corpus", rounds);
  std::printf("ours: scan of %zu files, then document/parse of %zu candidates (%zu not UTF-8, not sent): %.2f s\n",
              corpus.last.scanned, corpus.last.candidates - corpus.last.not_utf8, corpus.last.not_utf8, corpus.ours);
  std::printf("ours, last round: start + initialize %.3f s, scan %.3f s, parses %.3f s, shutdown %.3f s\n",
              corpus.last.start_seconds, corpus.last.scan_seconds, corpus.last.parse_seconds, corpus.last.exit_seconds);
  std::printf("ast-grep scan -j 1 over all %zu files: %.2f s\n", files.size(), corpus.theirs);
  std::printf("ratio ours / ast-grep: %.3f (target < 1)\n", corpus.ours / corpus.theirs);
  print_differences(corpus.ours_found, corpus.theirs_found, corpus.parsed);
  const std::map<std::string, std::string> skipped = astgrep_skipped(astgrep, root, files, scratch);
  std::uintmax_t too_large_bytes = 0;
  std::size_t too_large = 0;
  for (const auto& [file, why] : skipped) {
    const std::uintmax_t size = fs::file_size(root / file);
    if (why == "fileTooLarge") ++too_large, too_large_bytes += size;
    std::printf("  ast-grep skipped %s (%.1f MiB): %s\n", file.c_str(), size / 1048576.0, why.c_str());
  }
  char skipped_note[200];
  std::snprintf(skipped_note, sizeof skipped_note, "; ast-grep skips %zu files as too large, %.1f MiB, and %zu others",
                too_large, too_large_bytes / 1048576.0, skipped.size() - too_large);
  bench::result("astgrep.corpus", "s", corpus.ours, corpus.theirs, corpus.ours / corpus.theirs, "<=1.0",
                "ast-grep scan -j 1, same files (found ours/ast-grep: " +
                    counts(corpus.ours_found, corpus.theirs_found) + skipped_note + ")");

  // The same work on both sides: only the files that ast-grep reads.
  Comparison same = corpus;
  std::vector<std::string> read_files;
  for (const std::string& f : files) {
    if (!skipped.count(f)) read_files.push_back(f);
  }
  if (!skipped.empty()) {
    same = compare(service, astgrep, root, read_files, scratch, "same", rounds);
    std::printf("the %zu files ast-grep reads: ours %.2f s (scan %.3f s, %zu parses %.3f s), ast-grep %.2f s, "
                "ratio %.3f\n",
                read_files.size(), same.ours, same.last.scan_seconds, same.last.replies.size(),
                same.last.parse_seconds, same.theirs, same.ours / same.theirs);
    print_differences(same.ours_found, same.theirs_found, same.parsed);
  }
  bench::result("astgrep.corpus_same_files", "s", same.ours, same.theirs, same.ours / same.theirs, "<=1.0",
                "ast-grep scan -j 1 on the " + std::to_string(read_files.size()) +
                    " files it reads (found ours/ast-grep: " + counts(same.ours_found, same.theirs_found) + ")");

  // The same again with the cache the last run left: every parse is a cache hit.
  {
    const fs::path storage = scratch / ("corpus-storage-" + std::to_string(rounds - 1));
    const OursRun warm = run_ours(service, root, files, storage);
    std::printf("ours again on the warm cache: %.2f s (ratio to ast-grep %.3f)\n", warm.seconds,
                warm.seconds / corpus.theirs);
    bench::result("astgrep.corpus_warm_cache", "s", warm.seconds, corpus.theirs, warm.seconds / corpus.theirs, "report",
                  "ast-grep scan -j 1, same files");
  }

  // The cache in memory-backed storage: the same work without the disk's flushes at
  // each commit, to show what those cost.
  if (fs::is_directory("/dev/shm")) {
    const fs::path storage = fs::path("/dev/shm") / scratch.filename();
    double best = 1e300;
    OursRun fast;
    for (int round = 0; round < rounds; ++round) {
      fs::remove_all(storage);
      const OursRun run = run_ours(service, root, files, storage);
      if (run.seconds < best) best = run.seconds, fast = run;
    }
    fs::remove_all(storage);
    std::printf("ours with the cache in /dev/shm: %.2f s (scan %.3f s, parses %.3f s), ratio to ast-grep %.3f\n", best,
                fast.scan_seconds, fast.parse_seconds, best / corpus.theirs);
    bench::result("astgrep.corpus_cache_in_shm", "s", best, corpus.theirs, best / corpus.theirs, "report",
                  "ast-grep scan -j 1, same files (our cache in /dev/shm: no disk flushes)");
  }

  // The engines on identical work, without our pre-filter's help: our "document/parse"
  // requests for the candidates among the files ast-grep reads (the client reading
  // and sending each text included), against ast-grep over those same files.
  {
    std::vector<std::string> candidates;
    for (const std::string& uri : same.last.reply_files) {
      candidates.push_back(fs::path(uri_to_path(uri)).lexically_relative(root).string());
    }
    std::uintmax_t candidate_bytes = 0;
    for (const std::string& f : candidates) candidate_bytes += fs::file_size(root / f);
    double best = 1e300;
    for (int round = 0; round < rounds; ++round) {
      best = std::min(best, run_astgrep(astgrep, root, candidates, (scratch / "candidates.txt").string()));
    }
    const double ours = same.ours_parses;
    std::printf("the %zu candidates among them (%.1f MiB): our parse requests %.2f s, ast-grep over those files %.2f s, "
                "ratio %.3f\n",
                candidates.size(), candidate_bytes / 1048576.0, ours, best, ours / best);
    bench::result("astgrep.candidates_parse_only", "s", ours, best, ours / best, "report",
                  "ast-grep -j 1 on the same " + std::to_string(candidates.size()) +
                      " candidate files (our document/parse requests alone)");
  }

  // 2. A minified line.
  {
    const fs::path dir = scratch / "minified";
    fs::create_directories(dir);
    std::ofstream(dir / "game.min.js", std::ios::binary) << minified_text();
    Comparison line = compare(service, astgrep, dir, {"game.min.js"}, scratch, "minified", std::max(rounds, 3));
    std::printf("minified 2 MiB line: ours %.3f s (last round's parse request %.3f s), ast-grep %.3f s, ratio %.3f\n",
                line.ours, line.last.parse_seconds, line.theirs, line.ours / line.theirs);
    print_differences(line.ours_found, line.theirs_found, line.parsed);
    bench::result("astgrep.minified_2MiB", "s", line.ours, line.theirs, line.ours / line.theirs, "report",
                  "ast-grep scan -j 1 (found ours/ast-grep: " + counts(line.ours_found, line.theirs_found) + ")");
  }
  return 0;
}
