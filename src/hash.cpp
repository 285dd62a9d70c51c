// Content hashes with BLAKE3 and FNV-1a 64 for lines and finding ids.
#include "hash.h"

#include <blake3.h>

#include "text.h"

namespace tessaly_service {

// Turns bytes into two fingerprints: a BLAKE3 digest spelled as hex text, and FNV-1a numbers,
// which line_hashes takes over slices of the text without copying them.
std::string content_hash(std::string_view bytes) {
  blake3_hasher hasher;
  blake3_hasher_init(&hasher);
  blake3_hasher_update(&hasher, bytes.data(), bytes.size());
  std::uint8_t digest[BLAKE3_OUT_LEN];
  blake3_hasher_finalize(&hasher, digest, BLAKE3_OUT_LEN);
  std::string out(2 * BLAKE3_OUT_LEN, '0');
  for (std::size_t i = 0; i < BLAKE3_OUT_LEN; ++i) {
    out[2 * i] = text::kHexDigits[digest[i] >> 4];
    out[2 * i + 1] = text::kHexDigits[digest[i] & 0xF];
  }
  return out;
}

std::uint64_t fnv1a_64(std::string_view bytes) {
  std::uint64_t h = 0xcbf29ce484222325ULL;
  // Bytes are read as unsigned: a negative char would sign-extend and flip the upper bits of h
  // too.
  for (unsigned char b : bytes) {
    h ^= b;
    h *= 0x100000001b3ULL;
  }
  return h;
}

std::vector<std::uint64_t> line_hashes(std::string_view text) {
  std::vector<std::uint64_t> hashes;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t lf = text.find('\n', start);
    if (lf == std::string_view::npos) {
      hashes.push_back(line_hash(text.substr(start)));
      break;
    }
    std::size_t end = lf;
    // The first test keeps the look back inside this line: an empty first line has end 0, and end
    // - 1 would wrap.
    if (end > start && text[end - 1] == '\r') --end;
    hashes.push_back(line_hash(text.substr(start, end - start)));
    start = lf + 1;
  }
  return hashes;
}

}  // namespace tessaly_service
