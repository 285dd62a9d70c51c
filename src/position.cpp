#include "position.h"

#include <algorithm>

namespace tessaly_service {

LineIndex::LineIndex(std::string_view text) {
  line_starts_.push_back(0);
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n') line_starts_.push_back(i + 1);
  }
}

Pos LineIndex::position(std::string_view text, std::uint64_t offset) const {
  auto it = std::upper_bound(line_starts_.begin(), line_starts_.end(), offset);
  std::size_t line = static_cast<std::size_t>(it - line_starts_.begin()) - 1;
  std::uint32_t units = 0;
  std::uint64_t end = std::min<std::uint64_t>(offset, text.size());
  for (std::uint64_t i = line_starts_[line]; i < end; ++i) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    if (c < 0x80 || c >= 0xC0) units += c >= 0xF0 ? 2 : 1;  // count lead bytes only
  }
  return Pos{static_cast<std::uint32_t>(line), units};
}

}  // namespace tessaly_service
