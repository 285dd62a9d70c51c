// The Windows file system layer on a real tree: the walk over non-BMP names, paths
// beyond 260 characters, junctions and lone surrogates; file times; mkdir -p; the
// name under which SQLite opens the cache file. Built
// only for Windows. Where Wine cannot make what a case needs, the case is skipped
// with Wine's shortcoming printed; on Windows the same failure fails the case.
#include <windows.h>
#include <winioctl.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "fsutil.h"
#include "platform_files.h"
#include "platform_paths.h"

namespace tessaly_service {
namespace {

// Wine's ntdll exports wine_get_version and that of Windows does not, so the presence of the
// export tells the two apart. The module is already loaded in the process, and GetModuleHandleW
// adds no reference, so there is nothing to free.
bool under_wine() {
  const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
  return ntdll != nullptr && GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

// The cast works because wchar_t is 16 bits wide on Windows, so both string types hold the same
// UTF-16 units. A path that utf16_of_path refuses, such as one holding a NUL, throws and fails the
// calling test.
std::wstring wide(const std::string& utf8) {
  const std::optional<std::u16string> utf16 = platform::utf16_of_path(utf8);
  if (!utf16) throw std::runtime_error("not a Windows name");
  return std::wstring(reinterpret_cast<const wchar_t*>(utf16->data()), utf16->size());
}

// The reverse of wide(). A lone surrogate comes out as three bytes that are not valid UTF-8, and
// wide() turns them back into the same unit.
std::string utf8(const std::wstring& name) {
  return platform::path_of_utf16(std::u16string_view(reinterpret_cast<const char16_t*>(name.data()), name.size()));
}

/// A scratch folder under the user's temp folder, in \\?\ form, removed at the end.
class WinTree {
 public:
  WinTree() {
    wchar_t temp[MAX_PATH + 1];
    const DWORD length = GetTempPathW(MAX_PATH + 1, temp);
    if (length == 0) throw std::runtime_error("no temp folder");
    // The clock alone repeats within a test (two trees made in one tick), and a folder
    // left by an earlier run may hold the name: a counter of this process tells the
    // trees apart, and a name that exists is passed over.
    static unsigned next = 0;
    const std::wstring base = std::wstring(L"\\\\?\\") + std::wstring(temp, length) + L"tessaly-win-" +
                              std::to_wstring(GetCurrentProcessId()) + L"-" + std::to_wstring(GetTickCount64());
    for (int attempt = 0;; ++attempt) {
      root_ = base + L"-" + std::to_wstring(next++);
      if (CreateDirectoryW(root_.c_str(), nullptr)) break;
      if (GetLastError() != ERROR_ALREADY_EXISTS || attempt == 1000) {
        throw std::runtime_error("cannot create the scratch folder");
      }
    }
  }
  ~WinTree() {
    std::error_code ignored;
    std::filesystem::remove_all(std::filesystem::path(root_), ignored);
  }
  /// The root as the service spells it: UTF-8, without the \\?\ prefix.
  std::string root() const { return utf8(root_.substr(4)); }
  std::wstring path(const std::wstring& relative) const { return root_ + L"\\" + relative; }

  // Makes one level: the parent must exist already, and a folder that is already there throws too.
  void mkdir(const std::wstring& relative) const {
    if (!CreateDirectoryW(path(relative).c_str(), nullptr)) throw std::runtime_error("mkdir failed");
  }
  /// Writes a file; false when the system refuses the name.
  bool write(const std::wstring& relative, const std::string& content) const {
    // An existing file is emptied first. The share mode of 0 locks others out until the handle is
    // closed, so it is closed before returning and the tests can read the file at once.
    const HANDLE file = CreateFileW(path(relative).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    DWORD written = 0;
    const bool ok = WriteFile(file, content.data(), static_cast<DWORD>(content.size()), &written, nullptr) &&
                    written == content.size();
    CloseHandle(file);
    return ok;
  }

 private:
  // Starts with the four characters \\?\, which root() cuts off by count, and has no trailing
  // backslash.
  std::wstring root_;
};

/// The reparse data of a junction (a mount point), as FSCTL_SET_REPARSE_POINT takes it.
struct MountPointBuffer {
  // The order and widths of the fields are the layout the system reads. Tag, data_length and
  // reserved make up the first 8 bytes; data_length counts what follows them. The offsets and
  // lengths are in bytes, not characters, and the offsets start at `path`.
  DWORD tag;
  WORD data_length;
  WORD reserved;
  WORD substitute_offset;
  WORD substitute_length;
  WORD print_offset;
  WORD print_length;
  wchar_t path[1024];
};

/// Makes `link` (an empty directory) a junction to the absolute `target`; the system's
/// error code when it cannot.
DWORD make_junction(const std::wstring& link, const std::wstring& target_without_prefix) {
  if (!CreateDirectoryW(link.c_str(), nullptr)) return GetLastError();
  // A directory can be opened by CreateFileW only with FILE_FLAG_BACKUP_SEMANTICS; the other flag
  // opens the link itself rather than what it may point to.
  const HANDLE dir = CreateFileW(link.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                 FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
  if (dir == INVALID_HANDLE_VALUE) return GetLastError();
  const std::wstring substitute = L"\\??\\" + target_without_prefix;
  MountPointBuffer buffer{};
  buffer.tag = IO_REPARSE_TAG_MOUNT_POINT;
  const auto substitute_bytes = static_cast<WORD>(substitute.size() * sizeof(wchar_t));
  const auto print_bytes = static_cast<WORD>(target_without_prefix.size() * sizeof(wchar_t));
  // Both names go into `path` one after the other, each with its terminator, hence the extra
  // sizeof(wchar_t) in each copy.
  std::memcpy(buffer.path, substitute.c_str(), substitute_bytes + sizeof(wchar_t));
  std::memcpy(reinterpret_cast<char*>(buffer.path) + substitute_bytes + sizeof(wchar_t),
              target_without_prefix.c_str(), print_bytes + sizeof(wchar_t));
  buffer.substitute_offset = 0;
  buffer.substitute_length = substitute_bytes;
  buffer.print_offset = static_cast<WORD>(substitute_bytes + sizeof(wchar_t));
  buffer.print_length = print_bytes;
  // The 8 stands for the four offset and length fields, and the last term for the two terminators.
  // For the target C:\t, of 4 characters, the print name takes 8 bytes and the substitute name 16;
  // the print name starts at 18 and data_length is 8 + 16 + 8 + 4 = 36.
  buffer.data_length = static_cast<WORD>(8 + substitute_bytes + print_bytes + 2 * sizeof(wchar_t));
  DWORD returned = 0;
  // The input size adds the 8 leading bytes that data_length leaves out: 44 in the example above.
  const BOOL ok = DeviceIoControl(dir, FSCTL_SET_REPARSE_POINT, &buffer, buffer.data_length + 8, nullptr, 0,
                                  &returned, nullptr);
  // Taken before CloseHandle, which could overwrite the thread's last error.
  const DWORD error = ok ? 0 : GetLastError();
  CloseHandle(dir);
  return error;
}

// Cuts the root and the separator after it from each path, so `root` must be passed without a
// trailing separator. Sorting makes the comparison independent of the order in which the system
// lists entries.
std::vector<std::string> relative_walk(const WinTree& tree, const std::string& root) {
  std::vector<std::string> out;
  for (const std::string& path : walk_workspace(root, std::nullopt, std::nullopt, 1000)) {
    out.push_back(path.substr(root.size() + 1));
  }
  std::sort(out.begin(), out.end());
  (void)tree;
  return out;
}

TEST(WindowsWalk, ListsNonBmpNamesAndPathsBeyond260CharactersAndReadsThem) {
  WinTree tree;
  ASSERT_TRUE(tree.write(L"a.ts", "zzfx(1)"));
  // One character outside the BMP: a surrogate pair in UTF-16 and the four bytes F0 9F 8E B5 in
  // UTF-8, as the expected list spells it.
  tree.mkdir(L"\U0001F3B5");
  ASSERT_TRUE(tree.write(L"\U0001F3B5\\\U0001F3B5.ts", "song"));
  // Ten folders of 30 characters: the file's path is well over 260 characters.
  std::wstring deep;
  for (int i = 0; i < 10; ++i) {
    // Each name is 29 equal letters plus a "d". With nine separators the ten levels come to 309
    // characters, and each is made in turn because mkdir creates one level at a time.
    deep += (deep.empty() ? L"" : L"\\") + std::wstring(29, static_cast<wchar_t>(L'a' + i)) + L"d";
    tree.mkdir(deep);
  }
  ASSERT_TRUE(tree.write(deep + L"\\deep.ts", "deep"));
  ASSERT_GT(tree.root().size() + deep.size(), 300u);

  std::string deep_relative = utf8(deep) + "\\deep.ts";
  // The walk reports the parts below the root with forward slashes on Windows too.
  std::replace(deep_relative.begin(), deep_relative.end(), '\\', '/');
  std::vector<std::string> expected{"a.ts", "\xF0\x9F\x8E\xB5/\xF0\x9F\x8E\xB5.ts", deep_relative};
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(relative_walk(tree, tree.root()), expected);

  // Mixes the root's backslashes with forward slashes, so the read also covers turning such a path
  // into its long form.
  const std::string long_file = tree.root() + "/" + deep_relative;
  EXPECT_EQ(read_file(long_file), std::optional<std::string>("deep"));
  EXPECT_EQ(read_file(tree.root() + "/\xF0\x9F\x8E\xB5/\xF0\x9F\x8E\xB5.ts"), std::optional<std::string>("song"));
  // Zero is the answer for a file that cannot be found, so a positive time shows that the long
  // path was reached.
  EXPECT_GT(modification_time(long_file), 0);
}

TEST(WindowsWalk, DriveLetterSpellingsGiveTheSameUrisAndCacheKeys) {
  WinTree tree;
  ASSERT_TRUE(tree.write(L"a.ts", "x"));
  const std::string native = tree.root();  // C:\Users\...\tessaly-win-...
  // These two checks guard the indexing below and make sure that the temp folder is on a drive
  // letter and not a UNC share.
  ASSERT_GE(native.size(), 3u);
  ASSERT_EQ(native[1], ':');
  std::string slashed = "/" + native;  // how file:///C:/... decodes
  std::replace(slashed.begin(), slashed.end(), '\\', '/');
  const std::string uri_root = path_to_uri(native);
  EXPECT_EQ(uri_root.substr(0, 10), std::string("file:///") + native[0] + ":");
  EXPECT_EQ(uri_to_path(uri_root), slashed);

  const std::vector<std::string> from_native = walk_workspace(native, std::nullopt, std::nullopt, 10);
  const std::vector<std::string> from_uri = walk_workspace(uri_to_path(uri_root), std::nullopt, std::nullopt, 10);
  ASSERT_EQ(from_native.size(), 1u);
  ASSERT_EQ(from_uri.size(), 1u);
  // Compared as URIs because the two walks start from different spellings of the root; what must
  // agree is the URI.
  EXPECT_EQ(path_to_uri(from_native[0]), path_to_uri(from_uri[0]));
  EXPECT_EQ(uri_to_path(path_to_uri(from_native[0])), slashed + "/a.ts");
  EXPECT_EQ(read_file(uri_to_path(path_to_uri(from_native[0]))), std::optional<std::string>("x"));
}

TEST(WindowsWalk, JunctionsAreNeitherListedNorFollowed) {
  WinTree tree;
  WinTree outside;
  ASSERT_TRUE(outside.write(L"elsewhere.ts", "x"));
  ASSERT_TRUE(tree.write(L"a.ts", "x"));
  tree.mkdir(L"src");
  ASSERT_TRUE(tree.write(L"src\\b.ts", "x"));
  // path(L"") is the prefixed root plus a backslash. Starting at 4 and taking size - 5 characters
  // drops the four of the prefix and that final one.
  const DWORD error = make_junction(tree.path(L"link"), outside.path(L"").substr(4, outside.path(L"").size() - 5));
  if (error != 0 && under_wine()) {
    GTEST_SKIP() << "Wine cannot make a junction here (FSCTL_SET_REPARSE_POINT fails with error " << error << ")";
  }
  ASSERT_EQ(error, 0u) << "FSCTL_SET_REPARSE_POINT failed";
  // GetFileAttributesW describes the junction itself, not its target, so the flag shows whether
  // the link was made as one.
  const DWORD attributes = GetFileAttributesW(tree.path(L"link").c_str());
  if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0 && under_wine()) {
    GTEST_SKIP() << "Wine made the junction but does not report it as a reparse point";
  }
  // A junction to a folder below the root is not followed either.
  ASSERT_EQ(make_junction(tree.path(L"loop"), tree.path(L"src").substr(4)), 0u);
  // Neither "link" nor "loop" adds an entry: elsewhere.ts is missing, and b.ts appears once, under
  // its real folder.
  EXPECT_EQ(relative_walk(tree, tree.root()), (std::vector<std::string>{"a.ts", "src/b.ts"}));
}

TEST(WindowsWalk, NamesThatAreNotValidUtf16AreListedLikeNamesThatAreNotUtf8) {
  WinTree tree;
  // 0xD834 is a high surrogate, and the "." after it cannot complete the pair.
  const std::wstring lone = std::wstring(L"bad") + wchar_t(0xD834) + L".ts";
  // The attribute query confirms that the file can be found again under the very name it was
  // created with, not just that the creation succeeded.
  if (!tree.write(lone, "lone") || GetFileAttributesW(tree.path(lone).c_str()) == INVALID_FILE_ATTRIBUTES) {
    if (under_wine()) GTEST_SKIP() << "Wine cannot store a lone surrogate in a Unix file name";
    FAIL() << "cannot create a file named with a lone surrogate";
  }
  const std::vector<std::string> walked = walk_workspace(tree.root(), std::nullopt, std::nullopt, 10);
  ASSERT_EQ(walked.size(), 1u);
  if (walked[0] != tree.root() + "/" + utf8(lone) && under_wine()) {
    GTEST_SKIP() << "Wine lists the name differently from how it was created: " << walked[0];
  }
  // ED A0 B4 is the three-byte pattern of UTF-8 applied to D834.
  EXPECT_EQ(walked[0], tree.root() + "/bad\xED\xA0\xB4.ts");
  EXPECT_TRUE(path_to_uri(walked[0]).ends_with("/bad\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD.ts"));
  // Read through the walked path, because the URI has replaced the surrogate's bytes and can no
  // longer lead back to this file.
  EXPECT_EQ(read_file(walked[0]), std::optional<std::string>("lone"));
}

TEST(WindowsFiles, ModificationTimesAreUnixSeconds) {
  WinTree tree;
  ASSERT_TRUE(tree.write(L"t.ts", "x"));
  // 2021-01-01T00:00:00.9Z: seconds since 1970 are 1609459200, the fraction dropped.
  const std::uint64_t ticks = (1609459200ULL + 11644473600ULL) * 10000000ULL + 9000000ULL;
  FILETIME time{static_cast<DWORD>(ticks & 0xFFFFFFFF), static_cast<DWORD>(ticks >> 32)};
  const HANDLE file = CreateFileW(tree.path(L"t.ts").c_str(), FILE_WRITE_ATTRIBUTES, 0, nullptr, OPEN_EXISTING,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  ASSERT_TRUE(SetFileTime(file, nullptr, nullptr, &time));
  // Closed before the checks, since the handle was opened without sharing and would block the read
  // below.
  CloseHandle(file);
  EXPECT_EQ(modification_time(tree.root() + "\\t.ts"), 1609459200);
  EXPECT_EQ(modification_time(tree.root() + "\\missing.ts"), 0);
  // A read brings the same time with the bytes, from the same open.
  const std::optional<FileContent> read = read_file_with_time(tree.root() + "\\t.ts");
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->bytes, "x");
  EXPECT_EQ(read->modification_seconds, 1609459200);
}

TEST(WindowsFiles, SqliteGetsTheAbsoluteLongFormOfTheCachePathForItsLongPathVfs) {
  WinTree tree;
  const std::string native = tree.root();  // C:\Users\...\tessaly-win-...
  std::string slashed = "/" + native;      // how file:///C:/... decodes
  std::replace(slashed.begin(), slashed.end(), '\\', '/');
  std::string deep = native;
  // None of these folders is created, nor is "sub" in the cases below, so the name has to be
  // worked out from the text of the path alone. The ten parts add 310 characters.
  for (int i = 0; i < 10; ++i) deep += "\\" + std::string(30, static_cast<char>('a' + i));
  struct Case {
    std::string path;
    std::string file;
  };
  const std::vector<Case> cases = {
      {native + "\\tessaly-cache.sqlite", "\\\\?\\" + native + "\\tessaly-cache.sqlite"},
      {slashed + "/tessaly-cache.sqlite", "\\\\?\\" + native + "\\tessaly-cache.sqlite"},
      {native + "/sub/../tessaly-cache.sqlite", "\\\\?\\" + native + "\\tessaly-cache.sqlite"},
      {deep + "\\tessaly-cache.sqlite", "\\\\?\\" + deep + "\\tessaly-cache.sqlite"},
  };
  for (const Case& c : cases) {
    const std::optional<platform::DatabaseName> name = platform::database_name(c.path);
    ASSERT_TRUE(name.has_value()) << c.path;
    EXPECT_EQ(name->file, c.file) << c.path;
    EXPECT_STREQ(name->vfs, "win32-longpath") << c.path;
  }
  // SQLite's URI form is SQLite's to read.
  const std::optional<platform::DatabaseName> uri = platform::database_name("file:cache.sqlite?mode=rwc");
  ASSERT_TRUE(uri.has_value());
  EXPECT_EQ(uri->file, "file:cache.sqlite?mode=rwc");
  // SQLite takes a null VFS name as its default VFS.
  EXPECT_EQ(uri->vfs, nullptr);
  // No name for a path cut by a NUL, nor for a lone surrogate, which SQLite's own
  // conversion back to UTF-16 would turn into another name.
  EXPECT_FALSE(platform::database_name(std::string("C:/a\0b", 6)).has_value());
  EXPECT_FALSE(platform::database_name(native + "\\bad\xED\xA0\xB4.sqlite").has_value());
}

TEST(WindowsFiles, CreateDirectoriesMakesEveryMissingAncestorAlsoBeyond260Characters) {
  WinTree tree;
  std::string dir = tree.root();
  // Twelve parts of 31 characters add 372 to the root, and none of them exists yet.
  for (int i = 0; i < 12; ++i) dir += "/" + std::string(30, static_cast<char>('a' + i));
  ASSERT_GT(dir.size(), 300u);
  EXPECT_EQ(create_directories(dir), std::nullopt);
  EXPECT_EQ(create_directories(dir + "/"), std::nullopt);  // exists already: no error
  const std::wstring made = L"\\\\?\\" + wide(dir);
  std::wstring backslashed = made;
  std::replace(backslashed.begin(), backslashed.end(), L'/', L'\\');
  const DWORD attributes = GetFileAttributesW(backslashed.c_str());
  ASSERT_NE(attributes, INVALID_FILE_ATTRIBUTES);
  EXPECT_NE(attributes & FILE_ATTRIBUTE_DIRECTORY, 0u);

  ASSERT_TRUE(tree.write(L"plain", "x"));
  EXPECT_NE(create_directories(tree.root() + "\\plain\\sub"), std::nullopt);  // a file in the way
  // A path with a NUL must be an error; cut at the NUL, it would name C:/a instead.
  EXPECT_NE(create_directories(std::string("C:/a\0b", 6)), std::nullopt);
}

}  // namespace
}  // namespace tessaly_service
