// Reading a decimal number text as a double, where the C++ library cannot.
#pragma once

#include <charconv>

namespace tessaly_service::platform {

/// std::from_chars for a double in its general format: the nearest double to the
/// decimal text at [first, last) (digits, an optional '-', '.', and an exponent; no
/// white space, '+', "inf", "nan" or hex), result_out_of_range with `value` untouched
/// when it is beyond the doubles or below the smallest one. Where the C++ library
/// has no floating-point from_chars (WASI's libc++), the C library's strtod reads it.
std::from_chars_result read_double(const char* first, const char* last, double& value);

}  // namespace tessaly_service::platform
