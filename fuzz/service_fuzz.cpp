// The whole service, as the process runs it (the message loop and the real
// dispatcher), driven with request sequences over a small real workspace: nested
// folders, a symbolic link loop, a FIFO, files with odd names. Paths handed to
// "initialize", "workspace/scan", "document/parse" and "document/didChange" come
// from that tree, bent with "..", NUL, "%00", line feeds and over-long components.
//
// Besides crashes, hangs (-timeout) and memory (-rss_limit_mb, -malloc_limit_mb),
// each input checks:
// - every request gets exactly one well-formed reply with its id, notifications
//   none, and the loop ends with status 0 and no transport diagnostic;
// - a parse answer served from the cache is the fresh analysis of its text;
// - a scan of candidates reports exactly the listed files that are regular and
//   readable, with their hash and candidate flag; a walk reports exactly the
//   source files under the root (as many as the limit allows);
// - "initialize" without "degraded" left a cache file in the storage folder,
//   and a folder whose path holds a NUL is never used;
// - every line the service writes to standard error is one whole diagnostic.
//
// Where writes can go: only "initialize" writes, inside the storage folder.
// Storage paths all start in <tree>/s/1/2/3/4/store and hold at most four ".."
// components (symbolic links in the tree never lead upwards), so they stay
// inside <tree>/s/1, which is emptied and rebuilt for every input. The tree is
// removed at exit; trees left by a crashed run are removed by the next run.
#include <dirent.h>
#include <sanitizer/common_interface_defs.h>
#include <sys/mman.h>
#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <variant>
#include <vector>

#include "coalesced_order.h"
#include "framing.h"
#include "loop.h"
#include "fsutil.h"
#include "glob.h"
#include "handlers.h"
#include "hash.h"
#include "json.h"
#include "parse.h"
#include "rpc_internal.h"
#include "../tests/value_forms.h"
#include "scan.h"

using namespace tessaly_service;
namespace fs = std::filesystem;

