// JSON against RapidJSON on the same bytes, ratios from one run:
//  (a) decoding a "document/parse" body whose text is 16 MiB of real
//      JavaScript: envelope and params, against a DOM parse;
//  (b) writing a result of 10,000 objects with sorted members, against the
//      RapidJSON Writer producing the same bytes: a scan result and a parse
//      result through the service's own writers, and the parse result as a
//      generic value through json::write;
//  (c) peak memory while dispatching a 64 MiB "document/parse" body,
//      measured in a child process.
// Ratios are ours / RapidJSON (below 1.0: we are faster).
// Run: build with -DTESSALY_BENCH=ON, then bench/json_bench [memory|decode|write].
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>
#include <malloc.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "bench_result.h"
#include "model.h"
#include "rpc_internal.h"
#include "sample_findings.h"
#include "value_forms.h"

using namespace tessaly_service;

namespace {

template <class F>
double seconds(F&& run) {
  auto t0 = std::chrono::steady_clock::now();
  run();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

struct Timing {
  double ours = 1e30;
  double theirs = 1e30;
};

/// Best of `reps` runs each, in four alternating rounds so that both sides
/// meet the same machine load; runs within a round follow each other, so
/// each side finds the allocator as it left it.
template <class Ours, class Theirs>
Timing compare(int reps, Ours&& ours, Theirs&& theirs) {
  Timing t;
  for (int round = 0; round < 4; ++round) {
    for (int rep = 0; rep < (reps + 3) / 4; ++rep) t.ours = std::min(t.ours, seconds(ours));
    for (int rep = 0; rep < (reps + 3) / 4; ++rep) t.theirs = std::min(t.theirs, seconds(theirs));
  }
  return t;
}

std::size_t sink = 0;

/// Every .js file the project's npm packages installed, in path order: real
/// JavaScript with quotes, backslashes, tabs and regular expressions.
std::string javascript_corpus() {
  std::vector<std::filesystem::path> files;
  const std::filesystem::path root = std::filesystem::path(TESSALY_SOURCE_DIR) / "node_modules";
  std::error_code ec;
  for (auto it = std::filesystem::recursive_directory_iterator(root, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    if (it->is_regular_file() && it->path().extension() == ".js") files.push_back(it->path());
  }
  std::sort(files.begin(), files.end());
  std::string corpus;
  for (const auto& file : files) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    corpus += text.str();
  }
  if (corpus.empty()) corpus = "const greeting = \"hello\\tworld\";\nfunction f(a, b) { return a + b; }\n";
  return corpus;
}

/// A "document/parse" body whose text is the corpus repeated to at least
/// `text_size` bytes, or, with `body_limit`, as often as fits a body of that
/// many bytes. Written without ever holding the unescaped text.
std::string parse_body(std::size_t text_size, std::size_t body_limit, std::size_t* actual_text) {
  const std::string corpus = javascript_corpus();
  std::string escaped;
  json::write_string(escaped, corpus);
  const std::string_view chunk(escaped.data() + 1, escaped.size() - 2);  // without the quotes
  std::string body = R"({"jsonrpc":"2.0","id":1,"method":"document/parse","params":{"uri":"file:///work/app/game.js","text":")";
  const std::string_view end = "\"}}";
  const std::size_t repeats = body_limit ? (body_limit - body.size() - end.size()) / chunk.size()
                                         : (text_size + corpus.size() - 1) / corpus.size();
  body.reserve(body.size() + repeats * chunk.size() + end.size());
  for (std::size_t i = 0; i < repeats; ++i) body.append(chunk);
  body += end;
  *actual_text = repeats * corpus.size();
  return body;
}

void bench_decode() {
  std::size_t text_size = 0;
  const std::string body = parse_body(16u << 20, 0, &text_size);
  auto ours = [&] {
    auto request = decode_request(body);
    auto params = decode_parse_params(std::move(std::get<RawRequest>(request).params));
    sink += std::get<ParseParams>(params).text.size();
  };
  const Timing plain = compare(12, ours, [&] {
    rapidjson::Document doc;
    doc.Parse(body.data(), body.size());
    sink += doc["params"]["text"].GetStringLength();
  });
  const Timing checked = compare(8, ours, [&] {
    rapidjson::Document doc;
    doc.Parse<rapidjson::kParseValidateEncodingFlag>(body.data(), body.size());
    sink += doc["params"]["text"].GetStringLength();
  });
  std::printf("(a) decode %.1f MiB body (text %.1f MiB): ours %.2f ms, RapidJSON DOM %.2f ms, ratio %.2f "
              "(DOM with UTF-8 validation %.2f ms, ratio %.2f)\n",
              body.size() / 1048576.0, text_size / 1048576.0, plain.ours * 1e3, plain.theirs * 1e3,
              plain.ours / plain.theirs, checked.theirs * 1e3, checked.ours / checked.theirs);
  bench::result("json.decode_16MiB", "ms", plain.ours * 1e3, plain.theirs * 1e3, plain.ours / plain.theirs, "<=1.0",
                "RapidJSON DOM parse");
}

ScanResult scan_result(std::size_t count) {
  ScanResult result;
  for (std::size_t i = 0; i < count; ++i) {
    std::string hash(64, '0');
    for (std::size_t k = 0; k < 64; ++k) hash[k] = "0123456789abcdef"[(i * 31 + k * 7) % 16];
    result.matches.push_back({"file:///work/app/src/level" + std::to_string(i) + "/sounds.js", hash, i % 3 == 0});
  }
  return result;
}

template <class Writer>
void rapid_write_scan(Writer& w, const ScanResult& result) {
  w.StartObject();
  w.Key("matches");
  w.StartArray();
  for (const ScanMatch& m : result.matches) {
    w.StartObject();
    w.Key("contentHash");
    w.String(m.content_hash.data(), static_cast<rapidjson::SizeType>(m.content_hash.size()));
    w.Key("hasCandidate");
    w.Bool(m.has_candidate);
    w.Key("uri");
    w.String(m.uri.data(), static_cast<rapidjson::SizeType>(m.uri.size()));
    w.EndObject();
  }
  w.EndArray();
  w.EndObject();
}

/// The RapidJSON Writer walking a generic value: the same bytes json::write gives.
template <class Writer>
void rapid_write_value(Writer& w, const json::Value& v) {
  switch (v.kind()) {
    case json::Kind::Null: w.Null(); break;
    case json::Kind::Bool: w.Bool(*v.if_bool()); break;
    case json::Kind::Int: w.Int64(*v.if_int()); break;
    case json::Kind::UInt: w.Uint64(*v.if_uint()); break;
    case json::Kind::Double: w.Double(*v.if_double()); break;
    case json::Kind::String:
      w.String(v.if_string()->data(), static_cast<rapidjson::SizeType>(v.if_string()->size()));
      break;
    case json::Kind::Array:
      w.StartArray();
      for (const json::Value& e : *v.if_array()) rapid_write_value(w, e);
      w.EndArray();
      break;
    case json::Kind::Object:
      w.StartObject();
      for (const json::Member& m : *v.if_object()) {
        w.Key(m.first.data(), static_cast<rapidjson::SizeType>(m.first.size()));
        rapid_write_value(w, m.second);
      }
      w.EndObject();
      break;
  }
}

template <class Writer>
void rapid_string(Writer& w, const std::string& s) {
  w.String(s.data(), static_cast<rapidjson::SizeType>(s.size()));
}

template <class Writer>
void rapid_pos(Writer& w, const Pos& p) {
  w.StartObject();
  w.Key("character");
  w.Uint(p.character);
  w.Key("line");
  w.Uint(p.line);
  w.EndObject();
}

template <class Writer>
void rapid_range(Writer& w, const Range& r) {
  w.StartObject();
  w.Key("end");
  rapid_pos(w, r.end);
  w.Key("start");
  rapid_pos(w, r.start);
  w.EndObject();
}

template <class Writer>
void rapid_var_ref(Writer& w, const std::optional<VarRef>& ref) {
  if (!ref) return;
  w.Key("varRef");
  w.StartObject();
  if (ref->def_range) {
    w.Key("defRange");
    rapid_range(w, *ref->def_range);
  }
  if (ref->def_uri) {
    w.Key("defUri");
    rapid_string(w, *ref->def_uri);
  }
  w.Key("name");
  rapid_string(w, ref->name);
  w.EndObject();
}

/// A finding in its client form (members in byte order), from the record.
template <class Writer>
void rapid_write_finding(Writer& w, const Finding& f) {
  w.StartObject();
  w.Key("byteRange");
  w.StartObject();
  w.Key("end");
  w.Uint64(f.byte_range.end);
  w.Key("start");
  w.Uint64(f.byte_range.start);
  w.EndObject();
  w.Key("id");
  rapid_string(w, f.id);
  w.Key("kind");
  const std::string_view kind = kind_name(f.payload);
  w.String(kind.data(), static_cast<rapidjson::SizeType>(kind.size()));
  w.Key("payload");
  w.StartObject();
  if (auto* p = std::get_if<ZzfxPayload>(&f.payload)) {
    w.Key("argRange");
    rapid_range(w, p->arg_range);
    w.Key("params");
    w.StartArray();
    for (double d : p->params) w.Double(d);
    w.EndArray();
    rapid_var_ref(w, p->var_ref);
  } else if (auto* song = std::get_if<ZzfxmPayload>(&f.payload)) {
    w.Key("argRange");
    rapid_range(w, song->arg_range);
    rapid_var_ref(w, song->var_ref);
  } else if (auto* file = std::get_if<AudioFilePayload>(&f.payload)) {
    w.Key("path");
    rapid_string(w, file->path);
    w.Key("pathRange");
    rapid_range(w, file->path_range);
  } else if (auto* wad = std::get_if<WadSynthPayload>(&f.payload)) {
    w.Key("argRange");
    rapid_range(w, wad->arg_range);
    if (wad->unresolved) {
      w.Key("unresolved");
      w.Bool(*wad->unresolved);
    }
    rapid_var_ref(w, wad->var_ref);
  } else if (auto* tone = std::get_if<ToneSynthPayload>(&f.payload)) {
    w.Key("argRange");
    rapid_range(w, tone->arg_range);
    w.Key("synthType");
    rapid_string(w, tone->synth_type);
    rapid_var_ref(w, tone->var_ref);
    if (tone->voice_type) {
      w.Key("voiceType");
      rapid_string(w, *tone->voice_type);
    }
  }
  w.EndObject();
  w.Key("range");
  rapid_range(w, f.range);
  w.EndObject();
}

template <class Writer>
void rapid_write_parse(Writer& w, const ParseResult& result) {
  w.StartObject();
  w.Key("findings");
  w.StartArray();
  for (const Finding& f : result.findings) rapid_write_finding(w, f);
  w.EndArray();
  w.Key("uri");
  rapid_string(w, result.uri);
  w.EndObject();
}

void bench_write() {
  const ScanResult scan = scan_result(10000);
  auto ours_scan = [&] {
    std::string out;
    write_result(out, scan);
    return out;
  };
  auto rapid_scan = [&] {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    rapid_write_scan(writer, scan);
    return std::string(buffer.GetString(), buffer.GetSize());
  };
  const bool scan_same = ours_scan() == rapid_scan();
  const Timing t = compare(
      40, [&] { sink += ours_scan().size(); },
      [&] {
        rapidjson::StringBuffer buffer;
        rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
        rapid_write_scan(writer, scan);
        sink += buffer.GetSize();
      });
  std::printf("(b) scan result, 10000 matches (%.2f MiB): ours %.3f ms, RapidJSON Writer %.3f ms, ratio %.2f%s\n",
              ours_scan().size() / 1048576.0, t.ours * 1e3, t.theirs * 1e3, t.ours / t.theirs,
              scan_same ? "" : "  [BYTES DIFFER]");
  bench::result("json.write_scan_10000", "ms", t.ours * 1e3, t.theirs * 1e3, t.ours / t.theirs,
                scan_same ? "<=1.0" : "same-bytes", "RapidJSON Writer, same bytes");

  const ParseResult parse{"file:///work/app/src/sounds.js", tessaly_test::make_findings(10000)};
  auto ours_parse = [&] {
    std::string out;
    write_result(out, parse);
    return out;
  };
  auto rapid_parse = [&] {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    rapid_write_parse(writer, parse);
    return std::string(buffer.GetString(), buffer.GetSize());
  };
  const bool parse_same = ours_parse() == rapid_parse();
  const Timing p = compare(
      40, [&] { sink += ours_parse().size(); },
      [&] {
        rapidjson::StringBuffer buffer;
        rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
        rapid_write_parse(writer, parse);
        sink += buffer.GetSize();
      });
  std::printf("(b) parse result, 10000 findings (%.2f MiB): ours %.3f ms, RapidJSON Writer %.3f ms, ratio %.2f%s\n",
              ours_parse().size() / 1048576.0, p.ours * 1e3, p.theirs * 1e3, p.ours / p.theirs,
              parse_same ? "" : "  [BYTES DIFFER]");
  bench::result("json.write_parse_10000", "ms", p.ours * 1e3, p.theirs * 1e3, p.ours / p.theirs,
                parse_same ? "<=1.0" : "same-bytes", "RapidJSON Writer, same bytes");

  const json::Value findings = tessaly_test::to_value(parse);
  auto ours_value = [&] {
    std::string out;
    json::write(out, findings);
    return out;
  };
  auto rapid_value = [&] {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    rapid_write_value(writer, findings);
    return std::string(buffer.GetString(), buffer.GetSize());
  };
  const bool value_same = ours_value() == rapid_value();
  const Timing v = compare(
      40, [&] { sink += ours_value().size(); },
      [&] {
        rapidjson::StringBuffer buffer;
        rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
        rapid_write_value(writer, findings);
        sink += buffer.GetSize();
      });
  std::printf("(b) same as a generic value (%.2f MiB): ours %.3f ms, RapidJSON Writer %.3f ms, ratio %.2f%s\n",
              ours_value().size() / 1048576.0, v.ours * 1e3, v.theirs * 1e3, v.ours / v.theirs,
              value_same ? "" : "  [BYTES DIFFER]");
}

long max_rss_kib() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

/// In a child that starts small, so that its high-water mark is this body's alone.
void bench_memory() {
  std::fflush(stdout);
  const pid_t child = fork();
  if (child == 0) {
    const long start = max_rss_kib();
    std::size_t text_size = 0;
    std::string body = parse_body(0, 64u << 20, &text_size);
    const long with_body = max_rss_kib();
    {
      auto request = decode_request(body);
      auto params = decode_parse_params(std::move(std::get<RawRequest>(request).params));
      sink += std::get<ParseParams>(params).text.size();
    }
    const long decoded = max_rss_kib();
    AppState state;
    DispatchOutcome outcome = dispatch(state, body);
    sink += std::holds_alternative<Reply>(outcome);
    const long dispatched = max_rss_kib();
    const double body_kib = body.size() / 1024.0;
    std::printf("(c) %.2f MiB body (text %.2f MiB): peak memory above process start %.2f x body size while "
                "decoding, %.2f x through dispatch (the body alone %.2f x)\n",
                body.size() / 1048576.0, text_size / 1048576.0, (decoded - start) / body_kib,
                (dispatched - start) / body_kib, (with_body - start) / body_kib);
    bench::result("json.memory_64MiB_body", "MiB", (decoded - start) / 1024.0, body_kib / 1024.0,
                  (decoded - start) / body_kib, "<=2.5", "body size (peak rise while decoding)");
    std::fflush(stdout);
    _exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);
}

}  // namespace

int main(int argc, char** argv) {
  // An argument (memory, decode or write) runs that part alone.
  const std::string only = argc > 1 ? argv[1] : "";
  if (only.empty() || only == "memory") bench_memory();
  // Keep freed memory in the heap: otherwise glibc hands multi-megabyte
  // buffers back to the kernel after each run, and the timings measure page
  // faults (very slow on this kind of virtual machine) instead of the code,
  // on both sides alike.
  mallopt(M_MMAP_THRESHOLD, 256 << 20);
  mallopt(M_TRIM_THRESHOLD, 512 << 20);
  if (only.empty() || only == "decode") bench_decode();
  if (only.empty() || only == "write") bench_write();
  return sink == 0;
}
