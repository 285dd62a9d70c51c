// Findings: the cache's written form, the sorted client form and the strict reader.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "id.h"
#include "model.h"
#include "model_internal.h"
#include "position.h"

using namespace tessaly_service;

namespace {

// Turns byte offsets into line and character positions through the index. The end is exclusive: in
// "zzfx(...[1,,220])" the argument is 5 to 16, and the closing parenthesis is byte 16 itself. The
// index must have been built from the same text that is passed here, since both are used for each
// lookup.
Range range_of(const LineIndex& index, std::string_view text, std::size_t start, std::size_t end) {
  return Range{index.position(text, start), index.position(text, end)};
}

// The four numbers are start line, start character, end line, end character. No source text stands
// behind them, so the samples built with this need not have ranges that agree with their byte
// offsets.
Range r(std::uint32_t l0, std::uint32_t c0, std::uint32_t l1, std::uint32_t c1) { return Range{{l0, c0}, {l1, c1}}; }

// The five kinds with every optional member present or absent, used for round trips.
std::vector<Finding> sample_findings() {
  // These three take a var ref through its stages: everything known, only the file known, only the
  // name known. The quotes in this URI make the writers escape inside a nested string, and the
  // reader undo it.
  VarRef full{"song", "file:///w/a \"q\".js", r(0, 13, 0, 18)};
  VarRef uri_only{"cfg", "file:///w/b.ts", std::nullopt};
  VarRef name_only{"notes", std::nullopt, std::nullopt};
  // Tests pick samples by position: the append test takes the first and the truncation test the
  // second, so new samples belong at the end. The ids after the first are plain labels, not
  // hashes. The values sit where forms could part: -0.0, 1e-7 and 1e300 as params, an empty param
  // list, control and non-ASCII characters in strings, `unresolved` as true, false and absent, and
  // positions and offsets at the top of their 32-bit and 64-bit ranges.
  return {
      {"1fec32c91f4cc914", r(0, 0, 0, 17), {0, 17}, ZzfxPayload{{1.0, 0.5, -3.0, -0.0, 1e-7, 1e300}, r(0, 5, 0, 16), {}}},
      {"a", r(2, 1, 3, 4), {40, 77}, ZzfxPayload{{}, r(2, 6, 3, 3), name_only}},
      {"b", r(4, 0, 4, 11), {23, 34}, ZzfxmPayload{r(4, 6, 4, 10), full}},
      {"c", r(0, 0, 0, 9), {0, 9}, ZzfxmPayload{r(0, 6, 0, 8), {}}},
      {"d\te\u00e9\U0001F600", r(0, 0, 0, 18), {0, 18}, AudioFilePayload{"a\\\"b\u20ac.mp3\x01", r(0, 11, 0, 16)}},
      {"e", r(0, 0, 0, 23), {0, 23}, WadSynthPayload{r(0, 8, 0, 22), {}, true}},
      {"f", r(0, 0, 0, 23), {0, 23}, WadSynthPayload{r(0, 8, 0, 22), uri_only, false}},
      {"g", r(0, 0, 0, 9), {0, 9}, WadSynthPayload{r(0, 8, 0, 9), {}, {}}},
      {"h", r(0, 0, 0, 65), {0, 65}, ToneSynthPayload{"Synth", {}, r(0, 54, 0, 64), {}, {}}},
      {"i", r(7, 2, 9, 1), {100, 250}, ToneSynthPayload{"PolySynth", "FMSynth", r(8, 0, 9, 0), full, {}}},
      {"j", r(UINT32_MAX, UINT32_MAX, UINT32_MAX, UINT32_MAX), {UINT64_MAX, UINT64_MAX},
       ToneSynthPayload{"", "", r(0, 0, 0, 0), uri_only, {}}},
  };
}

}  // namespace