namespace {

// ---- the tree ----------------------------------------------------------------------

constexpr std::string_view kZzfx =
    "zzfx(...[1.1,.05,220,0,.1,.3,1]);\nconst s = [,,925,.04,.3,.6,1,.3];\nzzfx(...s);\n"
    "new Audio('sounds/hit.wav').play();\n";
constexpr std::string_view kSong =
    "const song = [[[,0,400]],[[0,,1,2]],[0],120];\nzzfxM(...song);\n"
    "export const App = () => <audio src=\"a.mp3\" />;\n";
constexpr std::string_view kTone =
    "import * as Tone from 'tone';\nnew Tone.Synth().toDestination().triggerAttackRelease('C4', '8n');\n";
constexpr std::string_view kWad = "const bell = new Wad({ source: 'sine', volume: 0.5 });\nnew Howl({ src: ['x.ogg'] });\n";

struct SourceFile {
  std::string physical;  // canonical absolute path
  std::string bytes;
};

struct Tree {
  std::string top;        // canonical, removed at exit
  std::string workspace;  // <top>/w/1/2/3/4/ws, read-only for the service
  std::string store_top;  // <top>/s/1, rebuilt for every input
  std::string store;      // <top>/s/1/2/3/4/store
  std::vector<SourceFile> files;  // every regular file below <top>/w
  std::vector<std::string> root_bases;
  std::vector<std::string> document_bases;
  std::vector<std::string> storage_bases;
};

Tree* tree = nullptr;

int real_stderr_for_fail();

[[noreturn]] void fail(const char* what) {
  const int fd = real_stderr_for_fail();
  if (fd >= 0) dup2(fd, STDERR_FILENO);  // libFuzzer's crash report must not be captured
  std::fprintf(stderr, "service_fuzz: %s\n", what);
  std::abort();
}

void write_file(const std::string& path, std::string_view bytes) {
  fs::create_directories(fs::path(path).parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) fail("cannot write the tree");
}

void make_link(const std::string& target, const std::string& path) {
  if (symlink(target.c_str(), path.c_str()) != 0) fail("cannot make a link");
}

void make_fifo(const std::string& path) {
  if (mkfifo(path.c_str(), 0644) != 0) fail("cannot make a fifo");
}

std::string temp_base() {
  const char* env = std::getenv("TMPDIR");
  if (env != nullptr && *env != '\0') return env;
  struct stat info;
  if (stat("/dev/shm", &info) == 0 && S_ISDIR(info.st_mode) && access("/dev/shm", W_OK) == 0) return "/dev/shm";
  return "/tmp";
}

constexpr std::string_view kTreePrefix = "tessaly-service-fuzz-";

/// Trees of earlier runs whose process is gone (a crash skips the exit handler).
void remove_stale_trees(const std::string& base) {
  std::error_code ignored;
  for (const fs::directory_entry& entry : fs::directory_iterator(base, ignored)) {
    const std::string name = entry.path().filename().string();
    if (!name.starts_with(kTreePrefix)) continue;
    const long pid = std::strtol(name.c_str() + kTreePrefix.size(), nullptr, 10);
    if (pid <= 0 || pid == getpid()) continue;
    if (kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH) fs::remove_all(entry.path(), ignored);
  }
}

void remove_tree() {
  if (tree == nullptr) return;
  std::error_code ignored;
  fs::remove_all(tree->top, ignored);
}

/// The storage area: a file, a FIFO, a link loop and a link to itself next to plain folders.
void rebuild_store() {
  std::error_code ignored;
  fs::remove_all(tree->store_top, ignored);
  const std::string& s = tree->store;
  fs::create_directories(s + "/dir/sub");
  write_file(s + "/file", "not a folder\n");
  make_fifo(s + "/fifo");
  make_link("loop_b", s + "/loop_a");
  make_link("loop_a", s + "/loop_b");
  make_link(".", s + "/self");
}

void build_tree() {
  tree = new Tree;
  const std::string base = temp_base();
  remove_stale_trees(base);
  std::string pattern = base + "/" + std::string(kTreePrefix) + std::to_string(getpid()) + "-XXXXXX";
  if (mkdtemp(pattern.data()) == nullptr) fail("mkdtemp failed");
  char* canonical = realpath(pattern.c_str(), nullptr);
  if (canonical == nullptr) fail("realpath failed");
  tree->top = canonical;
  std::free(canonical);
  std::atexit(remove_tree);

  const std::string w = tree->top + "/w/1/2/3/4/ws";
  tree->workspace = w;
  tree->store_top = tree->top + "/s/1";
  tree->store = tree->top + "/s/1/2/3/4/store";

  write_file(w + "/src/zzfx.js", kZzfx);
  write_file(w + "/src/song.tsx", kSong);
  write_file(w + "/src/deep/a/b/c/d/tone.ts", kTone);
  write_file(w + "/lib/wad.mjs", kWad);
  write_file(w + "/plain.ts", "export const x = 1;\n");
  write_file(w + "/empty.js", "");
  write_file(w + "/-rf.ts", "zzfx(1)\n");
  write_file(w + "/--help.js", "new Wad({source: 'square'})\n");
  write_file(w + "/bad\xff\xfe.ts", "zzfx(2)\n");
  write_file(w + "/" + std::string(240, 'L') + ".ts", "zzfx(3)\n");
  write_file(w + "/line\nfeed.js", "zzfx(4)\n");
  write_file(w + "/a b%41.ts", "zzfx(5)\n");
  write_file(w + "/back\\slash.ts", "zzfx(6)\n");
  write_file(w + "/#hash?.js", "'x.flac'\n");
  write_file(w + "/node_modules/skip.js", kZzfx);
  write_file(w + "/.git/x.js", kZzfx);
  write_file(w + "/Build/yes.ts", kTone);
  write_file(w + "/.vscode/v.ts", kWad);
  write_file(w + "/notes.txt", "zzfx\n");
  write_file(w + "/README.vue", "<template/>\n");
  write_file(w + "/n/n/n/n/n/n/n/n/n/n/deep.js", kSong);
  make_link("loop_b", w + "/loop_a");
  make_link("loop_a", w + "/loop_b");
  make_link(".", w + "/self");
  make_link("src/zzfx.js", w + "/link.ts");
  make_link(w, w + "/lib/back_to_root");  // a cycle for a walk that followed links
  make_fifo(w + "/pipe.js");

  std::error_code error;
  for (fs::recursive_directory_iterator it(tree->top + "/w", error), end; !error && it != end; it.increment(error)) {
    if (it->symlink_status().type() != fs::file_type::regular) continue;
    std::ifstream in(it->path(), std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    tree->files.push_back({it->path().string(), std::move(bytes)});
  }
  if (error) fail("cannot list the tree");

  tree->root_bases = {w,          w + "/src",         w + "/src/deep", w + "/lib",     w + "/n",
                      w + "/self", w + "/lib/back_to_root", w + "/loop_a", w + "/node_modules", w + "/plain.ts",
                      w + "/pipe.js", w + "/missing",  w + "/n/n/n"};
  for (const SourceFile& file : tree->files) tree->document_bases.push_back(file.physical);
  for (const char* extra : {"/pipe.js", "/link.ts", "/missing.ts", "/loop_a", "/src", "/self/src/zzfx.js"}) {
    tree->document_bases.push_back(w + extra);
  }
  tree->document_bases.push_back(tree->store + "/file");
  tree->document_bases.push_back(tree->store + "/fifo");
  const std::string& s = tree->store;
  tree->storage_bases = {s, s + "/dir", s + "/dir/sub", s + "/file", s + "/fifo", s + "/self", s + "/loop_a", s + "/new"};
}

// ---- building requests from the input ----------------------------------------------

const std::vector<std::string> kComponents = {
    "..", ".", "", "x", "new", "sub", "self", "loop_a", "src", "%00", std::string("a\0b", 3), std::string(1, '\0'),
    "\n", "nl\ndir", std::string(300, 'o'), "%2e%2e", "%2F", "%FF", "%E2%82%AC", "-rf", "%0A", "x%00.ts", "é€😀",
    "zzfx.js", "a?b#c", "\r"};

const std::vector<std::string> kSnippets = {
    std::string(kZzfx), std::string(kSong), std::string(kTone), std::string(kWad), "x = (", "zzfx(", "zzfx(...[",
    "new Wad({source:'square'})", "\r\n", "\n", "/*", "*/", "`${", "'a.flac'", "new Tone.FMSynth().triggerAttackRelease(",
    "-0", "1e308", "0x10", ")", "]", "}", "é€😀", "const s = [1,2];zzfx(...s);", "new Audio(\"q.m4a\");"};

const std::vector<std::string> kPatterns = {"**/*.ts", "**/*", "src/**", "**/*.vue", "*", "**/n/**/*.js", "**/*.{ts,js}",
                                            "?*.ts", "**/-*", "**", "[", "**/\xef\xbf\xbd*"};

/// Text that is valid UTF-8: bytes above 0x7F become '?' (the JSON writer copies
/// strings as they are, and a body that is not UTF-8 is a different test).
std::string ascii_text(std::string bytes) {
  for (char& c : bytes) {
    if (static_cast<unsigned char>(c) >= 0x80) c = '?';
  }
  return bytes;
}

/// Encodes what a URI may not hold raw, or every byte but the unreserved ones, or
/// every byte (letters, dots and slashes too: the same path, another spelling).
std::string percent_encode(std::string_view path, FuzzedDataProvider& in) {
  const int mode = in.ConsumeIntegralInRange(0, 2);
  std::string out;
  for (char c : path) {
    const unsigned char byte = static_cast<unsigned char>(c);
    const bool unreserved = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
                            (byte >= '0' && byte <= '9') || c == '/' || c == '.' || c == '-' || c == '_';
    const bool printable = byte >= 0x20 && byte < 0x80 && c != '%';
    if ((mode == 0 && (unreserved || printable)) || (mode == 1 && unreserved)) {
      out += c;
    } else {
      char hex[4];
      std::snprintf(hex, sizeof hex, "%%%02X", byte);
      out += hex;
    }
  }
  return out;
}

std::size_t count_parent_steps(std::string_view path) {
  std::size_t count = 0;
  std::size_t start = 0;
  while (start <= path.size()) {
    std::size_t slash = path.find('/', start);
    if (slash == std::string_view::npos) slash = path.size();
    if (path.substr(start, slash - start) == "..") ++count;
    start = slash + 1;
  }
  return count;
}

constexpr std::size_t kMaxParentSteps = 4;  // the tree's bases lie 6 levels below its top

/// A base path from the list with up to four components appended; nullopt when it
/// would climb too far.
std::string bent_path(const std::vector<std::string>& bases, FuzzedDataProvider& in) {
  std::string path = bases[in.ConsumeIntegralInRange<std::size_t>(0, bases.size() - 1)];
  const int extra = in.ConsumeIntegralInRange(0, 4);
  for (int i = 0; i < extra; ++i) {
    if (in.ConsumeBool()) {
      path += "/" + kComponents[in.ConsumeIntegralInRange<std::size_t>(0, kComponents.size() - 1)];
    } else if (in.ConsumeBool()) {
      path += kComponents[in.ConsumeIntegralInRange<std::size_t>(0, kComponents.size() - 1)];  // glued on
    } else {
      path += "/" + ascii_text(in.ConsumeRandomLengthString(12));
    }
  }
  if (in.ConsumeBool() && in.ConsumeBool()) path += "/";
  return path;
}

bool is_utf8(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size()) {
    const unsigned char lead = static_cast<unsigned char>(s[i]);
    std::size_t length = lead < 0x80 ? 1 : lead >= 0xC2 && lead <= 0xDF ? 2 : lead >= 0xE0 && lead <= 0xEF ? 3
                                         : lead >= 0xF0 && lead <= 0xF4 ? 4 : 0;
    if (length == 0 || i + length > s.size()) return false;
    for (std::size_t k = 1; k < length; ++k) {
      if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
    }
    if (length == 3) {
      const unsigned char next = static_cast<unsigned char>(s[i + 1]);
      if ((lead == 0xE0 && next < 0xA0) || (lead == 0xED && next > 0x9F)) return false;
    }
    if (length == 4) {
      const unsigned char next = static_cast<unsigned char>(s[i + 1]);
      if ((lead == 0xF0 && next < 0x90) || (lead == 0xF4 && next > 0x8F)) return false;
    }
    i += length;
  }
  return true;
}

/// A document or root name: a file:// URI (raw or percent-encoded) or a plain path.
/// A path that is not UTF-8 can only travel percent-encoded.
std::optional<std::string> bent_uri(const std::vector<std::string>& bases, FuzzedDataProvider& in) {
  const std::string path = bent_path(bases, in);
  std::string uri;
  switch (is_utf8(path) ? in.ConsumeIntegralInRange(0, 2) : 1) {
    case 0: uri = "file://" + path; break;
    case 1: uri = "file://" + percent_encode(path, in); break;
    default: uri = path; break;
  }
  if (count_parent_steps(uri_to_path(uri)) > kMaxParentSteps) return std::nullopt;
  return uri;
}

std::optional<std::string> storage_path(FuzzedDataProvider& in) {
  std::string path = bent_path(tree->storage_bases, in);
  if (count_parent_steps(path) > kMaxParentSteps) return std::nullopt;
  return path;
}

std::string document_text(FuzzedDataProvider& in) {
  std::string text;
  const int pieces = in.ConsumeIntegralInRange(0, 6);
  for (int i = 0; i < pieces; ++i) {
    switch (in.ConsumeIntegralInRange(0, 2)) {
      case 0: text += kSnippets[in.ConsumeIntegralInRange<std::size_t>(0, kSnippets.size() - 1)]; break;
      case 1: text += ascii_text(in.ConsumeRandomLengthString(256)); break;
      default: {
        const SourceFile& file = tree->files[in.ConsumeIntegralInRange<std::size_t>(0, tree->files.size() - 1)];
        text += file.bytes;
        break;
      }
    }
  }
  return text;
}

// ---- what a reply must be ----------------------------------------------------------

enum class Method { Initialize, Scan, Parse, DidChange, Shutdown };

struct SentRequest {
  Method method;
  json::Value id;  // null: a notification
  std::string body;
  // what the check needs
  std::string uri, text, storage;
  ScanParams scan;
};

/// The file at path when it is a regular file that can be read. A path that holds a
/// NUL byte names no file.
std::optional<std::string> read_regular(const std::string& path) {
  if (path.find('\0') != std::string::npos) return std::nullopt;
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) return std::nullopt;
  std::optional<std::string> bytes;
  struct stat info;
  if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
    std::string data;
    char buffer[4096];
    ssize_t got;
    while ((got = read(fd, buffer, sizeof buffer)) > 0) data.append(buffer, static_cast<std::size_t>(got));
    if (got == 0) bytes = std::move(data);
  }
  close(fd);
  return bytes;
}

