// The extended rules: the forms games write, each with its near misses, read from
// small workspaces held in memory.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "parse.h"
#include "position.h"

namespace {

using namespace tessaly_service;

using Files = std::map<std::string, std::string>;  // path below "/w" -> text

/// Modules from `files`, resolved the way the workspace reader resolves them: relative
/// to the importer's folder, as written or with ".js".
class MemoryModules final : public ModuleReader {
 public:
  // Only a reference is kept, so the map must outlive this reader; a temporary passed here would
  // dangle.
  explicit MemoryModules(const Files& files) : files_(files) {}

  // Turns the specifier into a key of the map: the importer's folder is split into pieces, the
  // specifier's pieces are applied to it, and the joined result is looked up. Anything not
  // starting with "./" or "../" is refused first, which is why a package name finds nothing even
  // when a file of that name is in the map.
  std::optional<ModuleText> read(std::string_view importer_uri, std::string_view specifier) override {
    ++asked;
    if (!specifier.starts_with("./") && !specifier.starts_with("../")) return std::nullopt;
    std::string importer(importer_uri.substr(std::string_view("file:///w/").size()));
    std::vector<std::string> pieces;
    // Without a further slash, the piece runs to the end and start becomes size + 1, which ends
    // the loop. "sounds/sfx.js" gives "sounds" and "sfx.js"; even an empty string gives one piece,
    // so the pop_back below always has something to remove.
    for (std::size_t start = 0, slash; start <= importer.size(); start = slash + 1) {
      slash = importer.find('/', start);
      if (slash == std::string::npos) slash = importer.size();
      pieces.push_back(importer.substr(start, slash - start));
    }
    pieces.pop_back();  // the importer's own name
    std::string rest(specifier);
    for (std::size_t start = 0, slash; start <= rest.size(); start = slash + 1) {
      slash = rest.find('/', start);
      if (slash == std::string::npos) slash = rest.size();
      const std::string piece = rest.substr(start, slash - start);
      if (piece == "..") {
        // No pieces left means the specifier climbs above "/w": from "a.js", whose folder is the
        // root itself, "../x.js" stops here.
        if (pieces.empty()) return std::nullopt;
        pieces.pop_back();
      } else if (piece != "." && !piece.empty()) {
        pieces.push_back(piece);
      }
    }
    std::string path;
    for (const std::string& piece : pieces) path.append(path.empty() ? "" : "/").append(piece);
    // The exact path wins over the one with ".js" added, so "./sfx" tries "sfx" and then "sfx.js".
    // The URI returned carries the key that matched, and a re-export inside that module is
    // therefore resolved from the module's own folder.
    for (const std::string& tried : {path, std::string(path).append(".js")}) {
      if (auto it = files_.find(tried); it != files_.end()) return ModuleText{std::string("file:///w/").append(tried), it->second};
    }
    return std::nullopt;
  }

  // Counts calls to read, refused and failed ones included, so a test can tell that the reader was
  // never consulted or how often it was.
  int asked = 0;