// The worked examples: findings built from their source texts through the line
// index and the id function give exactly these cache texts.
TEST(ModelWrite, WorkedExamples) {
  {
    // The text is 17 bytes long, so the call is 0 to 17. The params are handed in as two numbers,
    // 1 and 220. They enter the id in the same rendering as in the JSON, 1.0 and 220.0, which is
    // why the expected id is the literal that id_test has for these inputs.
    std::string_view text = "zzfx(...[1,,220])";
    LineIndex index(text);
    std::vector<double> params{1, 220};
    Finding f{finding_id("zzfx.call", 0, 17, params), range_of(index, text, 0, 17), {0, 17},
              ZzfxPayload{params, range_of(index, text, 5, 16), {}}};
    EXPECT_EQ(write_finding(f),
              R"({"id":"1fec32c91f4cc914","range":{"start":{"line":0,"character":0},"end":{"line":0,"character":17}},)"
              R"("byteRange":{"start":0,"end":17},"kind":"zzfx.call","payload":{"params":[1.0,220.0],)"
              R"("argRange":{"start":{"line":0,"character":5},"end":{"line":0,"character":16}}}})");
  }
  {
    std::string_view text = "const song = [[1]];\n\n\n\nzzfxm(song)";
    LineIndex index(text);
    Finding f{finding_id("zzfxm.song", 23, 34, {}), range_of(index, text, 23, 34), {23, 34},
              ZzfxmPayload{range_of(index, text, 29, 33),
                           VarRef{"song", "file:///w/song.js", range_of(index, text, 13, 18)}}};
    // The id is computed again here rather than spelled out, so this pins the order of the members
    // and the positions but leaves the hash itself to id_test.
    EXPECT_EQ(write_finding(f),
              "{\"id\":\"" + finding_id("zzfxm.song", 23, 34, {}) +
                  R"(","range":{"start":{"line":4,"character":0},"end":{"line":4,"character":11}},)"
                  R"("byteRange":{"start":23,"end":34},"kind":"zzfxm.song","payload":{)"
                  R"("argRange":{"start":{"line":4,"character":6},"end":{"line":4,"character":10}},)"
                  R"("varRef":{"name":"song","defUri":"file:///w/song.js",)"
                  R"("defRange":{"start":{"line":0,"character":13},"end":{"line":0,"character":18}}}}})");
  }
  {
    // The id is made from the path's own offsets, 11 to 16 without the quotes, while both ranges
    // cover the whole call, 0 to 18. Two paths inside one call would share the call's range, and
    // their offsets are what keeps their ids apart.
    std::string_view text = "new Audio('a.mp3')";
    LineIndex index(text);
    Finding f{finding_id("audio.file", 11, 16, {}), range_of(index, text, 0, 18), {0, 18},
              AudioFilePayload{"a.mp3", range_of(index, text, 11, 16)}};
    EXPECT_EQ(write_finding(f),
              "{\"id\":\"" + finding_id("audio.file", 11, 16, {}) +
                  R"(","range":{"start":{"line":0,"character":0},"end":{"line":0,"character":18}},)"
                  R"("byteRange":{"start":0,"end":18},"kind":"audio.file","payload":{"path":"a.mp3",)"
                  R"("pathRange":{"start":{"line":0,"character":11},"end":{"line":0,"character":16}}}})");
  }
  {
    // The argument is itself a call, bytes 8 to 22. `unresolved` is an optional flag, and being
    // set to true it is written as a bare JSON boolean after the range.
    std::string_view text = "new Wad(makeSettings())";
    LineIndex index(text);
    Finding f{finding_id("wad.synth", 0, 23, {}), range_of(index, text, 0, 23), {0, 23},
              WadSynthPayload{range_of(index, text, 8, 22), {}, true}};
    EXPECT_EQ(write_finding(f),
              "{\"id\":\"" + finding_id("wad.synth", 0, 23, {}) +
                  R"(","range":{"start":{"line":0,"character":0},"end":{"line":0,"character":23}},)"
                  R"("byteRange":{"start":0,"end":23},"kind":"wad.synth","payload":{)"
                  R"("argRange":{"start":{"line":0,"character":8},"end":{"line":0,"character":22}},"unresolved":true}})");
  }
  {
    // The argument range runs over both arguments and the comma between them: 'C4' starts at 54,
    // '8n' ends at 64, and the closing parenthesis is the last of the 65 bytes.
    std::string_view text = "new Tone.Synth().toDestination().triggerAttackRelease('C4', '8n')";
    LineIndex index(text);
    Finding f{finding_id("tone.synth", 0, 65, {}), range_of(index, text, 0, 65), {0, 65},
              ToneSynthPayload{"Synth", {}, range_of(index, text, 54, 64), {}, {}}};
    EXPECT_EQ(write_finding(f),
              "{\"id\":\"" + finding_id("tone.synth", 0, 65, {}) +
                  R"(","range":{"start":{"line":0,"character":0},"end":{"line":0,"character":65}},)"
                  R"("byteRange":{"start":0,"end":65},"kind":"tone.synth","payload":{"synthType":"Synth",)"
                  R"("argRange":{"start":{"line":0,"character":54},"end":{"line":0,"character":64}}}})");
    // A polyphonic synth puts its voice right after the synth type; a variable goes last.
    std::get<ToneSynthPayload>(f.payload).voice_type = "FMSynth";
    std::get<ToneSynthPayload>(f.payload).var_ref = VarRef{"n", std::nullopt, std::nullopt};
    std::string text_out = write_finding(f);
    // The searched text runs from the payload's opening brace to the name of the argument range,
    // so it matches only if nothing stands between these members.
    EXPECT_NE(text_out.find(R"("payload":{"synthType":"Synth","voiceType":"FMSynth","argRange":)"), std::string::npos);
    // The three closing braces end the var ref, the payload and the finding in turn, which proves
    // that no member follows the variable.
    EXPECT_NE(text_out.find(R"("varRef":{"name":"n"}}})"), std::string::npos);
  }
}