ScanMatch match_for(std::string uri, std::string_view bytes) {
  return ScanMatch{std::move(uri), content_hash(bytes), has_audio_candidate(bytes)};
}

bool is_skipped_directory(std::string_view name) {
  for (std::string_view skipped : {"node_modules", ".git", "dist", "build", "target", "out", ".turbo", ".next", "coverage"}) {
    if (name == skipped) return true;
  }
  return false;
}

bool has_source_extension(std::string_view name) {
  const std::size_t dot = name.rfind('.');
  if (dot == std::string_view::npos || dot == 0) return false;
  const std::string_view extension = name.substr(dot + 1);
  for (std::string_view accepted : {"ts", "js", "tsx", "jsx", "mjs", "cjs"}) {
    if (extension == accepted) return true;
  }
  return false;
}

/// Every source file that a walk from root must find, from the list of the tree's
/// files: those below the folder that root names, not below a skipped folder, and
/// passing the patterns. A root that holds a NUL byte names no folder.
std::vector<ScanMatch> walk_expectation(const std::string& root, const ScanParams& params) {
  std::vector<ScanMatch> expected;
  if (root.find('\0') != std::string::npos) return expected;
  char* resolved = realpath(root.c_str(), nullptr);
  if (resolved == nullptr) return expected;
  const std::string folder = resolved;
  std::free(resolved);
  struct stat info;
  if (stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) return expected;
  std::optional<GlobMatcher> include, exclude;
  if (params.include) include.emplace(*params.include);
  if (params.exclude) exclude.emplace(*params.exclude);
  for (const SourceFile& file : tree->files) {
    if (!file.physical.starts_with(folder + "/")) continue;
    const std::string relative = file.physical.substr(folder.size() + 1);
    bool skipped = false;
    std::size_t start = 0;
    for (std::size_t slash; (slash = relative.find('/', start)) != std::string::npos; start = slash + 1) {
      if (is_skipped_directory(std::string_view(relative).substr(start, slash - start))) skipped = true;
    }
    if (skipped) continue;
    const std::string name = relative.substr(start);
    const std::string text = path_to_uri(relative).substr(std::string_view("file:///").size());
    if (exclude && exclude->matches(text)) continue;
    if (include ? !include->matches(text) : !has_source_extension(name)) continue;
    const std::string listed = root.ends_with('/') ? root + relative : root + "/" + relative;
    expected.push_back(match_for(path_to_uri(listed), file.bytes));
  }
  return expected;
}