 private:
  const Files& files_;
};

/// The text of `range` in `text`.
std::string text_of(std::string_view text, const Range& range) {
  const LineIndex index(text);
  const auto offset = [&](const Pos& pos) {
    std::uint64_t at = index.line_starts()[pos.line];
    for (std::uint32_t units = 0; units < pos.character; ++units) ++at;  // the cases are ASCII
    return at;
  };
  return std::string(text.substr(offset(range.start), offset(range.end) - offset(range.start)));
}

/// One line per finding: its kind, what it holds, and where a reference leads.
std::vector<std::string> described(const Files& files, std::string_view document, RuleSet rules) {
  MemoryModules modules(files);
  const std::string uri = std::string("file:///w/").append(document);
  const std::optional<Analysed> analysed = analyse_text(uri, files.at(std::string(document)), {rules, &modules, nullptr});
  std::vector<std::string> lines;
  const auto reference = [&](const std::optional<VarRef>& ref) {
    if (!ref) return std::string();
    std::string line = std::string(" ").append(ref->name);
    // A name that could not be followed has no definition and is printed bare, so "zzfx.call s"
    // with no "=" is how the near misses below show that a call was found but its value was not.
    if (ref->def_uri && ref->def_range) {
      const std::string file = ref->def_uri->substr(std::string_view("file:///w/").size());
      line.append("=").append(text_of(files.at(file), *ref->def_range));
      // The file is named only when it differs from the document, so a definition reached through
      // other modules that ends back in the document prints without "in".
      if (file != document) line.append(" in ").append(file);
    }
    return line;
  };
  for (const Finding& finding : analysed->findings) {
    std::string line(kind_name(finding.payload));
    std::visit(
        [&](const auto& payload) {
          using P = std::decay_t<decltype(payload)>;
          if constexpr (std::is_same_v<P, ZzfxPayload>) {
            // std::to_string writes six decimals and only four characters are kept: 0.5 becomes
            // "0.50", while 220 becomes "220." with its dot. Parameters that differ beyond the
            // fourth character look the same here.
            for (double param : payload.params) line.append(" ").append(std::to_string(param).substr(0, 4));
          }
          if constexpr (std::is_same_v<P, AudioFilePayload>) line.append(" ").append(payload.path);
          if constexpr (std::is_same_v<P, ToneSynthPayload>) {
            line.append(" ").append(payload.synth_type);
            if (payload.voice_type) line.append("(").append(*payload.voice_type).append(")");
            line += reference(payload.synth_ref);
          }
          // Picks up whichever payload types have a var_ref member and compiles to nothing for the
          // rest. The synth payload names its reference synth_ref, which is why it is handled
          // separately above.
          if constexpr (requires { payload.var_ref; }) line += reference(payload.var_ref);
        },
        finding.payload);
    lines.push_back(line);
  }
  return lines;
}

struct Case {
  const char* label;
  // A std::map sorts its keys, so the first entry is the smallest path and not the one written
  // first. The cases name their document "a.js", which sorts before "audio.js", "b.js" and
  // "index.js"; a helper module with a smaller name would be analysed in its place.
  Files files;  // the first is the document
  std::vector<std::string> found;
};

void expect_cases(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    // Whole vectors are compared, so an extra finding or a different order fails the case just as
    // a missing one does.
    EXPECT_EQ(described(c.files, c.files.begin()->first, RuleSet::kExtended), c.found) << c.label;
  }
}

// The argument decides what new Sound means: an array, or a name that leads to one, makes a zzfx
// call, a file name makes an audio file, and a name that is unknown or bound to an object makes no
// finding. This differs from zzfx itself, where a name that cannot be followed is still reported
// bare.
TEST(ExtendedRules, LittleJsSoundsAndZzfxG) {
  expect_cases({
      {"an array literal", {{"a.js", "new Sound([.5,,220])"}}, {"zzfx.call 0.50 220."}},
      {"a member of a namespace", {{"a.js", "new LittleJS.Sound([1])"}}, {"zzfx.call 1.00"}},
      {"a name bound to an array", {{"a.js", "const s = [1, 2]; new Sound(s, 30)"}}, {"zzfx.call s=[1, 2]"}},
      {"near miss: a file name", {{"a.js", "new Sound('jump.wav')"}}, {"audio.file jump.wav"}},
      {"near miss: an unknown name", {{"a.js", "new Sound(x)"}}, {}},
      {"near miss: a name bound to an object", {{"a.js", "const o = {}; new Sound(o)"}}, {}},
      {"zzfxG takes the same parameters", {{"a.js", "zzfxG(...[1, 2])"}}, {"zzfx.call 1.00 2.00"}},
      {"zzfxG of a name", {{"a.js", "const s = [3]; zzfxG(...s)"}}, {"zzfx.call s=[3]"}},
  });
}

