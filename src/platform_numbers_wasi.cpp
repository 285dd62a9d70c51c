// Number texts on WASI, whose libc++ has no floating-point from_chars: strtod reads
// them (its C locale only ever uses '.'), after a check that the text is the form
// from_chars takes, so both accept and refuse the same texts.
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <string>

#include "platform_numbers.h"

namespace tessaly_service::platform {

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

/// The end of the longest prefix of [first, last) in from_chars' general format:
/// -?digits*(.digits*)?([eE][+-]?digits+)? with at least one mantissa digit; first
/// when there is none.
const char* number_end(const char* first, const char* last) {
  const char* at = first;
  if (at != last && *at == '-') ++at;
  const char* digits_start = at;
  while (at != last && is_digit(*at)) ++at;
  std::size_t mantissa = static_cast<std::size_t>(at - digits_start);
  if (at != last && *at == '.') {
    const char* fraction = ++at;
    while (at != last && is_digit(*at)) ++at;
    mantissa += static_cast<std::size_t>(at - fraction);
  }
  if (mantissa == 0) return first;
  if (at != last && (*at == 'e' || *at == 'E')) {
    const char* exponent = at + 1;
    if (exponent != last && (*exponent == '+' || *exponent == '-')) ++exponent;
    const char* exponent_digits = exponent;
    while (exponent != last && is_digit(*exponent)) ++exponent;
    if (exponent != exponent_digits) at = exponent;
  }
  return at;
}

}  // namespace

std::from_chars_result read_double(const char* first, const char* last, double& value) {
  const char* end = number_end(first, last);
  if (end == first) return {first, std::errc::invalid_argument};
  const std::string text(first, end);  // strtod reads up to a NUL
  errno = 0;
  char* stop = nullptr;
  const double read = std::strtod(text.c_str(), &stop);
  if (stop != text.c_str() + text.size()) return {first, std::errc::invalid_argument};
  // ERANGE: beyond the doubles (HUGE_VAL), or below the smallest normal one, where
  // from_chars also gives up when the result is 0.
  if (errno == ERANGE && (read == 0.0 || read == HUGE_VAL || read == -HUGE_VAL)) return {end, std::errc::result_out_of_range};
  value = read;
  return {end, std::errc()};
}

}  // namespace tessaly_service::platform
