/*
 * Checks the JSON-RPC layer from raw request bytes to reply bytes. A body goes through
 * decode_request, then a params decoder, then dispatch and a handler, and tests look at whichever
 * stage they are about. The conformance suite takes its cases from a data file, while the later
 * tests hold their own tables for responses, params, envelope faults and routing. Tests that may
 * touch storage first enter a temporary working directory, because handlers get relative paths,
 * and create their AppState after it so that the state is destroyed first.
 */
#include "rpc_internal.h"
#include "temp_dir.h"
#include "value_forms.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace tessaly_service {
namespace {

using json::Value;
using tessaly_test::to_value;

// A text that does not parse records a non-fatal failure and yields a null Value, so the caller
// runs on and may fail again on the null. It also serves to normalize objects, since parsing puts
// their members in sorted order.
Value parse_ok(std::string_view text) {
  auto parsed = json::parse(text);
  if (auto* error = std::get_if<json::ParseError>(&parsed)) {
    ADD_FAILURE() << "not JSON: " << text << ": " << error->text();
    return Value();
  }
  return std::get<Value>(std::move(parsed));
}

/// Runs a test body inside a fresh working directory, so that handlers given
/// relative storage paths write only there.
class ScratchDir {
 public:
  // The old directory is saved in the initializer list, before the body changes into the new one.
  // The working directory belongs to the whole process, so two live instances must be nested,
  // never overlapped.
  ScratchDir() : old_(std::filesystem::current_path()) { std::filesystem::current_path(dir_.root()); }
  ~ScratchDir() { std::filesystem::current_path(old_); }
  std::filesystem::path path() const { return dir_.root(); }

 private:
  // Declared first, so it exists before the constructor body enters it. It is also destroyed last,
  // after the destructor body has moved the process back out.
  tessaly_test::TempDir dir_{"tessaly-rpc-"};
  std::filesystem::path old_;
};

// ---- conformance vectors: every line of rpc-decoding.jsonl is one test ----

struct Vector {
  std::string name;
  std::string body;
  Value expect;
};

// Collects six bits per character and emits a byte whenever eight are waiting. For "TQ==", T is 19
// and Q is 16, so bits is 19 * 64 + 16 = 1232 with count 12; shifting right by the remaining 4
// gives 77, which is 'M'. The four left-over bits are dropped. Every character outside the
// alphabet is skipped, not just padding.
std::string decode_base64(std::string_view text) {
  static constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  std::uint32_t bits = 0;
  int count = 0;
  for (char c : text) {
    const std::size_t v = alphabet.find(c);
    if (v == std::string_view::npos) continue;  // '=' padding
    // Bytes already emitted stay in the upper bits and eventually shift out of the unsigned word;
    // the 0xFF mask below keeps them out of the output.
    bits = (bits << 6) | static_cast<std::uint32_t>(v);
    count += 6;
    if (count >= 8) {
      count -= 8;
      out.push_back(static_cast<char>((bits >> count) & 0xFF));
    }
  }
  return out;
}

// Reads one JSON record per line, skipping empty lines. A file that cannot be opened gives an
// empty list, not an error, which the size check in ConformanceFile turns into a failure. A record
// must have "name", "expect" and one of "body" or "body_b64", because the lookups are dereferenced
// directly.
std::vector<Vector> load_vectors() {
  std::ifstream in(std::string(TESSALY_CONFORMANCE_DIR) + "/rpc-decoding.jsonl", std::ios::binary);
  std::vector<Vector> vectors;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty()) continue;
    Value record = parse_ok(line);
    Vector v;
    v.name = *record.find("name")->if_string();
    // The plain form wins when present. The base64 form can carry bytes that a JSON string cannot,
    // such as invalid UTF-8.
    if (const Value* body = record.find("body")) {
      v.body = *body->if_string();
    } else {
      v.body = decode_base64(*record.find("body_b64")->if_string());
    }
    v.expect = *record.find("expect");
    vectors.push_back(std::move(v));
  }
  return vectors;
}

/// Shows a vector by its name: ctest lists each test with its parameter printed,
/// and the raw bytes of the struct would make every name hundreds of characters long.
void PrintTo(const Vector& v, std::ostream* os) { *os << v.name; }