// A member is followed through nested objects and arrays to the literal it holds. Holes keep their
// place, so in [[1], , [2]] the index 2 is [2]. A computed index gives one finding for each entry
// of the table, and the shorthand b is itself followed to its declaration. With a spread in the
// object, the member could be overwritten at run time, so its value is left unknown.
TEST(ExtendedRules, ParameterArraysKeptInMembersAndTables) {
  expect_cases({
      {"an object member", {{"a.js", "const sfx = { jump: [1, 2] }; zzfx(...sfx.jump)"}}, {"zzfx.call sfx.jump=[1, 2]"}},
      {"a nested member", {{"a.js", "const a = { s: { hit: [4] } }; zzfx(...a.s.hit)"}}, {"zzfx.call a.s.hit=[4]"}},
      {"an element by its index, holes counted", {{"a.js", "const s = [[1], , [2]]; zzfx(...s[2])"}}, {"zzfx.call s[2]=[2]"}},
      {"a string key", {{"a.js", "const s = { 'big hit': [5] }; zzfx(...s['big hit'])"}},
       {"zzfx.call s[\"big hit\"]=[5]"}},
      {"a table indexed by a computed value offers each entry",
       {{"a.js", "const S = [[1], [2]]; zzfx(...S[i])"}},
       {"zzfx.call S[0]=[1]", "zzfx.call S[1]=[2]"}},
      {"a table of named sounds",
       {{"a.js", "const S = { a: [1], b }; const b = [2]; zzfx(...S[k])"}},
       {"zzfx.call S.a=[1]", "zzfx.call S.b=[2]"}},
      {"near miss: a member that is not there", {{"a.js", "const sfx = { jump: [1] }; zzfx(...sfx.hit)"}}, {"zzfx.call sfx.hit"}},
      {"near miss: an object with a spread", {{"a.js", "const sfx = { jump: [1], ...more }; zzfx(...sfx.jump)"}},
       {"zzfx.call sfx.jump"}},
  });
}

// A name gets a value only when its nearest declaration leaves a single possible one. An initial
// value plus a later assignment is already two, whereas a bare "let s" with one plain assignment
// counts, even if that assignment sits inside a function. In the last case "s = 2" writes to the
// parameter of g, so the outer const keeps [1].
TEST(ExtendedRules, NamesFollowTheirScopes) {
  expect_cases({
      {"a local declaration", {{"a.js", "function f() { const s = [1]; zzfx(...s) }"}}, {"zzfx.call s=[1]"}},
      {"the nearest declaration wins", {{"a.js", "const s = [1]; function f() { const s = [2]; zzfx(...s) }"}},
       {"zzfx.call s=[2]"}},
      {"near miss: a parameter shadows", {{"a.js", "const s = [1]; function f(s) { zzfx(...s) }"}}, {"zzfx.call s"}},
      {"near miss: an arrow's parameter shadows", {{"a.js", "const s = [1]; const f = s => zzfx(...s)"}}, {"zzfx.call s"}},
      {"near miss: a reassigned variable", {{"a.js", "let s = [1]; s = [2]; zzfx(...s)"}}, {"zzfx.call s"}},
      {"declared without a value, assigned once", {{"a.js", "let s; function setup() { s = [3] } zzfx(...s)"}},
       {"zzfx.call s=[3]"}},
      {"near miss: declared without a value, assigned twice", {{"a.js", "let s; s = [3]; s = [4]; zzfx(...s)"}}, {"zzfx.call s"}},
      {"near miss: declared without a value, then added to", {{"a.js", "let s; s += 1; zzfx(...s)"}}, {"zzfx.call s"}},
      {"near miss: a loop variable", {{"a.js", "const s = [1]; for (const s of all) zzfx(...s)"}}, {"zzfx.call s"}},
      {"a const is never reassigned elsewhere", {{"a.js", "const s = [1]; function g(s) { s = 2 } zzfx(...s)"}},
       {"zzfx.call s=[1]"}},
  });
}

