// Literal interiors, numeric literal values and argument spans of the analysis.
#include <algorithm>
#include <charconv>
#include <limits>

#include "parse_internal.h"
#include "platform_numbers.h"

namespace tessaly_service {
namespace {

// Compares character ranges directly, so a negative `char` from non-ASCII text is simply not a
// digit. `std::isdigit` would need a cast to `unsigned char` first.
bool is_digit(char c) { return c >= '0' && c <= '9'; }

/// Whether a decimal literal that does not fit a double is too large (rather
/// than too small): the decimal exponent of its first significant digit.
bool decimal_literal_overflows(std::string_view text) {
  std::int64_t magnitude = 0;
  bool found = false;
  std::int64_t integer_digits = 0;
  std::size_t i = 0;
  for (; i < text.size() && is_digit(text[i]); ++i) ++integer_digits;
  for (std::size_t k = 0; k < static_cast<std::size_t>(integer_digits); ++k) {
    if (text[k] != '0') {
      // Power of ten of the first nonzero digit: in `0120` that is index 1 of 4 digits, so 4 - 1 -
      // 1 = 2.
      magnitude = integer_digits - 1 - static_cast<std::int64_t>(k);
      found = true;
      break;
    }
  }
  if (i < text.size() && text[i] == '.') {
    ++i;
    for (std::int64_t j = 0; i < text.size() && is_digit(text[i]); ++i, ++j) {
      if (!found && text[i] != '0') {
        // Fraction digits count down from -1, so the 5 in `0.005` (j = 2) gives -3. `found` keeps
        // a nonzero integer digit in charge.
        magnitude = -(j + 1);
        found = true;
      }
    }
  }
  std::int64_t exponent = 0;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    for (; i < text.size() && is_digit(text[i]); ++i) {
      // Capping at every step keeps an arbitrarily long exponent from overflowing the integer,
      // while its sign still decides the result.
      exponent = std::min<std::int64_t>(exponent * 10 + (text[i] - '0'), 1'000'000'000);
    }
    if (negative) exponent = -exponent;
  }
  // The sign is enough because the caller asks only after a range error, when the value is far
  // from 1. `0.001e400` gives -3 + 400, too large; `1e-400` gives -400, too small.
  return magnitude + exponent > 0;
}

/// A plain decimal literal (digits, optional fraction, optional exponent) as
/// the nearest double; anything else has no value.
std::optional<double> decimal_literal_value(std::string_view text) {
  std::size_t i = 0;
  std::size_t mantissa_digits = 0;
  while (i < text.size() && is_digit(text[i])) ++i, ++mantissa_digits;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && is_digit(text[i])) ++i, ++mantissa_digits;
  }
  // Rejects a lone `.` or `.e5`, while `5.` and `.5` pass with one digit each.
  if (mantissa_digits == 0) return std::nullopt;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    std::size_t exponent_digits = 0;
    while (i < text.size() && is_digit(text[i])) ++i, ++exponent_digits;
    if (exponent_digits == 0) return std::nullopt;
  }
  // Leftover characters mean another notation, so `0x10`, `1_000` and `10n` have no value rather
  // than the value of their leading digits.
  if (i != text.size()) return std::nullopt;

  double value = 0;
  const auto [ptr, ec] = platform::read_double(text.data(), text.data() + text.size(), value);
  if (ec == std::errc() && ptr == text.data() + text.size()) return value;
  // A literal out of range still has a value: `1e400` becomes infinity and `1e-400` becomes zero.
  if (ec == std::errc::result_out_of_range) {
    return decimal_literal_overflows(text) ? std::numeric_limits<double>::infinity() : 0.0;
  }
  return std::nullopt;
}

}  // namespace

// Both offsets are clamped to the source, so `substr` cannot throw and a range beyond the text
// gives an empty view. The view is valid only as long as the source buffer.
std::string_view node_text(TSNode node, std::string_view source) {
  if (is_null(node)) return {};
  const std::uint64_t start = std::min<std::uint64_t>(start_of(node), source.size());
  const std::uint64_t end = std::min<std::uint64_t>(end_of(node), source.size());
  return source.substr(start, end > start ? end - start : 0);
}

