// The installed service is one relocatable file: `cmake --install` puts it in bin/,
// it needs no third-party shared library (a static build: no library and no
// interpreter at all), and it runs after being moved elsewhere.
#include <gtest/gtest.h>

#include <elf.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "service_process.h"
#include "temp_dir.h"

namespace fs = std::filesystem;

namespace {

using tessaly_test::TempDir;

std::string command_output(const std::string& command) {
  std::string output;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return output;
  char chunk[4096];
  for (std::size_t n; (n = fread(chunk, 1, sizeof chunk, pipe)) > 0;) output.append(chunk, n);
  pclose(pipe);
  return output;
}

// The shared libraries the dynamic loader would bring in, by file name.
std::vector<std::string> shared_libraries(const fs::path& binary) {
  std::vector<std::string> names;
  const std::string listing = command_output("ldd '" + binary.string() + "' 2>&1");
  std::size_t start = 0;
  while (start < listing.size()) {
    std::size_t end = listing.find('\n', start);
    if (end == std::string::npos) end = listing.size();
    std::string line = listing.substr(start, end - start);
    start = end + 1;
    const std::size_t first = line.find_first_not_of(" \t");
    if (first == std::string::npos) continue;
    line = line.substr(first);
    names.push_back(line.substr(0, line.find_first_of(" \t")));
  }
  return names;
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif

// What a 64-bit ELF file asks of the dynamic loader: an interpreter (PT_INTERP)
// and how many shared libraries (DT_NEEDED). Read from the file itself, so a
// cross build checks its binary the same way.
struct DynamicNeeds {
  bool readable = false;
  bool interpreter = false;
  int libraries = 0;
};

template <typename T>
bool read_at(std::ifstream& in, std::uint64_t offset, T& value) {
  in.seekg(static_cast<std::streamoff>(offset));
  return static_cast<bool>(in.read(reinterpret_cast<char*>(&value), sizeof value));
}

DynamicNeeds dynamic_needs(const fs::path& binary) {
  DynamicNeeds needs;
  std::ifstream in(binary, std::ios::binary);
  Elf64_Ehdr header{};
  if (!read_at(in, 0, header) || std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 ||
      header.e_ident[EI_CLASS] != ELFCLASS64 || header.e_phentsize != sizeof(Elf64_Phdr)) {
    return needs;
  }
  for (unsigned i = 0; i < header.e_phnum; ++i) {
    Elf64_Phdr segment{};
    if (!read_at(in, header.e_phoff + std::uint64_t{i} * sizeof segment, segment)) return needs;
    if (segment.p_type == PT_INTERP) needs.interpreter = true;
    if (segment.p_type != PT_DYNAMIC) continue;
    for (std::uint64_t at = 0; at + sizeof(Elf64_Dyn) <= segment.p_filesz; at += sizeof(Elf64_Dyn)) {
      Elf64_Dyn entry{};
      if (!read_at(in, segment.p_offset + at, entry)) return needs;
      if (entry.d_tag == DT_NULL) break;
      if (entry.d_tag == DT_NEEDED) ++needs.libraries;
    }
  }
  needs.readable = true;
  return needs;
}

bool is_system_library(const std::string& name) {
  // The C library and the loader come with every Linux system.
  for (const char* allowed : {"linux-vdso.so", "libc.so", "libm.so", "libdl.so", "libpthread.so", "librt.so",
                              "ld-linux", "/lib64/ld-linux"}) {
    if (name.rfind(allowed, 0) == 0) return true;
  }
  // Sanitizer builds are never shipped; their runtimes bring the C++ runtime along.
  if (kSanitized) {
    for (const char* allowed : {"libasan.so", "libubsan.so", "libstdc++.so", "libgcc_s.so"}) {
      if (name.rfind(allowed, 0) == 0) return true;
    }
  }
  return false;
}

TEST(Install, BinaryIsSelfContainedAndRunsFromAnotherFolder) {
  TempDir prefix, elsewhere;
  const std::string install = std::string("'") + TESSALY_CMAKE_COMMAND + "' --install '" + TESSALY_BINARY_DIR +
                              "' --prefix '" + prefix.root() + "' >/dev/null 2>&1";
  ASSERT_EQ(std::system(install.c_str()), 0) << install;
  const fs::path installed = fs::path(prefix.root()) / "bin" / "tessaly-service";
  ASSERT_TRUE(fs::is_regular_file(installed));

  if (TESSALY_STATIC_LINK) {
    const DynamicNeeds needs = dynamic_needs(installed);
    ASSERT_TRUE(needs.readable) << installed;
    EXPECT_FALSE(needs.interpreter);
    EXPECT_EQ(needs.libraries, 0);
  } else {
    const std::vector<std::string> libraries = shared_libraries(installed);
    ASSERT_FALSE(libraries.empty());
    for (const std::string& name : libraries) EXPECT_TRUE(is_system_library(name)) << "links " << name;
  }

  // Moved out of the install tree and started from a third folder, it still works;
  // its relative storage directory lands in the folder it was started from.
  const fs::path moved = fs::path(elsewhere.root()) / "tool" / "tessaly-service";
  fs::create_directories(moved.parent_path());
  fs::copy_file(installed, moved);
  fs::remove_all(prefix.root());
  const fs::path work = fs::path(elsewhere.root()) / "work";
  fs::create_directories(work);

  tessaly_test::ServiceOptions options;
  options.binary = moved.string();
  if (std::strlen(TESSALY_EMULATOR) > 0) options.launcher = {TESSALY_EMULATOR};
  options.working_dir = work.string();
  const std::string input =
      tessaly_test::frame(R"({"jsonrpc":"2.0","id":1,"method":"initialize","params":{"workspaceRoot":"file:///w","storageUri":"cache"}})") +
      tessaly_test::frame(R"({"jsonrpc":"2.0","id":2,"method":"document/parse","params":{"uri":"file:///w/a.js","text":"let a = 1;"}})") +
      tessaly_test::frame(R"({"jsonrpc":"2.0","id":3,"method":"shutdown"})");
  tessaly_test::ServiceRun run = tessaly_test::run_service(input, options);
  const std::vector<std::string> replies = tessaly_test::bodies(run.out);
  ASSERT_EQ(replies.size(), 3u) << run.out << run.err;
  EXPECT_EQ(replies[0].rfind(R"({"jsonrpc":"2.0","id":1,"result":{"capabilities":{"incremental":true,"parse":true,"scan":true},)", 0), 0u)
      << replies[0];
  EXPECT_NE(replies[0].find(R"("version":")" + std::string(TESSALY_VERSION) + "\"}"), std::string::npos) << replies[0];
  EXPECT_EQ(replies[1], R"({"jsonrpc":"2.0","id":2,"result":{"findings":[],"uri":"file:///w/a.js"}})");
  EXPECT_EQ(replies[2], R"({"jsonrpc":"2.0","id":3,"result":null})");
  EXPECT_EQ(run.exit_status, 0);
  // The bare name "cache" is a folder relative to the start folder: the cache goes to
  // disk there, not silently into memory.
  EXPECT_EQ(replies[0].find("degraded"), std::string::npos) << replies[0];
  EXPECT_TRUE(fs::is_regular_file(work / "cache" / "tessaly-cache.sqlite"));
}

// The version lives in CMakeLists.txt; the npm package that ships the binary must
// carry the same one.
TEST(Install, ClientPackageCarriesTheServiceVersion) {
  std::ifstream file(std::string(TESSALY_SOURCE_DIR) + "/client/package.json");
  ASSERT_TRUE(file) << "client/package.json";
  std::stringstream text;
  text << file.rdbuf();
  EXPECT_NE(text.str().find(std::string("\n  \"version\": \"") + TESSALY_VERSION + "\",\n"), std::string::npos)
      << "client/package.json does not carry version " << TESSALY_VERSION;
}

}  // namespace
