// Finding identifiers and the number rendering they share with the findings' JSON.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "id.h"
#include "json.h"

using namespace tessaly_service;

TEST(FindingId, WorkedValues) {
  EXPECT_EQ(finding_id("audio.file", 12, 19, {}), "0449283e586629d4");
  const double zzfx[] = {1, 220};
  EXPECT_EQ(finding_id("zzfx.call", 0, 17, zzfx), "1fec32c91f4cc914");
  EXPECT_EQ(finding_id("tone.synth", 0, 5, {}), "2448615989ac1aea");
}

TEST(FindingId, SixteenLowercaseHexDigitsAndSensitiveToEveryInput) {
  const std::vector<double> base{1, 0.5, 440};
  std::set<std::string> ids;
  auto add = [&](std::string_view kind, std::uint64_t start, std::uint64_t end, std::vector<double> numbers) {
    std::string id = finding_id(kind, start, end, numbers);
    EXPECT_EQ(id.size(), 16u);
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos) << id;
    ids.insert(id);
  };
  add("zzfx.call", 3, 40, base);
  add("zzfx.call", 3, 40, {0.5, 1, 440});          // order
  // FNV-1a 64 of zzfx.call3:40[1.0,0.5,440.0] and of zzfx.call3:40[0.5,1.0,440.0].
  EXPECT_EQ(finding_id("zzfx.call", 3, 40, base), "be509bc10593d0f6");
  EXPECT_EQ(finding_id("zzfx.call", 3, 40, std::vector<double>{0.5, 1, 440}), "b9c319bd816a511e");
  add("zzfx.call", 3, 40, {1, 0.5, 441});          // one value
  add("zzfx.call", 3, 40, {1, 0.5});               // length
  add("zzfx.call", 3, 40, {});                     // none
  add("zzfx.call", 3, 41, base);                   // end
  add("zzfx.call", 4, 40, base);                   // start
  add("zzfxm.song", 3, 40, base);                  // kind
  add("audio.file", 12, 19, {});                   // two strings in one call...
  add("audio.file", 21, 28, {});                   // ...get different ids
  add("zzfx.call", 0, 0, {0.0});
  add("zzfx.call", 0, 0, {-0.0});                  // the sign of zero shows
  add("zzfx.call", UINT64_MAX, UINT64_MAX, base);
  EXPECT_EQ(ids.size(), 13u);
}

TEST(FindingId, LeadingZerosAreKept) {
  // Search a few kinds and offsets for a hash below 2^60; the id still has 16 digits.
  int found = 0;
  for (std::uint64_t start = 0; start < 4000 && found < 3; ++start) {
    std::string id = finding_id("audio.file", start, start + 7, {});
    ASSERT_EQ(id.size(), 16u);
    if (id[0] == '0') ++found;
  }
  EXPECT_EQ(found, 3);
}

// The exact rendering of doubles in params and in ids.
TEST(WriteDouble, RenderingTable) {
  struct Case {
    double value;
    const char* text;
  };
  const Case cases[] = {
      {1, "1.0"},
      {-3, "-3.0"},
      {0.5, "0.5"},
      {0.0, "0.0"},
      {-0.0, "-0.0"},
      {440, "440.0"},
      {12.34, "12.34"},
      {-12.34, "-12.34"},
      {0.1, "0.1"},
      {0.00001, "0.00001"},
      {0.000015, "0.000015"},
      {1e-6, "1e-6"},
      {1.5e-6, "1.5e-6"},
      {2.5e-7, "2.5e-7"},
      {-9.99e-6, "-9.99e-6"},
      {1e15, "1000000000000000.0"},
      {123456789012345.6, "123456789012345.6"},
      {9999999999999998.0, "9999999999999998.0"},
      {1e16, "1e+16"},
      {1.5e16, "1.5e+16"},
      {1.5e300, "1.5e+300"},
      {1.2345e300, "1.2345e+300"},
      {-1.2345e300, "-1.2345e+300"},
      {1e100, "1e+100"},
      {18446744073709551616.0, "1.8446744073709552e+19"},
      {0.30000000000000004, "0.30000000000000004"},
      {std::numeric_limits<double>::max(), "1.7976931348623157e+308"},
      {std::numeric_limits<double>::min(), "2.2250738585072014e-308"},
      {std::numeric_limits<double>::denorm_min(), "5e-324"},
      {std::numeric_limits<double>::infinity(), "null"},
      {-std::numeric_limits<double>::infinity(), "null"},
      {std::numeric_limits<double>::quiet_NaN(), "null"},
  };
  for (const Case& c : cases) {
    std::string out;
    json::write_double(out, c.value);
    EXPECT_EQ(out, c.text);
  }
  // The numbers enter the id as this rendering: FNV-1a 64 of zzfx.call0:17[1.0,0.5,440.0].
  const double numbers[] = {1, 0.5, 440};
  EXPECT_EQ(finding_id("zzfx.call", 0, 17, numbers), "9f4ca8468adcc0cf");
}

// Every rendering reads back to the same double, has a point or an exponent,
// and uses plain notation exactly for magnitudes in [1e-5, 1e16).
TEST(WriteDouble, RandomValuesReadBackExactly) {
  std::mt19937_64 rng(7);
  for (int i = 0; i < 200000; ++i) {
    std::uint64_t bits = rng();
    double d;
    std::memcpy(&d, &bits, sizeof d);
    if (i % 2) d = std::ldexp(static_cast<double>(rng() % 1000000), static_cast<int>(rng() % 120) - 60);
    if (!std::isfinite(d)) continue;
    std::string out;
    json::write_double(out, d);
    double back = 0;
    auto res = std::from_chars(out.data(), out.data() + out.size(), back);
    ASSERT_TRUE(res.ec == std::errc() && res.ptr == out.data() + out.size()) << out;
    ASSERT_EQ(std::memcmp(&back, &d, sizeof d), 0) << out;
    ASSERT_NE(out.find_first_of(".e"), std::string::npos) << out;
    double magnitude = std::fabs(d);
    bool plain = magnitude == 0 || (magnitude >= 1e-5 && magnitude < 1e16);
    ASSERT_EQ(out.find('e') == std::string::npos, plain) << out;
  }
}
