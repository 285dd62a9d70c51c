// The rules the walk is built from (parse_internal.h): literal interiors, numbers,
// variable references and the predicates of the extractors, each called on the
// syntax nodes of small source snippets.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "parse_test_util.h"
#include "scan.h"

namespace {

using namespace tessaly_service;
using tessaly_test::Parsed;

/// The first named argument of the first call in the text.
TSNode first_argument(const Parsed& p) {
  const TSNode list = p.find("arguments");
  // Named children leave out the parentheses and commas, so index 0 is the first real argument. An
  // empty list gives a null node, so callers must pass a text with at least one argument.
  return ts_node_named_child(list, 0);
}

/// Where `name` is declared, looked up from `use_site` as the walk looks it up.
VarRef resolve(const Parsed& p, std::string name, TSNode use_site, std::string_view uri) {
  // The index is built from the same text as the tree, because declaration ranges are given in
  // lines and columns. It is declared ahead of `analysis`, which is handed a reference to it or a
  // copy, and so outlives it.
  const LineIndex index(p.text());
  Analysis analysis(grammar_of(use_site), p.text(), index, uri);
  return analysis.resolve(std::move(name), use_site);
}

TEST(ParseHelpers, CalleeName) {
  struct Case {
    const char* text;
    std::optional<std::string_view> name;
  };
  // Only a plain identifier or the property after a dot names a callee, and then just the last
  // part: `a.b.zzfx` gives `zzfx`. A subscript, a private member, parentheses or the result of
  // another call gives no name, shown here by `{}`.
  const Case cases[] = {
      {"zzfx(1)", "zzfx"},           {"window.zzfx(1)", "zzfx"}, {"obj?.zzfx(1)", "zzfx"},
      {"a.b.zzfx(1)", "zzfx"},       {"obj['zzfx'](1)", {}},     {"this.#zzfx(1)", {}},
      {"(zzfx)(1)", {}},             {"make()(1)", {}},
  };
  for (const Case& c : cases) {
    const Parsed p(c.text);
    const TSNode call = p.find("call_expression");
    // The last argument is the length of the field name, here the 8 letters of "function". It has
    // to change together with the name, or the lookup finds no such field.
    const TSNode function = ts_node_child_by_field_name(call, "function", 8);
    EXPECT_EQ(callee_name_of(grammar_of(function), function, p.text()), c.name) << c.text;
  }
}

TEST(ParseHelpers, ArgumentInteriorRange) {
  struct Case {
    const char* text;
    std::uint64_t start, end;
  };
  // Offsets are bytes, end exclusive. Blanks inside the parentheses belong to the interior: in
  // `zzfx( 1, 2 )` the opening one is at 4 and the closing one at 11, giving 5 to 11.
  const Case cases[] = {
      {"zzfx(1)", 5, 6},
      {"zzfx()", 5, 5},
      {"zzfx( 1, 2 )", 5, 11},
      {"zzfx`1`", 4, 7},  // tagged template: no parentheses, the full span
  };
  for (const Case& c : cases) {
    const Parsed p(c.text);
    const TSNode call = p.find("call_expression");
    // Fetched by field and not by node kind, because a tagged template stands in the same field
    // with a node of another kind. Searching for "arguments" nodes would miss the last case.
    const TSNode list = ts_node_child_by_field_name(call, "arguments", 9);
    EXPECT_EQ(interior_of_arguments(grammar_of(list), list), std::make_pair(c.start, c.end)) << c.text;
  }
}

TEST(ParseHelpers, StringLiteralInterior) {
  {
    const Parsed p("play(1, 2,'a.mp3')");
    const auto interior = interior_view(p.find("string"), p.text());
    ASSERT_TRUE(interior);
    EXPECT_EQ(interior->text, "a.mp3");
    // The offsets count from the start of the whole text, not of the literal. The opening quote is
    // byte 10, so the five bytes of the path run from 11 to 16.
    EXPECT_EQ(interior->start, 11u);
    EXPECT_EQ(interior->end, 16u);
  }
  {
    const Parsed p("f(\"\", `é.ogg`)");
    const auto empty = interior_view(p.find("string"), p.text());
    // An empty literal still has an interior, of length zero. Callers can thus tell it from a node
    // that is no complete literal, which gives no value at all.
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->text, "");
    EXPECT_EQ(empty->start, empty->end);
    const auto templ = interior_view(p.find("template_string"), p.text());
    ASSERT_TRUE(templ);
    EXPECT_EQ(templ->text, "é.ogg");
  }
  // Nodes that are not complete literals have no interior: the type keyword
  // `string`, and what error recovery leaves of an unterminated literal (one
  // byte, or a node without its closing quote, possibly ending inside é).
  struct Broken {
    const char* text;
    const char* kind;
    const char* node_text;
  };
  // Cutting one byte from each end would go wrong on these nodes: the keyword `string` would
  // become `trin`, and for a node of one byte the start would pass the end.
  const Broken broken[] = {
      {"let x: string = 'a'", "string", "string"},
      {"\"\n>xnew", "string", "\""},
      {"f('a.wav\n)", "string", "'a.wav"},
      {"f('é\n)", "string", "'é"},
      {"`,'a']import\"", "template_string", "`"},
  };
  for (const Broken& b : broken) {
    const Parsed p(b.text);
    const TSNode node = p.find(b.kind);
    ASSERT_FALSE(ts_node_is_null(node)) << b.text << "\n" << p.sexp();
    // What error recovery leaves behind depends on the grammar. Asserting the node's text first
    // makes a changed tree fail here, instead of letting the next check pass on some other node.
    ASSERT_EQ(node_text(node, p.text()), b.node_text) << b.text << "\n" << p.sexp();
    EXPECT_FALSE(interior_view(node, p.text())) << b.text;
  }
}

