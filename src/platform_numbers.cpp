// Number texts with the C++ library's own from_chars.
#include "platform_numbers.h"

namespace tessaly_service::platform {

std::from_chars_result read_double(const char* first, const char* last, double& value) {
  return std::from_chars(first, last, value);
}

}  // namespace tessaly_service::platform
