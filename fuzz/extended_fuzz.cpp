// The extended rules on hostile workspaces: the input is up to four modules (split
// at lines "//@@"), the first the document, which may import the others as ./m1.js
// to ./m3.js, load them as a page's scripts, or both. Traps unless every finding has
// a well-formed, unique id and lies inside the document, and every reference that
// names a module names one of these with a range inside its text. The sanitizers
// catch the rest; a loop that would not end is caught by libFuzzer's timeout.
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "parse.h"
#include "parse_check.h"
#include "position.h"

namespace {

using namespace tessaly_service;

class FuzzModules final : public ModuleReader {
 public:
  explicit FuzzModules(const std::vector<std::string>& texts) : texts_(texts) {}

  std::optional<ModuleText> read(std::string_view, std::string_view specifier) override {
    for (std::size_t k = 1; k < texts_.size(); ++k) {
      const std::string name = "./m" + std::to_string(k);
      if (specifier == name || specifier == name + ".js") return ModuleText{uri_of(k), texts_[k]};
    }
    if (specifier == "./main.js") return ModuleText{uri_of(0), texts_[0]};
    return std::nullopt;
  }

  std::vector<PageScript> page_scripts(std::string_view) override {
    std::vector<PageScript> scripts;
    for (std::size_t k = 1; k < texts_.size(); ++k) scripts.push_back({"file:///w/index.html", "./m" + std::to_string(k) + ".js"});
    return scripts;
  }

  static std::string uri_of(std::size_t k) { return k == 0 ? "file:///w/main.js" : "file:///w/m" + std::to_string(k) + ".js"; }

 private:
  const std::vector<std::string>& texts_;
};

bool inside(const std::string& text, const Range& range) {
  const LineIndex index(text);
  const auto& starts = index.line_starts();
  return range.start.line < starts.size() && range.end.line < starts.size() &&
         (range.start.line < range.end.line || (range.start.line == range.end.line && range.start.character <= range.end.character));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input = tessaly_test::as_utf8(data, size);
  std::vector<std::string> texts;
  for (std::size_t start = 0; texts.size() < 4;) {
    const std::size_t cut = input.find("\n//@@\n", start);
    texts.push_back(input.substr(start, cut == std::string::npos ? std::string::npos : cut - start));
    if (cut == std::string::npos) break;
    start = cut + 6;
  }
  FuzzModules modules(texts);
  for (const char* uri : {"file:///w/main.js", "file:///w/index.html"}) {
    const std::optional<Analysed> analysed = analyse_text(uri, texts[0], {RuleSet::kExtended, &modules, nullptr});
    tessaly_test::fuzz_check(analysed.has_value());
    std::set<std::string> ids;
    for (const Finding& f : analysed->findings) {
      tessaly_test::fuzz_check(tessaly_test::is_hex_id(f.id) && ids.insert(f.id).second);
      tessaly_test::fuzz_check(f.byte_range.start <= f.byte_range.end && f.byte_range.end <= texts[0].size());
      std::visit(
          [&](const auto& payload) {
            const auto check_ref = [&](const std::optional<VarRef>& ref) {
              if (!ref || !ref->def_uri || !ref->def_range) return;
              std::size_t k = 0;
              while (k < texts.size() && FuzzModules::uri_of(k) != *ref->def_uri && !(k == 0 && *ref->def_uri == uri)) ++k;
              tessaly_test::fuzz_check(k < texts.size() && inside(texts[k], *ref->def_range));
            };
            if constexpr (requires { payload.var_ref; }) check_ref(payload.var_ref);
            if constexpr (requires { payload.synth_ref; }) check_ref(payload.synth_ref);
          },
          f.payload);
    }
  }
  return 0;
}