// The reference keeps the name used in the document, while the text after "=" comes from the
// module that finally defines it, across renames and re-exports. A failed import still leaves the
// zzfx call reported with a bare name. In the cycle case b.js and c.js only send x to each other,
// so following them has to stop by itself or the test would not finish.
TEST(ExtendedRules, NamesImportedFromOtherModules) {
  expect_cases({
      {"a named import", {{"a.js", "import { jump } from './sfx.js'; zzfx(...jump)"}, {"sfx.js", "export const jump = [1, 2]"}},
       {"zzfx.call jump=[1, 2] in sfx.js"}},
      {"an import renamed, without its extension",
       {{"a.js", "import { jump as j } from './sfx'; zzfx(...j)"}, {"sfx.js", "const jump = [3]; export { jump }"}},
       {"zzfx.call j=[3] in sfx.js"}},
      {"a namespace import's member",
       {{"a.js", "import * as S from './sfx.js'; zzfx(...S.jump)"}, {"sfx.js", "export const jump = [4]"}},
       {"zzfx.call S.jump=[4] in sfx.js"}},
      {"a default export of a table",
       {{"a.js", "import S from './lib/sfx.js'; zzfx(...S.hit)"}, {"lib/sfx.js", "export default { hit: [5] }"}},
       {"zzfx.call S.hit=[5] in lib/sfx.js"}},
      {"CommonJS: require and module.exports",
       {{"a.js", "const sfx = require('./sfx'); zzfx(...sfx.jump)"}, {"sfx.js", "module.exports = { jump: [6] }"}},
       {"zzfx.call sfx.jump=[6] in sfx.js"}},
      {"CommonJS: a destructured require and exports.name",
       {{"a.js", "const { jump } = require('./sfx'); zzfx(...jump)"}, {"sfx.js", "exports.jump = [7]"}},
       {"zzfx.call jump=[7] in sfx.js"}},
      {"a re-export",
       {{"a.js", "import { jump } from './index.js'; zzfx(...jump)"},
        {"index.js", "export { jump } from './sounds/sfx.js'"},
        {"sounds/sfx.js", "export const jump = [8]"}},
       {"zzfx.call jump=[8] in sounds/sfx.js"}},
      {"a ZzFXM song kept in another module",
       {{"a.js", "import SONG from './song.js'; zzfxM(...SONG)"}, {"song.js", "export default [[[.5, 0]], [[1]], [0]]"}},
       {"zzfxm.song SONG=[[[.5, 0]], [[1]], [0]] in song.js"}},
      {"near miss: the module is missing", {{"a.js", "import { jump } from './nope.js'; zzfx(...jump)"}}, {"zzfx.call jump"}},
      {"near miss: the name is not exported",
       {{"a.js", "import { jump } from './sfx.js'; zzfx(...jump)"}, {"sfx.js", "const jump = [1]"}},
       {"zzfx.call jump"}},
      {"near miss: a package name", {{"a.js", "import { jump } from 'sfx'; zzfx(...jump)"}, {"sfx.js", "export const jump = [1]"}},
       {"zzfx.call jump"}},
      {"near miss: a cycle of re-exports ends",
       {{"a.js", "import { x } from './b.js'; zzfx(...x)"}, {"b.js", "export { x } from './c.js'"}, {"c.js", "export { x } from './b.js'"}},
       {"zzfx.call x"}},
      {"a cycle back to the document reads the document",
       {{"a.js", "export const s = [9]; import { t } from './b.js'; zzfx(...t)"}, {"b.js", "export { s as t } from './a.js'"}},
       {"zzfx.call t=[9]"}},
  });
}