// GoogleTest accepts only letters, digits and underscores in a parameter name and needs the names
// to be unique. The index keeps two names apart that become equal once replaced: "id: null" at
// index 4 becomes "id__null_4". The cast is needed because isalnum is undefined for negative char
// values.
std::string test_name(const testing::TestParamInfo<Vector>& info) {
  std::string name;
  for (char c : info.param.name) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return name + "_" + std::to_string(info.index);
}

/// The decoded params as the vectors show them: members in declaration order,
/// absent optional members as null.
Value shown(const InitializeParams& p) {
  // Keys are listed alphabetically, here and in the overloads below, to match the order sorted()
  // gives the expected value.
  return Value(json::Object{{"storageUri", Value(p.storage_uri)}, {"workspaceRoot", Value(p.workspace_root)}});
}
Value shown(const ParseParams& p) { return Value(json::Object{{"text", Value(p.text)}, {"uri", Value(p.uri)}}); }
Value shown(const ScanParams& p) {
  // Stays null when the list is absent, so a missing list and an empty one, shown as [], remain
  // distinguishable.
  Value candidates;
  if (p.candidates) {
    json::Array list;
    for (const std::string& c : *p.candidates) list.emplace_back(c);
    candidates = Value(std::move(list));
  }
  auto optional_string = [](const std::optional<std::string>& s) { return s ? Value(*s) : Value(); };
  return Value(json::Object{{"candidates", std::move(candidates)},
                            {"exclude", optional_string(p.exclude)},
                            {"include", optional_string(p.include)},
                            {"maxFiles", p.max_files ? Value(*p.max_files) : Value()}});
}

// A fault becomes a string value, which can never equal the expected object, so a failed
// comparison prints the decoder's message.
template <class T>
Value shown_or_fault(const Decoded<T>& decoded) {
  if (auto* fault = std::get_if<ParamsError>(&decoded)) return Value("fault: " + fault->message);
  return shown(std::get<T>(decoded));
}

/// Re-sorts an object value written in any member order (the vectors list
/// params members in declaration order).
Value sorted(const Value& v) { return parse_ok(json::to_string(v)); }

// Gives every vector its own directory, so storage written by one cannot affect the next. The
// AppState is local to the test body and is gone before this member is destroyed.
class Conformance : public testing::TestWithParam<Vector> {
 protected:
  ScratchDir scratch_;
};

// The keys present in "expect" choose the checks. Error replies, shutdown and didChange return
// early; a "params_ok" vector has its decoded params compared and then goes on to the check of the
// outcome, silent or answered.
TEST_P(Conformance, DecodingStageAnswersExactly) {
  const Vector& v = GetParam();
  const Value& expect = v.expect;
  AppState state;
  DispatchOutcome outcome = dispatch(state, v.body);

  if (const Value* code = expect.find("code")) {
    const Reply* reply = std::get_if<Reply>(&outcome);
    ASSERT_NE(reply, nullptr) << "expected an error reply";
    const Value response = parse_ok(reply->bytes);
    // Members are in sorted order because the parsed response is too. That hides the order
    // actually written, so the raw prefix is checked separately below.
    const Value wanted(json::Object{
        {"error", Value(json::Object{{"code", *code}, {"message", *expect.find("message")}})},
        {"id", *expect.find("id")},
        {"jsonrpc", Value("2.0")},
    });
    EXPECT_EQ(response, wanted) << reply->bytes;
    // rfind with position 0 can match only at the start, which makes this a starts-with test.
    EXPECT_EQ(reply->bytes.rfind("{\"jsonrpc\":\"2.0\",\"id\":", 0), 0u) << reply->bytes;
    return;
  }

  // Only the presence of the key matters; its value is not read.
  if (expect.find("shutdown")) {
    const ReplyAndStop* stop = std::get_if<ReplyAndStop>(&outcome);
    ASSERT_NE(stop, nullptr);
    // The shutdown vectors carry a null or a small non-negative integer id.
    const Value& id = *expect.find("id");
    // The bytes are compared exactly, so the id must print as an integer: std::to_string on the
    // double 7 would give "7.000000".
    const std::string id_text = id.is_null() ? "null" : std::to_string(static_cast<std::int64_t>(id.to_double()));
    EXPECT_EQ(stop->bytes, "{\"jsonrpc\":\"2.0\",\"id\":" + id_text + ",\"result\":null}");
    return;
  }

  // The outcome of dispatch does not expose the decoded params, so the body is decoded a second
  // time here. Vectors expecting an error reply have returned by now, so the envelope must decode.
  auto request = decode_request(v.body);
  ASSERT_TRUE(std::holds_alternative<RawRequest>(request));
  RawRequest& raw = std::get<RawRequest>(request);

  if (const Value* ok = expect.find("didchange_params_ok")) {
    // Good and bad params both end in silence, so the outcome cannot tell them apart and the
    // decoder is called directly.
    EXPECT_TRUE(std::holds_alternative<NoReply>(outcome));
    auto decoded = decode_did_change_params(raw.params);
    EXPECT_EQ(std::holds_alternative<DidChangeParams>(decoded), *ok->if_bool());
    if (const Value* fault = expect.find("didchange_error")) {
      ASSERT_TRUE(std::holds_alternative<ParamsError>(decoded));
      EXPECT_EQ(std::get<ParamsError>(decoded).message, *fault->if_string());
    }
    return;
  }

  // There is no return at the end of this block: the outcome is still checked below.
  if (const Value* params = expect.find("params_ok")) {
    Value decoded;
    if (raw.method == "initialize") {
      decoded = shown_or_fault(decode_initialize_params(raw.params));
    } else if (raw.method == "workspace/scan") {
      decoded = shown_or_fault(decode_scan_params(raw.params));
    } else if (raw.method == "document/parse") {
      decoded = shown_or_fault(decode_parse_params(raw.params));
    } else {
      FAIL() << "no params decoder for " << raw.method;
    }
    EXPECT_EQ(decoded, sorted(*params));
    EXPECT_EQ(raw.id, *expect.find("id"));
  }

  if (expect.find("noreply")) {
    EXPECT_TRUE(std::holds_alternative<NoReply>(outcome));
    return;
  }
  // A request whose params decode gets its handler's result.
  const Reply* reply = std::get_if<Reply>(&outcome);
  ASSERT_NE(reply, nullptr);
  const Value response = parse_ok(reply->bytes);
  EXPECT_EQ(*response.find("id"), *expect.find("id"));
  // Only the presence of a result is checked, not its content.
  EXPECT_NE(response.find("result"), nullptr) << reply->bytes;
}

