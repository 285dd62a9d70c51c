// Byte offsets of a UTF-8 text to zero-based lines and UTF-16 characters.
// Only the line feed ends a line; a CR is an ordinary character.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace tessaly_service {

/// Zero-based line and UTF-16 character offset within the line.
struct Pos {
  std::uint32_t line = 0;
  std::uint32_t character = 0;
  friend bool operator==(const Pos&, const Pos&) = default;
};

class LineIndex {
 public:
  /// Builds the index over the whole text.
  explicit LineIndex(std::string_view text);

  /// Converts a byte offset (at most text.size(), on a character boundary) of the
  /// same text the index was built from.
  Pos position(std::string_view text, std::uint64_t offset) const;

  /// Element k is the byte offset of line k's first byte.
  const std::vector<std::uint64_t>& line_starts() const { return line_starts_; }

  /// Bytes between checkpoints: a query never walks more than this many bytes.
  static constexpr std::size_t kCheckpointStride = 1024;

 private:
  std::vector<std::uint64_t> line_starts_;
  // Element j: UTF-16 units from the start of the line holding byte j * stride
  // up to that byte, so that a query inside a long (minified) line starts its
  // walk at the nearest checkpoint instead of the line start.
  std::vector<std::uint32_t> checkpoints_;
};

}  // namespace tessaly_service
