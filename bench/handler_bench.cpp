// "document/parse" through the real service over pipes, with an on-disk cache:
//  1. a cache hit against a cache miss of the same 1 MiB document; target <= 0.15;
//  2. a cache miss against the work no service can skip, measured in process on the
//     same request: decoding it, the analysis, encoding the answer; target <= 1.3;
//  3. the service's peak memory while parsing the largest corpus file, against its size.
// Two 1 MiB documents: the corpus file closest to 1 MiB, and a game's source dense with
// sounds (thousands of findings, so that reading them back from the cache counts).
//
//   handler_bench [CORPUS_DIR] [ROUNDS]
// CORPUS_DIR defaults to $TESSALY_CORPUS, else ~/.cache/tessaly-corpus (bench/corpus.sh).
// Each measurement is repeated ROUNDS times (default 7), the kinds interleaved, and the
// fastest of each counts, so that other load on the machine cancels out.
#include <signal.h>
#include <sys/resource.h>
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
#include <sstream>
#include <string>
#include <vector>

#include "corpus.h"
#include "memory.h"
#include "temp_dir.h"
#include "bench_result.h"
#include "bench_service.h"
#include "json.h"
#include "parse.h"
#include "rpc_internal.h"

namespace {

using namespace tessaly_service;
using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;
using tessaly_test::corpus_paths;

[[noreturn]] void fail(const std::string& what) {
  std::fprintf(stderr, "handler_bench: %s\n", what.c_str());
  std::exit(1);
}

std::string read_text(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return std::move(out).str();
}

std::string json_quoted(std::string_view text) {
  std::string out;
  out.reserve(text.size() + text.size() / 16 + 2);
  json::write_string(out, text);
  return out;
}

/// The body of a "document/parse" request; `escaped_text` is already a JSON string.
std::string parse_request(int id, const std::string& uri, const std::string& escaped_text) {
  std::string body = R"({"jsonrpc":"2.0","id":)" + std::to_string(id) +
                     R"(,"method":"document/parse","params":{"uri":)" + json_quoted(uri) + R"(,"text":)";
  body += escaped_text;
  body += "}}";
  return body;
}

void initialize(bench::BenchService& service, const std::string& storage) {
  const std::string answer = service.request(
      R"({"jsonrpc":"2.0","id":1,"method":"initialize","params":{"workspaceRoot":"file:///bench","storageUri":)" +
      json_quoted(storage) + "}}");
  if (answer.find("\"degraded\":true") != std::string::npos) fail("the on-disk cache could not be opened");
}

double seconds_since(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

/// What the service must do for a request whatever its cache: decode the envelope and
/// params, analyse the text, write the response.
std::string decode_analyse_encode(const std::string& body) {
  auto request = decode_request(body);
  auto* raw = std::get_if<RawRequest>(&request);
  if (raw == nullptr) fail("the request does not decode");
  Decoded<ParseParams> decoded = decode_parse_params(std::move(raw->params));
  auto* params = std::get_if<ParseParams>(&decoded);
  if (params == nullptr) fail("the params do not decode");
  std::vector<Finding> findings = find_audio_findings(params->uri, params->text);
  ParseResult result{std::move(params->uri), std::move(findings)};
  std::string bytes = start_success_response(raw->id);
  write_result(bytes, result);
  bytes.push_back('}');
  return bytes;
}

/// A game's source, about `size` bytes, dense with sounds of every kind.
std::string dense_audio_document(std::size_t size) {
  std::string text = "import * as Tone from 'tone';\nimport Wad from 'web-audio-daw';\n";
  for (int k = 0; text.size() < size; ++k) {
    const std::string n = std::to_string(k);
    text += "const sfx" + n + " = [1.2, .05, " + std::to_string(200 + k % 500) + ", .01, .2, .3, 1, 1.5, -2];\n";
    text += "function play" + n + "() {\n  zzfx(...sfx" + n + ");\n  zzfx(...[, 0, " + std::to_string(k % 900) +
            ", .1, .4]);\n";
    text += "  const hit = new Audio('sounds/hit-" + n + ".wav');\n";
    text += "  new Tone.Synth().toDestination().triggerAttackRelease('C" + std::to_string(k % 7 + 1) + "', '8n');\n";
    text += "  const pad = new Wad({ source: 'sine', volume: " + std::to_string(k % 10) + " });\n";
    text += "  if (score > " + n + ") { player.x += Math.sin(t * " + n + ") * 0.5; enemies.forEach(e => e.tick(dt)); }\n";
    text += "  return hit;\n}\n";
  }
  return text;
}

struct Document {
  std::string name;
  std::string uri_stem;  // "file:///bench/<name>"; each miss adds its own suffix
  std::string extension;
  std::string text;
};

void measure(const Document& doc, const std::string& binary, const std::string& storage, int rounds) {
  const std::string escaped = json_quoted(doc.text);
  bench::BenchService service(binary, "handler_bench");
  initialize(service, storage);

  double miss = 1e9, hit = 1e9, in_process = 1e9;
  std::size_t findings = 0;
  int id = 10;
  for (int round = 0; round < rounds; ++round) {
    // A path never seen: nothing cached, so the text is analysed and stored.
    const std::string uri = doc.uri_stem + "-" + std::to_string(round) + doc.extension;
    const std::string body = parse_request(id++, uri, escaped);
    auto start = Clock::now();
    const std::string missed = service.request(body);
    miss = std::min(miss, seconds_since(start));

    // The same request again: served from the cache.
    start = Clock::now();
    const std::string served = service.request(body);
    hit = std::min(hit, seconds_since(start));
    if (served != missed) fail(doc.name + ": the cached answer differs from the analysed one");

    start = Clock::now();
    const std::string local = decode_analyse_encode(body);
    in_process = std::min(in_process, seconds_since(start));
    if (local != missed) fail(doc.name + ": the service's answer differs from the in-process one");
    findings = 0;
    for (std::size_t at = local.find("\"kind\":"); at != std::string::npos; at = local.find("\"kind\":", at + 1)) {
      ++findings;
    }
  }
  service.shutdown();
  std::printf("%s: %.2f MiB, %zu findings\n", doc.name.c_str(), doc.text.size() / 1048576.0, findings);
  std::printf("  cache miss round trip %.1f ms, cache hit round trip %.1f ms: hit/miss %.3f (target <= 0.15)\n",
              miss * 1e3, hit * 1e3, hit / miss);
  std::printf("  in process: decode + analysis + encode %.1f ms: miss/in-process %.3f (target <= 1.3)\n",
              in_process * 1e3, miss / in_process);
  const std::string key = doc.uri_stem.substr(doc.uri_stem.rfind('/') + 1);
  bench::result("handler.hit_vs_miss." + key, "ms", hit * 1e3, miss * 1e3, hit / miss, "<=0.15",
                "cache-miss round trip, same 1 MiB document (" + doc.name + ")");
  bench::result("handler.miss_vs_in_process." + key, "ms", miss * 1e3, in_process * 1e3, miss / in_process, "<=1.3",
                "decode + analysis + encode in process (" + doc.name + ")");
}

/// Peak resident memory of a fresh service after initialize and, when `text` is given,
/// one parse of it; in KiB.
long service_peak_kib(const std::string& binary, const std::string& storage, const std::string* text,
                      const std::string& uri) {
  bench::BenchService service(binary, "handler_bench");
  initialize(service, storage);
  if (text != nullptr) service.request(parse_request(2, uri, json_quoted(*text)));
  return service.shutdown();
}

}  // namespace

int main(int argc, char** argv) {
  const fs::path root = tessaly_test::corpus_root(argc, argv);
  const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 7;
  const char* binary_env = std::getenv("TESSALY_SERVICE_BIN");
  const std::string binary = binary_env ? binary_env : TESSALY_SERVICE_BIN;
  signal(SIGPIPE, SIG_IGN);
  std::setvbuf(stdout, nullptr, _IOLBF, 0);

  const std::vector<fs::path> paths = corpus_paths(root);
  if (paths.empty()) fail("no corpus under " + root.string() + " (run bench/corpus.sh)");
  fs::path nearest = paths.front(), largest = paths.front();
  auto distance = [](const fs::path& p) {
    const auto size = static_cast<long long>(fs::file_size(p));
    return std::llabs(size - (1LL << 20));
  };
  for (const fs::path& p : paths) {
    if (distance(p) < distance(nearest)) nearest = p;
    if (fs::file_size(p) > fs::file_size(largest)) largest = p;
  }

  const tessaly_test::TempDir scratch("tessaly-handler-bench-", "/tmp");
  const std::string storage = scratch.path("storage");

  // Memory first, while this process is still small.
  const std::string largest_text = read_text(largest);
  const std::string largest_uri = "file:///bench/largest" + largest.extension().string();
  const long analysis_rise = tessaly_test::peak_rise_kib([&] { (void)find_audio_findings(largest_uri, largest_text); });
  const long idle = service_peak_kib(binary, storage + "-idle", nullptr, "");
  const long parsing = service_peak_kib(binary, storage + "-largest", &largest_text, largest_uri);

  const std::vector<Document> documents = {
      {fs::relative(nearest, root).string(), "file:///bench/real", nearest.extension().string(), read_text(nearest)},
      {"dense audio game source", "file:///bench/game", ".js", dense_audio_document(1 << 20)},
  };
  for (const Document& doc : documents) measure(doc, binary, storage, rounds);

  const double mib = largest_text.size() / 1048576.0;
  std::printf("largest corpus file %s: %.1f MiB\n", fs::relative(largest, root).c_str(), mib);
  std::printf("  service peak RSS %.1f MiB (%.1f x the file), idle service %.1f MiB, rise %.1f MiB (%.1f x the file)\n",
              parsing / 1024.0, parsing / 1024.0 / mib, idle / 1024.0, (parsing - idle) / 1024.0,
              (parsing - idle) / 1024.0 / mib);
  std::printf("  the analysis alone, in process: peak rise %.1f MiB (%.1f x the file)\n", analysis_rise / 1024.0,
              analysis_rise / 1024.0 / mib);
  bench::result("handler.memory_largest_file", "MiB", (parsing - idle) / 1024.0, mib, (parsing - idle) / 1024.0 / mib,
                "report", "file size (service peak RSS rise over idle)");
  return 0;
}
