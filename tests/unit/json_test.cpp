/*
 * Checks a JSON parser, writer and pull reader against exact text, down to the line and column
 * each fault blames. Most tests are tables of input and expected output run through one loop, with
 * the row's input as the failure message. Two small helpers turn a parse into something to
 * compare: one gives the fault's text, the other the value. Written output is often parsed again
 * and the parser's values written out, so a change on one side can fail tests of the other. The
 * reader tests walk a text step by step and hold the result against what a whole parse gives for
 * the same bytes.
 */
#include "json.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tessaly_service::json {
namespace {

// Gives the fault's text, or "parsed: " and the compact rendering when the text was accepted. A
// row that wrongly parses therefore fails its comparison and shows what was read, instead of
// throwing from std::get.
std::string parse_fault(std::string_view text) {
  auto result = parse(text);
  if (auto* error = std::get_if<ParseError>(&result)) return error->text();
  return "parsed: " + to_string(std::get<Value>(result));
}

// Gives the parsed value. A fault is recorded with ADD_FAILURE, which lets the test run on,
// because the ASSERT macros return without a value and so cannot be used in a function that
// returns one.
Value parse_ok(std::string_view text) {
  auto result = parse(text);
  if (auto* error = std::get_if<ParseError>(&result)) {
    ADD_FAILURE() << "unexpected fault for " << text << ": " << error->text();
    // A null value stands in after a fault, so the caller's own comparison usually fails as well
    // and names the row.
    return Value();
  }
  // Moves the value out of the local variant, which saves a deep copy of large documents.
  return std::get<Value>(std::move(result));
}

// Each text is parsed and written again. The second column shows what the round trip settles:
// white space goes, names are sorted by their bytes, and numbers take the writer's own form.
TEST(JsonParse, ValuesComeBackInCompactSortedForm) {
  struct Case {
    std::string text;
    std::string written;
  };
  const std::vector<Case> cases = {
      {"null", "null"},
      {" \t\r\n true \n", "true"},
      {"false", "false"},
      {R"({"b":1,"a":{"d":[],"c":{}}})", R"({"a":{"c":{},"d":[]},"b":1})"},
      {R"({"a":1,"b":2,"a":3})", R"({"a":3,"b":2})"},  // the last of a repeated name stays
      {R"({"b":1,"b":2,"a":0})", R"({"a":0,"b":2})"},
      {R"({"é":1,"z":2,"A":3})", R"({"A":3,"z":2,"é":1})"},  // byte order, not locale
      {"[1, [2, [3]] ,{}]", "[1,[2,[3]],{}]"},
      {"0", "0"},
      {"-1", "-1"},
      {"-0", "-0.0"},
      {"18446744073709551615", "18446744073709551615"},
      {"18446744073709551616", "1.8446744073709552e+19"},
      {"-9223372036854775808", "-9223372036854775808"},
      {"-9223372036854775809", "-9.223372036854776e+18"},
      {"1.5", "1.5"},
      {"1e2", "100.0"},
      {"1E-2", "0.01"},
      {"2.50e+1", "25.0"},
      {"1e16", "1e+16"},
      {"1e-400", "0.0"},
      {"-1e-400", "-0.0"},
      {"0e99999999999", "0.0"},
      {"0.000e99999999999", "0.0"},
      {"1e-99999999999", "0.0"},
      {"1.7976931348623157e308", "1.7976931348623157e+308"},
      {"5e-324", "5e-324"},
      {R"("a\"b\\c\/d\b\f\n\r\t")", R"("a\"b\\c/d\b\f\n\r\t")"},
      {R"("\u00e9\u65e5\ud83d\ude00\u0000\u001f\u007f")", "\"é日😀\\u0000\\u001f\x7f\""},
      {R"("\uD83D\uDE00")", "\"😀\""},
      {"\"é日😀\x7f\"", "\"é日😀\x7f\""},
  };
  for (const Case& c : cases) EXPECT_EQ(to_string(parse_ok(c.text)), c.written) << c.text;
}

// A number without point or exponent is UInt, or Int when it has a minus sign. A point or exponent
// makes it a Double even when its value is whole, as with 7.0 and 7e0.
TEST(JsonParse, IntegersKeepTheirIntegerKind) {
  EXPECT_EQ(parse_ok("7").kind(), Kind::UInt);
  EXPECT_EQ(parse_ok("-7").kind(), Kind::Int);
  EXPECT_EQ(parse_ok("7.0").kind(), Kind::Double);
  EXPECT_EQ(parse_ok("7e0").kind(), Kind::Double);
  EXPECT_EQ(parse_ok("-0").kind(), Kind::Double);
  // The sign bit is asked for directly because -0.0 == 0.0 holds, so an equality check would not
  // notice a lost sign.
  EXPECT_TRUE(std::signbit(parse_ok("-0").to_double()));
  // The two ends of the integer ranges. The braces fix the exact type given to Value, so the
  // comparison is made with a value of the intended kind.
  EXPECT_EQ(parse_ok("-9223372036854775808"), Value(std::int64_t{INT64_MIN}));
  EXPECT_EQ(parse_ok("18446744073709551615"), Value(std::uint64_t{UINT64_MAX}));
}

// Pins both the wording and the position of each fault. A position is the line and the byte column
// of the blamed byte, counted from 1.
TEST(JsonParse, FaultsNameTheBlamedByte) {
  struct Case {
    std::string text;
    std::string fault;
  };
  const std::vector<Case> cases = {
      // end of text: the last byte
      {"", "EOF while parsing a value at line 1 column 0"},
      {"\r\n  \r\n ", "EOF while parsing a value at line 3 column 1"},
      {"[", "EOF while parsing a list at line 1 column 1"},
      {"[1 ", "EOF while parsing a list at line 1 column 3"},
      {"[1,", "EOF while parsing a value at line 1 column 3"},
      {"{", "EOF while parsing an object at line 1 column 1"},
      {"{\"a\"", "EOF while parsing an object at line 1 column 4"},
      {"{\"a\":", "EOF while parsing a value at line 1 column 5"},
      {"{\"a\":1", "EOF while parsing an object at line 1 column 6"},
      {"{\"a\":1,", "EOF while parsing an object at line 1 column 7"},
      {"\"ab", "EOF while parsing a string at line 1 column 3"},
      {"\"a\\", "EOF while parsing a string at line 1 column 3"},
      {"\"\\u12", "EOF while parsing a string at line 1 column 5"},
      {"\"\\ud800\\", "EOF while parsing a string at line 1 column 8"},
      {"\"\xff", "EOF while parsing a string at line 1 column 2"},
      {"nu", "EOF while parsing a value at line 1 column 2"},
      {"-", "EOF while parsing a value at line 1 column 1"},
      {"1.", "EOF while parsing a value at line 1 column 2"},
      {"1e", "EOF while parsing a value at line 1 column 2"},
      {"1e+", "EOF while parsing a value at line 1 column 3"},
      // the offending byte
      {"{\"a\" 1}", "expected `:` at line 1 column 6"},
      {"{\"a\":1 \"b\":2}", "expected `,` or `}` at line 1 column 8"},
      {"{\"a\":1]", "expected `,` or `}` at line 1 column 7"},
      {"[1 2]", "expected `,` or `]` at line 1 column 4"},
      {"[1}", "expected `,` or `]` at line 1 column 3"},
      {"[,1]", "expected value at line 1 column 2"},
      {"]", "expected value at line 1 column 1"},
      {"\xef\xbb\xbf{}", "expected value at line 1 column 1"},
      {"'a'", "expected value at line 1 column 1"},
      {"{1:2}", "key must be a string at line 1 column 2"},
      {"{,}", "key must be a string at line 1 column 2"},
      {"{\"a\":1,]", "key must be a string at line 1 column 8"},
      {"{]", "key must be a string at line 1 column 2"},
      {"[1,]", "trailing comma at line 1 column 4"},
      {"{\"a\":1,\n}", "trailing comma at line 2 column 1"},
      {"{} x", "trailing characters at line 1 column 4"},
      {"1 2", "trailing characters at line 1 column 3"},
      {"nulx", "expected ident at line 1 column 4"},
      {"trUe", "expected ident at line 1 column 3"},
      {"fals", "EOF while parsing a value at line 1 column 4"},
      // numbers
      {"01", "invalid number at line 1 column 2"},
      {"-01", "invalid number at line 1 column 3"},
      {"-a", "invalid number at line 1 column 2"},
      {"1.e5", "invalid number at line 1 column 3"},
      {"1.\n", "invalid number at line 2 column 0"},
      {"1ex", "invalid number at line 1 column 3"},
      {"1e+x", "invalid number at line 1 column 4"},
      {"+1", "expected value at line 1 column 1"},
      {".5", "expected value at line 1 column 1"},
      {"1e400", "number out of range at line 1 column 5"},
      {"-1.8e308", "number out of range at line 1 column 8"},
      {"1e99999999999", "number out of range at line 1 column 12"},
      {"[1e2147483648]", "number out of range at line 1 column 13"},
      {std::string(400, '9'), "number out of range at line 1 column 400"},
      // escapes
      {"\"\\x\"", "invalid escape at line 1 column 3"},
      {"\"\\\n\"", "invalid escape at line 2 column 0"},
      {"\"\\u12G4\"", "unexpected end of hex escape at line 1 column 6"},
      {"\"\\u12\"", "unexpected end of hex escape at line 1 column 6"},
      {"\"\\udc00\"", "invalid unicode code point at line 1 column 7"},
      {"\"\\ud800x\"", "lone leading surrogate in hex escape at line 1 column 8"},
      {"\"\\ud800\"", "lone leading surrogate in hex escape at line 1 column 8"},
      {"\"\\ud800\\n\"", "lone leading surrogate in hex escape at line 1 column 9"},
      {"\"\\ud800\\u0041\"", "lone leading surrogate in hex escape at line 1 column 13"},
      {"\"\\ud800\\ud800\"", "lone leading surrogate in hex escape at line 1 column 13"},
      {"\"\\ud800\\u12\"", "unexpected end of hex escape at line 1 column 12"},
      // control characters inside strings
      {"\"a\nb\"", "control character (\\u0000-\\u001F) found while parsing a string at line 2 column 0"},
      {std::string("\"\0\"", 3), "control character (\\u0000-\\u001F) found while parsing a string at line 1 column 2"},
      {"\"a\r\"", "control character (\\u0000-\\u001F) found while parsing a string at line 1 column 3"},
      // columns count bytes; only the line feed ends a line
      {"[\"é日😀\",]", "trailing comma at line 1 column 14"},
      {"\r[\r1\r2]", "expected `,` or `]` at line 1 column 6"},
      {"[\n\n  1\n  2]", "expected `,` or `]` at line 4 column 3"},
  };
  // PrintToString escapes control and other unprintable bytes, so the message for a failing row
  // stays readable.
  for (const Case& c : cases) EXPECT_EQ(parse_fault(c.text), c.fault) << testing::PrintToString(c.text);
}

// Bytes that are not valid UTF-8 are reported at the closing quote, not where they stand, because
// the string is judged as a whole once it has ended.
TEST(JsonParse, InvalidUtf8IsBlamedOnTheClosingQuote) {
  struct Case {
    std::string bytes;  // string contents, without quotes
    bool valid;
  };
  // In the rows with \\n the text holds a backslash and an n, so an escape follows or splits an
  // unfinished sequence. The bytes on its two sides must not be joined into one character.
  const std::vector<Case> cases = {
      {"\xc2\x80", true},           {"\xdf\xbf", true},           {"\xe0\xa0\x80", true},
      {"\xed\x9f\xbf", true},       {"\xee\x80\x80", true},       {"\xef\xbf\xbf", true},
      {"\xf0\x90\x80\x80", true},   {"\xf4\x8f\xbf\xbf", true},   {"\xc0\x80", false},
      {"\xc1\xbf", false},          {"\xe0\x80\x80", false},      {"\xe0\x9f\xbf", false},
      {"\xed\xa0\x80", false},      {"\xed\xbf\xbf", false},      {"\xf0\x80\x80\x80", false},
      {"\xf0\x8f\xbf\xbf", false},  {"\xf4\x90\x80\x80", false},  {"\xf5\x80\x80\x80", false},
      {"\xff", false},              {"\x80", false},              {"a\xbf", false},
      {"\xe6\x97", false},          {"\xe6\x97\\n", false},       {"\xe6\\n\x97\xa5", false},
      {"\xf0\x9f\x98", false},      {"\xc3", false},
  };
  for (const Case& c : cases) {
    // Also place each sequence around a 16-byte boundary of the plain run.
    for (std::size_t pad : {0u, 13u, 14u, 15u, 16u, 31u}) {
      std::string text = "\"";  // appended, not "\"" + ...: GCC 12 warns wrongly (-Wrestrict) on that form
      text.append(pad, 'x').append(c.bytes).append("\"");
      // The closing quote is the last byte and no row holds a raw line feed, so the text's size is
      // the quote's column. A lone \xff without padding makes a text of 3 bytes and is blamed on
      // column 3.
      const std::string where = "invalid unicode code point at line 1 column " + std::to_string(text.size());
      auto result = parse(text);
      if (c.valid) {
        EXPECT_TRUE(std::holds_alternative<Value>(result)) << testing::PrintToString(text);
      } else {
        EXPECT_EQ(parse_fault(text), where) << testing::PrintToString(text);
      }
    }
  }
  // A later fault inside the same string comes first: UTF-8 is judged at the end.
  EXPECT_EQ(parse_fault("\"\xff\\q\""), "invalid escape at line 1 column 4");
  // The control character is the third byte and is reported on the spot, although the bad byte
  // before it would fail the string at its end.
  EXPECT_EQ(parse_fault("\"\xff\x01\""), "control character (\\u0000-\\u001F) found while parsing a string at line 1 column 3");
  // Member names go through the same check as string values: the quote that closes the name is
  // byte 4.
  EXPECT_EQ(parse_fault("{\"\xff\":1}"), "invalid unicode code point at line 1 column 4");
  // Outside a string the byte is simply not the start of a value, so the UTF-8 message does not
  // appear.
  EXPECT_EQ(parse_fault("\xff"), "expected value at line 1 column 1");
}

// 127 open containers are accepted, and the bracket that would open the 128th is the blamed byte.
// Arrays and objects share the one count.
TEST(JsonParse, NestingStopsAtTheOpeningOfLevel128) {
  auto arrays = [](std::size_t levels) { return std::string(levels, '[') + std::string(levels, ']'); };
  // Builds levels - 1 objects of one member around an empty innermost one. Each outer level adds
  // the five bytes {"a": in front.
  auto objects = [](std::size_t levels) {
    std::string text;
    for (std::size_t i = 1; i < levels; ++i) text += "{\"a\":";
    return text + "{}" + std::string(levels - 1, '}');
  };
  EXPECT_TRUE(std::holds_alternative<Value>(parse(arrays(127))));
  EXPECT_TRUE(std::holds_alternative<Value>(parse(objects(127))));
  EXPECT_EQ(parse_fault(arrays(128)), "recursion limit exceeded at line 1 column 128");
  // The 127 outer levels take 127 * 5 = 635 bytes, so the brace that opens level 128 is byte 636.
  EXPECT_EQ(parse_fault(objects(128)), "recursion limit exceeded at line 1 column " + std::to_string(127 * 5 + 1));
  // A million open brackets cost one fault, not the stack.
  EXPECT_EQ(parse_fault(std::string(1000000, '[')), "recursion limit exceeded at line 1 column 128");
  std::string mixed;
  for (int i = 0; i < 500000; ++i) mixed += "[{\"k\":";
  // Each piece is 6 bytes and opens two levels. After 63 pieces, 378 bytes, 126 levels are open;
  // the next bracket opens level 127 and the brace behind it, byte 380, level 128.
  EXPECT_EQ(parse_fault(mixed), "recursion limit exceeded at line 1 column " + std::to_string(63 * 6 + 1 + 1));
}

// Builds one very long string twice, decoded in expected and escaped in text, so that a piece lost
// or doubled between escapes shows in the final comparison.
TEST(JsonParse, LongStringsWithEscapesDecodeWhole) {
  std::string expected;
  std::string text = "\"";
  for (int i = 0; i < 20000; ++i) {
    // Each line holds two quotes, a backslash, a two-byte character and a tab. The run of x grows
    // from 0 to 36 and starts over, so the escapes fall at ever different distances.
    const std::string line = "const a" + std::to_string(i) + " = \"é\\" + std::string(i % 37, 'x') + "\";\t";
    expected += line + "\n";
    for (char c : line) {
      // Quotes and backslashes get a backslash in front and are then copied themselves by the next
      // statement, while a tab is replaced whole. The bytes of é pass through one at a time,
      // unchanged.
      if (c == '"' || c == '\\') text += '\\';
      text += c == '\t' ? std::string("\\t") : std::string(1, c);
    }
    text += i % 3 ? "\\n" : "\\u000a";
  }
  text += "\"";
  Value v = parse_ok(text);
  EXPECT_EQ(v, Value(expected));
}

// A double is written with just enough digits to read back as the same value, and always shows a
// point or an exponent, so it cannot be taken for an integer when parsed again.
TEST(JsonWrite, DoublesUseTheShortestRoundTripForm) {
  struct Case {
    double value;
    std::string written;
  };
  // The notation changes at two places: 0.00001 is still plain but 0.000001 becomes 1e-6, and
  // 9999999999999998.0 is plain but 1e16 becomes 1e+16. The sum 0.1 + 0.2 needs all 17 digits, as
  // it differs from 0.3. Infinities and NaN have no JSON form and come out as null.
  const std::vector<Case> cases = {
      {1.0, "1.0"},
      {-3.0, "-3.0"},
      {0.5, "0.5"},
      {0.0, "0.0"},
      {-0.0, "-0.0"},
      {440.0, "440.0"},
      {12.34, "12.34"},
      {0.00001, "0.00001"},
      {0.000001, "1e-6"},
      {0.0000015, "1.5e-6"},
      {2.5e-7, "2.5e-7"},
      {1e15, "1000000000000000.0"},
      {9999999999999998.0, "9999999999999998.0"},
      {1e16, "1e+16"},
      {1.5e300, "1.5e+300"},
      {1.2345e300, "1.2345e+300"},
      {0.1 + 0.2, "0.30000000000000004"},
      {1.7976931348623157e308, "1.7976931348623157e+308"},
      {5e-324, "5e-324"},
      {18446744073709551616.0, "1.8446744073709552e+19"},
      {123456.789, "123456.789"},
      {HUGE_VAL, "null"},
      {-HUGE_VAL, "null"},
      {std::nan(""), "null"},
  };
  for (const Case& c : cases) {
    std::string out;
    write_double(out, c.value);
    EXPECT_EQ(out, c.written) << c.value;
  }
}

TEST(JsonWrite, StringsEscapeOnlyQuotesBackslashesAndControls) {
  std::string out;
  // The length 18 is given because the zero byte before the final z would otherwise end the
  // literal.
  write_string(out, std::string("a\"b\\c/\x7f\xc3\xa9\b\f\n\r\t\x01\x1f\0z", 18));
  EXPECT_EQ(out, "\"a\\\"b\\\\c/\x7f\xc3\xa9\\b\\f\\n\\r\\t\\u0001\\u001f\\u0000z\"");

  // Every special byte at every offset of a long plain run reads back the same.
  for (char special : {'"', '\\', '\n', '\x02', '\x1f', '\x7f'}) {
    // Moving the byte through all 40 offsets puts it at the start, in the middle and at the end of
    // the run, where a scan that takes several bytes at a time could miss it.
    for (std::size_t at = 0; at < 40; ++at) {
      std::string s(40, 'p');
      s[at] = special;
      std::string written;
      write_string(written, s);
      Value back = parse_ok(written);
      EXPECT_EQ(back, Value(s)) << int(special) << " at " << at;
    }
  }
}

// Writes 6000 items of mixed sizes and then one of 100000 bytes, and compares the result with text
// built by hand beside them.
TEST(JsonWrite, LongOutputsComeOutWhole) {
  // Pieces of every size cross the writer's internal buffer boundaries.
  Array items;
  std::string expected = "[";
  for (std::size_t i = 0; i < 6000; ++i) {
    if (i > 0) expected += ',';
    if (i % 3 == 0) {
      // The products run from 0 to 47490243, so the numbers are between one and eight digits long.
      items.emplace_back(static_cast<std::uint64_t>(i * 7919));
      expected += std::to_string(i * 7919);
    } else {
      // Lengths go from 0 to 100, so empty strings occur too. A line feed at the end of some adds
      // an escape right before the closing quote.
      std::string s(i % 101, static_cast<char>('a' + i % 26));
      if (i % 5 == 0) s += "\n";
      items.emplace_back(s);
      expected.append("\"").append(i % 101, static_cast<char>('a' + i % 26)).append(i % 5 == 0 ? "\\n" : "").append("\"");
    }
  }
  const std::string big(100000, 'b');
  items.emplace_back(big);
  expected += ",\"" + big + "\"]";
  // The text already in out must still be there afterwards: write appends and does not clear.
  std::string out = "prefix:";
  write(out, Value(std::move(items)));
  EXPECT_EQ(out, "prefix:" + expected);
}

TEST(JsonWrite, ValuesInStoredOrderWithoutWhiteSpace) {
  Value v(Object{{"a", Value(Array{Value(), Value(true), Value(-5), Value(std::uint64_t{5}), Value(2.0)})},
                 {"b", Value(Object{})},
                 {"c", Value("x")}});
  EXPECT_EQ(to_string(v), R"({"a":[null,true,-5,5,2.0],"b":{},"c":"x"})");
  Value o(Object{});
  // The second set of "z" replaces the first value instead of adding a member, and "a" is written
  // before "z" although it was set later.
  o.set("z", Value(1));
  o.set("a", Value(2));
  o.set("z", Value(3));
  EXPECT_EQ(to_string(o), R"({"a":2,"z":3})");
  // Stops the test when the member is absent, as the next line follows the pointer.
  ASSERT_NE(o.find("z"), nullptr);
  EXPECT_EQ(*o.find("z"), Value(3));
  EXPECT_EQ(o.find("q"), nullptr);
}

// Typed access never throws: asking for the wrong type gives null.
TEST(JsonValue, TypedAccessIsNullOnTheWrongType) {
  const Value s("x");
  ASSERT_NE(s.if_string(), nullptr);
  EXPECT_EQ(*s.if_string(), "x");
  EXPECT_EQ(s.if_bool(), nullptr);
  EXPECT_EQ(s.if_int(), nullptr);
  EXPECT_EQ(s.if_uint(), nullptr);
  EXPECT_EQ(s.if_double(), nullptr);
  EXPECT_EQ(s.if_array(), nullptr);
  EXPECT_EQ(s.if_object(), nullptr);
  // to_double has no null to give, so a value that is not a number yields 0.0. Ask is_number first
  // where a real zero must be told apart.
  EXPECT_EQ(s.to_double(), 0.0);
  // The integer kinds are not converted into one another: an unsigned 5 gives null from if_int
  // although it would fit. Code that takes either kind has to ask for both.
  EXPECT_EQ(Value(-5).if_uint(), nullptr);
  EXPECT_EQ(*Value(-5).if_int(), -5);
  EXPECT_EQ(Value(std::uint64_t{5}).if_int(), nullptr);
  EXPECT_EQ(Value().if_object(), nullptr);
  Value not_object(Array{});
  not_object.set("a", Value(1));  // no object, nothing to set
  EXPECT_EQ(not_object, Value(Array{}));
}

// Fixes the wording of the messages built around a value that was found. Scalars are shown with
// their contents, while arrays and objects are named by kind alone, which keeps messages short
// however large the value is.
TEST(JsonFaults, FoundValuesAreNamedByKind) {
  struct Case {
    Value found;
    std::string named;
  };
  // Numbers use the writer's rendering, so 1.0 keeps its point and reads as floating point, not as
  // an integer. Strings are quoted and escaped as in JSON, so a line feed cannot break the
  // message.
  const std::vector<Case> cases = {
      {Value(), "null"},
      {Value(true), "boolean `true`"},
      {Value(false), "boolean `false`"},
      {Value(42), "integer `42`"},
      {Value(-1), "integer `-1`"},
      {Value(std::uint64_t{18446744073709551615u}), "integer `18446744073709551615`"},
      {Value(1.0), "floating point `1.0`"},
      {Value(1e16), "floating point `1e+16`"},
      {Value(-0.0), "floating point `-0.0`"},
      {Value("a\"b\\c\n"), "string \"a\\\"b\\\\c\\n\""},
      {Value(Array{Value(1)}), "sequence"},
      {Value(Object{}), "map"},
  };
  for (const Case& c : cases) EXPECT_EQ(describe(c.found), c.named);
  EXPECT_EQ(invalid_type(Value(), "struct ParseParams"), "invalid type: null, expected struct ParseParams");
  EXPECT_EQ(invalid_value(Value(-1), "usize"), "invalid value: integer `-1`, expected usize");
  EXPECT_EQ(invalid_length(3, "fewer elements in array"), "invalid length 3, expected fewer elements in array");
  EXPECT_EQ(missing_field("uri"), "missing field `uri`");
  EXPECT_EQ(duplicate_field("id"), "duplicate field `id`");
}

// Walks an object in the order the reader expects: peek, open, then next_member, read_colon and a
// value for each member, and after End close and finish.
TEST(JsonReader, StreamsMembersAndKeepsTheFirstFault) {
  Reader reader(R"( {"a": [1, "x"], "b": true} )");
  ASSERT_EQ(reader.peek(), '{');
  ASSERT_TRUE(reader.open());
  // Starts as true for a newly opened container and is handed to each next_member call. The test
  // itself never sets it again.
  bool first = true;
  std::string name;
  ASSERT_EQ(reader.next_member(first, &name), Reader::Next::Item);
  EXPECT_EQ(name, "a");
  ASSERT_TRUE(reader.read_colon());
  // Passing over the array leaves the reader behind its closing bracket, ready for the next
  // member.
  ASSERT_TRUE(reader.skip_value());
  ASSERT_EQ(reader.next_member(first, &name), Reader::Next::Item);
  EXPECT_EQ(name, "b");
  ASSERT_TRUE(reader.read_colon());
  Value b;
  ASSERT_TRUE(reader.read_value(b));
  EXPECT_EQ(b, Value(true));
  EXPECT_EQ(reader.next_member(first, &name), Reader::Next::End);
  reader.close();
  // Only white space may be left at this point; here it is the one space after the closing brace.
  EXPECT_TRUE(reader.finish());

  Reader faulty("[1, x]");
  EXPECT_FALSE(faulty.read_value(b));
  // fail gives false, so a decoder can return its result directly. The message of the first fault
  // stays, here the x at column 5.
  EXPECT_FALSE(faulty.fail("a later fault"));
  EXPECT_EQ(faulty.error().text(), "expected value at line 1 column 5");
}

// Typed reads take the same range decisions as read_value; read_uint adds that
// the number is written as a plain unsigned integer.
TEST(JsonReader, TypedScalarsFollowTheGenericReading) {
  // The whole parse serves as the measure: read_double must succeed exactly where parse gives a
  // number, with the same value. The list mixes integers, values beyond the integer ranges,
  // underflow, overflow, malformed numbers and a quoted number.
  for (std::string_view text : {"0", "-0", "7", "-7", "1.5", "1e2", "18446744073709551616", "-9223372036854775809",
                                "1e-400", "-1e-400", "0e99999999999", "1e400", "01", "-", "1.", "x", "\"1\""}) {
    Reader reader(text);
    double d = 0;
    // finish belongs to the condition, since a read that stops early and leaves bytes behind must
    // count as refused, just as parse refuses it.
    const bool read = reader.read_double(d) && reader.finish();
    auto generic = parse(text);
    const Value* value = std::get_if<Value>(&generic);
    if (value && value->is_number()) {
      ASSERT_TRUE(read) << text << ": " << reader.error().text();
      EXPECT_EQ(d, value->to_double()) << text;
      // Needed for "-0" and "-1e-400", whose result equals 0.0 whether or not the sign was kept.
      EXPECT_EQ(std::signbit(d), std::signbit(value->to_double())) << text;
    } else {
      EXPECT_FALSE(read) << text;
    }
  }
  struct Case {
    std::string text;
    std::uint64_t max;
    std::optional<std::uint64_t> read;
  };
  // The limit itself is allowed: with UINT32_MAX, 4294967295 is read and 4294967296 refused. Forms
  // with a sign, point or exponent are refused even where the value is a whole number, as in 1.0
  // and 1e2.
  const std::vector<Case> cases = {
      {"0", UINT64_MAX, 0},
      {"4294967295", UINT32_MAX, UINT32_MAX},
      {"4294967296", UINT32_MAX, std::nullopt},
      {"18446744073709551615", UINT64_MAX, UINT64_MAX},
      {"18446744073709551616", UINT64_MAX, std::nullopt},
      {"-0", UINT64_MAX, std::nullopt},
      {"-1", UINT64_MAX, std::nullopt},
      {"1.0", UINT64_MAX, std::nullopt},
      {"1e2", UINT64_MAX, std::nullopt},
      {"01", UINT64_MAX, std::nullopt},
      {"+1", UINT64_MAX, std::nullopt},
      {"null", UINT64_MAX, std::nullopt},
  };
  for (const Case& c : cases) {
    Reader reader(c.text);
    std::uint64_t u = 0;
    const bool read = reader.read_uint(u, c.max) && reader.finish();
    // The number counts only after a successful read, so a refused row compares as nullopt
    // whatever u holds.
    EXPECT_EQ(read ? std::optional<std::uint64_t>(u) : std::nullopt, c.read) << c.text;
  }
  Reader literals("[true,false,null]");
  // t and f start as the opposite of what is to be read, so a read_bool that reports success
  // without storing anything is noticed.
  bool first = true, t = false, f = true;
  ASSERT_EQ(literals.peek(), '[');
  ASSERT_TRUE(literals.open());
  ASSERT_EQ(literals.next_element(first), Reader::Next::Item);
  EXPECT_TRUE(literals.read_bool(t) && t);
  ASSERT_EQ(literals.next_element(first), Reader::Next::Item);
  EXPECT_TRUE(literals.read_bool(f) || f);
  EXPECT_FALSE(f);
  ASSERT_EQ(literals.next_element(first), Reader::Next::Item);
  EXPECT_FALSE(literals.read_bool(t));
  // The blamed byte is the n of null, byte 13 of the text.
  EXPECT_EQ(literals.error().text(), "expected a boolean at line 1 column 13");
}

// A decoder may skip a value and come back to it once a later one tells it how to read it.
TEST(JsonReader, SeekReturnsToASkippedValue) {
  Reader reader(R"({"v":[1,2],"k":"n"})");
  ASSERT_EQ(reader.peek(), '{');
  ASSERT_TRUE(reader.open());
  bool first = true;
  std::string name;
  ASSERT_EQ(reader.next_member(first, &name), Reader::Next::Item);
  ASSERT_TRUE(reader.read_colon());
  reader.peek();
  // Notes the place in front of the value before it is skipped; this is where seek goes back to.
  const std::size_t skipped = reader.consumed();
  ASSERT_TRUE(reader.skip_value());
  ASSERT_EQ(reader.next_member(first, &name), Reader::Next::Item);
  ASSERT_TRUE(reader.read_colon());
  ASSERT_TRUE(reader.read_string(name));
  EXPECT_EQ(reader.next_member(first, &name), Reader::Next::End);
  // The object has been read to its End here, so this place has to be restored before close.
  const std::size_t end = reader.consumed();
  reader.seek(skipped);
  Value v;
  ASSERT_TRUE(reader.read_value(v));
  EXPECT_EQ(v, parse_ok("[1,2]"));
  // Reading the skipped value left the reader in the middle of the object, behind [1,2]. Without
  // this step close and finish would run with the second member still ahead.
  reader.seek(end);
  reader.close();
  EXPECT_TRUE(reader.finish());
}

// Skipping must not be a way round the checks: bad escapes, invalid UTF-8, numbers out of range
// and trailing commas give the same message and position as parse does, so a decoder that ignores
// a member still refuses a malformed text.
TEST(JsonReader, SkippedValuesAreCheckedLikeReadOnes) {
  for (std::string_view text : {"[1,]", "{\"a\":\"\\q\"}", "\"\xff\"", "[1e400]", "{\"\\udc00\":1}"}) {
    Reader skipping(text);
    Value ignored;
    EXPECT_FALSE(skipping.skip_value()) << text;
    EXPECT_EQ(skipping.error().text(), parse_fault(text)) << text;
  }
  // The depth limit holds for skipping as well, and stops at the same bracket as reading.
  const std::string brackets(200, '[');
  Reader deep(brackets);
  EXPECT_FALSE(deep.skip_value());
  EXPECT_EQ(deep.error().text(), "recursion limit exceeded at line 1 column 128");
}

}  // namespace
}  // namespace tessaly_service::json
