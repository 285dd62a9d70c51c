#include "position.h"

#include <algorithm>
#include <cstring>

namespace tessaly_service {

namespace {

/// UTF-16 units of the UTF-8 bytes in [from, to): every byte that is not a
/// continuation byte starts a character (1 unit), a lead byte of a 4-byte
/// sequence adds the second unit of its surrogate pair. Summing per byte keeps
/// counts additive, so checkpoints need not sit on character boundaries.
std::uint32_t utf16_units(const unsigned char* from, const unsigned char* to) {
  std::uint32_t units = 0;
  for (; from < to; ++from) {
    unsigned char c = *from;
    units += static_cast<std::uint32_t>((c & 0xC0) != 0x80) + static_cast<std::uint32_t>(c >= 0xF0);
  }
  return units;
}

}  // namespace

LineIndex::LineIndex(std::string_view text) {
  const auto* data = reinterpret_cast<const unsigned char*>(text.data());
  const std::size_t size = text.size();
  line_starts_.push_back(0);
  checkpoints_.reserve(size / checkpoint_stride + 1);
  // One pass, block by block: line feeds are found with memchr; only the tail of
  // a block after its last line feed (or the whole block, inside a long line) is
  // counted, to carry the line's units to the next checkpoint.
  std::uint32_t carry = 0;  // units from the current line's start to the block start
  for (std::size_t block = 0;; block += checkpoint_stride) {
    checkpoints_.push_back(carry);
    if (block >= size) break;
    const std::size_t block_end = std::min(block + checkpoint_stride, size);
    std::size_t counted_from = block;
    bool new_line = false;
    for (const void* hit; (hit = std::memchr(data + counted_from, '\n', block_end - counted_from)) != nullptr;) {
      counted_from = static_cast<std::size_t>(static_cast<const unsigned char*>(hit) - data) + 1;
      line_starts_.push_back(counted_from);
      new_line = true;
    }
    std::uint32_t tail = utf16_units(data + counted_from, data + block_end);
    carry = new_line ? tail : carry + tail;
  }
}

Pos LineIndex::position(std::string_view text, std::uint64_t offset) const {
  auto it = std::upper_bound(line_starts_.begin(), line_starts_.end(), offset);
  const auto line = static_cast<std::size_t>(it - line_starts_.begin()) - 1;
  const std::uint64_t line_start = line_starts_[line];
  // Offsets past the end are clamped; no caller passes one.
  const std::uint64_t end = std::min<std::uint64_t>(offset, text.size());

  std::uint64_t from = line_start;
  std::uint32_t units = 0;
  const std::uint64_t checkpoint = end / checkpoint_stride;
  if (checkpoint < checkpoints_.size() && checkpoint * checkpoint_stride > line_start) {
    // The checkpoint lies after the line start and not after the offset: same line.
    from = checkpoint * checkpoint_stride;
    units = checkpoints_[checkpoint];
  }
  const auto* data = reinterpret_cast<const unsigned char*>(text.data());
  if (from < end) units += utf16_units(data + from, data + end);
  return Pos{static_cast<std::uint32_t>(line), units};
}

}  // namespace tessaly_service