// The text after "=" is the expression that makes the synth, including a chained toDestination(),
// even when the name reaches it through this.m. A synth used directly in a chain has no name, so
// no reference is printed. Unlike a zzfx call with an unknown name, a trigger call whose receiver
// cannot be traced to a single Tone synth gives no finding at all, hence the empty lists of the
// near misses.
TEST(ExtendedRules, ToneSynthsBoundToNames) {
  expect_cases({
      {"a name bound to a synth",
       {{"a.js", "const synth = new Tone.Synth().toDestination();\nsynth.triggerAttackRelease('C4', '8n')"}},
       {"tone.synth Synth synth=new Tone.Synth().toDestination()"}},
      {"toDestination on a line of its own",
       {{"a.js", "const s = new Tone.AMSynth(); s.toDestination(); s.triggerAttackRelease('C4', 1)"}},
       {"tone.synth AMSynth s=new Tone.AMSynth()"}},
      {"named imports from tone, a PolySynth and its voice",
       {{"a.js", "import { PolySynth, FMSynth } from 'tone'; const p = new PolySynth(FMSynth); p.triggerAttackRelease(['C4'], '8n')"}},
       {"tone.synth PolySynth(FMSynth) p=new PolySynth(FMSynth)"}},
      {"a namespace import in a chain",
       {{"a.js", "import * as T from 'tone'; new T.NoiseSynth().triggerAttackRelease('8n')"}}, {"tone.synth NoiseSynth"}},
      {"a synth kept as this.synth",
       {{"a.js", "class A { constructor() { this.synth = new Tone.Synth(); } play() { this.synth.triggerAttackRelease('C4', '8n') } }"}},
       {"tone.synth Synth this.synth=new Tone.Synth()"}},
      {"a class field",
       {{"a.js", "class A { synth = new Tone.MetalSynth(); play() { this.synth.triggerAttackRelease('C4', '8n') } }"}},
       {"tone.synth MetalSynth this.synth=new Tone.MetalSynth()"}},
      {"a synth made in another module",
       {{"a.js", "import { drum } from './audio.js'; drum.triggerAttackRelease('C1', '8n')"},
        {"audio.js", "import * as Tone from 'tone';\nexport const drum = new Tone.MembraneSynth().toDestination();"}},
       {"tone.synth MembraneSynth drum=new Tone.MembraneSynth().toDestination() in audio.js"}},
      {"a name bound to a member holding the synth, a MonoSynth",
       {{"a.js", "class A { m = new Tone.MonoSynth(); hit(t) { const s = this.m; s.triggerAttackRelease('C2', '8n', t) } }"}},
       {"tone.synth MonoSynth s=new Tone.MonoSynth()"}},
      {"a synth declared first and made in a setup function, as sketches do",
       {{"a.js", "let synth, other;\nfunction setup() { synth = new Tone.DuoSynth().toDestination(); }\nfunction hit() { synth.triggerAttackRelease('C4', '8n') }"}},
       {"tone.synth DuoSynth synth=new Tone.DuoSynth().toDestination()"}},
      {"near miss: a parameter shadows the synth",
       {{"a.js", "const synth = new Tone.Synth(); function f(synth) { synth.triggerAttackRelease('C4', '8n') }"}}, {}},
      {"near miss: a reassigned synth",
       {{"a.js", "let synth = new Tone.Synth(); synth = other; synth.triggerAttackRelease('C4', '8n')"}}, {}},
      {"near miss: a name imported from elsewhere",
       {{"a.js", "import { Synth } from './mine.js'; new Synth().triggerAttackRelease('C4', '8n')"}}, {}},
      {"near miss: two assignments of the member",
       {{"a.js", "this.s = new Tone.Synth(); this.s = new Tone.FMSynth(); this.s.triggerAttackRelease('C4', '8n')"}}, {}},
  });
}

// Each file name in a list is its own finding, in source order. A template literal counts as a
// string only when it has no substitution, since `${dir}/e.wav` has no fixed path.
TEST(ExtendedRules, AudioFilesNamedByLoaders) {
  expect_cases({
      {"Howler", {{"a.js", "new Howl({ src: ['a.ogg', 'a.mp3'] })"}}, {"audio.file a.ogg", "audio.file a.mp3"}},
      {"Phaser, one url and several", {{"a.js", "this.load.audio('k', 'b.wav'); this.load.audio('j', ['c.ogg', 'c.m4a'])"}},
       {"audio.file b.wav", "audio.file c.ogg", "audio.file c.m4a"}},
      {"an audio element", {{"a.js", "new Audio(`d.flac`)"}}, {"audio.file d.flac"}},
      {"an asset table outside any call", {{"a.js", "const SOUNDS = { jump: 'jump.wav' };"}}, {"audio.file jump.wav"}},
      {"an asset import", {{"a.js", "import jumpUrl from './jump.mp3';"}}, {"audio.file ./jump.mp3"}},
      {"near miss: a template with a substitution", {{"a.js", "const u = `${dir}/e.wav`;"}}, {}},
  });
}