std::optional<InteriorView> interior_view(TSNode node, std::string_view source) {
  const std::uint64_t start = start_of(node);
  const std::uint64_t end = end_of(node);
  // The minimum of two bytes stops a lone quote from matching itself as its own closing delimiter,
  // which would make the length below wrap around. An empty literal `""` passes and yields an
  // empty view.
  if (end < start + 2 || end > source.size()) return std::nullopt;
  const char open = source[start];
  if (open != '\'' && open != '"' && open != '`') return std::nullopt;
  if (source[end - 1] != open) return std::nullopt;
  // Offsets are absolute in the source: `"a"` at 10 to 13 gives the text `a` with start 11 and end
  // 12.
  return InteriorView{source.substr(start + 1, end - start - 2), start + 1, end - 1};
}

std::optional<std::string_view> callee_name_of(const Grammar& g, TSNode node, std::string_view source) {
  switch (g.kind(node)) {
    case NodeKind::Identifier: return node_text(node, source);
    case NodeKind::MemberExpression: {
      const TSNode property = g.field(node, FieldProperty);
      if (g.is(property, NodeKind::PropertyIdentifier)) return node_text(property, source);
      return std::nullopt;
    }
    default: return std::nullopt;
  }
}

std::optional<double> number_value_of(const Grammar& g, TSNode node, std::string_view source) {
  // Unary chains are followed in a loop: a text can hold any number of signs.
  bool negate = false;
  for (;;) {
    const NodeKind kind = g.kind(node);
    if (kind == NodeKind::Number) {
      std::optional<double> value = decimal_literal_value(node_text(node, source));
      if (!value) return std::nullopt;
      return negate ? -*value : *value;
    }
    if (kind != NodeKind::UnaryExpression) return std::nullopt;
    const TSNode op = g.field(node, FieldOperator);
    const TSNode argument = g.field(node, FieldArgument);
    if (is_null(op) || is_null(argument)) return std::nullopt;
    const std::string_view sign = node_text(op, source);
    if (sign == "-") {
      // Each minus flips the sign, so `-(-3)` written without parentheses as `- -3` ends as 3. A
      // `+` leaves it alone, and other operators such as `~` or `!` give no value.
      negate = !negate;
    } else if (sign != "+") {
      return std::nullopt;
    }
    node = argument;
  }
}

// Nodes without a value are dropped, not replaced, so an index in the result need not match the
// argument position: `1, x, 3` gives {1, 3}.
std::vector<double> params_of(const Grammar& g, std::span<const TSNode> nodes, std::string_view source) {
  std::vector<double> params;
  for (const TSNode& node : nodes) {
    if (std::optional<double> value = number_value_of(g, node, source)) params.push_back(*value);
  }
  return params;
}

// Elements that are not plain or signed numbers are skipped, including nested arrays, whose
// contents are not collected.
std::vector<double> numbers_in_array(const Grammar& g, TSNode array, std::string_view source) {
  std::vector<double> values;
  for_each_child(array, [&](TSNode child) {
    if (ts_node_is_named(child)) {
      if (std::optional<double> value = number_value_of(g, child, source)) values.push_back(*value);
    }
    return true;
  });
  return values;
}

// Judges the node's own kind, so `-1`, a unary expression, is not a literal here although
// `number_value_of` gives it a value.
bool is_literal(const Grammar& g, TSNode node) {
  const NodeKind kind = g.kind(node);
  return kind == NodeKind::String || kind == NodeKind::Number;
}

// Starts from the whole node and narrows at each parenthesis found, so a list lacking one keeps
// the node's own boundary on that side. For `(a, b)` at 5 to 11 the result is {6, 10}.
std::pair<std::uint64_t, std::uint64_t> interior_of_arguments(const Grammar& g, TSNode arguments) {
  std::uint64_t start = start_of(arguments);
  std::uint64_t end = end_of(arguments);
  for_each_child(arguments, [&](TSNode child) {
    const NodeKind kind = g.kind(child);
    if (kind == NodeKind::CloseParen) end = start_of(child);
    if (kind == NodeKind::OpenParen) start = end_of(child);
    return true;
  });
  return {start, end};
}

}  // namespace tessaly_service