// The file is read while tests are registered, before any test body runs and so before a
// ScratchDir changes the working directory.
INSTANTIATE_TEST_SUITE_P(RpcDecoding, Conformance, testing::ValuesIn(load_vectors()), test_name);

// Without this floor, a missing or truncated file would just leave fewer conformance tests, all
// passing. A lower bound lets vectors be added without touching the test.
TEST(ConformanceFile, HoldsEveryVector) { EXPECT_GE(load_vectors().size(), 180u); }

// ---- responses ----

TEST(RpcResponse, EnvelopeMembersComeInFixedOrder) {
  EXPECT_EQ(success_response(Value(1), Value()), R"({"jsonrpc":"2.0","id":1,"result":null})");
  EXPECT_EQ(success_response(Value("a"), Value(json::Object{{"b", Value(1)}})),
            R"({"jsonrpc":"2.0","id":"a","result":{"b":1}})");
  // The expected texts are raw strings, so \" and \n in them are the two-character escapes that
  // must appear in the reply. Non-ASCII characters and slashes are expected unescaped.
  EXPECT_EQ(error_response(Value(), -32700, "bad \"x\"\n"),
            R"({"jsonrpc":"2.0","id":null,"error":{"code":-32700,"message":"bad \"x\"\n"}})");
  EXPECT_EQ(error_response(Value(json::Array{Value(true)}), -32601, "method not found: é/"),
            R"({"jsonrpc":"2.0","id":[true],"error":{"code":-32601,"message":"method not found: é/"}})");
}

