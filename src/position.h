// Byte offsets of a UTF-8 text to zero-based lines and UTF-16 characters.
// Only the line feed ends a line; a CR is an ordinary character.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "model.h"

namespace tessaly_service {

class LineIndex {
 public:
  /// Builds the index over the whole text.
  explicit LineIndex(std::string_view text);

  /// Converts a byte offset (at most text.size(), on a character boundary) of the
  /// same text the index was built from.
  Pos position(std::string_view text, std::uint64_t offset) const;

  /// Element k is the byte offset of line k's first byte.
  const std::vector<std::uint64_t>& line_starts() const { return line_starts_; }

 private:
  std::vector<std::uint64_t> line_starts_;
};

}  // namespace tessaly_service