std::string match_key(const ScanMatch& m) { return m.uri + '\0' + m.content_hash + (m.has_candidate ? "1" : "0"); }

/// The real standard error while a capture holds fd 2; -1 otherwise.
int real_stderr = -1;

/// Everything written to fd 2 while the service runs (its diagnostics), captured so
/// that its lines can be checked, then dropped. Sanitizer reports go elsewhere (see
/// report_to_real_stderr); libFuzzer's own messages do with -close_fd_mask=2.
struct StderrCapture {
  int file = -1;
  StderrCapture() {
    file = memfd_create("service-stderr", MFD_CLOEXEC);
    real_stderr = dup(STDERR_FILENO);
    if (file < 0 || real_stderr < 0 || dup2(file, STDERR_FILENO) < 0) fail("cannot capture stderr");
  }
  ~StderrCapture() {
    dup2(real_stderr, STDERR_FILENO);
    close(real_stderr);
    real_stderr = -1;
    close(file);
  }
  std::string contents() const {
    std::string text;
    char buffer[4096];
    ssize_t got;
    for (off_t at = 0; (got = pread(file, buffer, sizeof buffer, at)) > 0; at += got) {
      text.append(buffer, static_cast<std::size_t>(got));
    }
    return text;
  }
};

int real_stderr_for_fail() { return real_stderr; }

