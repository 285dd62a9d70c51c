// Paths at the Windows system calls: UTF-16 forms, lone surrogates, the spelling of
// drive letters and the long-path form. Plain code, so it is tested on every platform.
#include "platform_paths.h"

#include <gtest/gtest.h>

#include "fsutil.h"

namespace tessaly_service::platform {
namespace {

TEST(PlatformPaths, Utf16OfPathTakesUtf8AndSurrogateFormsAndRefusesTheRest) {
  struct Case {
    std::string path;
    std::optional<std::u16string> utf16;
    const char* why;
  };
  const Case cases[] = {
      {"C:/w/a.ts", u"C:/w/a.ts", "ASCII"},
      {"/w/\xC3\xA9\xE2\x82\xAC", u"/w/\u00E9\u20AC", "two- and three-byte sequences"},
      {"/w/\xF0\x9F\x8E\xB5.ts", u"/w/\U0001F3B5.ts", "outside the BMP: a surrogate pair"},
      {"/w/\xED\xA0\x80.ts", std::u16string(u"/w/") + char16_t(0xD800) + u".ts", "a lone high surrogate"},
      {"/w/\xED\xBF\xBF", std::u16string(u"/w/") + char16_t(0xDFFF), "a lone low surrogate"},
      {std::string("/w/a\0b", 6), std::nullopt, "a NUL names no file"},
      {"/w/\xFF", std::nullopt, "a byte no UTF-8 sequence starts with"},
      {"/w/\xC0\xAF", std::nullopt, "an overlong slash"},
      {"/w/\xE2\x82", std::nullopt, "a cut sequence"},
      {"/w/\xF4\x90\x80\x80", std::nullopt, "beyond U+10FFFF"},
  };
  for (const Case& c : cases) EXPECT_EQ(utf16_of_path(c.path), c.utf16) << c.why;
}

TEST(PlatformPaths, NamesFromTheSystemTurnBackIntoTheSameUtf16) {
  const std::u16string names[] = {
      u"a.ts",
      u"\u00E9t\u00E9\u20AC.js",
      u"\U0001F3B5-song.ts",
      std::u16string(u"x") + char16_t(0xD834) + u".ts",       // lone high surrogate
      std::u16string(u"x") + char16_t(0xDD1E),                // lone low surrogate
      std::u16string(u"x") + char16_t(0xDD1E) + char16_t(0xD834),  // reversed pair: two lone ones
  };
  for (const std::u16string& name : names) {
    const std::string bytes = path_of_utf16(name);
    EXPECT_EQ(utf16_of_path(bytes), name);
  }
  // A valid name is plain UTF-8; one with a lone surrogate is not UTF-8 at all, so it
  // reaches URIs the way a POSIX name that is not UTF-8 does: each of the three bytes
  // (no UTF-8 sequence starts ED A0) becomes a U+FFFD.
  EXPECT_EQ(path_of_utf16(u"\U0001F3B5"), "\xF0\x9F\x8E\xB5");
  const std::string lone = path_of_utf16(std::u16string(u"/w/") + char16_t(0xD834) + u".ts");
  EXPECT_EQ(lone, "/w/\xED\xA0\xB4.ts");
  EXPECT_EQ(path_to_uri(lone), "file:///w/\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD.ts");
}

TEST(PlatformPaths, WindowsSpellingAndLongPathForm) {
  struct Case {
    std::u16string path;
    std::u16string spelled;
    const char* why;
  };
  const Case cases[] = {
      {u"/C:/w/a.ts", u"C:\\w\\a.ts", "file:///C:/w/a.ts decodes to /C:/w/a.ts"},
      {u"/c:", u"c:\\", "a drive alone is its root"},
      {u"C:\\w/a.ts", u"C:\\w\\a.ts", "mixed separators"},
      {u"/tmp/w", u"\\tmp\\w", "rooted on the current drive"},
      {u"/Cx:/w", u"\\Cx:\\w", "no drive letter"},
      {u"//srv/share/a", u"\\\\srv\\share\\a", "UNC"},
      {u"w/a.ts", u"w\\a.ts", "relative"},
  };
  for (const Case& c : cases) EXPECT_EQ(windows_spelling(c.path), c.spelled) << c.why;

  EXPECT_EQ(long_path_form(u"C:\\w"), u"\\\\?\\C:\\w");
  EXPECT_EQ(long_path_form(u"\\\\srv\\share\\a"), u"\\\\?\\UNC\\srv\\share\\a");
  EXPECT_EQ(long_path_form(u"\\\\?\\C:\\w"), u"\\\\?\\C:\\w");
  EXPECT_EQ(long_path_form(u"\\\\.\\pipe\\x"), u"\\\\.\\pipe\\x");
}

}  // namespace
}  // namespace tessaly_service::platform