TEST(ParseHelpers, NumberValue) {
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    const char* source;
    std::optional<double> value;
  };
  // Signs may be nested, and values too large or too small become infinity or zero rather than
  // being refused. A leading zero is ignored, so `010` is 10 and not octal 8. Other bases,
  // separators, BigInt, parentheses, operators and names such as `NaN` give no value.
  const Case cases[] = {
      {"0.5", 0.5},     {"-0.5", -0.5},   {"+3", 3.0},      {"- -2", 2.0},     {"-0", -0.0},
      {".5", 0.5},      {"5.", 5.0},      {"1e3", 1000.0},  {"1E-3", 0.001},   {"2.5e+4", 25000.0},
      {"010", 10.0},    {"1e400", inf},   {"-1e400", -inf}, {"1e-400", 0.0},   {"4.9e-324", 4.9e-324},
      {"0x1F", {}},     {"0o17", {}},     {"0b101", {}},    {"1_000", {}},     {"10n", {}},
      {"-(2)", {}},     {"~1", {}},       {"!1", {}},       {"undefined", {}}, {"NaN", {}},
      {"Infinity", {}}, {"1/2", {}},      {"'1'", {}},      {"-'1'", {}},      {"typeof 1", {}},
  };
  for (const Case& c : cases) {
    const Parsed p(std::string("zzfx(") + c.source + ")");
    const TSNode argument = first_argument(p);
    const std::optional<double> value = number_value_of(grammar_of(argument), argument, p.text());
    // Presence is asserted first because both optionals are dereferenced below; a mismatch ends
    // the test before that happens.
    ASSERT_EQ(value.has_value(), c.value.has_value()) << c.source;
    if (!value) continue;
    EXPECT_EQ(*value, *c.value) << c.source;
    // Needed because -0.0 == 0.0 holds: the equality above would accept a lost sign on `-0`.
    EXPECT_EQ(std::signbit(*value), std::signbit(*c.value)) << c.source;
  }
}

TEST(ParseHelpers, NumbersInArray) {
  const Parsed p("zzfx([1, , 'x', [2], -3, ...y, 0.5])");
  const TSNode array = p.find("array");
  // Only direct elements count. The hole, the string, the nested `[2]` and the spread add nothing
  // and leave no placeholder, so a number's index in the result can differ from its index in the
  // array.
  EXPECT_EQ(numbers_in_array(grammar_of(array), array, p.text()), (std::vector<double>{1.0, -3.0, 0.5}));
}

TEST(ParseHelpers, LiteralKindsIncludeTheTypeKeywords) {
  // The anonymous type keywords `string` and `number` carry the literal kinds'
  // names, so they count as literals exactly as a kind comparison says.
  const Parsed p("let s: string = 'a', n: number = 2, b = true, o: object = {}; f(x, `t`, -1)");
  int literals = 0;
  for (TSNode node : p.nodes()) {
    const std::string_view kind = ts_node_type(node);
    const bool literal = is_literal(grammar_of(node), node);
    EXPECT_EQ(literal, kind == "string" || kind == "number") << kind;
    literals += literal;
  }
  // The total keeps the loop from passing emptily: if the walk skipped the unnamed keyword nodes,
  // each comparison above would still hold but the count would fall short.
  EXPECT_EQ(literals, 5);  // two keywords, 'a', 2 and the 1 under the minus
}