/// Sanitizer reports from inside a request must not land in the capture.
void report_to_real_stderr() {
  struct stat err, null;
  if (fstat(STDERR_FILENO, &err) == 0 && stat("/dev/null", &null) == 0 && S_ISCHR(err.st_mode) &&
      err.st_rdev == null.st_rdev) {
    return;  // -close_fd_mask=2: libFuzzer has already moved them to its own copy
  }
  __sanitizer_set_report_fd(reinterpret_cast<void*>(static_cast<std::uintptr_t>(dup(STDERR_FILENO))));
}

struct Checker final : Dispatcher {
  Checker(const std::vector<SentRequest>& sent, AppState& s) : requests(sent), state(s) {
    state.on_analysis = [this](std::string_view) { analysed = true; };
  }
  const std::vector<SentRequest>& requests;
  AppState& state;
  std::vector<std::string> arrived;  // every body decoded, in arrival order
  std::size_t next = 0;
  std::string expected_output;  // every reply, framed
  bool analysed = false;        // the last request ran the analysis (a cache miss)

  tessaly_service::Request decode(std::string body) override {
    arrived.push_back(body);
    return decode_body(body);
  }

  DispatchOutcome dispatch(tessaly_service::Request decoded) override {
    if (next >= requests.size()) fail("the loop read a message that was never sent");
    const SentRequest& request = requests[next++];
    if (decoded.arrival >= arrived.size() || arrived[decoded.arrival] != request.body) {
      fail("the loop handed over a different body");
    }
    // The root as "initialize" left it: what a walk must start from.
    const std::string root = uri_to_path(state.workspace_root.value_or(std::string()));
    analysed = false;
    DispatchOutcome outcome = tessaly_service::dispatch(state, std::move(decoded));
    const bool notification = request.id.is_null();

    if (request.method == Method::Shutdown) {
      auto* stop = std::get_if<ReplyAndStop>(&outcome);
      if (stop == nullptr || stop->bytes != success_response(request.id, json::Value())) fail("shutdown answer");
      add(stop->bytes);
      return outcome;
    }
    if (notification || request.method == Method::DidChange) {
      if (!std::holds_alternative<NoReply>(outcome)) fail("a notification was answered");
      return outcome;
    }
    auto* reply = std::get_if<Reply>(&outcome);
    if (reply == nullptr) fail("a request got no reply");
    add(reply->bytes);
    switch (request.method) {
      case Method::Initialize: check_initialize(request, reply->bytes); break;
      case Method::Scan: check_scan(request, root, reply->bytes); break;
      case Method::Parse: check_parse(request, reply->bytes); break;
      default: break;
    }
    return outcome;
  }