TEST(ExtendedRules, InlineScriptsOfPagesKeepThePagesPositions) {
  // Only the scripts holding [1] and [4] may be found: the one with a src attribute and the one
  // typed text/template also contain calls, but must be passed over. The upper-case module script
  // pushes the last call down to a later line, which shows that positions belong to the page and
  // not to the single script.
  const Files page{{"index.html",
                    "<!doctype html><p>é</p><script>zzfx(...[1])</script>\n"
                    "<script src=\"x.js\">zzfx(...[2])</script><script type=\"text/template\">zzfx(...[3])</script>\n"
                    "<SCRIPT type=module>\nlet a = 1\n</SCRIPT><script>zzfx(...[4])\n</script>"}};
  EXPECT_EQ(described(page, "index.html", RuleSet::kExtended), (std::vector<std::string>{"zzfx.call 1.00", "zzfx.call 4.00"}));
  MemoryModules modules(page);
  const std::optional<Analysed> analysed = analyse_text("file:///w/index.html", page.at("index.html"), {RuleSet::kExtended, &modules, nullptr});
  ASSERT_EQ(analysed->findings.size(), 2u);
  // Columns count UTF-16 units of the page: the é before the script is one, not two.
  EXPECT_EQ(analysed->findings[0].range.start, (Pos{0, 31}));
  EXPECT_EQ(analysed->findings[1].range.start, (Pos{4, 17}));
}

// The source mixes an import, a Sound, a zzfxG call, a named synth and a bare file name, each of
// which the extended rules would report or follow. Under the standard rules only the plain zzfx
// call remains, with its name left unresolved.
TEST(ExtendedRules, TheStandardRulesReadNoneOfThese) {
  const Files files{{"a.js",
                     "import { jump } from './sfx.js'; zzfx(...jump); new Sound([1]); zzfxG(...[1]);\n"
                     "const synth = new Tone.Synth(); synth.triggerAttackRelease('C4', '8n'); const s = 'x.wav';"},
                    {"sfx.js", "export const jump = [1]"}};
  MemoryModules modules(files);
  const std::optional<Analysed> analysed = analyse_text("file:///w/a.js", files.at("a.js"), {RuleSet::kStandard, &modules, nullptr});
  EXPECT_EQ(analysed->findings, find_audio_findings("file:///w/a.js", files.at("a.js")));
  // A reader is supplied and could serve sfx.js, so a count of 0 shows that the rule set alone
  // keeps the analysis from asking.
  EXPECT_EQ(modules.asked, 0);
  EXPECT_FALSE(analysed->read_other_modules);
  EXPECT_EQ(described(files, "a.js", RuleSet::kStandard), (std::vector<std::string>{"zzfx.call jump"}));
}

TEST(ExtendedRules, ImportsFollowedAreToldAndBounded) {
  Files files{{"a.js", ""}};
  // One document importing 100 modules: at most 16 are asked for.
  for (int k = 0; k < 100; ++k) {
    // For k = 3 the document gains "import { s3 } from './m3.js'; zzfx(...s3);" and the map gains
    // m3.js with "export const s3 = [1]". Every import could be resolved, so a missing definition
    // can only come from the bound.
    const std::string n = std::to_string(k);
    files["a.js"].append("import { s").append(n).append(" } from './m").append(n).append(".js'; zzfx(...s").append(n).append(");\n");
    files[std::string("m").append(n).append(".js")] = std::string("export const s").append(n).append(" = [1]");
  }
  MemoryModules modules(files);
  const std::optional<Analysed> analysed = analyse_text("file:///w/a.js", files.at("a.js"), {RuleSet::kExtended, &modules, nullptr});
  EXPECT_TRUE(analysed->read_other_modules);
  EXPECT_EQ(modules.asked, 16);
  // The bound limits the modules read and not the calls found: all 100 are reported. The size is
  // asserted because the lines below index into the findings.
  ASSERT_EQ(analysed->findings.size(), 100u);
  // Findings follow the source, so index 15 is the sixteenth import, the last one within the
  // bound, and index 16 is the first whose module is not asked for and whose name stays without a
  // definition.
  EXPECT_TRUE(std::get<ZzfxPayload>(analysed->findings[15].payload).var_ref->def_range.has_value());
  EXPECT_FALSE(std::get<ZzfxPayload>(analysed->findings[16].payload).var_ref->def_range.has_value());
}

}  // namespace
