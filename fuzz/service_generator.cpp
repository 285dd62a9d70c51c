/*
 * Builds a real folder tree once per process and turns fuzzer bytes into at most twelve requests
 * against it, each kept both as the JSON body to send and as the fields the checker compares with.
 * The tree is made by the first call of the_tree, which must come before rebuild_store and
 * build_requests, since both use the shared pointer directly. The workspace stays as built and its
 * file contents are kept in memory, while the storage folder is made anew by each rebuild_store.
 * Paths start from bases in the tree and are bent by odd components, but may climb only a few
 * steps, which keeps requests inside the tree.
 */
#include "service_generator.h"

#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <tuple>
#include <utility>

#include "fsutil.h"
#include "service_checker.h"
#include "temp_dir.h"

namespace service_fuzz {

using namespace tessaly_service;
namespace fs = std::filesystem;

namespace {

// These samples serve twice: as files of the tree and, through kSnippets, as pieces of document
// texts.
constexpr std::string_view kZzfx =
    "zzfx(...[1.1,.05,220,0,.1,.3,1]);\nconst s = [,,925,.04,.3,.6,1,.3];\nzzfx(...s);\n"
    "new Audio('sounds/hit.wav').play();\n";
constexpr std::string_view kSong =
    "const song = [[[,0,400]],[[0,,1,2]],[0],120];\nzzfxM(...song);\n"
    "export const App = () => <audio src=\"a.mp3\" />;\n";
constexpr std::string_view kTone =
    "import * as Tone from 'tone';\nnew Tone.Synth().toDestination().triggerAttackRelease('C4', '8n');\n";
constexpr std::string_view kWad = "const bell = new Wad({ source: 'sine', volume: 0.5 });\nnew Howl({ src: ['x.ogg'] });\n";

Tree* tree = nullptr;
tessaly_test::TempDir* folder = nullptr;  // holds the tree; removed at exit

void write_file(const std::string& path, std::string_view bytes) {
  fs::create_directories(fs::path(path).parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) fail("cannot write the tree");
}

// The target is stored as given and need not exist yet: loop_a is made before loop_b, and then the
// two point at each other and resolve to nothing.
void make_link(const std::string& target, const std::string& path) {
  if (symlink(target.c_str(), path.c_str()) != 0) fail("cannot make a link");
}

void make_fifo(const std::string& path) {
  if (mkfifo(path.c_str(), 0644) != 0) fail("cannot make a fifo");
}

// A TMPDIR that is set and not empty wins. Next comes a writable /dev/shm, which Linux keeps in
// memory, so that rebuilding the store for each input needs no disk; /tmp is the last resort.
std::string temp_base() {
  const char* env = std::getenv("TMPDIR");
  if (env != nullptr && *env != '\0') return env;
  struct stat info;
  if (stat("/dev/shm", &info) == 0 && S_ISDIR(info.st_mode) && access("/dev/shm", W_OK) == 0) return "/dev/shm";
  return "/tmp";
}

// remove_stale_trees reads the process id right after this prefix, so the folder name made in
// build_tree must keep the number there.
constexpr std::string_view kTreePrefix = "tessaly-service-fuzz-";

/// Trees of earlier runs whose process is gone (a crash skips the exit handler).
void remove_stale_trees(const std::string& base) {
  std::error_code ignored;
  for (const fs::directory_entry& entry : fs::directory_iterator(base, ignored)) {
    const std::string name = entry.path().filename().string();
    if (!name.starts_with(kTreePrefix)) continue;
    // strtol stops at the first character that is no digit: a rest of "4242-ab" gives 4242, and a
    // rest without a leading number gives 0, which leaves the folder alone.
    const long pid = std::strtol(name.c_str() + kTreePrefix.size(), nullptr, 10);
    // Zero and negative numbers would make kill address process groups instead of one process.
    if (pid <= 0 || pid == getpid()) continue;
    // Signal 0 delivers nothing and only asks whether the process exists. A live process of
    // another user fails with EPERM, not ESRCH, so its tree is kept.
    if (kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH) fs::remove_all(entry.path(), ignored);
  }
}

void remove_tree() {
  delete folder;
  folder = nullptr;
}

}  // namespace

void rebuild_store() {
  std::error_code ignored;
  // Four ".." steps, the most a storage path may hold, lead from s/1/2/3/4/store to s/1, which is
  // store_top. Deleting from there also takes cache files that an earlier input left above the
  // store. It must come first, as mkfifo and symlink fail on a name that exists.
  fs::remove_all(tree->store_top, ignored);
  const std::string& s = tree->store;
  fs::create_directories(s + "/dir/sub");
  write_file(s + "/file", "not a folder\n");
  make_fifo(s + "/fifo");
  make_link("loop_b", s + "/loop_a");
  make_link("loop_a", s + "/loop_b");
  make_link(".", s + "/self");
}

namespace {

void build_tree() {
  tree = new Tree;
  const std::string base = temp_base();
  remove_stale_trees(base);
  folder = new tessaly_test::TempDir(std::string(kTreePrefix) + std::to_string(getpid()) + "-", base);
  std::atexit(remove_tree);
  // Resolves links in the base folder, so that the paths recorded below start from a top without
  // links.
  char* canonical = realpath(folder->root().c_str(), nullptr);
  if (canonical == nullptr) fail("realpath failed");
  tree->top = canonical;
  std::free(canonical);

  // The nested folders give ".." room: four steps up from ws end at w/1, still beside nothing but
  // workspace files and apart from the store, whose contents change between inputs.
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
  // This name and the next look like command-line options.
  write_file(w + "/-rf.ts", "zzfx(1)\n");
  write_file(w + "/--help.js", "new Wad({source: 'square'})\n");
  // The bytes FF and FE occur nowhere in UTF-8, so this name can be sent only percent-encoded.
  write_file(w + "/bad\xff\xfe.ts", "zzfx(2)\n");
  // With its extension the name has 243 bytes, close to the usual limit of 255 but within it.
  write_file(w + "/" + std::string(240, 'L') + ".ts", "zzfx(3)\n");
  write_file(w + "/line\nfeed.js", "zzfx(4)\n");
  // Decoding this name once too often turns %41 into A and so names another file.
  write_file(w + "/a b%41.ts", "zzfx(5)\n");
  write_file(w + "/back\\slash.ts", "zzfx(6)\n");
  // Raw in a URI, # would start a fragment and ? a query.
  write_file(w + "/#hash?.js", "'x.flac'\n");
  write_file(w + "/node_modules/skip.js", kZzfx);
  write_file(w + "/.git/x.js", kZzfx);
  // Differs from the skipped name "build" only in its capital letter.
  write_file(w + "/Build/yes.ts", kTone);
  write_file(w + "/.vscode/v.ts", kWad);
  write_file(w + "/notes.txt", "zzfx\n");
  write_file(w + "/README.vue", "<template/>\n");
  write_file(w + "/n/n/n/n/n/n/n/n/n/n/deep.js", kSong);
  // The extension rule's edges: case, longer and shorter extensions, leading and
  // trailing dots, declaration files.
  for (const char* name : {"/b.JS", "/d.mts", "/.js", "/.eslintrc.js", "/e.d.ts", "/trail.", "/x.cjs", "/y.jsx"}) {
    write_file(w + name, "zzfx(7)\n");
  }
  // Every skipped folder name, at the top and deeper down, and names close to them.
  for (const char* skipped : {"dist", "build", "target", "out", ".turbo", ".next", "coverage"}) {
    write_file(w + "/" + skipped + "/x.js", kZzfx);
    write_file(w + "/src/deep/" + skipped + "/y.ts", kZzfx);
  }
  write_file(w + "/src/node_modules/z.js", kZzfx);
  write_file(w + "/src/Build/ok.ts", kWad);
  write_file(w + "/outer/ok.js", kWad);
  make_link("loop_b", w + "/loop_a");
  make_link("loop_a", w + "/loop_b");
  make_link(".", w + "/self");
  make_link("src/zzfx.js", w + "/link.ts");
  make_link(w, w + "/lib/back_to_root");  // a cycle for a walk that followed links
  // Opening a pipe for reading normally waits for a writer, and none comes here: a scan that
  // treated it as a regular file would hang.
  make_fifo(w + "/pipe.js");

  std::error_code error;
  // By default this iterator does not enter linked folders, so the cycle through back_to_root ends
  // and each file is recorded once. A failed step also ends the loop, which is why the error is
  // looked at after it.
  for (fs::recursive_directory_iterator it(tree->top + "/w", error), end; !error && it != end; it.increment(error)) {
    // symlink_status judges the link itself, so link.ts is left out although it leads to a regular
    // file; the pipe is left out too.
    if (it->symlink_status().type() != fs::file_type::regular) continue;
    std::ifstream in(it->path(), std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    tree->files.push_back({it->path().string(), std::move(bytes)});
  }
  if (error) fail("cannot list the tree");

  // Besides plain folders these are links back to the root, a link loop, a skipped folder used as
  // the root itself, a file, a pipe and a path that does not exist.
  tree->root_bases = {w,          w + "/src",         w + "/src/deep", w + "/lib",     w + "/n",
                      w + "/self", w + "/lib/back_to_root", w + "/loop_a", w + "/node_modules", w + "/plain.ts",
                      w + "/pipe.js", w + "/missing",  w + "/n/n/n"};
  for (const SourceFile& file : tree->files) tree->document_bases.push_back(file.physical);
  // Candidates that are no regular file, or that reach one through a link: /self/src/zzfx.js is a
  // second path to a file already in the list.
  for (const char* extra : {"/pipe.js", "/link.ts", "/missing.ts", "/loop_a", "/src", "/self/src/zzfx.js"}) {
    tree->document_bases.push_back(w + extra);
  }
  tree->document_bases.push_back(tree->store + "/file");
  tree->document_bases.push_back(tree->store + "/fifo");
  const std::string& s = tree->store;
  // Of these, file and fifo are no folders, loop_a cannot be resolved, and new does not exist
  // after a rebuild.
  tree->storage_bases = {s, s + "/dir", s + "/dir/sub", s + "/file", s + "/fifo", s + "/self", s + "/loop_a", s + "/new"};
}

}  // namespace

const Tree& the_tree() {
  if (tree == nullptr) build_tree();
  return *tree;
}

namespace {


// ---- building requests from the input ----------------------------------------------

const std::vector<std::string> kComponents = {
    "..", ".", "", "x", "new", "sub", "self", "loop_a", "src", "%00", std::string("a\0b", 3), std::string(1, '\0'),
    "\n", "nl\ndir", std::string(300, 'o'), "%2e%2e", "%2F", "%FF", "%E2%82%AC", "-rf", "%0A", "x%00.ts", "é€😀",
    "zzfx.js", "a?b#c", "\r"};

const std::vector<std::string> kSnippets = {
    std::string(kZzfx), std::string(kSong), std::string(kTone), std::string(kWad), "x = (", "zzfx(", "zzfx(...[",
    "new Wad({source:'square'})", "\r\n", "\n", "/*", "*/", "`${", "'a.flac'", "new Tone.FMSynth().triggerAttackRelease(",
    "-0", "1e308", "0x10", ")", "]", "}", "é€😀", "const s = [1,2];zzfx(...s);", "new Audio(\"q.m4a\");"};

// "[" is a bracket left open. The last pattern holds the UTF-8 form of U+FFFD, the usual
// substitute for invalid bytes, and so aims at the file name with FF and FE.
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
    // For "a b%41.ts", mode 0 gives "a b%2541.ts" and mode 1 gives "a%20b%2541.ts"; mode 2 keeps
    // no character raw. The percent sign is encoded in each mode, or decoding would change the
    // path.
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

// Counts components that are exactly "..", so "a..b" adds nothing, and steps down are not set off:
// "x/../.." counts 2. The count is thus an upper bound on the climb. With "../.." the starts are 0
// and 3, and the next one, 6, passes the size 5 and ends the loop.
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
  // The list must not be empty, or size() - 1 would wrap around.
  std::string path = bases[in.ConsumeIntegralInRange<std::size_t>(0, bases.size() - 1)];
  const int extra = in.ConsumeIntegralInRange(0, 4);
  for (int i = 0; i < extra; ++i) {
    if (in.ConsumeBool()) {
      path += "/" + kComponents[in.ConsumeIntegralInRange<std::size_t>(0, kComponents.size() - 1)];
    } else if (in.ConsumeBool()) {
      // Without the slash the last name itself changes: "new" turns a base ending in "/store" into
      // "/storenew", a neighbour instead of a child.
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
    // Length 0 marks bytes that cannot start a character: continuation bytes, C0 and C1, which
    // would only give overlong forms, and those above F4.
    std::size_t length = lead < 0x80 ? 1 : lead >= 0xC2 && lead <= 0xDF ? 2 : lead >= 0xE0 && lead <= 0xEF ? 3
                                         : lead >= 0xF0 && lead <= 0xF4 ? 4 : 0;
    if (length == 0 || i + length > s.size()) return false;
    for (std::size_t k = 1; k < length; ++k) {
      if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
    }
    if (length == 3) {
      const unsigned char next = static_cast<unsigned char>(s[i + 1]);
      // Refuses overlong forms after E0 and surrogates after ED: ED A0 80 would be U+D800.
      if ((lead == 0xE0 && next < 0xA0) || (lead == 0xED && next > 0x9F)) return false;
    }
    if (length == 4) {
      const unsigned char next = static_cast<unsigned char>(s[i + 1]);
      // Refuses overlong forms after F0, and after F4 values above U+10FFFF.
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
  // Counted on the decoded path, because "%2e%2e" or a fully encoded ".." would not show in the
  // URI.
  if (count_parent_steps(uri_to_path(uri)) > kMaxParentSteps) return std::nullopt;
  return uri;
}

std::optional<std::string> storage_path(FuzzedDataProvider& in) {
  std::string path = bent_path(tree->storage_bases, in);
  // Counted on the text as sent, which is also the form in which the checker looks for the cache
  // file.
  if (count_parent_steps(path) > kMaxParentSteps) return std::nullopt;
  return path;
}

// Joins pieces without a separator, so tokens can merge across a seam. Each source must give valid
// UTF-8; the tree's files can be added as they are because build_tree writes ASCII contents.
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

json::Value envelope(const json::Value& id, std::string_view method, json::Value params) {
  json::Value message{json::Object{}};
  message.set("jsonrpc", "2.0");
  // Leaving the member out is what makes a JSON-RPC message a notification; a null id here stands
  // for that.
  if (!id.is_null()) message.set("id", id);
  message.set("method", method);
  message.set("params", std::move(params));
  return message;
}

// An absent pattern is sent as an explicit null, whereas candidates and maxFiles are left out
// altogether.
json::Value optional_string(const std::optional<std::string>& s) { return s ? json::Value(*s) : json::Value(); }

}  // namespace

std::vector<SentRequest> build_requests(FuzzedDataProvider& in) {
  std::vector<SentRequest> requests;
  std::optional<std::pair<std::string, std::string>> last_document;
  // Once its bytes run out, FuzzedDataProvider returns the lowest value of a range, so an empty
  // input still yields one message: "initialize" as a notification, with the plain workspace and
  // store.
  const int count = in.ConsumeIntegralInRange(1, 12);
  int initializes = 0;
  for (int i = 0; i < count; ++i) {
    SentRequest r;
    const bool notification = in.ConsumeIntegralInRange(0, 15) == 0;
    // Ids are unique within an input: for i = 2 it is the number 3 or the string "r2".
    if (!notification) r.id = in.ConsumeBool() ? json::Value(static_cast<std::uint64_t>(i + 1)) : json::Value("r" + std::to_string(i));
    json::Value params{json::Object{}};
    switch (in.ConsumeIntegralInRange(0, 5)) {
      case 0: {
        if (initializes++ >= 3) continue;  // each one creates a cache file: keep inputs cheap
        r.method = Method::Initialize;
        auto root = bent_uri(tree->root_bases, in);
        auto storage = storage_path(in);
        // A dropped request still uses up its turn, so ids can have gaps and the result can hold
        // fewer than count requests, even none.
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
            // A name that climbs too far is left out, so n is only the upper limit.
            if (auto uri = bent_uri(tree->document_bases, in)) candidates.push_back(*uri);
          }
          json::Array list;
          for (const std::string& c : candidates) list.emplace_back(c);
          params.set("candidates", std::move(list));
          // Set even when the list is empty: the checker then expects a scan of no candidates, not
          // a walk. The move must follow the loop that copies the names into the JSON list.
          r.scan.candidates = std::move(candidates);
        }
        if (in.ConsumeIntegralInRange(0, 3) == 0) r.scan.include = kPatterns[in.ConsumeIntegralInRange<std::size_t>(0, kPatterns.size() - 1)];
        if (in.ConsumeIntegralInRange(0, 3) == 0) r.scan.exclude = kPatterns[in.ConsumeIntegralInRange<std::size_t>(0, kPatterns.size() - 1)];
        switch (in.ConsumeIntegralInRange(0, 5)) {
          case 0: r.scan.max_files = 0; break;
          case 1: r.scan.max_files = 1; break;
          case 2: r.scan.max_files = in.ConsumeIntegralInRange<std::uint64_t>(2, 40); break;
          case 3: r.scan.max_files = UINT64_MAX; break;
          // Values 4 and 5 send no limit, and the checker then counts with kDefaultMaxFiles.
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
        // Kind 0 parses a new document and 1 changes one. Kind 2 parses the last document again,
        // or a new one when there is none yet.
        r.method = kind == 1 ? Method::DidChange : Method::Parse;
        if (kind == 2 && last_document) {
          std::tie(r.uri, r.text) = *last_document;  // the same document again: a cache hit
        } else {
          auto uri = bent_uri(tree->document_bases, in);
          if (!uri) continue;
          r.uri = *uri;
          r.text = document_text(in);
        }
        // Changes are remembered too, so a later parse can ask for exactly the text that a change
        // brought.
        last_document.emplace(r.uri, r.text);
        if (r.method == Method::DidChange && in.ConsumeBool()) {
          // JSON-RPC allows parameters by position as well as by name; here only didChange is sent
          // in both forms.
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
    // Read before r is moved into the list.
    const bool stop = r.method == Method::Shutdown;
    requests.push_back(std::move(r));
    // The loop ends at "shutdown", and the fuzz target fails when a message was never read, so
    // nothing may follow it.
    if (stop) break;
  }
  return requests;
}

}  // namespace service_fuzz
