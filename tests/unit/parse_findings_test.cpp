// Findings of whole texts: every rule of the analysis on source snippets, with
// exact ranges (UTF-16 columns, CR LF lines), pre-order, both grammars, and a
// comparison against the node-by-node reference walk.
#include <gtest/gtest.h>

#include "parse_test_util.h"

namespace {

using namespace tessaly_service;
using tessaly_test::describe;

// Feeds short source snippets to the analysis and compares what comes back with expected lines
// written by hand. Most tests are tables of cases handed to one runner, which checks the findings'
// text and order, then recomputes ids and positions from the snippet, then asks the reference walk
// and the property checker for a second opinion. Expected lines leave out ids, so the few ids
// written as literals carry the check on the hash itself. The remaining tests call the analysis
// directly, to compare grammars or to see that repeated calls agree.
constexpr std::string_view kUri = "file:///w/src/sfx.ts";

/// A finding as text without its id: ids are checked separately against the
/// bytes they must cover.
std::string shape(const Finding& f) {
  std::string line = describe(f);
  // The text from describe must contain an id: without one, find gives npos and the erase below
  // throws std::out_of_range, which fails the test instead of letting a finding without an id
  // pass.
  const std::size_t id = line.find(" id=");
  return line.erase(id, 20);  // " id=" and the 16 digits
}

// Keeps the order of the findings, so comparing two such lists also checks the order in which they
// are reported.
std::vector<std::string> shapes(const std::vector<Finding>& findings) {
  std::vector<std::string> out;
  for (const Finding& f : findings) out.push_back(shape(f));
  return out;
}

/// The byte offset whose position is `pos` (texts in these tests are small).
std::uint64_t offset_of(std::string_view text, const LineIndex& index, Pos pos) {
  // Runs one step past the last byte, because the end of a range may be the end of the text.
  for (std::uint64_t i = 0; i <= text.size(); ++i) {
    // A byte of the form 10xxxxxx continues a UTF-8 character and is no valid start, so a match
    // there is passed over. The size test comes first because there is no byte to read at the end
    // of the text.
    if (index.position(text, i) == pos && (i == text.size() || (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80)) {
      return i;
    }
  }
  // Records the failure without stopping, so the caller goes on with offset 0 and its other checks
  // still report.
  ADD_FAILURE() << "no offset for " << pos.line << ":" << pos.character;
  return 0;
}

/// Ids hash the kind, the byte range (the path's for audio files) and the params.
void expect_ids(std::string_view text, const std::vector<Finding>& findings) {
  const LineIndex index(text);
  for (const Finding& f : findings) {
    // The finding's own bytes are the default for the id; audio files replace them below.
    std::uint64_t start = f.byte_range.start;
    std::uint64_t end = f.byte_range.end;
    std::vector<double> params;
    // Two files in one call share the call's byte range: in play(['a.mp3', 'b.ogg']) both findings
    // have bytes 0-24. Hashing the path's range, 7-12 and 16-21 there, keeps their ids apart. The
    // payload holds that range as line and column, hence the way back to bytes.
    if (const auto* audio = std::get_if<AudioFilePayload>(&f.payload)) {
      start = offset_of(text, index, audio->path_range.start);
      end = offset_of(text, index, audio->path_range.end);
      // The path has to be the exact source bytes between the quotes, with escapes left undecoded.
      EXPECT_EQ(text.substr(start, end - start), audio->path);
    }
    // For other kinds the list stays empty, and the id then rests on kind and range alone.
    if (const auto* zzfx = std::get_if<ZzfxPayload>(&f.payload)) params = zzfx->params;
    // Calls the same finding_id as the service code, so this proves which inputs went into the id,
    // not that the hash has kept its value. The literal ids in WorkedExamples do that.
    EXPECT_EQ(f.id, finding_id(kind_name(f.payload), start, end, params)) << describe(f);
    // The finding holds its place twice, in bytes and as line and column; both ends must name the
    // same spot.
    EXPECT_EQ(f.range.start, index.position(text, f.byte_range.start)) << describe(f);
    EXPECT_EQ(f.range.end, index.position(text, f.byte_range.end)) << describe(f);
  }
}

// One row of a table: the label names it in failure output, and expected lists the shapes in
// reporting order. An empty list states that the text must yield nothing.
struct Case {
  const char* label;
  std::string text;
  std::vector<std::string> expected;
};

// Uses EXPECT checks throughout, so one failing row doesn't hide the rows after it. The default
// URI ends in .ts; JSX cases must pass another one.
void run_cases(const std::vector<Case>& cases, std::string_view uri = kUri) {
  for (const Case& c : cases) {
    // Adds the label to failures raised inside expect_ids too, where the row is otherwise unknown.
    SCOPED_TRACE(c.label);
    const std::vector<Finding> findings = find_audio_findings(uri, c.text);
    EXPECT_EQ(shapes(findings), c.expected) << c.text;
    expect_ids(c.text, findings);
    // Compares whole findings, ids included, which the shapes above leave out.
    EXPECT_EQ(findings, tessaly_test::reference_findings(uri, c.text)) << c.text;
    // Comparing with an empty list, rather than testing for emptiness, makes a failure print the
    // violations.
    EXPECT_EQ(tessaly_test::property_violations(c.text, findings), std::vector<std::string>{}) << c.text;
  }
}

// Follows var=name when the declaration was found; the range of the initial value comes after it
// in brackets. An expected line with var=name and no such suffix states that no declaration was
// found.
const std::string var_at = "@" + std::string(kUri);

TEST(ParseFindings, WorkedExamples) {
  // The five worked examples of the findings' JSON form, with their known ids.
  const auto one = [](std::string_view text) {
    std::vector<Finding> f = find_audio_findings(kUri, text);
    // EXPECT rather than ASSERT, since a fatal gtest assertion needs a function returning void and
    // this lambda returns a Finding.
    EXPECT_EQ(f.size(), 1u) << text;
    // An empty result gives a default Finding, so the comparisons that follow fail normally
    // instead of reading past an empty vector.
    return f.empty() ? Finding{} : f[0];
  };
  const Finding zzfx = one("zzfx(...[1,,220])");
  // Pins the hash to a fixed value. A change in how ids are computed would pass expect_ids, which
  // recomputes them, but not this line.
  EXPECT_EQ(zzfx.id, "1fec32c91f4cc914");
  EXPECT_EQ(shape(zzfx), "zzfx.call range=0:0-0:17 bytes=0-17 params=[1,220] args=0:5-0:16");

  EXPECT_EQ(shape(one("const song = [[1]];\n\n\n\nzzfxm(song)")),
            "zzfxm.song range=4:0-4:11 bytes=23-34 args=4:6-4:10 var=song" + var_at + "[0:13-0:18]");
  // The path range excludes the quotes: the opening one is at column 10 and the path takes 11 to
  // 16.
  EXPECT_EQ(shape(one("new Audio('a.mp3')")),
            "audio.file range=0:0-0:18 bytes=0-18 path=a.mp3 pathRange=0:11-0:16");
  // The argument is a call, so it offers neither a variable name nor a source to read, and the
  // synth is marked unresolved.
  EXPECT_EQ(shape(one("new Wad(makeSettings())")),
            "wad.synth range=0:0-0:23 bytes=0-23 args=0:8-0:22 unresolved=1");
  // The range runs from new to the last parenthesis of the chain, while args covers just the
  // arguments of the trigger call.
  EXPECT_EQ(shape(one("new Tone.Synth().toDestination().triggerAttackRelease('C4', '8n')")),
            "tone.synth range=0:0-0:65 bytes=0-65 synth=Synth args=0:54-0:64");
  // The path's bytes 12 to 19 make the id of the worked identifier example.
  EXPECT_EQ(one("play(x, y, 'abc.wav')").id, "0449283e586629d4");
}

// Numbers come from the arguments themselves or from a lone spread array, and anything else is
// left out without rejecting the call. A variable is named when it is the sole argument, spread or
// not, so zzfx(...a, 2) gives [2] and no var. The callee may be a plain name or a dotted member,
// but not a computed, private or parenthesised one.
TEST(ParseFindings, ZzfxCalls) {
  // Signs are folded into the number, so - -2 gives 2 and -0 keeps its sign. 1e400 overflows to
  // infinity and 010 reads as decimal 10, while 0x10 and 1_000 are dropped. For a tagged template,
  // args covers the template with its backticks.
  run_cases({
      {"numbers", "zzfx(1, 2.5, -3)", {"zzfx.call range=0:0-0:16 bytes=0-16 params=[1,2.5,-3] args=0:5-0:15"}},
      {"spread array with holes", "zzfx(...[, , 220, .5])",
       {"zzfx.call range=0:0-0:22 bytes=0-22 params=[220,0.5] args=0:5-0:21"}},
      {"strings left out", "zzfx(1, 'a', 3)", {"zzfx.call range=0:0-0:15 bytes=0-15 params=[1,3] args=0:5-0:14"}},
      // The grammar's lexer ends the BigInt at its n and begins a number at the digits after it.
      {"a BigInt run into digits", "zzfx(...[1n220])", {"zzfx.call range=0:0-0:16 bytes=0-16 params=[220] args=0:5-0:15"}},
      {"no arguments", "zzfx()", {"zzfx.call range=0:0-0:6 bytes=0-6 params=[] args=0:5-0:5"}},
      {"one variable", "zzfx(sound)", {"zzfx.call range=0:0-0:11 bytes=0-11 params=[] args=0:5-0:10 var=sound"}},
      {"spread variable", "zzfx(...sound)",
       {"zzfx.call range=0:0-0:14 bytes=0-14 params=[] args=0:5-0:13 var=sound"}},
      {"declared variable", "const sound = [1, 2];\nzzfx(...sound)",
       {"zzfx.call range=1:0-1:14 bytes=22-36 params=[] args=1:5-1:13 var=sound" + var_at + "[0:14-0:20]"}},
      {"array not spread", "zzfx([1, 2])", {"zzfx.call range=0:0-0:12 bytes=0-12 params=[] args=0:5-0:11"}},
      {"spread among others", "zzfx(...a, 2)", {"zzfx.call range=0:0-0:13 bytes=0-13 params=[2] args=0:5-0:12"}},
      {"only decimal literals", "zzfx(0x10, 1_000, 2)",
       {"zzfx.call range=0:0-0:20 bytes=0-20 params=[2] args=0:5-0:19"}},
      {"signs and odd spellings", "zzfx(- -2, -0, 1e400, -1e400, 010, .5, 5., +3)",
       {"zzfx.call range=0:0-0:46 bytes=0-46 params=[2,-0,inf,-inf,10,0.5,5,3] args=0:5-0:45"}},
      {"spread of a call", "zzfx(...make())", {"zzfx.call range=0:0-0:15 bytes=0-15 params=[] args=0:5-0:14"}},
      {"one negative number", "zzfx(-1)", {"zzfx.call range=0:0-0:8 bytes=0-8 params=[-1] args=0:5-0:7"}},
      {"member callees", "window.zzfx(1); obj?.zzfx(2); a.b.zzfx(3)",
       {"zzfx.call range=0:0-0:14 bytes=0-14 params=[1] args=0:12-0:13",
        "zzfx.call range=0:16-0:28 bytes=16-28 params=[2] args=0:26-0:27",
        "zzfx.call range=0:30-0:41 bytes=30-41 params=[3] args=0:39-0:40"}},
      {"other names", "obj['zzfx'](1); zzfxP(1); ZZFX(1); Zzfx(1); (zzfx)(1); this.#zzfx(1)", {}},
      {"tagged template", "zzfx`1`", {"zzfx.call range=0:0-0:7 bytes=0-7 params=[] args=0:4-0:7"}},
      {"nested, outer first", "zzfx(1, zzfx(...[1, 2]))",
       {"zzfx.call range=0:0-0:24 bytes=0-24 params=[1] args=0:5-0:23",
        "zzfx.call range=0:8-0:23 bytes=8-23 params=[1,2] args=0:13-0:22"}},
  });
}

// Unlike zzfx, the variable is taken from the first argument even when others follow: zzfxm(song,
// 0.5) still gives var=song. Both zzfxm and zzfxM count as callee names, and an inline or missing
// song is reported too, without a var.
TEST(ParseFindings, ZzfxmSongs) {
  run_cases({
      {"variable and more", "zzfxm(song, 0.5)", {"zzfxm.song range=0:0-0:16 bytes=0-16 args=0:6-0:15 var=song"}},
      {"spread variable", "zzfxM(...song)", {"zzfxm.song range=0:0-0:14 bytes=0-14 args=0:6-0:13 var=song"}},
      {"inline song", "zzfxm([[1, 2]])", {"zzfxm.song range=0:0-0:15 bytes=0-15 args=0:6-0:14"}},
      {"no arguments", "zzfxm()", {"zzfxm.song range=0:0-0:7 bytes=0-7 args=0:6-0:6"}},
      {"exported song", "export const song = [[1]];\nzzfxm(song)",
       {"zzfxm.song range=1:0-1:11 bytes=27-38 args=1:6-1:10 var=song" + var_at + "[0:20-0:25]"}},
      {"spread of a call", "zzfxm(...load())", {"zzfxm.song range=0:0-0:16 bytes=0-16 args=0:6-0:15"}},
      {"other spellings", "ZZFXM(song); zzfxmm(song)", {}},
  });
}

// A string counts when its text ends in an audio extension, in either case, and it stands in the
// arguments of a call or new expression. The finding takes the range of the nearest such call.
// Arrays, objects and function bodies in between don't matter, but a string in a callee belongs to
// the next call out: in f(('a.wav').x()) that is f, bytes 0-16.
TEST(ParseFindings, AudioFiles) {
  // Escapes aren't decoded before the extension is tested, so a\x2ewav is no file although it
  // evaluates to a.wav.
  run_cases({
      {"new expression", "new Audio('sfx/Jump.WAV')",
       {"audio.file range=0:0-0:25 bytes=0-25 path=sfx/Jump.WAV pathRange=0:11-0:23"}},
      {"two in one call", "play(['a.mp3', 'b.ogg'])",
       {"audio.file range=0:0-0:24 bytes=0-24 path=a.mp3 pathRange=0:7-0:12",
        "audio.file range=0:0-0:24 bytes=0-24 path=b.ogg pathRange=0:16-0:21"}},
      {"nearest call only", "outer(inner('a.wav'))",
       {"audio.file range=0:6-0:20 bytes=6-20 path=a.wav pathRange=0:13-0:18"}},
      {"inside an object", "load({ url: 'theme.flac' })",
       {"audio.file range=0:0-0:27 bytes=0-27 path=theme.flac pathRange=0:13-0:23"}},
      {"inside a function", "register(function () { return 'x.m4a'; })",
       {"audio.file range=0:0-0:41 bytes=0-41 path=x.m4a pathRange=0:31-0:36"}},
      {"callee part of an inner call", "f(('a.wav').x())",
       {"audio.file range=0:0-0:16 bytes=0-16 path=a.wav pathRange=0:4-0:9"}},
      {"callee part, no outer call", "('a.wav').x()", {}},
      {"outside any call", "const s = 'boom.wav'; el.src = 'boom.wav'; import x from './boom.wav';", {}},
      {"template without substitution", "play(`boom.aac`)",
       {"audio.file range=0:0-0:16 bytes=0-16 path=boom.aac pathRange=0:6-0:14"}},
      {"template with substitution", "play(`${dir}/boom.aac`)", {}},
      {"no extension at the end", "play('a.mp3?x=1', 'audio.mp4', 'mp3', '')", {}},
      {"bare extension", "play('.mp3')", {"audio.file range=0:0-0:12 bytes=0-12 path=.mp3 pathRange=0:6-0:10"}},
      {"escapes stay as written", "play('a\\x2ewav', 'dir\\\\a.wav')",
       {"audio.file range=0:0-0:30 bytes=0-30 path=dir\\\\a.wav pathRange=0:18-0:28"}},
      {"dynamic import", "import('./a.ogg')", {"audio.file range=0:0-0:17 bytes=0-17 path=./a.ogg pathRange=0:8-0:15"}},
      {"tagged template is not an argument list", "load`a.wav`", {}},
      {"unterminated at the end", "play('a.wav", {}},
      {"unterminated before a line feed", "play('a.wavx\n, 1)", {}},
  });
}

// Exactly one argument is required, and a comment counts as one. A variable or a known oscillator
// source settles the synth; other arguments leave it unresolved. A file name anywhere in the
// argument removes the synth in favour of the audio file, unless the source is an oscillator.
// Source names are matched by case, so 'Sine' stays unresolved.
TEST(ParseFindings, WadSynths) {
  // Nested Wads are judged one by one. In new Wad([new Wad(g()), 'a.wav']) the file lies in the
  // outer argument alone, so the outer synth goes while the inner one at 9-21 stays. The file
  // itself is reported with the outer range 0-32.
  run_cases({
      {"no argument", "new Wad()", {}},
      {"two arguments", "new Wad(a, b)", {}},
      {"comment counts as an argument", "new Wad(/* c */ opts)", {}},
      {"variable, declared nowhere", "new Wad(opts)", {"wad.synth range=0:0-0:13 bytes=0-13 args=0:8-0:12 var=opts"}},
      {"declared variable", "let opts = { source: 'sine' };\nnew Wad(opts)",
       {"wad.synth range=1:0-1:13 bytes=31-44 args=1:8-1:12 var=opts" + var_at + "[0:11-0:29]"}},
      {"settings from a call", "new Wad(makeSettings())",
       {"wad.synth range=0:0-0:23 bytes=0-23 args=0:8-0:22 unresolved=1"}},
      {"oscillator source", "new Wad({ source: 'sine' })", {"wad.synth range=0:0-0:27 bytes=0-27 args=0:8-0:26"}},
      {"unknown source", "new Wad({ source: 'Sine' })",
       {"wad.synth range=0:0-0:27 bytes=0-27 args=0:8-0:26 unresolved=1"}},
      {"other constructor names", "new wad(x); new audio.Wad(x); new Wad.Synth(x)", {}},
      {"audio file instead of a synth", "new Wad({ source: 'kick.wav' })",
       {"audio.file range=0:0-0:31 bytes=0-31 path=kick.wav pathRange=0:19-0:27"}},
      {"audio file as the argument", "new Wad('kick.wav')",
       {"audio.file range=0:0-0:19 bytes=0-19 path=kick.wav pathRange=0:9-0:17"}},
      {"audio file deep inside", "new Wad([load('k.ogg')])",
       {"audio.file range=0:9-0:22 bytes=9-22 path=k.ogg pathRange=0:15-0:20"}},
      {"template with substitution is no file", "new Wad(f(`${x}.wav`))",
       {"wad.synth range=0:0-0:22 bytes=0-22 args=0:8-0:21 unresolved=1"}},
      {"oscillator with a file beside it", "new Wad({ source: 'sine', sample: 'a.wav' })",
       {"wad.synth range=0:0-0:44 bytes=0-44 args=0:8-0:43",
        "audio.file range=0:0-0:44 bytes=0-44 path=a.wav pathRange=0:35-0:40"}},
      {"nested Wads", "new Wad(new Wad(x))",
       {"wad.synth range=0:0-0:19 bytes=0-19 args=0:8-0:18 unresolved=1",
        "wad.synth range=0:8-0:18 bytes=8-18 args=0:16-0:17 var=x"}},
      {"nested Wads around a file", "new Wad(new Wad({ f: 'a.wav' }))",
       {"audio.file range=0:8-0:31 bytes=8-31 path=a.wav pathRange=0:22-0:27"}},
      {"file after the inner Wad", "new Wad([new Wad(g()), 'a.wav'])",
       {"wad.synth range=0:9-0:21 bytes=9-21 args=0:17-0:20 unresolved=1",
        "audio.file range=0:0-0:32 bytes=0-32 path=a.wav pathRange=0:24-0:29"}},
      {"dropped finding keeps the order of the rest", "new Wad(f(zzfx(1), 'a.wav')); zzfx(2)",
       {"zzfx.call range=0:10-0:17 bytes=10-17 params=[1] args=0:15-0:16",
        "audio.file range=0:8-0:27 bytes=8-27 path=a.wav pathRange=0:20-0:25",
        "zzfx.call range=0:30-0:37 bytes=30-37 params=[2] args=0:35-0:36"}},
      {"unterminated file name", "new Wad('kick.wav\n)",
       {"wad.synth range=0:0-1:1 bytes=0-19 args=0:8-0:17 unresolved=1"}},
  });
}

// The chain must lead from the trigger call through method calls down to new Tone.X,
// unparenthesised. Notes are string or number literals or a variable, and durations are literals.
// NoiseSynth takes the duration alone. PolySynth wants a non-empty array of literals or a
// variable, and its constructor either nothing or a Tone class as voice.
TEST(ParseFindings, ToneSynths) {
  // 53 characters long, so arguments appended to it begin at column 54, as the expected ranges
  // below assume.
  const std::string chain = "new Tone.Synth().toDestination().triggerAttackRelease";
  // Chained trigger calls all start at the same new expression: the outer one, bytes 0-79, comes
  // before the inner one, 0-49. A file name used as a note yields two findings with one range, the
  // synth first.
  run_cases({
      {"constructed in the chain", chain + "('C4', '8n')",
       {"tone.synth range=0:0-0:65 bytes=0-65 synth=Synth args=0:54-0:64"}},
      {"any methods between", "new Tone.FMSynth().toDestination().connect(x).triggerAttackRelease('C4', 1)",
       {"tone.synth range=0:0-0:75 bytes=0-75 synth=FMSynth args=0:67-0:74"}},
      {"synth in a variable", "synth.triggerAttackRelease('C4', '8n')", {}},
      {"bare class name", "new Synth().triggerAttackRelease('C4', '8n')", {}},
      {"parenthesised constructor", "(new Tone.Synth()).triggerAttackRelease('C4', '8n')", {}},
      {"deeper path", "new window.Tone.Synth().triggerAttackRelease('C4', '8n')", {}},
      {"noise synth needs one argument", "new Tone.NoiseSynth().triggerAttackRelease('8n')",
       {"tone.synth range=0:0-0:48 bytes=0-48 synth=NoiseSynth args=0:43-0:47"}},
      {"noise synth without arguments", "new Tone.NoiseSynth().triggerAttackRelease()", {}},
      {"two arguments needed", "new Tone.Synth().triggerAttackRelease('C4')", {}},
      {"poly synth with voice", "new Tone.PolySynth(Tone.FMSynth).toDestination().triggerAttackRelease(['C4', 'E4'], '8n')",
       {"tone.synth range=0:0-0:89 bytes=0-89 synth=PolySynth voice=FMSynth args=0:70-0:88"}},
      {"poly synth without voice", "new Tone.PolySynth().triggerAttackRelease(['C4'], 2)",
       {"tone.synth range=0:0-0:52 bytes=0-52 synth=PolySynth args=0:42-0:51"}},
      {"poly synth note variable", "const chord = ['C4'];\nnew Tone.PolySynth().triggerAttackRelease(chord, 2)",
       {"tone.synth range=1:0-1:51 bytes=22-73 synth=PolySynth args=1:42-1:50 var=chord" + var_at + "[0:14-0:20]"}},
      {"poly synth single note", "new Tone.PolySynth().triggerAttackRelease('C4', '8n')", {}},
      {"poly synth empty chord", "new Tone.PolySynth().triggerAttackRelease([], '8n')", {}},
      {"poly synth chord of names", "new Tone.PolySynth().triggerAttackRelease([c4], '8n')", {}},
      {"poly synth from options", "new Tone.PolySynth({ maxPolyphony: 4 }).triggerAttackRelease(['C4'], '8n')", {}},
      {"note variable declared", "const note = 'C4';\n" + chain + "(note, '8n')",
       {"tone.synth range=1:0-1:65 bytes=19-84 synth=Synth args=1:54-1:64 var=note" + var_at + "[0:13-0:17]"}},
      {"note variable undeclared", chain + "(note, '8n')",
       {"tone.synth range=0:0-0:65 bytes=0-65 synth=Synth args=0:54-0:64 var=note"}},
      {"duration must be a literal", chain + "('C4', dur)", {}},
      {"negative number is no literal", chain + "(-1, '8n')", {}},
      {"template is no literal", chain + "(`C4`, '8n')", {}},
      {"leading comment shifts the arguments", chain + "(/* n */ 'C4', '8n')", {}},
      {"inner calls of the chain offered too",
       "new Tone.Synth().triggerAttackRelease('C4', '8n').triggerAttackRelease('D4', 1)",
       {"tone.synth range=0:0-0:79 bytes=0-79 synth=Synth args=0:71-0:78",
        "tone.synth range=0:0-0:49 bytes=0-49 synth=Synth args=0:38-0:48"}},
      {"file name as the note", chain + "('a.wav', '8n')",
       {"tone.synth range=0:0-0:68 bytes=0-68 synth=Synth args=0:54-0:67",
        "audio.file range=0:0-0:68 bytes=0-68 path=a.wav pathRange=0:55-0:60"}},
  });
}

// Order follows where a construct is met in the tree, not where its range starts. The finding for
// a.mp3 has bytes 0-48, yet comes after zzfx at 2-14, because the string itself stands after that
// call.
TEST(ParseFindings, PreOrderAcrossKinds) {
  run_cases({
      {"siblings in source order, parents first",
       "f(zzfx(...[1]), 'a.mp3', new Wad(x), g('b.ogg'));\nzzfxm(s)",
       {"zzfx.call range=0:2-0:14 bytes=2-14 params=[1] args=0:7-0:13",
        "audio.file range=0:0-0:48 bytes=0-48 path=a.mp3 pathRange=0:17-0:22",
        "wad.synth range=0:25-0:35 bytes=25-35 args=0:33-0:34 var=x",
        "audio.file range=0:37-0:47 bytes=37-47 path=b.ogg pathRange=0:40-0:45",
        "zzfxm.song range=1:0-1:8 bytes=50-58 args=1:6-1:7 var=s"}},
      {"call findings before those of the chain inside it",
       "zzfx(1).play(zzfx(2)); new Tone.Synth().x(zzfx(3)).triggerAttackRelease('C4', 'b.wav')",
       {"zzfx.call range=0:0-0:7 bytes=0-7 params=[1] args=0:5-0:6",
        "zzfx.call range=0:13-0:20 bytes=13-20 params=[2] args=0:18-0:19",
        "tone.synth range=0:23-0:86 bytes=23-86 synth=Synth args=0:72-0:85",
        "zzfx.call range=0:42-0:49 bytes=42-49 params=[3] args=0:47-0:48",
        "audio.file range=0:23-0:86 bytes=23-86 path=b.wav pathRange=0:79-0:84"}},
      {"a file inside an array argument belongs to the call around the array",
       "play(['a.wav', zzfx(1)], new Wad(q))",
       {"audio.file range=0:0-0:36 bytes=0-36 path=a.wav pathRange=0:7-0:12",
        "zzfx.call range=0:15-0:22 bytes=15-22 params=[1] args=0:20-0:21",
        "wad.synth range=0:25-0:35 bytes=25-35 args=0:33-0:34 var=q"}},
  });
}

// In the first case the five extra bytes before zzfx come from é (1), € (2) and 😀 (2), so column
// 12 is byte 17. CR and U+2028 end lines in JavaScript but not here; each takes one column, and
// U+2028 takes three bytes.
TEST(ParseFindings, PositionsCountUtf16AndOnlyLineFeedsEndLines) {
  // é is one UTF-16 unit in two bytes, € one in three, 😀 two in four.
  run_cases({
      {"wide characters before the construct", "x = 'é€😀'; zzfx(1, 2); new Audio('😀.mp3')",
       {"zzfx.call range=0:12-0:22 bytes=17-27 params=[1,2] args=0:17-0:21",
        "audio.file range=0:24-0:43 bytes=29-50 path=😀.mp3 pathRange=0:35-0:41"}},
      {"CR LF lines", "const s = [1];\r\n// é€😀\r\nzzfx(...s)\r\nnew Wad(s)\r\n",
       {"zzfx.call range=2:0-2:10 bytes=30-40 params=[] args=2:5-2:9 var=s" + var_at + "[0:10-0:13]",
        "wad.synth range=3:0-3:10 bytes=42-52 args=3:8-3:9 var=s" + var_at + "[0:10-0:13]"}},
      {"lone CR is no line end", "a;\rzzfx(1)", {"zzfx.call range=0:3-0:10 bytes=3-10 params=[1] args=0:8-0:9"}},
      {"line separators are no line ends", "a;\u2028zzfx(1)",
       {"zzfx.call range=0:3-0:10 bytes=5-12 params=[1] args=0:8-0:9"}},
      {"multi-line call", "zzfx(\n  1,\n  2\n)", {"zzfx.call range=0:0-3:1 bytes=0-16 params=[1,2] args=0:5-3:0"}},
  });
}

TEST(ParseFindings, GrammarChosenFromUri) {
  // A type assertion in TypeScript is a JSX element in TSX.
  const std::string text = "let x = <any>zzfx(1);";
  EXPECT_EQ(find_audio_findings("file:///p/a.ts", text).size(), 1u);
  // The extension is compared with its case, so .TSX doesn't select the JSX grammar and the
  // assertion still parses.
  EXPECT_EQ(find_audio_findings("file:///p/A.TSX", text).size(), 1u);
  // Here <any> opens an element and zzfx(1); is text inside it, so there is no call to find.
  EXPECT_EQ(find_audio_findings("file:///p/a.tsx", text).size(), 0u);
  // A plain path with backslashes works as well as a URI.
  EXPECT_EQ(find_audio_findings("C:\\p\\a.jsx", text).size(), 0u);

  const std::vector<Case> jsx = {
      {"calls inside JSX", "const a = <Button onClick={() => zzfx(...[1, 2])} src={load('a.ogg')} />;",
       {"zzfx.call range=0:33-0:48 bytes=33-48 params=[1,2] args=0:38-0:47",
        "audio.file range=0:55-0:68 bytes=55-68 path=a.ogg pathRange=0:61-0:66"}},
      {"attribute strings are outside calls", "const a = <audio src='a.ogg' />;", {}},
  };
  run_cases(jsx, "file:///p/App.tsx");
}

// A call needs its closing parenthesis to count: zzfx(1, 2 gives nothing. In the play case the
// first parenthesis after the comma closes the call, which therefore ends at byte 15, and the
// stray ones after it don't disturb the later zzfx(2).
TEST(ParseFindings, EmptyAndBrokenTexts) {
  EXPECT_TRUE(find_audio_findings(kUri, "").empty());
  // Constructs that the tree still holds are found inside and around errors.
  run_cases({
      {"error before", "let = = ; zzfx(1)", {"zzfx.call range=0:10-0:17 bytes=10-17 params=[1] args=0:15-0:16"}},
      {"error inside the arguments", "play('a.wav', ))) +; zzfx(2)",
       {"audio.file range=0:0-0:15 bytes=0-15 path=a.wav pathRange=0:6-0:11",
        "zzfx.call range=0:21-0:28 bytes=21-28 params=[2] args=0:26-0:27"}},
      {"unclosed call", "zzfx(1, 2", {}},
      {"lone quote", "'", {}},
      {"lone backtick in a call", "f(`", {}},
  });
}

TEST(ParseFindings, RepeatedCallsGiveTheSameResults) {
  // Parsers are reused between calls; nothing of one text may reach the next.
  const std::string a = "zzfx(1); new Wad(x); play('a.wav')";
  const std::string b = "let y = <div>{zzfx(2)}</div>";
  const std::vector<Finding> first_a = find_audio_findings("file:///a.ts", a);
  const std::vector<Finding> first_b = find_audio_findings("file:///b.tsx", b);
  // Fixes the baselines first; otherwise two equally empty results would pass the loop below.
  ASSERT_EQ(first_a.size(), 3u);
  ASSERT_EQ(first_b.size(), 1u);
  // Alternates the two grammars and ends each round on a text of unclosed parentheses, so from the
  // second round on a good parse directly follows a broken one.
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(find_audio_findings("file:///b.tsx", b), first_b);
    EXPECT_EQ(find_audio_findings("file:///a.ts", a), first_a);
    EXPECT_TRUE(find_audio_findings("file:///c.ts", "((((").empty());
  }
}

}  // namespace