TEST(RpcResponse, ResultsAreWrittenAsTheirSortedValues) {
  InitializeResult plain;
  InitializeResult degraded;
  degraded.degraded = true;
  ScanResult scan;
  scan.matches.push_back({"file:///a \"b\".js", std::string(64, 'f'), true});
  scan.matches.push_back({"c\\d.ts", std::string(64, '0'), false});
  ParseResult parse_result{"file:///x.js", {}};

  // Compares the direct writer with a literal and also with the generic serialization of the same
  // result, so a member added to one but not the other, or written out of order, fails.
  auto check = [](const auto& result, std::string_view expected) {
    std::string written;
    write_result(written, result);
    EXPECT_EQ(written, expected);
    EXPECT_EQ(written, json::to_string(to_value(result)));
  };
  // Taken from the build's macro, so a version change does not break the expected texts.
  const std::string version = R"("version":")" + std::string(TESSALY_VERSION) + "\"}";
  check(plain, R"({"capabilities":{"incremental":true,"parse":true,"scan":true},)" + version);
  check(degraded, R"({"capabilities":{"incremental":true,"parse":true,"scan":true},"degraded":true,)" + version);
  check(scan, "{\"matches\":[{\"contentHash\":\"" + std::string(64, 'f') +
                  R"(","hasCandidate":true,"uri":"file:///a \"b\".js"},{"contentHash":")" + std::string(64, '0') +
                  R"(","hasCandidate":false,"uri":"c\\d.ts"}]})");
  check(ScanResult{}, R"({"matches":[]})");
  check(parse_result, R"({"findings":[],"uri":"file:///x.js"})");
}

// ---- params beyond the vectors ----

TEST(RpcParams, FaultTextsForEachShape) {
  struct Case {
    std::string params;
    std::string scan;   // fault text, or "" when it decodes
    std::string parse;
  };
  // Params may be an object or an array of members by position. [null] suits ScanParams, whose
  // first member is optional, but not ParseParams, whose first is a required string. An element of
  // the wrong type is reported before surplus length, as the last row shows for ParseParams.
  // Unknown object members are ignored.
  const std::vector<Case> cases = {
      {"null", "invalid type: null, expected struct ScanParams", "invalid type: null, expected struct ParseParams"},
      {"true", "invalid type: boolean `true`, expected struct ScanParams",
       "invalid type: boolean `true`, expected struct ParseParams"},
      {"\"x\"", "invalid type: string \"x\", expected struct ScanParams",
       "invalid type: string \"x\", expected struct ParseParams"},
      {"-3", "invalid type: integer `-3`, expected struct ScanParams",
       "invalid type: integer `-3`, expected struct ParseParams"},
      {"[]", "", "invalid length 0, expected struct ParseParams with 2 elements"},
      {"[null]", "", "invalid type: null, expected a string"},
      {"{}", "", "missing field `uri`"},
      {R"({"uri":"u","text":"t","maxFiles":-1})", "invalid value: integer `-1`, expected usize", ""},
      {R"({"maxFiles":2.5})", "invalid type: floating point `2.5`, expected usize", "missing field `uri`"},
      {R"({"maxFiles":true})", "invalid type: boolean `true`, expected usize", "missing field `uri`"},
      {R"({"maxFiles":[]})", "invalid type: sequence, expected usize", "missing field `uri`"},
      {R"({"include":{}})", "invalid type: map, expected a string", "missing field `uri`"},
      {R"({"candidates":null,"include":null,"exclude":null,"maxFiles":null})", "", "missing field `uri`"},
      {R"({"candidates":["a",null]})", "invalid type: null, expected a string", "missing field `uri`"},
      {R"({"uri":"a","uri":"b","text":"t"})", "", ""},  // the generic value keeps the last
      {R"({"text":"t","uri":{}})", "", "invalid type: map, expected a string"},
      {R"(["u","t",null])", "invalid type: string \"u\", expected a sequence",
       "invalid length 3, expected fewer elements in array"},
      {R"([null,null,null,null,null])", "invalid length 5, expected fewer elements in array",
       "invalid type: null, expected a string"},
  };
  for (const Case& c : cases) {
    auto fault_of = [](const auto& decoded) -> std::string {
      if (auto* fault = std::get_if<ParamsError>(&decoded)) return fault->message;
      return "";
    };
    EXPECT_EQ(fault_of(decode_scan_params(parse_ok(c.params))), c.scan) << c.params;
    EXPECT_EQ(fault_of(decode_parse_params(parse_ok(c.params))), c.parse) << c.params;
  }
}

TEST(RpcParams, ScanArraysMayLeaveOutTrailingMembers) {
  auto decoded = decode_scan_params(parse_ok(R"([["a"], "i"])"));
  ASSERT_TRUE(std::holds_alternative<ScanParams>(decoded));
  const ScanParams& p = std::get<ScanParams>(decoded);
  // An optional compared with a plain value is equal only if it holds one, so this also proves the
  // member is present.
  EXPECT_EQ(p.candidates, std::vector<std::string>{"a"});
  EXPECT_EQ(p.include, "i");
  EXPECT_FALSE(p.exclude);
  EXPECT_FALSE(p.max_files);
}

