/*
 * Makes, fills and removes a uniquely named folder, and reads or writes whole files. The
 * constructor settles the root; later methods turn a relative path into a full one under it before
 * touching the disk. Failures they check go to one throwing helper, while the destructor ignores
 * its own. Locking records each closed path for the destructor to reopen.
 */
#include "temp_dir.h"

#include <sys/stat.h>
#ifndef _WIN32
#include <unistd.h>
#endif

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>
#include <system_error>

namespace tessaly_test {

namespace fs = std::filesystem;

namespace {

[[noreturn]] void fail(const std::string& what, const std::string& path, const std::string& reason) {
  throw std::runtime_error("temporary folder: " + what + " " + path + ": " + reason);
}

}  // namespace

TempDir::TempDir(std::string_view prefix, const fs::path& base) {
  std::error_code error;
  const fs::path folder = base.empty() ? fs::temp_directory_path(error) : base;
  if (error) fail("no temporary folder for", std::string(prefix), error.message());
  // A random suffix, tried again while the name is taken: create_directory fails on
  // an existing name, so two runs never share a folder.
  std::random_device seed;
  std::mt19937_64 random(seed());
  for (int attempt = 0; attempt < 100; ++attempt) {
    // Sixteen hex digits, zero-padded, and the terminating null.
    char suffix[17];
    std::snprintf(suffix, sizeof suffix, "%016llx", static_cast<unsigned long long>(random()));
    const fs::path candidate = folder / (std::string(prefix) + suffix);
    if (fs::create_directory(candidate, error)) {
      fs::permissions(candidate, fs::perms::owner_all, error);
      root_ = candidate.string();
      return;
    }
    // An existing folder gives false with no error, so the loop simply tries the next name; a
    // file_exists error is treated alike. Anything else, such as a missing base, would fail on
    // every attempt and throws at once.
    if (error && error != std::errc::file_exists) fail("cannot create", candidate.string(), error.message());
  }
  fail("cannot find a free name in", folder.string(), "every name tried was taken");
}

TempDir::~TempDir() {
  std::error_code ignored;
#ifndef _WIN32
  // Folders a test made unreadable must be opened again to be removed.
  for (auto it = locked_.rbegin(); it != locked_.rend(); ++it) ::chmod(it->c_str(), 0755);
#endif
  fs::remove_all(root_, ignored);
}

// Joins text because the path operator / would drop the root for an absolute argument: "/x" gives
// root//x here, still inside the tree.
std::string TempDir::path(std::string_view relative) const { return root_ + "/" + std::string(relative); }

std::string TempDir::write(std::string_view relative, std::string_view content) const {
  const std::string full = path(relative);
  std::error_code error;
  fs::create_directories(fs::path(full).parent_path(), error);
  if (error) fail("cannot create the folder of", full, error.message());
  write_bytes(full, content);
  return full;
}

std::string TempDir::mkdir(std::string_view relative) const {
  const std::string full = path(relative);
  std::error_code error;
  fs::create_directories(full, error);
  if (error) fail("cannot create", full, error.message());
  return full;
}

std::string TempDir::symlink(std::string_view target, std::string_view relative) const {
  const std::string full = path(relative);
  std::error_code error;
  fs::create_directories(fs::path(full).parent_path(), error);
  // Skipped when the parent could not be made, so that the first error is the one reported.
  if (!error) fs::create_symlink(fs::path(std::string(target)), full, error);
  if (error) fail("cannot make the link", full, error.message());
  return full;
}

#ifndef _WIN32
// Parent folders are not created here, unlike in write(): mkfifo fails if they are missing.
std::string TempDir::fifo(std::string_view relative) const {
  const std::string full = path(relative);
  if (::mkfifo(full.c_str(), 0644) != 0) fail("cannot make the FIFO", full, std::strerror(errno));
  return full;
}

void TempDir::lock(std::string_view relative) {
  const std::string full = path(relative);
  if (::chmod(full.c_str(), 0) != 0) fail("cannot lock", full, std::strerror(errno));
  // Order matters to the destructor, which goes backwards: after locking a/b and then a, it must
  // reopen a before a/b can be reached.
  locked_.push_back(full);
}

void TempDir::open_to_all() const {
  if (::chmod(root_.c_str(), 0755) != 0) fail("cannot open", root_, std::strerror(errno));
}
#endif

std::string file_bytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  // Tests the open, not the copy: an empty file inserts no characters, which marks the output
  // stream as failed, yet must return an empty string.
  if (!in.is_open()) fail("cannot read", path.string(), "cannot open it");
  return std::move(bytes).str();
}

void write_bytes(const fs::path& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Closing flushes the buffer, so a late write error shows in the check below, as does a failed
  // open.
  out.close();
  if (!out) fail("cannot write", path.string(), "write failed");
}

}  // namespace tessaly_test
