// Finding ids: the bytes they hash, and their hex form.
#include "id.h"

#include "hash.h"
#include "json.h"
#include "text.h"

namespace tessaly_service {

// Joins the arguments into one text and hashes it: kind "gain", range 3 to 17 and numbers 0.5 and
// 1 give gain3:17[0.5,1.0].
std::string finding_id(std::string_view kind, std::uint64_t start, std::uint64_t end,
                       std::span<const double> numbers) {
  std::string buf;
  buf.reserve(kind.size() + 32);
  buf.append(kind);
  buf.append(std::to_string(start));
  buf.push_back(':');
  buf.append(std::to_string(end));
  buf.push_back('[');
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    if (i) buf.push_back(',');
    json::write_double(buf, numbers[i]);
  }
  buf.push_back(']');

  std::uint64_t h = fnv1a_64(buf);
  std::string id(16, '0');
  // Fills from the right, as the low four bits come off first; small hashes keep leading zeros.
  for (int i = 15; i >= 0; --i, h >>= 4) id[static_cast<std::size_t>(i)] = text::kHexDigits[h & 0xF];
  return id;
}

}  // namespace tessaly_service
