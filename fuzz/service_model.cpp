/*
 * Computes the expected results of a folder walk and of a file match with plain system calls, to
 * be held against the service's answers. The walk keeps a stack of folders, tests each entry's own
 * type, and hands the relative path, cleaned up by pattern_text, to the reference glob matcher.
 * Reading a file and building its match are separate steps that the walk does not use, and no
 * state is kept between calls. The match takes its hash and candidate flag from the service's own
 * functions, so it cannot reveal an error in those.
 */
#include "service_model.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>
#include <utility>

#include "glob_reference.h"
#include "hash.h"
#include "scan.h"

namespace service_fuzz {

using tessaly_service::ScanMatch;

std::optional<std::string> read_regular(const std::string& path) {
  // c_str() would end at the NUL, and open would then reach a different, shorter path.
  if (path.find('\0') != std::string::npos) return std::nullopt;
  // Without O_NONBLOCK, opening a FIFO that has no writer would hang here, before the type check
  // can reject it.
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) return std::nullopt;
  std::optional<std::string> bytes;
  struct stat info;
  if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
    std::string data;
    char buffer[4096];
    ssize_t got;
    while ((got = read(fd, buffer, sizeof buffer)) > 0) data.append(buffer, static_cast<std::size_t>(got));
    // read returns 0 at the end and -1 on failure, so a partly read file gives nullopt, while an
    // empty file gives an empty string.
    if (got == 0) bytes = std::move(data);
  }
  close(fd);
  return bytes;
}

ScanMatch match_for(std::string uri, std::string_view bytes) {
  return ScanMatch{std::move(uri), tessaly_service::content_hash(bytes), tessaly_service::has_audio_candidate(bytes)};
}

namespace {

bool is_skipped_folder(std::string_view name) {
  for (std::string_view skipped : {"node_modules", ".git", "dist", "build", "target", "out", ".turbo", ".next", "coverage"}) {
    if (name == skipped) return true;
  }
  return false;
}

bool has_accepted_extension(std::string_view name) {
  // "a.d.ts" yields "ts", and "a." yields an empty extension that matches nothing.
  const std::size_t last_dot = name.find_last_of('.');
  if (last_dot == std::string_view::npos || last_dot == 0) return false;
  const std::string_view extension = name.substr(last_dot + 1);
  for (std::string_view accepted : {"ts", "js", "tsx", "jsx", "mjs", "cjs"}) {
    if (extension == accepted) return true;
  }
  return false;
}

/// The bytes as the patterns read them: every byte that does not start a well-formed
/// UTF-8 sequence (RFC 3629: no overlong forms, no surrogates, nothing above U+10FFFF)
/// becomes U+FFFD, and a backslash becomes a slash.
std::string pattern_text(std::string_view bytes) {
  std::string out;
  for (std::size_t i = 0; i < bytes.size();) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(bytes[k]); };
    const unsigned char lead = byte(i);
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
    if (lead < 0x80) {
      length = 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3;
      if (lead == 0xE0) low = 0xA0;
      if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4;
      if (lead == 0xF0) low = 0x90;
      if (lead == 0xF4) high = 0x8F;
    }
    // A length still 0 marks a byte that cannot lead: 0x80 to 0xC1, or 0xF5 and above.
    bool valid = length > 0 && i + length <= bytes.size();
    for (std::size_t k = 1; valid && k < length; ++k) {
      const unsigned char next = byte(i + k);
      valid = k == 1 ? next >= low && next <= high : (next & 0xC0) == 0x80;
    }
    if (!valid) {
      out += "\xEF\xBF\xBD";
      // Advancing by one byte gives each stray byte its own U+FFFD: ED A0 80 fails at ED, then at
      // A0, then at 80, and becomes three.
      ++i;
      continue;
    }
    for (std::size_t k = 0; k < length; ++k) out += bytes[i + k] == '\\' ? '/' : bytes[i + k];
    i += length;
  }
  return out;
}

struct DirCloser {
  void operator()(DIR* dir) const { closedir(dir); }
};

struct Pending {
  std::string path;      // as listed: the root, or a folder's path joined to a name
  std::string relative;  // the entry names below the root, joined by slashes
};

}  // namespace

std::vector<std::string> walk_model(const std::string& root, const std::optional<std::string>& include,
                                    const std::optional<std::string>& exclude) {
  std::vector<std::string> listed;
  if (root.find('\0') != std::string::npos) return listed;
  std::vector<Pending> stack{{root, ""}};
  while (!stack.empty()) {
    const Pending folder = std::move(stack.back());
    stack.pop_back();
    // opendir follows a link, which matters for the root alone: subfolders were pushed as real
    // directories.
    const std::unique_ptr<DIR, DirCloser> dir(opendir(folder.path.c_str()));
    if (!dir) continue;
    while (const dirent* entry = readdir(dir.get())) {
      const std::string name = entry->d_name;
      if (name == "." || name == "..") continue;
      struct stat info;
      // Not following links also keeps a link loop from making the walk endless.
      if (fstatat(dirfd(dir.get()), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0) continue;
      const std::string path = folder.path.ends_with('/') ? folder.path + name : folder.path + "/" + name;
      const std::string relative = folder.relative.empty() ? name : folder.relative + "/" + name;
      if (S_ISDIR(info.st_mode)) {
        if (!is_skipped_folder(name)) stack.push_back({path, relative});
        continue;
      }
      if (!S_ISREG(info.st_mode)) continue;
      // Only the patterns see this text; the listed path keeps the raw bytes of the name.
      const std::string text = pattern_text(relative);
      // Exclude is tested first, so a file matching both patterns is left out.
      if (exclude && tessaly_test::reference_glob(*exclude, text)) continue;
      if (include ? tessaly_test::reference_glob(*include, text) : has_accepted_extension(name)) listed.push_back(path);
    }
  }
  return listed;
}

}  // namespace service_fuzz
