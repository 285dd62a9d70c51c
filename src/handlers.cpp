// The working methods: initialize, scan, parse and didChange over the cache and the analysis.
#include "handlers.h"

#include <algorithm>
#include <variant>

#include "fsutil.h"
#include "hash.h"
#include "modules.h"
#include "parse.h"
#include "scan.h"

namespace tessaly_service {

AppState::AppState() : db(Db::open(std::nullopt)) {}

InitializeResult AppState::handle_initialize(InitializeParams params) {
  workspace_root = std::move(params.workspace_root);
  rules = params.rules == "extended" ? RuleSet::kExtended : RuleSet::kStandard;
  // The new cache is open before the old one is released. Each rule set has a file
  // of its own, so that no service is ever served the other set's findings.
  const std::string_view file = rules == RuleSet::kExtended ? kExtendedCacheFileName : kCacheFileName;
  Db opened = Db::open(std::optional<std::string>(std::move(params.storage_uri)), file);
  db = std::move(opened);
  InitializeResult result;
  result.degraded = db.in_memory();
  if (params.rules) result.rules = rules == RuleSet::kExtended ? "extended" : "standard";
  return result;
}

ScanResult AppState::handle_scan(ScanParams params) {
  const std::uint64_t limit = params.max_files.value_or(kDefaultMaxFiles);
  struct Work {
    std::string uri;
    std::string path;       // the file to read
    std::string cache_key;  // the decoded URI, as parse and didChange key the same file
  };
  std::vector<Work> work;
  if (params.candidates) {
    // Candidates past the limit are never taken: no need to convert them.
    work.reserve(static_cast<std::size_t>(std::min<std::uint64_t>(params.candidates->size(), limit)));
    for (std::string& candidate : *params.candidates) {
      if (work.size() >= limit) break;
      std::string path = uri_to_path(candidate);
      std::string cache_key = path;
      work.push_back({std::move(candidate), std::move(path), std::move(cache_key)});
    }
  } else {
    std::string root = uri_to_path(workspace_root.value_or(std::string()));
    const bool with_pages = rules == RuleSet::kExtended;
    for (std::string& path : walk_workspace(root, params.include, params.exclude, limit, with_pages)) {
      // A walked path need not survive the trip through its URI unchanged (invalid
      // UTF-8 is replaced), and rows are keyed by what the URI decodes to.
      std::string uri = path_to_uri(path);
      std::string cache_key = uri_to_path(uri);
      work.push_back({std::move(uri), std::move(path), std::move(cache_key)});
    }
  }

  ScanResult result;
  // Rows are stored a group at a time: one commit per group instead of one per file.
  Db::FileMetaBatch batch(db);
  std::uint64_t taken = 0;
  for (Work& item : work) {
    if (taken++ >= limit) break;
    // The time comes from the same open as the bytes: a second open per file is what
    // a scan on Windows would spend most of its time on.
    std::optional<FileContent> file = read_file_with_time(item.path);
    if (!file) continue;
    FileMeta meta;
    meta.has_candidate = has_candidate(file->bytes);
    meta.content_hash = content_hash(file->bytes);
    meta.mtime = file->modification_seconds;
    meta.size = static_cast<std::int64_t>(file->bytes.size());
    std::string hash = meta.content_hash;
    const bool flag = meta.has_candidate;
    db.write_file_meta(item.cache_key, std::move(meta));
    result.matches.push_back({std::move(item.uri), std::move(hash), flag});
  }
  return result;
}

bool AppState::has_candidate(std::string_view text) const {
  return rules == RuleSet::kExtended ? has_extended_candidate(text) : has_audio_candidate(text);
}

namespace {

/// Variable references name the document by the URI it was analysed under. Cached
/// findings may come from another spelling of the same path ("file:///a%20b.ts",
/// "/a b.ts"): they must read as if analysed under this one.
void name_document(std::vector<Finding>& findings, std::string_view uri) {
  for (Finding& finding : findings) {
    std::visit(
        [uri](auto& payload) {
          if constexpr (requires { payload.var_ref; }) {
            if (payload.var_ref && payload.var_ref->def_uri) payload.var_ref->def_uri = std::string(uri);
          }
          if constexpr (requires { payload.synth_ref; }) {
            if (payload.synth_ref && payload.synth_ref->def_uri) payload.synth_ref->def_uri = std::string(uri);
          }
        },
        finding.payload);
  }
}

}  // namespace

std::vector<Finding> AppState::parse_and_cache(std::string_view uri, std::string_view text) {
  return std::move(*parse_and_cache(uri, text, nullptr));
}

std::optional<std::vector<Finding>> AppState::parse_and_cache(std::string_view uri, std::string_view text,
                                                              AnalysisStop* stop) {
  const std::string path = uri_to_path(uri);
  std::string hash = content_hash(text);
  // The grammar follows the URI's own ending, the cache key the decoded path. A URI
  // that hides the path's ending ("a.ts%78" for a.tsx) gets another grammar than the
  // path's other spellings, so its findings are neither served from nor stored in the
  // rows of that path, which therefore always hold the path's own grammar's findings.
  const bool shares_cache = uses_tsx_grammar(uri) == uses_tsx_grammar(path);
  if (shares_cache) {
    if (std::optional<std::vector<Finding>> cached = db.fresh_findings(path, hash)) {
      name_document(*cached, uri);
      return cached;
    }
  }

  std::optional<WorkspaceModules> modules;
  if (rules == RuleSet::kExtended && workspace_root) modules.emplace(uri_to_path(*workspace_root));
  std::optional<Analysed> analysed =
      analyse_text(uri, text, AnalysisOptions{rules, modules ? &*modules : nullptr, stop});
  if (!analysed) return std::nullopt;
  if (on_analysis) on_analysis(uri);
  std::vector<Finding>& findings = analysed->findings;
  // Findings that followed an import depend on other files too, which the cache's
  // hash of this text does not cover: they are analysed afresh every time.
  if (!shares_cache || analysed->read_other_modules) return std::move(findings);
  FileMeta meta;
  meta.content_hash = std::move(hash);
  meta.mtime = modification_time(path);
  meta.size = static_cast<std::int64_t>(text.size());
  meta.has_candidate = has_candidate(text);
  db.write_through(path, std::move(meta), findings);
  return std::move(findings);
}

ParseResult AppState::handle_parse(ParseParams params) {
  std::vector<Finding> findings = parse_and_cache(params.uri, params.text);
  return ParseResult{std::move(params.uri), std::move(findings)};
}

void AppState::handle_did_change(DidChangeParams params, AnalysisStop* stop) {
  if (!parse_and_cache(params.uri, params.text, stop)) return;
  db.write_line_hashes(uri_to_path(params.uri), line_hashes(params.text));
}

}  // namespace tessaly_service