  void add(const std::string& bytes) {
    expected_output += "Content-Length: " + std::to_string(bytes.size()) + "\r\n\r\n" + bytes;
  }

  void check_initialize(const SentRequest& request, const std::string& bytes) {
    InitializeResult result;
    result.degraded = false;
    const bool on_disk = bytes == success_response(request.id, to_value(result));
    result.degraded = true;
    if (!on_disk && bytes != success_response(request.id, to_value(result))) fail("initialize answer malformed");
    if (on_disk != !state.db.in_memory()) fail("initialize: degraded disagrees with the cache");
    if (!on_disk) return;
    if (request.storage.find('\0') != std::string::npos) fail("initialize: a storage path with NUL was used");
    const std::string file = request.storage.empty() || request.storage.ends_with('/')
                                 ? request.storage + "tessaly-cache.sqlite"
                                 : request.storage + "/tessaly-cache.sqlite";
    struct stat info;
    if (stat(file.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) fail("initialize: no cache file, yet not degraded");
  }

  void check_scan(const SentRequest& request, const std::string& root, const std::string& bytes) {
    const std::uint64_t limit = request.scan.max_files.value_or(kDefaultMaxFiles);
    if (request.scan.candidates) {
      ScanResult expected;
      std::uint64_t taken = 0;
      for (const std::string& candidate : *request.scan.candidates) {
        if (taken++ >= limit) break;
        if (auto contents = read_regular(uri_to_path(candidate))) expected.matches.push_back(match_for(candidate, *contents));
      }
      if (bytes != success_response(request.id, to_value(expected))) fail("scan of candidates: wrong matches");
      return;
    }
    auto parsed = json::parse(bytes);
    auto* value = std::get_if<json::Value>(&parsed);
    const json::Value* result = value ? value->find("result") : nullptr;
    const json::Value* matches = result ? result->find("matches") : nullptr;
    if (matches == nullptr || matches->kind() != json::Kind::Array) fail("scan answer malformed");
    ScanResult got;
    for (const json::Value& m : *matches->if_array()) {
      const json::Value* uri = m.find("uri");
      const json::Value* hash = m.find("contentHash");
      const json::Value* flag = m.find("hasCandidate");
      if (!uri || !hash || !flag || uri->kind() != json::Kind::String || hash->kind() != json::Kind::String ||
          flag->kind() != json::Kind::Bool) {
        fail("scan match malformed");
      }
      got.matches.push_back({*uri->if_string(), *hash->if_string(), *flag->if_bool()});
    }
    if (bytes != success_response(request.id, to_value(got))) fail("scan answer not in its one form");
    std::vector<std::string> want_keys, got_keys;
    for (const ScanMatch& m : walk_expectation(root, request.scan)) want_keys.push_back(match_key(m));
    for (const ScanMatch& m : got.matches) got_keys.push_back(match_key(m));
    std::sort(want_keys.begin(), want_keys.end());
    std::sort(got_keys.begin(), got_keys.end());
    if (want_keys.size() <= limit) {
      if (got_keys != want_keys) fail("walk: the matches are not the source files under the root");
    } else if (got_keys.size() != limit || !std::includes(want_keys.begin(), want_keys.end(), got_keys.begin(), got_keys.end())) {
      fail("walk: a limited walk gave the wrong number of files or a file not under the root");
    }
  }

  void check_parse(const SentRequest& request, const std::string& bytes) {
    // A miss answers with the analysis itself; a hit must answer the same.
    if (analysed) {
      auto parsed = json::parse(bytes);
      auto* value = std::get_if<json::Value>(&parsed);
      const json::Value* result = value ? value->find("result") : nullptr;
      const json::Value* uri = result ? result->find("uri") : nullptr;
      const json::Value* findings = result ? result->find("findings") : nullptr;
      if (uri == nullptr || *uri != json::Value(request.uri) || findings == nullptr ||
          findings->kind() != json::Kind::Array || bytes != success_response(request.id, *result)) {
        fail("parse answer malformed");
      }
      return;
    }
    ParseResult fresh{request.uri, find_audio_findings(request.uri, request.text)};
    if (bytes != success_response(request.id, to_value(fresh))) fail("parse: the answer is not the fresh analysis");
  }
};

json::Value envelope(const json::Value& id, std::string_view method, json::Value params) {
  json::Value message{json::Object{}};
  message.set("jsonrpc", "2.0");
  if (!id.is_null()) message.set("id", id);
  message.set("method", method);
  message.set("params", std::move(params));
  return message;
}

json::Value optional_string(const std::optional<std::string>& s) { return s ? json::Value(*s) : json::Value(); }

std::vector<SentRequest> build_requests(FuzzedDataProvider& in) {
  std::vector<SentRequest> requests;
  std::optional<std::pair<std::string, std::string>> last_document;
  const int count = in.ConsumeIntegralInRange(1, 12);
  int initializes = 0;
  for (int i = 0; i < count; ++i) {
    SentRequest r;
    const bool notification = in.ConsumeIntegralInRange(0, 15) == 0;
    if (!notification) r.id = in.ConsumeBool() ? json::Value(static_cast<std::uint64_t>(i + 1)) : json::Value("r" + std::to_string(i));
    json::Value params{json::Object{}};
    switch (in.ConsumeIntegralInRange(0, 5)) {
      case 0: {
        if (initializes++ >= 3) continue;  // each one creates a cache file: keep inputs cheap
        r.method = Method::Initialize;
        auto root = bent_uri(tree->root_bases, in);
        auto storage = storage_path(in);
        if (!root || !storage) continue;
        r.storage = *storage;
        params.set("workspaceRoot", *root);
        params.set("storageUri", *storage);
        break;
      }
      case 1: {
        r.method = Method::Scan;
        if (in.ConsumeBool()) {
          std::vector<std::string> candidates;
          const int n = in.ConsumeIntegralInRange(0, 6);
          for (int k = 0; k < n; ++k) {
            if (auto uri = bent_uri(tree->document_bases, in)) candidates.push_back(*uri);
          }
          json::Array list;
          for (const std::string& c : candidates) list.emplace_back(c);
          params.set("candidates", std::move(list));
          r.scan.candidates = std::move(candidates);
        }
        if (in.ConsumeIntegralInRange(0, 3) == 0) r.scan.include = kPatterns[in.ConsumeIntegralInRange<std::size_t>(0, kPatterns.size() - 1)];
        if (in.ConsumeIntegralInRange(0, 3) == 0) r.scan.exclude = kPatterns[in.ConsumeIntegralInRange<std::size_t>(0, kPatterns.size() - 1)];
        switch (in.ConsumeIntegralInRange(0, 5)) {
          case 0: r.scan.max_files = 0; break;
          case 1: r.scan.max_files = 1; break;
          case 2: r.scan.max_files = in.ConsumeIntegralInRange<std::uint64_t>(2, 40); break;
          case 3: r.scan.max_files = UINT64_MAX; break;
          default: break;
        }
        params.set("include", optional_string(r.scan.include));
        params.set("exclude", optional_string(r.scan.exclude));
        if (r.scan.max_files) params.set("maxFiles", *r.scan.max_files);
        break;
      }
      case 2:
      case 3:
      case 4: {
        const int kind = in.ConsumeIntegralInRange(0, 2);
        r.method = kind == 1 ? Method::DidChange : Method::Parse;
        if (kind == 2 && last_document) {
          std::tie(r.uri, r.text) = *last_document;  // the same document again: a cache hit
        } else {
          auto uri = bent_uri(tree->document_bases, in);
          if (!uri) continue;
          r.uri = *uri;
          r.text = document_text(in);
        }
        last_document.emplace(r.uri, r.text);
        if (r.method == Method::DidChange && in.ConsumeBool()) {
          params = json::Value(json::Array{json::Value(r.uri), json::Value(r.text)});
        } else {
          params.set("uri", r.uri);
          params.set("text", r.text);
        }
        break;
      }
      default:
        r.method = Method::Shutdown;
        break;
    }
    const char* name = r.method == Method::Initialize ? "initialize"
                       : r.method == Method::Scan     ? "workspace/scan"
                       : r.method == Method::Parse    ? "document/parse"
                       : r.method == Method::DidChange ? "document/didChange"
                                                      : "shutdown";
    r.body = json::to_string(envelope(r.id, name, std::move(params)));
    const bool stop = r.method == Method::Shutdown;
    requests.push_back(std::move(r));
    if (stop) break;
  }
  return requests;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (tree == nullptr) {
    report_to_real_stderr();
    build_tree();
  }
  rebuild_store();
  FuzzedDataProvider in(data, size);
  const std::vector<SentRequest> requests = build_requests(in);
  std::string input;
  for (const SentRequest& r : requests) input += "Content-Length: " + std::to_string(r.body.size()) + "\r\n\r\n" + r.body;

  // SERVICE_FUZZ_PRINT=1 shows what an input sends and gets, for reading a reproducer.
  static const bool print = std::getenv("SERVICE_FUZZ_PRINT") != nullptr;
  if (print) std::fprintf(stderr, "tree: %s\nsent:\n%s\n", tree->top.c_str(), input.c_str());

  std::string output;
  {
    StderrCapture diagnostics;
    {
      MessageQueue queue;  // all input has arrived before the loop starts
      {
        InputReader reader(input);
        read_messages_into(reader, queue);
      }
      OutputWriter writer(output);
      AppState state;
      // Sent in one go, a burst of didChange reaches dispatch as its last update per document.
      const std::vector<SentRequest> dispatched =
          coalesced_order(requests, [](const SentRequest& r) -> std::string_view { return r.body; });
      Checker checker(dispatched, state);
      const LoopExit exit = serve(queue, writer, checker);
      if (exit.status != 0 || !exit.diagnostic.empty()) fail("the loop did not end cleanly");
      if (print) dprintf(real_stderr, "received:\n%s\n", output.c_str());
      if (checker.next != dispatched.size()) fail("a message was never read");
      if (output != checker.expected_output) fail("the written stream is not the replies, framed");
    }
    const std::string captured = diagnostics.contents();
    if (print) dprintf(real_stderr, "diagnostics:\n%s\n", captured.c_str());
    std::string_view lines = captured;
    while (!lines.empty()) {
      const std::size_t end = lines.find('\n');
      if (end == std::string_view::npos) fail("a diagnostic without its line feed");
      if (!lines.starts_with("tessaly-service: ")) fail("a diagnostic split over lines");
      lines.remove_prefix(end + 1);
    }
  }
  return 0;
}
