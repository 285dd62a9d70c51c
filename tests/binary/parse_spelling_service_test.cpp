// "document/parse" through the real binary when one document arrives under two
// spellings of its URI that decode to the same path, so share cache rows: the answer
// to the second must be what a fresh service answers for it, whatever the first left
// in the cache. Found by fuzz/service_fuzz.cpp.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "service_process.h"

namespace tessaly_service {
namespace {

using tessaly_test::bodies;
using tessaly_test::frame;
using tessaly_test::run_service;

std::string parse_request(int id, const std::string& uri, const std::string& text) {
  return frame("{\"jsonrpc\":\"2.0\",\"id\":" + std::to_string(id) +
               ",\"method\":\"document/parse\",\"params\":{\"uri\":\"" + uri + "\",\"text\":\"" + text + "\"}}");
}

/// The answers of one service to parses of `uris` in turn, each with id 1.
std::vector<std::string> answers(const std::vector<std::string>& uris, const std::string& text) {
  std::string input;
  for (const std::string& uri : uris) input += parse_request(1, uri, text);
  return bodies(run_service(input).out);
}

struct Spellings {
  const char* why;
  std::string first, second, text;
};

TEST(ParseSpellings, AnswerIsTheFreshAnswerWhateverTheOtherSpellingCached) {
  const std::string dir = "/nonexistent-tessaly-spelling/doc";
  const std::string var_ref = "const s = [1, 2];\\nzzfx(...s);\\n";  // findings name the document's URI
  const std::string cast = "const a = <any>zzfx(1, 2);\\n";           // a call in .ts, JSX in .tsx
  const std::vector<Spellings> cases = {
      {"a URI, then its plain path", "file://" + dir + "/b.ts", dir + "/b.ts", var_ref},
      {"percent-encoded, then raw", "file://" + dir + "/a%20b.ts", "file://" + dir + "/a b.ts", var_ref},
      {"ending hidden by encoding, then plain .tsx", "file://" + dir + "/c.ts%78", "file://" + dir + "/c.tsx", cast},
      {"plain .tsx, then ending hidden by encoding", "file://" + dir + "/c.tsx", "file://" + dir + "/c.ts%78", cast},
  };
  for (const Spellings& c : cases) {
    SCOPED_TRACE(c.why);
    const std::vector<std::string> fresh_first = answers({c.first}, c.text);
    const std::vector<std::string> fresh_second = answers({c.second}, c.text);
    ASSERT_EQ(fresh_first.size(), 1u);
    ASSERT_EQ(fresh_second.size(), 1u);
    const std::vector<std::string> both = answers({c.first, c.second}, c.text);
    ASSERT_EQ(both.size(), 2u);
    EXPECT_EQ(both[0], fresh_first[0]);
    EXPECT_EQ(both[1], fresh_second[0]);
  }
}

}  // namespace
}  // namespace tessaly_service
