// The analysis answers on any text: very deep and very long syntax, broken
// syntax everywhere, literals cut short by the end of the text. Each big input
// is built once; none may overflow the stack or take time out of proportion.
#include <gtest/gtest.h>

#include <random>

#include "parse_test_util.h"
#include "work_counts.h"

namespace {

using namespace tessaly_service;
using tessaly_test::describe;

constexpr std::string_view kUri = "file:///w/big.js";

std::string repeat(std::string_view piece, std::size_t n) {
  std::string out;
  out.reserve(piece.size() * n);
  for (std::size_t i = 0; i < n; ++i) out += piece;
  return out;
}

template <class Payload>
const Payload& payload_of(const Finding& f) {
  return std::get<Payload>(f.payload);
}

TEST(ParseRobustness, HalfAMillionNestedParentheses) {
  const std::string text = "zzfx(" + std::string(500'000, '(') + "1" + std::string(500'000, ')') + ")";
  const std::vector<Finding> findings = find_audio_findings(kUri, text);
  ASSERT_EQ(findings.size(), 1u);
  EXPECT_EQ(findings[0].byte_range, (ByteRange{0, text.size()}));
  EXPECT_TRUE(payload_of<ZzfxPayload>(findings[0]).params.empty());  // a parenthesised number has no value
}

TEST(ParseRobustness, HalfAMillionTermSum) {
  const std::string text = "play(a" + repeat("+a", 500'000) + ", 'x.wav'); zzfx(1)";
  const std::vector<Finding> findings = find_audio_findings(kUri, text);
  ASSERT_EQ(findings.size(), 2u);
  EXPECT_EQ(payload_of<AudioFilePayload>(findings[0]).path, "x.wav");
  EXPECT_EQ(findings[0].range.end.character, text.size() - 9);
  EXPECT_EQ(payload_of<ZzfxPayload>(findings[1]).params, std::vector<double>{1.0});
}

TEST(ParseRobustness, HundredThousandUnaryMinusSigns) {
  for (const std::size_t signs : {100'000u, 100'001u}) {
    const std::string text = "zzfx(" + repeat("- ", signs) + "1.5)";
    const std::vector<Finding> findings = find_audio_findings(kUri, text);
    ASSERT_EQ(findings.size(), 1u);
    EXPECT_EQ(payload_of<ZzfxPayload>(findings[0]).params, std::vector<double>{signs % 2 ? -1.5 : 1.5});
  }
}

TEST(ParseRobustness, HundredThousandCallChain) {
  const std::string text = "new Tone.Synth()" + repeat(".a()", 100'000) + ".triggerAttackRelease('C4', '8n')";
  const std::vector<Finding> findings = find_audio_findings(kUri, text);
  ASSERT_EQ(findings.size(), 1u);
  EXPECT_EQ(findings[0].byte_range, (ByteRange{0, text.size()}));
  EXPECT_EQ(payload_of<ToneSynthPayload>(findings[0]).synth_type, "Synth");
}

TEST(ParseRobustness, ChainOfTriggerCalls) {
  // Every call of the chain is a finding; following the chain once per call
  // would be quadratic.
  const std::size_t n = 50'000;
  const std::string text = "new Tone.Synth()" + repeat(".triggerAttackRelease('C4', 1)", n);
  const std::vector<Finding> findings = find_audio_findings(kUri, text);
  ASSERT_EQ(findings.size(), n);
  EXPECT_EQ(findings.front().byte_range.end, text.size());  // outermost first
  EXPECT_EQ(findings.back().byte_range.end, 16u + 30u);
}

// The claims above that the work stays in proportion to the input, checked by counting:
// twice the input may take about twice the steps, never four times.
TEST(ParseRobustness, WorkGrowsLinearly) {
  struct Case {
    const char* label;
    std::string (*text)(std::size_t n);
  };
  const Case cases[] = {
      {"nested parentheses", [](std::size_t n) { return "zzfx(" + std::string(n, '(') + "1" + std::string(n, ')') + ")"; }},
      {"sum", [](std::size_t n) { return "play(a" + repeat("+a", n) + ", 'x.wav'); zzfx(1)"; }},
      {"unary minus signs", [](std::size_t n) { return "zzfx(" + repeat("- ", n) + "1.5)"; }},
      {"call chain", [](std::size_t n) { return "new Tone.Synth()" + repeat(".a()", n) + ".triggerAttackRelease('C4', '8n')"; }},
      {"chain of trigger calls",
       [](std::size_t n) { return "new Tone.Synth()" + repeat(".triggerAttackRelease('C4', 1)", n); }},
      {"nested Wads", [](std::size_t n) { return repeat("new Wad(", n) + "f()" + repeat(")", n); }},
      {"unclosed brackets", [](std::size_t n) { return repeat("f(", n) + "zzfx(1)"; }},
  };
  for (const Case& c : cases) {
    WorkCounts counted[2];
    for (int k = 0; k < 2; ++k) {
      work_counts() = {};
      (void)find_audio_findings(kUri, c.text(k == 0 ? 5'000 : 10'000));
      counted[k] = work_counts();
    }
    EXPECT_GT(counted[0].parse_checks, 0u) << c.label;
    EXPECT_LE(counted[1].parse_checks, counted[0].parse_checks * 5 / 2) << c.label;
    EXPECT_LE(counted[1].chain_steps, counted[0].chain_steps * 5 / 2 + 10) << c.label;
  }
  // A chain of n trigger calls follows each link about once, not once per call.
  work_counts() = {};
  (void)find_audio_findings(kUri, "new Tone.Synth()" + repeat(".triggerAttackRelease('C4', 1)", 10'000));
  EXPECT_GE(work_counts().chain_steps, 10'000u);
  EXPECT_LE(work_counts().chain_steps, 3u * 10'000u);
}

TEST(ParseRobustness, DeeplyNestedWads) {
  // Whether a Wad is reported depends on its whole argument; asking that of
  // every nested Wad separately would be quadratic (bench/parse_bench times this
  // shape at two sizes).
  const std::size_t n = 100'000;
  const std::string with_file = repeat("new Wad(", n) + "'a.wav'" + repeat(")", n);
  const std::vector<Finding> files = find_audio_findings(kUri, with_file);
  ASSERT_EQ(files.size(), 1u);
  EXPECT_EQ(files[0].byte_range, (ByteRange{8 * (n - 1), with_file.size() - (n - 1)}));

  const std::string without_file = repeat("new Wad(", n) + "f()" + repeat(")", n);
  const std::vector<Finding> wads = find_audio_findings(kUri, without_file);
  ASSERT_EQ(wads.size(), n);
  EXPECT_EQ(payload_of<WadSynthPayload>(wads.front()).unresolved, std::optional<bool>(true));
  EXPECT_EQ(wads.back().byte_range.start, 8 * (n - 1));
}

TEST(ParseRobustness, ManyFilesDeepInsideOneCall) {
  const std::string text = "play(" + repeat("[", 100'000) + repeat("'a.wav',", 1000) + repeat("]", 100'000) + ")";
  const std::vector<Finding> findings = find_audio_findings(kUri, text);
  ASSERT_EQ(findings.size(), 1000u);
  for (const Finding& f : findings) ASSERT_EQ(f.byte_range, (ByteRange{0, text.size()}));
}

TEST(ParseRobustness, UnclosedBracketsBeyondSixteenBits) {
  // Error recovery over some 65,535 open constructs once corrupted the heap of
  // the tree-sitter runtime.
  for (const char* open : {"{", "[", "(", "a ? ", "f("}) {
    const std::string text = repeat(open, 70'000) + "zzfx(1)";
    const std::vector<Finding> findings = find_audio_findings(kUri, text);
    ASSERT_EQ(findings.size(), 1u) << open;
    EXPECT_EQ(findings[0].byte_range, (ByteRange{text.size() - 7, text.size()})) << open;
    EXPECT_EQ(payload_of<ZzfxPayload>(findings[0]).params, std::vector<double>{1.0}) << open;
  }
}

// Found by fuzzing: on these 225 bytes the tsx grammar's error recovery runs for
// minutes. The parse is cut off by its work budget, the text counts as unparsable,
// and the parser is left fit for the next document.
TEST(ParseRobustness, RunawayErrorRecoveryIsCutOff) {
  using namespace std::string_view_literals;
  std::string text = "new Wad({ source: ";
  for (int i = 0; i < 49; ++i) text += "\xEF\xBF\xBD";  // U+FFFD
  text += "'sinpair); nstrang_frqgmenew Wa\x10{\x0c" "0`\x00\x00" "d(new lWad({ f: 'a.);"sv;

  work_counts() = {};
  EXPECT_EQ(find_audio_findings("file:///w/hostile.tsx", text), std::vector<Finding>{});
  EXPECT_EQ(work_counts().parses_cut_off, 1u);
  // At most 100 operations per byte plus the allowance: one check per 100 operations.
  EXPECT_LE(work_counts().parse_checks, text.size() + 501);
  EXPECT_EQ(find_audio_findings("file:///w/hostile.tsx", text), std::vector<Finding>{});
  EXPECT_EQ(work_counts().parses_cut_off, 2u);
  EXPECT_FALSE(find_audio_findings("file:///w/hostile.ts", text).empty());  // the other grammar copes
  EXPECT_EQ(work_counts().parses_cut_off, 2u);

  const std::vector<Finding> after = find_audio_findings("file:///w/next.tsx", "zzfx(1)");
  ASSERT_EQ(after.size(), 1u);
  EXPECT_EQ(after[0].byte_range, (ByteRange{0, 7}));
}

// One unclosed parenthesis in front of plain functions: for each later token, error
// recovery rebuilds an ERROR node holding every token skipped so far, so the work of
// each operation grows with the text read. The budget counts that work.
std::string stray_parenthesis_before_functions(std::size_t bytes) {
  std::string text = "x = (\n";
  for (int i = 0; text.size() < bytes; ++i) text += "function f" + std::to_string(i) + "(a, b) {\n  return a + b;\n}\n";
  return text;
}

TEST(ParseRobustness, ErrorRecoveryWorkIsCountedAndGrowsLinearlyWithTheText) {
  // Small enough to finish: four times the text is more than ten times the work.
  const ParseWork small = measure_parse_work(kUri, stray_parenthesis_before_functions(10'000));
  const ParseWork small_x4 = measure_parse_work(kUri, stray_parenthesis_before_functions(40'000));
  ASSERT_TRUE(small.finished);
  ASSERT_TRUE(small_x4.finished);
  EXPECT_GT(small.large_block_bytes, 0u);
  EXPECT_GT(small_x4.large_block_bytes, 10 * small.large_block_bytes);

  // Large texts run out of budget, and the work done is at most proportional to the text.
  const ParseWork large = measure_parse_work(kUri, stray_parenthesis_before_functions(300'000));
  const ParseWork large_x4 = measure_parse_work(kUri, stray_parenthesis_before_functions(1'200'000));
  EXPECT_FALSE(large.finished);
  EXPECT_FALSE(large_x4.finished);
  EXPECT_LE(large_x4.large_block_bytes, 4 * large.large_block_bytes);
  EXPECT_LE(large_x4.operations, 4 * large.operations);

  // The count is a function of the text, whatever was parsed before.
  const ParseWork again = measure_parse_work(kUri, stray_parenthesis_before_functions(300'000));
  EXPECT_EQ(again.large_block_bytes, large.large_block_bytes);
  EXPECT_EQ(again.operations, large.operations);
  EXPECT_TRUE(find_audio_findings(kUri, stray_parenthesis_before_functions(1'200'000) + "zzfx(1)").empty());

  // Valid code of the same size stays far inside the budget.
  std::string valid = stray_parenthesis_before_functions(1'200'000).substr(6);
  const ParseWork plain = measure_parse_work(kUri, valid);
  EXPECT_TRUE(plain.finished);
  EXPECT_LT(plain.large_block_bytes, valid.size());
}

// Token-dense text: an array literal of one-digit numbers, or a run of open
// brackets, holds some 200 bytes per byte in its tree. The bytes the runtime holds
// may rise at most 100 per byte of text plus 192 MiB; past that the text yields
// nothing and one line on standard error says why.
TEST(ParseRobustness, MemoryHeldByTheRuntimeIsBoundedPerByteOfText) {
  std::string digits = "zzfx(1);\nconst data = [\n";
  for (int i = 0; digits.size() < 200'000; ++i) digits += static_cast<char>('0' + i % 10) + std::string(",");
  digits += "];\n";
  const ParseWork small_work = measure_parse_work(kUri, digits);
  EXPECT_TRUE(small_work.finished);
  EXPECT_FALSE(small_work.out_of_memory);
  EXPECT_GT(small_work.held_bytes_peak, 100 * digits.size());  // dense indeed
  testing::internal::CaptureStderr();
  EXPECT_EQ(find_audio_findings(kUri, digits).size(), 1u);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");

  const std::string dense = "zzfx(1);" + repeat("[", 2'000'000);
  const ParseWork work = measure_parse_work(kUri, dense);
  EXPECT_FALSE(work.finished);
  EXPECT_TRUE(work.out_of_memory);
  // Cut off at the first check past the limit, the allowance less the request's two
  // copies of the text: a little over it at most.
  EXPECT_EQ(tree_bytes_allowed(dense.size()), held_bytes_allowed(dense.size()) - 2 * dense.size());
  EXPECT_GT(work.held_bytes_peak, tree_bytes_allowed(dense.size()));
  EXPECT_LT(work.held_bytes_peak, tree_bytes_allowed(dense.size()) + (4u << 20));

  work_counts() = {};
  testing::internal::CaptureStderr();
  EXPECT_EQ(find_audio_findings(kUri, dense), std::vector<Finding>{});
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "tessaly-service: no findings for a text of 2000008 bytes: parsing it would hold more than " +
                std::to_string(held_bytes_allowed(dense.size())) + " bytes\n");
  EXPECT_EQ(work_counts().parses_cut_off, 1u);

  EXPECT_EQ(held_bytes_allowed(1), 100u + (192u << 20));
  EXPECT_EQ(held_bytes_allowed(2'000'000), 200'000'000u + (192u << 20));
  EXPECT_EQ(held_bytes_allowed(64u << 20), std::uint64_t{2} << 30);

  // The parser is fit for the next text.
  EXPECT_EQ(find_audio_findings(kUri, "zzfx(2)").size(), 1u);
}

// Past some 19 MB of text the allowance per byte would pass 2 GiB; the bound stays at
// 2 GiB. 20 MB of open brackets would hold over 4 GB: the parse ends at 2 GiB and the
// text answers nothing, with its line.
TEST(ParseRobustness, MemoryHeldByTheRuntimeNeverPassesTwoGiB) {
  constexpr std::uint64_t kTwoGiB = std::uint64_t{2} << 30;
  const std::string dense = "zzfx(1);" + repeat("[", 20'000'000);
  ASSERT_GT(dense.size() * 100 + (192u << 20), kTwoGiB);
  const ParseWork work = measure_parse_work(kUri, dense);
  EXPECT_FALSE(work.finished);
  EXPECT_TRUE(work.out_of_memory);
  EXPECT_EQ(tree_bytes_allowed(dense.size()), kTwoGiB - 2 * dense.size());
  EXPECT_GT(work.held_bytes_peak, tree_bytes_allowed(dense.size()));
  EXPECT_LT(work.held_bytes_peak, tree_bytes_allowed(dense.size()) + (4u << 20));

  testing::internal::CaptureStderr();
  EXPECT_EQ(find_audio_findings(kUri, dense), std::vector<Finding>{});
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "tessaly-service: no findings for a text of 20000008 bytes: parsing it would hold more than " +
                std::to_string(kTwoGiB) + " bytes\n");
}

// Every finding of a variable repeats the document's URI, in its record, its answer and
// its cache row: 0.5 MB of `zzfx(a)` under a 4 KB URI would hold gigabytes. The findings
// count against the request's allowance as the walk makes them; the same text under a
// short URI is well inside it.
TEST(ParseRobustness, FindingsThatRepeatALongUriCountAgainstTheAllowance) {
  const std::string text = "let a;\n" + repeat("zzfx(a)\n", 65536);
  EXPECT_EQ(find_audio_findings("file:///w/a.js", text).size(), 65536u);
  const std::string long_uri = "file:///w/" + repeat("x", 4000) + "/a.js";
  testing::internal::CaptureStderr();
  EXPECT_EQ(find_audio_findings(long_uri, text), std::vector<Finding>{});
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "tessaly-service: no findings for a text of " + std::to_string(text.size()) +
                " bytes: its findings and their answer would hold more than " +
                std::to_string(held_bytes_allowed(text.size())) + " bytes\n");
}

TEST(ParseRobustness, LiteralsCutShortByTheEndOfTheText) {
  for (const char* text : {"play('a.wav", "play(\"a.wav", "play(`a.wav", "new Wad('a.wav", "play('é", "play('😀",
                           "f(\"", "f('", "f(`", "'", "`", "play('a.wav\\"}) {
    const std::vector<Finding> findings = find_audio_findings(kUri, text);
    for (const Finding& f : findings) {
      EXPECT_FALSE(std::holds_alternative<AudioFilePayload>(f.payload)) << text << "\n" << describe(f);
    }
    EXPECT_EQ(findings, tessaly_test::reference_findings(kUri, text)) << text;
    EXPECT_EQ(tessaly_test::property_violations(text, findings), std::vector<std::string>{}) << text;
  }
}

/// Texts of random pieces of JavaScript, TypeScript and JSX syntax, mostly broken.
std::string random_text(std::mt19937& rng) {
  static const std::vector<std::string> pieces = {
      "zzfx(", "zzfxm(", "new ", "Wad(", "Tone.", "Synth()", "PolySynth(", "FMSynth", ".triggerAttackRelease(",
      "'C4'", "'8n'", "'a.wav'", "\"b.mp3\"", "`c.ogg`", "`${x}.wav`", "'", "\"", "`", "${", "}", "(", ")",
      "[", "]", "{", "source:", "'sine'", ",", "...", "-", "1", "2.5", "0x1", "x", "const ", "let ", "var ",
      "export ", "=", ";", "\n", "\r\n", " ", "é", "€", "😀", "<div>", "</div>", "<T>", "/*", "*/", "//", "\\",
      ":", "string", "number", "?.", "=>", "function", "return ", "import(", "#", "@", "\t",
      // whole constructs, so that the rules fire among the debris
      "zzfx(1, -2)", "zzfx(...[1,,3])", "zzfx(...x)", "zzfxm(x)", "play('d.wav')", "new Audio(`e.mp3`)",
      "new Wad(x)", "new Wad({ source: 'sine' })", "new Wad(f())", "new Wad([g('h.ogg')])",
      "new Tone.Synth().triggerAttackRelease('C4', '8n')", "new Tone.PolySynth(Tone.AMSynth)",
      ".triggerAttackRelease(['C4'], 1)", ".triggerAttackRelease(x, 2)",
  };
  std::uniform_int_distribution<std::size_t> count(1, 40);
  std::uniform_int_distribution<std::size_t> pick(0, pieces.size() - 1);
  std::string text;
  for (std::size_t i = count(rng); i > 0; --i) text += pieces[pick(rng)];
  return text;
}

TEST(ParseRobustness, BrokenTextsMatchTheReferenceWalk) {
  std::mt19937 rng(20240611);
  std::size_t findings_seen = 0;
  for (int i = 0; i < 1500; ++i) {
    const std::string text = random_text(rng);
    for (const std::string_view uri : {"file:///r.ts", "file:///r.tsx"}) {
      const std::vector<Finding> findings = find_audio_findings(uri, text);
      findings_seen += findings.size();
      ASSERT_EQ(findings, tessaly_test::reference_findings(uri, text))
          << uri << "\n" << text << "\n" << describe(findings);
      ASSERT_EQ(tessaly_test::property_violations(text, findings), std::vector<std::string>{}) << uri << "\n" << text;
    }
  }
  EXPECT_GT(findings_seen, 500u);  // the texts do exercise the rules
}

TEST(ParseRobustness, DeclarationLookupMatchesTheStatementScan) {
  std::mt19937 rng(7);
  for (int i = 0; i < 300; ++i) {
    const std::string text = random_text(rng) + "\nconst x = [1];\nlet Wad;\nexport var y = 2, x = 3;" + random_text(rng);
    const tessaly_test::Parsed p(text);
    const LineIndex index(text);
    // One analysis for all lookups, as in a walk: the declarations are gathered once.
    Analysis analysis(grammar_of(p.root()), text, index, kUri);
    for (TSNode node : p.nodes()) {
      if (std::string_view(ts_node_type(node)) != "identifier") continue;
      const std::string name(node_text(node, text));
      EXPECT_EQ(analysis.resolve(name, node), tessaly_test::reference_resolve(name, node, text, kUri))
          << text << "\nname " << name;
    }
  }
}

}  // namespace
