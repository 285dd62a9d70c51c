// Line index: byte offsets to lines and UTF-16 characters, with checkpoints inside long lines.
#include "position.h"

#include <algorithm>
#include <cstring>

#include "text.h"

namespace tessaly_service {

LineIndex::LineIndex(std::string_view text) {
  const auto* data = reinterpret_cast<const unsigned char*>(text.data());
  const std::size_t size = text.size();
  line_starts_.push_back(0);
  checkpoints_.reserve(size / kCheckpointStride + 1);
  // One pass, block by block: line feeds are found with memchr; only the tail of
  // a block after its last line feed (or the whole block, inside a long line) is
  // counted, to carry the line's units to the next checkpoint.
  std::uint32_t carry = 0;  // units from the current line's start to the block start
  for (std::size_t block = 0;; block += kCheckpointStride) {
    checkpoints_.push_back(carry);
    if (block >= size) break;
    const std::size_t block_end = std::min(block + kCheckpointStride, size);
    std::size_t counted_from = block;
    bool new_line = false;
    for (const void* hit; (hit = std::memchr(data + counted_from, '\n', block_end - counted_from)) != nullptr;) {
      counted_from = static_cast<std::size_t>(static_cast<const unsigned char*>(hit) - data) + 1;
      line_starts_.push_back(counted_from);
      new_line = true;
    }
    std::uint32_t tail = text::utf16_units(data + counted_from, data + block_end);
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
  const std::uint64_t checkpoint = end / kCheckpointStride;
  if (checkpoint < checkpoints_.size() && checkpoint * kCheckpointStride > line_start) {
    // The checkpoint lies after the line start and not after the offset: same line.
    from = checkpoint * kCheckpointStride;
    units = checkpoints_[checkpoint];
  }
  const auto* data = reinterpret_cast<const unsigned char*>(text.data());
  if (from < end) units += text::utf16_units(data + from, data + end);
  return Pos{static_cast<std::uint32_t>(line), units};
}

}  // namespace tessaly_service