// ---- the envelope beyond the vectors ----

TEST(RpcEnvelope, FaultsBeyondTheVectorsNameTheirCauseAndByte) {
  struct Case {
    std::string body;
    std::string fault;
  };
  // Columns count from 1 and depend on the fault. A container where a string belongs is reported
  // at the byte before it: in {"method":{"a":1}} the inner brace is byte 11 and the column is 10.
  // The number 1e400, beyond the range of a double, is reported at its last digit, byte 24. A
  // surplus array element is reported at the closing bracket.
  const std::vector<Case> cases = {
      {R"([1,"x",null,4])", "invalid length 4, expected fewer elements in array at line 1 column 14"},
      {R"({"id":1,"id" })", "duplicate field `id` at line 1 column 14"},
      {R"({"id":1,"id" 2})", "duplicate field `id` at line 1 column 13"},
      {R"({"method":{"a":1}})", "invalid type: map, expected a string at line 1 column 10"},
      {R"({"method": [)", "invalid type: sequence, expected a string at line 1 column 11"},
      {R"({"method":"x"} )", ""},
      {R"("abc")", "invalid type: string \"abc\", expected struct RawRequest at line 1 column 5"},
      {R"(true x)", "invalid type: boolean `true`, expected struct RawRequest at line 1 column 4"},
      {R"({"method":"x","id":1e400})", "number out of range at line 1 column 24"},
      {R"({"method":"x","params":"\ud800"})", "lone leading surrogate in hex escape at line 1 column 31"},
      {"{\"method\":\"x\",\"jsonrpc\":\"\xff\"}", "invalid unicode code point at line 1 column 27"},
  };
  for (const Case& c : cases) {
    auto decoded = decode_request(c.body);
    const std::string fault = std::holds_alternative<json::ParseError>(decoded)
                                  ? std::get<json::ParseError>(decoded).text()
                                  : std::string();
    EXPECT_EQ(fault, c.fault) << c.body;
  }
}

TEST(RpcEnvelope, IdsAndParamsAreKeptAsReceived) {
  auto decoded = decode_request(R"({"params":{"b":[1.5,-2],"a":"\u00e9"},"jsonrpc":"2.0","id":{"z":1,"y":null},"method":"m"})");
  ASSERT_TRUE(std::holds_alternative<RawRequest>(decoded));
  const RawRequest& r = std::get<RawRequest>(decoded);
  // An id may be any JSON value, even an object. Its content is kept, while its members come out
  // sorted, as do those of params.
  EXPECT_EQ(json::to_string(r.id), R"({"y":null,"z":1})");
  EXPECT_EQ(json::to_string(r.params), R"({"a":"é","b":[1.5,-2]})");
  EXPECT_EQ(r.method, "m");
}

// ---- dispatch through the real handlers ----