TEST(ParseHelpers, ResolveVarRef) {
  const std::string uri = "file:///w/a.ts";
  struct Case {
    const char* label;
    std::string text;  // the use is the argument list of use(a)
    bool found;
    std::optional<Range> def_range;
  };
  const auto R = [](std::uint32_t l0, std::uint32_t c0, std::uint32_t l1, std::uint32_t c1) {
    return Range{Pos{l0, c0}, Pos{l1, c1}};
  };
  // A declaration without a value is still found, but has no range. Lookup covers top-level
  // statements only, in source order: the first of two declarations wins, one after the use
  // counts, and a local `a` is ignored even for a use beside it. Columns are UTF-16 units, so
  // `'😀'` spans 10 to 14, two quotes and two units.
  const Case cases[] = {
      {"const", "const a = [1, 2];\nuse(a);", true, R(0, 10, 0, 16)},
      {"let without value", "let a;\nuse(a);", true, std::nullopt},
      {"second declarator", "var x = 1, a = [2];\nuse(a);", true, R(0, 15, 0, 18)},
      {"exported", "export const a = [3];\nuse(a);", true, R(0, 17, 0, 20)},
      {"declared after the use", "use(a);\nconst a = 7;", true, R(1, 10, 1, 11)},
      {"destructured", "const { a } = obj;\nuse(a);", false, std::nullopt},
      {"only inside a function", "function f() { const a = 1; }\nuse(a);", false, std::nullopt},
      {"first of two", "const a = 1;\nlet a = 2;\nuse(a);", true, R(0, 10, 0, 11)},
      {"top level wins over local", "function f() { const a = 1; use(a); }\nconst a = 2;", true, R(1, 10, 1, 11)},
      {"prefix name does not match", "const ab = 1;\nuse(a);", false, std::nullopt},
      {"CR LF and wide characters", "// é€😀\r\nconst a = '😀';\r\nuse(a);", true, R(1, 10, 1, 14)},
      {"not found", "use(a);", false, std::nullopt},
  };
  for (const Case& c : cases) {
    const Parsed p(c.text);
    const TSNode use_site = p.find("arguments");
    // The production lookup and the reference one go through the same checks, so a wrong
    // expectation shows up as both failing and a wrong lookup as one.
    for (const VarRef& ref : {resolve(p, "a", use_site, uri),
                              tessaly_test::reference_resolve("a", use_site, p.text(), uri)}) {
      EXPECT_EQ(ref.name, "a") << c.label;
      // The URI alone tells whether a declaration was found. The range can't serve for that, since
      // `let a;` is found without one.
      EXPECT_EQ(ref.def_uri, c.found ? std::optional<std::string>(uri) : std::nullopt) << c.label;
      EXPECT_EQ(ref.def_range, c.def_range) << c.label;
    }
  }
}

TEST(ParseHelpers, DeclaratorsOfAStatement) {
  // Which declarators a statement contributes: every plain name of a var/let/const
  // statement (not only its first), and neither destructured names, functions nor
  // anything but an export's own declaration.
  const std::string uri = "file:///w/a.ts";
  // The name `a` occurs three times: as second declarator, as a function and in an export.
  // Stopping at a statement's first declarator would miss `[2]` at 15 to 18 and give the export's
  // value instead.
  const std::string text = "var x = 1, a = [2];\nconst { b } = o;\nfunction a() {}\nexport const a = 1;\nuse();";
  const std::optional<Range> second_declarator = Range{Pos{0, 15}, Pos{0, 18}};
  struct Case {
    std::string text;
    const char* name;
    bool found;
    std::optional<Range> def_range;
  };
  const Case cases[] = {
      {text, "a", true, second_declarator},  // ahead of the function and the export
      {text, "x", true, Range{Pos{0, 8}, Pos{0, 9}}},
      {text, "y", false, std::nullopt},
      {text, "b", false, std::nullopt},
      {"function a() {}\nuse();", "a", false, std::nullopt},
      {"export const a = 1;\nuse();", "a", true, Range{Pos{0, 17}, Pos{0, 18}}},
  };
  for (const Case& c : cases) {
    const Parsed p(c.text);
    const VarRef ref = resolve(p, c.name, p.find("arguments"), uri);
    EXPECT_EQ(ref.def_uri, c.found ? std::optional<std::string>(uri) : std::nullopt) << c.text << " " << c.name;
    EXPECT_EQ(ref.def_range, c.def_range) << c.text << " " << c.name;
  }
}