// Each search takes in the neighbouring members or the closing braces, because looking for a
// member alone would not show that nothing was written around it, such as a null in place of an
// absent value.
TEST(ModelWrite, OptionalMembersAreLeftOut) {
  Finding f{"x", r(0, 0, 0, 1), {0, 1}, ZzfxPayload{{1, 0.5, -3}, r(0, 0, 0, 1), {}}};
  EXPECT_NE(write_finding(f).find(R"("payload":{"params":[1.0,0.5,-3.0],"argRange":{)"), std::string::npos);
  EXPECT_EQ(write_finding(f).find("varRef"), std::string::npos);

  // The two braces straight after the URI close the var ref and the payload, so an absent
  // definition range leaves no trace, not even a null.
  std::get<ZzfxPayload>(f.payload).var_ref = VarRef{"v", "file:///a.js", std::nullopt};
  EXPECT_NE(write_finding(f).find(R"("varRef":{"name":"v","defUri":"file:///a.js"}})"), std::string::npos);

  // A finding holds no kind of its own: the written kind follows from which payload type is
  // stored. Replacing the payload is therefore enough to turn this into another kind of finding,
  // with id and ranges kept.
  f.payload = WadSynthPayload{r(0, 1, 0, 2), {}, {}};
  // Four braces close the end position, the range, the payload and the finding. An absent
  // `unresolved` is thus left out, unlike a false one, which has to survive as false in the round
  // trips.
  EXPECT_NE(write_finding(f).find(
                R"("payload":{"argRange":{"start":{"line":0,"character":1},"end":{"line":0,"character":2}}}})"),
            std::string::npos);
}

// Quotes, backslashes and control characters below 0x20 are escaped, with the short form where
// JSON has one and lowercase hex otherwise. The slash, 0x7f and non-ASCII characters go out as
// their own bytes.
TEST(ModelWrite, StringsEscapeOnlyWhatJsonNeeds) {
  Finding f{"id", r(0, 0, 0, 1), {0, 1}, AudioFilePayload{"q\"b\\s/\b\t\n\f\r\x01\x1f\x7f\u00e9\U0001F600", {}}};
  EXPECT_NE(write_finding(f).find(R"("path":"q\"b\\s/\b\t\n\f\r\u0001\u001f)"
                                  "\x7f\u00e9\U0001F600\""),
            std::string::npos);
}

TEST(ModelWrite, SortedFormOrdersEveryObjectByName) {
  // With a voice and a complete var ref set, this reaches the places where the two orders differ.
  // In the cache form the voice follows the synth type directly. Sorted, it comes after the var
  // ref, "end" comes before "start", and "character" before "line".
  Finding f{"i", r(7, 2, 9, 1), {100, 250},
            ToneSynthPayload{"PolySynth", "FMSynth", r(8, 0, 9, 0), VarRef{"s", "u", r(0, 1, 0, 2)}, {}}};
  std::string expected =
      R"({"byteRange":{"end":250,"start":100},"id":"i","kind":"tone.synth","payload":{)"
      R"("argRange":{"end":{"character":0,"line":9},"start":{"character":0,"line":8}},"synthType":"PolySynth",)"
      R"("varRef":{"defRange":{"end":{"character":2,"line":0},"start":{"character":1,"line":0}},"defUri":"u","name":"s"},)"
      R"("voiceType":"FMSynth"},"range":{"end":{"character":1,"line":9},"start":{"character":2,"line":7}}})";
  std::string sorted;
  write_finding_sorted(sorted, f);
  EXPECT_EQ(sorted, expected);

  // The flag sorts before the variable, as "unresolved" is less than "varRef". Only two braces
  // follow, closing the var ref and the payload, because in this order the finding still has its
  // range to come.
  Finding wad{"w", r(0, 0, 0, 1), {0, 1}, WadSynthPayload{r(0, 0, 0, 1), VarRef{"v", {}, {}}, true}};
  std::string wad_sorted;
  write_finding_sorted(wad_sorted, wad);
  EXPECT_NE(wad_sorted.find(R"("unresolved":true,"varRef":{"name":"v"}})"), std::string::npos);

  // Sorting also swaps the first two members here: the cache form writes the params before the
  // argument range, the client form after it.
  Finding zzfx{"z", r(0, 0, 0, 1), {0, 1}, ZzfxPayload{{2}, r(0, 0, 0, 1), VarRef{"v", {}, {}}}};
  std::string zzfx_sorted;
  write_finding_sorted(zzfx_sorted, zzfx);
  EXPECT_NE(zzfx_sorted.find(R"("payload":{"argRange":{"end":{"character":1,"line":0},)"
                             R"("start":{"character":0,"line":0}},"params":[2.0],"varRef":{"name":"v"}})"),
            std::string::npos);
}

// The direct sorted writer and the generic value must never drift apart, and
// every form reads back to the same finding.
TEST(ModelWrite, AllFormsAgreeAndRoundTrip) {
  for (const Finding& f : sample_findings()) {
    // The trace names the sample by its cache text, as the checks below would otherwise not say
    // which finding failed.
    SCOPED_TRACE(write_finding(f));
    std::string sorted;
    write_finding_sorted(sorted, f);
    // The generic value serves as the reference for the direct writer. A member added to one of
    // them and not to the other shows up here, provided a sample has that member set.
    EXPECT_EQ(sorted, json::to_string(finding_to_value(f)));
    EXPECT_TRUE(finding_round_trips(f));

    std::optional<Finding> from_cache = read_finding(write_finding(f));
    ASSERT_TRUE(from_cache.has_value());
    EXPECT_EQ(*from_cache, f);
    // Doubles compare 0.0 and -0.0 as equal, so comparing values cannot be relied on to notice a
    // lost sign. The texts do differ, "-0.0" against "0.0".
    EXPECT_EQ(write_finding(*from_cache), write_finding(f));  // -0.0 keeps its sign
    // In the sorted text the range comes after the payload, and the ends before the starts, so
    // this also shows that the reader does not depend on the order in which the cache form is
    // written.
    std::optional<Finding> from_sorted = read_finding(sorted);
    ASSERT_TRUE(from_sorted.has_value());
    EXPECT_EQ(*from_sorted, f);
  }
}

// The two-argument writer adds to what the buffer holds and does not clear it, so a caller can
// build a list of findings in one string. A caller that reuses a buffer has to empty it first.
TEST(ModelWrite, AppendsToExistingText) {
  Finding f = sample_findings()[0];
  std::string out = "[";
  write_finding(out, f);
  EXPECT_EQ(out, "[" + write_finding(f));
}

// A non-finite param is written as null and cannot be read back, so the cache
// must be told that such a finding does not survive a round trip.
TEST(ModelRoundTrip, NonFiniteParamIsNullAndDoesNotReadBack) {
  for (double bad : {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                     std::numeric_limits<double>::quiet_NaN()}) {
    Finding f{"x", r(0, 0, 0, 14), {0, 14}, ZzfxPayload{{1, bad, 2}, r(0, 5, 0, 13), {}}};
    std::string text = write_finding(f);
    // The null keeps the place of the bad number, so the params after it do not move up. The
    // reader then turns down the whole finding instead of dropping or replacing the one param.
    EXPECT_NE(text.find(R"("params":[1.0,null,2.0])"), std::string::npos) << text;
    EXPECT_FALSE(read_finding(text).has_value());
    EXPECT_FALSE(finding_round_trips(f));
    std::string sorted;
    write_finding_sorted(sorted, f);
    // The two client forms have to agree on such a finding as well, although it cannot be read
    // back.
    EXPECT_EQ(sorted, json::to_string(finding_to_value(f)));
  }
}

TEST(ModelRoundTrip, InvalidUtf8StringDoesNotReadBack) {
  // The byte 0xff occurs nowhere in UTF-8. The writer still produces a text for it, and it is the
  // reader that refuses. Both checks are made so that the round-trip answer is held against what
  // reading really does.
  Finding f{"x", r(0, 0, 0, 1), {0, 1}, AudioFilePayload{"a\xff.mp3", r(0, 0, 0, 1)}};
  EXPECT_FALSE(finding_round_trips(f));
  EXPECT_FALSE(read_finding(write_finding(f)).has_value());
  // The bytes ed a0 80 would encode the surrogate U+D800, which UTF-8 does not allow even though
  // the bytes have the shape of a three-byte character. They are placed in the var ref's URI so
  // that nested strings are covered too.
  f.payload = ToneSynthPayload{"Synth", std::nullopt, {}, VarRef{"v", "file:///\xed\xa0\x80", {}}, {}};
  EXPECT_FALSE(finding_round_trips(f));
  EXPECT_FALSE(read_finding(write_finding(f)).has_value());
}

namespace {

const std::string kRange = R"({"start":{"line":0,"character":0},"end":{"line":0,"character":17}})";

// The kind is pasted in as JSON, so callers bring the quotes themselves. That is what allows a
// number, an escaped name or single quotes to be tried. `extra` lands after the payload inside the
// finding and has to start with a comma. The kind comes before the payload here, so the cases with
// the opposite order are written out by hand.
std::string finding_text(std::string kind, std::string payload, std::string extra = "") {
  return R"({"id":"i","range":)" + kRange + R"(,"byteRange":{"start":0,"end":17},"kind":)" + kind +
         R"(,"payload":)" + payload + extra + "}";
}

// `params` is any JSON text, not necessarily an array. `rest` goes inside the payload after the
// argument range and, like `extra` above, starts with its own comma.
std::string zzfx_text(std::string params, std::string rest = "") {
  return finding_text(R"("zzfx.call")", R"({"params":)" + params + R"(,"argRange":)" + kRange + rest + "}");
}

// Only the start line varies and the rest is valid, so the outcome depends on that one token.
std::string pos_text(std::string line) {
  return finding_text(R"("zzfxm.song")", R"({"argRange":{"start":{"line":)" + line +
                                             R"(,"character":0},"end":{"line":0,"character":1}}})");
}

// For example, a depth of 2 gives "[[]]". The brackets balance, so a refusal can come from the
// depth alone and not from broken syntax.
std::string nested(std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); }

}  // namespace

// Only acceptance is checked here; what the values become is the next test's matter.
TEST(ModelRead, AcceptsWhatTheRulesAllow) {
  struct Case {
    const char* label;
    std::string text;
  };
  const Case cases[] = {
      {"payload before kind",
       R"({"payload":{"path":"a.mp3","pathRange":)" + kRange + R"(},"kind":"audio.file","id":"i","range":)" + kRange +
           R"(,"byteRange":{"start":0,"end":17}})"},
      {"white space everywhere",
       " \t\r\n{ \"id\" : \"i\" , \"range\" :" + kRange + ",\"byteRange\":{ \"start\" : 0 , \"end\" : 17 } ,"
       "\"kind\":\"zzfx.call\",\"payload\":{\"params\":[ 1 , 2 ] ,\"argRange\":" + kRange + "} } \n"},
      {"unknown members at every level",
       finding_text(R"("zzfxm.song")",
                    R"({"x":1,"argRange":{"q":[],"start":{"line":0,"character":0,"z":{}},"end":{"line":0,"character":1}},)"
                    R"("varRef":{"name":"v","extra":{"a":[1,{"b":null}],"c":"\u0041"},"defUri":"u"},"params":"no"})",
                    R"(,"more":[true,false,null,-1.5e3,"s"],"more":0)")},
      {"optional members given as null",
       finding_text(R"("wad.synth")",
                    R"({"argRange":)" + kRange + R"(,"varRef":null,"unresolved":null})")},
      {"null inside a var ref",
       finding_text(R"("tone.synth")",
                    R"({"synthType":"Synth","voiceType":null,"argRange":)" + kRange +
                        R"(,"varRef":{"name":"v","defUri":null,"defRange":null}})")},
      {"unresolved false", finding_text(R"("wad.synth")", R"({"argRange":)" + kRange + R"(,"unresolved":false})")},
      {"escaped kind", finding_text(R"("zzfx\u002ecall")", R"({"params":[],"argRange":)" + kRange + "}")},
      {"largest positions", pos_text("4294967295")},
      {"largest byte offsets",
       R"({"id":"i","range":)" + kRange +
           R"(,"byteRange":{"start":18446744073709551615,"end":0},"kind":"zzfxm.song","payload":{"argRange":)" +
           kRange + "}}"},
      {"numbers of every form", zzfx_text("[0,-0,1e2,1E-2,-1.5e+3,0.1,18446744073709551616,1e-400,-1e-400]")},
      // The payload object is the second level, so 125 brackets inside reach the 127th.
      {"unknown value nested up to the limit", zzfx_text("[]", R"(,"deep":)" + nested(125))},
      {"payload read late nested up to the limit",
       R"({"payload":{"argRange":)" + kRange + R"(,"x":)" + nested(125) + R"(},"id":"i","range":)" + kRange +
           R"(,"byteRange":{"start":0,"end":1},"kind":"zzfxm.song"})"},
      {"escapes and UTF-8 in strings",
       finding_text(R"("audio.file")",
                    R"({"path":"\"\\\/\b\f\n\r\t\u00e9\ud83d\ude00é😀\u0000","pathRange":)" + kRange + "}")},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(read_finding(c.text).has_value()) << c.label << ": " << c.text;
  }
}

TEST(ModelRead, ValuesReadAsWritten) {
  std::optional<Finding> f = read_finding(zzfx_text("[1, 2,-0,1e-400,18446744073709551616, 0.1]"));
  ASSERT_TRUE(f.has_value());
  // This refers into the finding held by `f`, so it must not be used after `f` is assigned again
  // below.
  const auto& params = std::get<ZzfxPayload>(f->payload).params;
  ASSERT_EQ(params.size(), 6u);
  EXPECT_EQ(params[0], 1.0);
  EXPECT_EQ(params[1], 2.0);
  // Comparing with 0.0 cannot tell the two zeros apart, hence the sign bit. "-0" keeps its sign,
  // while 1e-400 is too small for a double and becomes a positive zero instead of an error.
  EXPECT_TRUE(params[2] == 0.0 && std::signbit(params[2]));
  EXPECT_TRUE(params[3] == 0.0 && !std::signbit(params[3]));
  // 18446744073709551616 is 2^64, one more than a 64-bit integer can hold. As a param it is read
  // as a double, which represents it exactly.
  EXPECT_EQ(params[4], 18446744073709551616.0);
  EXPECT_EQ(params[5], 0.1);

  f = read_finding(finding_text(R"("audio.file")", R"({"path":"\u00e9\ud83d\ude00\/\u0000","pathRange":)" + kRange + "}"));
  ASSERT_TRUE(f.has_value());
  // The length is given because the text ends in a NUL, at which a plain C string would stop. The
  // 8 bytes are two for the accented letter, four for the surrogate pair joined into one
  // character, one for the slash and one for the NUL.
  EXPECT_EQ(std::get<AudioFilePayload>(f->payload).path, std::string("\u00e9\U0001F600/\0", 8));

  f = read_finding(finding_text(R"("wad.synth")", R"({"argRange":)" + kRange + R"(,"unresolved":false})"));
  ASSERT_TRUE(f.has_value());
  // A false that was written has to stay distinct from an absent flag, which would be an empty
  // optional and compare unequal here.
  EXPECT_EQ(std::get<WadSynthPayload>(f->payload).unresolved, std::optional<bool>(false));

  f = read_finding(finding_text(R"("tone.synth")", R"({"synthType":"S","voiceType":null,"argRange":)" + kRange +
                                                       R"(,"varRef":{"name":"v","defUri":null}})"));
  ASSERT_TRUE(f.has_value());
  const auto& tone = std::get<ToneSynthPayload>(f->payload);
  EXPECT_FALSE(tone.voice_type.has_value());
  // The URI was given as null and the definition range not at all, and both read as absent.
  EXPECT_EQ(tone.var_ref, (VarRef{"v", std::nullopt, std::nullopt}));
}

TEST(ModelRead, RefusesEverythingElse) {
  std::string good = zzfx_text("[1]");
  // The cases built from `good` mean something only if it is accepted unchanged, so the test stops
  // here if it is not.
  ASSERT_TRUE(read_finding(good).has_value());
  struct Case {
    const char* label;
    std::string text;
  };
  const Case cases[] = {
      // not exactly one object
      {"empty", ""},
      {"white space only", "  \n"},
      {"null", "null"},
      {"array of members", "[" + good + "]"},
      {"second value", good + " {}"},
      {"trailing character", good + "x"},
      {"truncated", good.substr(0, good.size() - 1)},
      {"byte order mark", "\xef\xbb\xbf" + good},
      // missing required members
      {"no id", R"({"range":)" + kRange + R"(,"byteRange":{"start":0,"end":1},"kind":"zzfxm.song","payload":{"argRange":)" +
                    kRange + "}}"},
      {"no kind", R"({"id":"i","range":)" + kRange + R"(,"byteRange":{"start":0,"end":1},"payload":{"argRange":)" +
                      kRange + "}}"},
      {"no payload", R"({"id":"i","range":)" + kRange + R"(,"byteRange":{"start":0,"end":1},"kind":"zzfxm.song"})"},
      {"no range", R"({"id":"i","byteRange":{"start":0,"end":1},"kind":"zzfxm.song","payload":{"argRange":)" + kRange +
                       "}}"},
      {"no byte range end", R"({"id":"i","range":)" + kRange +
                                R"(,"byteRange":{"start":0},"kind":"zzfxm.song","payload":{"argRange":)" + kRange + "}}"},
      {"no range end", finding_text(R"("zzfxm.song")", R"({"argRange":{"start":{"line":0,"character":0}}})")},
      {"no character", finding_text(R"("zzfxm.song")",
                                    R"({"argRange":{"start":{"line":0},"end":{"line":0,"character":0}}})")},
      {"zzfx without params", finding_text(R"("zzfx.call")", R"({"argRange":)" + kRange + "}")},
      {"zzfx without argRange", finding_text(R"("zzfx.call")", R"({"params":[]})")},
      {"audio without path", finding_text(R"("audio.file")", R"({"pathRange":)" + kRange + "}")},
      {"audio without pathRange", finding_text(R"("audio.file")", R"({"path":"a"})")},
      {"tone without synthType", finding_text(R"("tone.synth")", R"({"argRange":)" + kRange + "}")},
      {"var ref without name", finding_text(R"("zzfxm.song")", R"({"argRange":)" + kRange + R"(,"varRef":{"defUri":"u"}})")},
      {"payload of another kind", finding_text(R"("zzfx.call")", R"({"path":"a","pathRange":)" + kRange + "}")},
      // duplicate known members
      {"id twice", finding_text(R"("zzfxm.song")", R"({"argRange":)" + kRange + "}", R"(,"id":"j")")},
      {"kind twice", finding_text(R"("zzfxm.song")", R"({"argRange":)" + kRange + "}", R"(,"kind":"zzfxm.song")")},
      {"payload twice", finding_text(R"("zzfxm.song")", R"({"argRange":)" + kRange + "}",
                                     R"(,"payload":{"argRange":)" + kRange + "}")},
      {"payload twice before kind",
       R"({"payload":{},"payload":{},"id":"i","range":)" + kRange + R"(,"byteRange":{"start":0,"end":1},"kind":"zzfxm.song"})"},
      {"line twice", finding_text(R"("zzfxm.song")",
                                  R"({"argRange":{"start":{"line":0,"line":0,"character":0},"end":{"line":0,"character":0}}})")},
      {"varRef null then given", finding_text(R"("zzfxm.song")",
                                              R"({"argRange":)" + kRange + R"(,"varRef":null,"varRef":{"name":"v"}})")},
      {"escaped name of a member given twice", finding_text(R"("zzfxm.song")", R"({"argRange":)" + kRange + "}",
                                                            R"(,"\u0069d":"j")")},
      // kind
      {"unknown kind", finding_text(R"("zzfx.Call")", R"({"params":[],"argRange":)" + kRange + "}")},
      {"kind not a string", finding_text("1", R"({"params":[],"argRange":)" + kRange + "}")},
      {"unknown kind after payload",
       R"({"payload":{"argRange":)" + kRange + R"(},"id":"i","range":)" + kRange +
           R"(,"byteRange":{"start":0,"end":1},"kind":"zzfxm"})"},
      // integers
      {"negative line", pos_text("-1")},
      {"fraction line", pos_text("1.5")},
      {"whole fraction line", pos_text("1.0")},
      {"exponent line", pos_text("1e2")},
      {"negative zero line", pos_text("-0")},
      {"line past 32 bits", pos_text("4294967296")},
      {"line with leading zero", pos_text("01")},
      {"line as string", pos_text("\"1\"")},
      {"line null", pos_text("null")},
      {"line plus sign", pos_text("+1")},
      {"byte offset past 64 bits",
       R"({"id":"i","range":)" + kRange +
           R"(,"byteRange":{"start":18446744073709551616,"end":0},"kind":"zzfxm.song","payload":{"argRange":)" + kRange +
           "}}"},
      // params
      {"null param", zzfx_text("[1,null]")},
      {"string param", zzfx_text("[\"1\"]")},
      {"params null", zzfx_text("null")},
      {"params object", zzfx_text("{}")},
      {"param leading comma", zzfx_text("[,1]")},
      {"param hole", zzfx_text("[1,,2]")},
      {"param NaN", zzfx_text("[NaN]")},
      {"param Infinity", zzfx_text("[Infinity]")},
      {"param leading dot", zzfx_text("[.5]")},
      {"param hex", zzfx_text("[0x10]")},
      // wrong types
      {"id number", R"({"id":1,"range":)" + kRange + R"(,"byteRange":{"start":0,"end":1},"kind":"zzfxm.song","payload":{"argRange":)" +
                        kRange + "}}"},
      {"id null", R"({"id":null,"range":)" + kRange + R"(,"byteRange":{"start":0,"end":1},"kind":"zzfxm.song","payload":{"argRange":)" +
                      kRange + "}}"},
      {"range array", R"({"id":"i","range":[],"byteRange":{"start":0,"end":1},"kind":"zzfxm.song","payload":{"argRange":)" +
                          kRange + "}}"},
      {"payload null", finding_text(R"("zzfxm.song")", "null")},
      {"payload array", finding_text(R"("zzfxm.song")", "[]")},
      {"unresolved string", finding_text(R"("wad.synth")", R"({"argRange":)" + kRange + R"(,"unresolved":"true"})")},
      {"var ref string", finding_text(R"("zzfxm.song")", R"({"argRange":)" + kRange + R"(,"varRef":"v"})")},
      {"def uri number", finding_text(R"("zzfxm.song")", R"({"argRange":)" + kRange + R"(,"varRef":{"name":"v","defUri":5}})")},
      {"path number", finding_text(R"("audio.file")", R"({"path":5,"pathRange":)" + kRange + "}")},
      {"voice type false", finding_text(R"("tone.synth")", R"({"synthType":"S","voiceType":false,"argRange":)" + kRange + "}")},
      // where the record meets the syntax: a kind that is no string, and nesting counted
      // on from the finding's own levels (JSON syntax itself is tested in json_test)
      {"single quotes", finding_text(R"('zzfxm.song')", R"({"argRange":)" + kRange + "}")},
      {"nesting past the limit", zzfx_text("[]", R"(,"deep":)" + nested(126))},
      {"nesting past the limit in a payload read late",
       R"({"payload":{"x":)" + nested(126) + R"(},"id":"i","range":)" + kRange +
           R"(,"byteRange":{"start":0,"end":1},"kind":"zzfxm.song"})"},
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(read_finding(c.text).has_value()) << c.label << ": " << c.text;
  }
}

// Depth never reaches the call stack: a million open brackets are refused at
// the nesting limit, and the reader is fine with any bytes.
TEST(ModelRead, SurvivesHostileInput) {
  // The brackets balance and the finding around them is complete, so nothing but the depth can be
  // the reason for the refusal.
  std::string deep = zzfx_text("[]", R"(,"x":)" + std::string(1'000'000, '[') + std::string(1'000'000, ']'));
  EXPECT_FALSE(read_finding(deep).has_value());
  // These objects are never closed, so the text is invalid as well as deep. What matters is that
  // the reader returns at all instead of using up the stack.
  std::string deep_objects = R"({"x":)";
  for (int i = 0; i < 200'000; ++i) deep_objects += R"({"a":)";
  EXPECT_FALSE(read_finding(deep_objects).has_value());

  std::string good = write_finding(sample_findings()[1]);
  // The closing brace of the finding is its last byte, so each shorter prefix, from the empty one
  // on, leaves the object open and has to be refused. This puts the end of input inside strings,
  // numbers and names in turn.
  for (std::size_t cut = 0; cut < good.size(); ++cut) {
    EXPECT_FALSE(read_finding(std::string_view(good).substr(0, cut)).has_value()) << cut;
  }
  // The NUL is part of the string's length, so the reader sees it as one more byte after the
  // object. It must refuse it like other trailing characters and not take it for the end of the
  // text.
  std::string with_nul = good;
  with_nul.push_back('\0');
  EXPECT_FALSE(read_finding(with_nul).has_value());
}