TEST(RpcDispatch, RoutesEachMethodAndAnswersAsTheTableSays) {
  ScratchDir scratch;
  AppState state;
  // Folds the outcome into one string so that a single comparison checks both kind and bytes; the
  // "stop:" prefix tells a shutdown reply from an ordinary one.
  auto reply_of = [&](std::string_view body) -> std::string {
    DispatchOutcome outcome = dispatch(state, body);
    if (auto* reply = std::get_if<Reply>(&outcome)) return reply->bytes;
    if (auto* stop = std::get_if<ReplyAndStop>(&outcome)) return "stop:" + stop->bytes;
    return "none";
  };

  const std::string init = reply_of(R"({"jsonrpc":"2.0","id":1,"method":"initialize","params":{"workspaceRoot":"file:///w","storageUri":"store"}})");
  // Only the start is compared, since an optional "degraded" member and the version follow.
  EXPECT_EQ(init.rfind(R"({"jsonrpc":"2.0","id":1,"result":{"capabilities":{"incremental":true,"parse":true,"scan":true},)", 0), 0u) << init;
  EXPECT_EQ(state.workspace_root, "file:///w");

  EXPECT_EQ(reply_of(R"({"id":2,"method":"workspace/scan","params":{"candidates":[]}})"),
            R"({"jsonrpc":"2.0","id":2,"result":{"matches":[]}})");
  EXPECT_EQ(reply_of(R"({"id":"p","method":"document/parse","params":{"uri":"x\"y","text":"let a = 1;\n"}})"),
            R"({"jsonrpc":"2.0","id":"p","result":{"findings":[],"uri":"x\"y"}})");
  // didChange stays silent even when the request carries an id.
  EXPECT_EQ(reply_of(R"({"id":3,"method":"document/didChange","params":{"uri":"u","text":"t"}})"), "none");
  EXPECT_EQ(reply_of(R"({"id":4,"method":"nope"})"),
            R"({"jsonrpc":"2.0","id":4,"error":{"code":-32601,"message":"method not found: nope"}})");
  // Without an id the same unknown method is a notification and gets no error reply.
  EXPECT_EQ(reply_of(R"({"method":"nope"})"), "none");
  // Absent params reach the decoder as null, hence the fault text.
  EXPECT_EQ(reply_of(R"({"id":5,"method":"workspace/scan"})"),
            R"({"jsonrpc":"2.0","id":5,"error":{"code":-32602,"message":"invalid type: null, expected struct ScanParams"}})");
  EXPECT_EQ(reply_of("{"), R"({"jsonrpc":"2.0","id":null,"error":{"code":-32700,"message":"EOF while parsing an object at line 1 column 1"}})");
  // Shutdown answers without decoding its params, and below it answers even without an id, using
  // null.
  EXPECT_EQ(reply_of(R"({"id":6,"method":"shutdown","params":"never read"})"), R"(stop:{"jsonrpc":"2.0","id":6,"result":null})");
  EXPECT_EQ(reply_of(R"({"method":"shutdown"})"), R"(stop:{"jsonrpc":"2.0","id":null,"result":null})");
}

TEST(RpcDispatch, NotificationsRunHandlersOnlyWhenTheirParamsDecode) {
  ScratchDir scratch;
  AppState state;
  EXPECT_TRUE(std::holds_alternative<NoReply>(
      dispatch(state, R"({"method":"initialize","params":{"workspaceRoot":"file:///a","storageUri":"s1"}})")));
  EXPECT_EQ(state.workspace_root, "file:///a");
  // A null id counts as no id, so the bad workspaceRoot causes no reply, and the unchanged root
  // shows that the handler did not run.
  EXPECT_TRUE(std::holds_alternative<NoReply>(
      dispatch(state, R"({"id":null,"method":"initialize","params":{"workspaceRoot":7,"storageUri":"s2"}})")));
  EXPECT_EQ(state.workspace_root, "file:///a");
  // The same params with a real id do get a reply, but still leave the state alone.
  EXPECT_TRUE(std::holds_alternative<Reply>(
      dispatch(state, R"({"id":1,"method":"initialize","params":{"workspaceRoot":7,"storageUri":"s2"}})")));
  EXPECT_EQ(state.workspace_root, "file:///a");
}

TEST(RpcDispatch, LongDocumentTextArrivesIntact) {
  ScratchDir scratch;
  std::string text;
  // Makes about 1.6 MB: 27 fixed bytes per line plus the digits of i. Quotes, backslashes and
  // newlines must be escaped and restored throughout, among two-byte and four-byte characters.
  for (int i = 0; i < 50000; ++i) text += "const s" + std::to_string(i) + " = \"\\t\" + 'é😀';\n";
  std::string body = R"({"jsonrpc":"2.0","id":9,"method":"document/parse","params":{"uri":"file:///big.js","text":)";
  json::write_string(body, text);
  body += "}}";

  auto request = decode_request(body);
  ASSERT_TRUE(std::holds_alternative<RawRequest>(request));
  // The params are moved out to spare a copy of the large text; request is not read afterwards,
  // and dispatch below decodes the body afresh.
  auto params = decode_parse_params(std::move(std::get<RawRequest>(request).params));
  ASSERT_TRUE(std::holds_alternative<ParseParams>(params));
  EXPECT_EQ(std::get<ParseParams>(params).text, text);
  EXPECT_EQ(std::get<ParseParams>(params).uri, "file:///big.js");

  AppState state;
  DispatchOutcome outcome = dispatch(state, body);
  ASSERT_TRUE(std::holds_alternative<Reply>(outcome));
  EXPECT_EQ(std::get<Reply>(outcome).bytes, R"({"jsonrpc":"2.0","id":9,"result":{"findings":[],"uri":"file:///big.js"}})");
}

}  // namespace
}  // namespace tessaly_service