TEST(ParseHelpers, HasAudioExtension) {
  // The text must end in a dot and a known extension, in either case. Nothing is trimmed or
  // decoded, so a query, a trailing blank or an escaped dot makes it fail, while a bare `.mp3` is
  // enough.
  const std::pair<const char*, bool> cases[] = {
      {"a.wav", true},      {"sfx/Jump.WAV", true}, {"x.Mp3", true},   {"x.ogg", true},   {"x.webm", true},
      {"x.m4a", true},      {"x.aac", true},        {"x.FLAC", true},  {".mp3", true},    {"a.mp3?x=1", false},
      {"audio.mp4", false}, {"mp3", false},         {"", false},       {"wav", false},    {"a.wa", false},
      {"a.wavx", false},    {"a\\x2ewav", false},   {"a.mp3 ", false}, {"a.webm", true},  {"a.flac", true},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(has_audio_extension(text), expected) << text;
}

TEST(ParseHelpers, ZeroSubstitutionTemplates) {
  const Parsed p("f(`boom.aac`, `${dir}/boom.aac`, ``)");
  const Grammar& g = grammar_of(p.root());
  // The second argument picks the occurrence, counted from 0. The empty template at index 2 passes
  // this test too, since it asks only about substitutions and not about content.
  EXPECT_TRUE(zero_substitution(g, p.find("template_string", 0)));
  EXPECT_FALSE(zero_substitution(g, p.find("template_string", 1)));
  EXPECT_TRUE(zero_substitution(g, p.find("template_string", 2)));
}

TEST(ParseHelpers, WadArgumentHoldingAnAudioFileIsNoSynth) {
  // A Wad whose settings are neither a variable nor an oscillator object is a synth
  // only when no literal naming an audio file lies anywhere inside its argument.
  struct Case {
    const char* text;
    std::size_t synths;
  };
  // Depth and node type between the argument and the literal do not matter: a file name in an
  // arrow function within an array still counts. A template with a substitution or a name not
  // ending in an audio extension does not, so those Wads remain synths.
  const Case cases[] = {
      {"new Wad({ a: [1, { b: () => 'kick.wav' }] })", 0},
      {"new Wad({ a: [1, { b: () => `kick.WAV` }] })", 0},
      {"new Wad('a.wav')", 0},  // the argument itself counts
      {"new Wad(f(new Wad({ a: 'a.wav' })))", 0},  // both: the inner argument lies inside the outer
      {"new Wad({ a: `${d}/kick.wav` })", 1},
      {"new Wad({ a: 'kick.wav?v=1', b: 'a\\x2ewav' })", 1},
      {"new Wad({ source: 'sine' })", 1},
      {"new Wad({ source: 'sine', sample: 'a.wav' })", 1},  // an oscillator object stays a synth
      {"new Wad(x); play('a.wav')", 1},                       // a variable does not look inside
  };
  for (const Case& c : cases) {
    std::size_t synths = 0;
    for (const Finding& f : find_audio_findings("file:///w/a.ts", c.text)) {
      // Goes through the whole analysis and counts synths only. The audio file findings that some
      // of these texts also give are left out of the total.
      synths += std::holds_alternative<WadSynthPayload>(f.payload);
    }
    EXPECT_EQ(synths, c.synths) << c.text;
  }
}

TEST(ParseHelpers, ToneSynthTypeName) {
  struct Case {
    const char* text;
    std::optional<std::string_view> name;
  };
  // The constructor must be exactly `Tone.` followed by a known class, with matching case. A
  // longer path, a bare class name or a subscript gives no type, even where it would name the same
  // class at run time.
  const Case cases[] = {
      {"new Tone.Synth()", "Synth"},       {"new Tone.AMSynth()", "AMSynth"},
      {"new Tone.FMSynth()", "FMSynth"},   {"new Tone.DuoSynth()", "DuoSynth"},
      {"new Tone.MembraneSynth()", "MembraneSynth"},
      {"new Tone.MetalSynth()", "MetalSynth"}, {"new Tone.PluckSynth()", "PluckSynth"},
      {"new Tone.NoiseSynth()", "NoiseSynth"}, {"new Tone.PolySynth()", "PolySynth"},
      {"new Tone.Sampler()", {}},          {"new Tone.synth()", {}},
      {"new tone.Synth()", {}},            {"new window.Tone.Synth()", {}},
      {"new Synth()", {}},                 {"new Tone['Synth']()", {}},
  };
  for (const Case& c : cases) {
    const Parsed p(c.text);
    const TSNode constructor = ts_node_child_by_field_name(p.find("new_expression"), "constructor", 11);
    const auto name = tone_type_of(grammar_of(constructor), constructor, p.text());
    EXPECT_EQ(name, c.name) << c.text;
  }
}

TEST(ParseHelpers, DescendToConstructor) {
  struct Case {
    const char* text;
    bool found;
  };
  // Each step down must be a call on a member, ending in an unparenthesised `new`. The first case
  // goes from `connect(x)` to `toDestination()` and then to the constructor. In `new
  // Tone.Synth().out.play()` the step at `.out` is no call, so the descent stops without a result.
  const Case cases[] = {
      {"new Tone.Synth().toDestination().connect(x).play()", true},
      {"(new Tone.Synth()).toDestination().play()", false},
      {"synth.toDestination().play()", false},
      {"new Tone.Synth().out.play()", false},  // a plain member access breaks the chain
      {"make()().play()", false},
  };
  for (const Case& c : cases) {
    const Parsed p(c.text);
    const TSNode outer = p.find("call_expression");
    const TSNode member = ts_node_child_by_field_name(outer, "function", 8);
    // The object of the outermost call's member is where the descent begins, so the last method,
    // here `play`, is not itself examined.
    const TSNode object = ts_node_child_by_field_name(member, "object", 6);
    const auto constructor = constructor_of_chain(grammar_of(object), object, nullptr);
    ASSERT_EQ(constructor.has_value(), c.found) << c.text;
    if (constructor) {
      EXPECT_EQ(node_text(*constructor, p.text()), "new Tone.Synth()");
    }
  }
}

TEST(ParseHelpers, ObjectHasOscillatorSource) {
  struct Case {
    const char* object;
    bool expected;
  };
  // The key may be bare or quoted, but both key and value are compared as written, with no escapes
  // decoded. Spread elements and shorthand properties are passed over; the first pair named
  // `source` settles the answer, so `{ source: 'kick.wav', source: 'sine' }` fails although the
  // later value would match.
  const Case cases[] = {
      {"{ source: 'sine' }", true},
      {"{ source: \"square\" }", true},
      {"{ volume: 1, source: 'sawtooth' }", true},
      {"{ 'source': 'triangle' }", true},
      {"{ \"source\": `noise` }", false},  // a template value is not a string node
      {"{ source: 'noise' }", true},
      {"{ source: 'Sine' }", false},
      {"{ source: 'sawtooth ' }", false},
      {"{ source: wave }", false},
      {"{ source: 'kick.wav', source: 'sine' }", false},  // the first "source" decides
      {"{ volume: 1 }", false},
      {"{ source, 'x': 1 }", false},                       // shorthand is not a pair
      {"{ ['source']: 'sine' }", false},                   // computed key
      {"{ 1: 'sine' }", false},
      {"{ sou\\u0072ce: 'sine' }", false},
      {"{ ...o, source: 'sine' }", true},
      {"{ source: 'si\\ne' }", false},
  };
  for (const Case& c : cases) {
    // The braces are placed in an argument list because at the start of a statement they would be
    // parsed as a block and give no object node.
    const Parsed p(std::string("new Wad(") + c.object + ")");
    const TSNode object = p.find("object");
    EXPECT_EQ(has_oscillator_source(grammar_of(object), object, p.text()), c.expected) << c.object;
  }
}

TEST(ParseHelpers, GrammarFromUri) {
  // Only the end of the URI decides: a `.tsx` folder has no effect, and a query after the
  // extension prevents the match. Unlike the audio extensions these are case-sensitive, so `.JSX`
  // gets the other grammar.
  const std::pair<const char*, bool> cases[] = {
      {"file:///p/App.jsx", true},  {"file:///p/App.tsx", true},     {"file:///p/App.JSX", false},
      {"file:///p/app.js", false},  {"file:///p/app.ts", false},     {"file:///p/app.mjs", false},
      {"C:\\p\\a.tsx", true},       {"a.tsx", true},                 {".tsx", true},
      {"tsx", false},               {"file:///p/x.tsx/y.ts", false}, {"file:///p/x.ts\\y.jsx", true},
      {"", false},                  {"file:///p/a.tsx?x", false},
  };
  for (const auto& [uri, tsx] : cases) EXPECT_EQ(uses_tsx_grammar(uri), tsx) << uri;
}

}  // namespace
