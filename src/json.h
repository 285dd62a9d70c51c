// JSON values, the compact writer and the reader used for requests, results
// and cached findings. Objects keep their members in ascending byte order of
// their names, so writing a generic value yields the sorted form clients get.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace tessaly_service::json {

class Value;
using Array = std::vector<Value>;
using Member = std::pair<std::string, Value>;
/// Members sorted by name (byte order), names unique.
using Object = std::vector<Member>;

enum class Kind : std::uint8_t { Null, Bool, Int, UInt, Double, String, Array, Object };

/// A generic JSON value. Integers that fit keep their integer form (non-negative
/// ones as UInt, negative ones as Int); everything else numeric is a Double.
class Value {
 public:
  Value() = default;  // null
  Value(std::nullptr_t) {}
  Value(bool b) : v_(b) {}
  Value(std::int64_t i) : v_(i) {}
  Value(std::uint64_t u) : v_(u) {}
  Value(int i) : v_(static_cast<std::int64_t>(i)) {}
  Value(double d) : v_(d) {}
  Value(std::string s) : v_(std::move(s)) {}
  Value(std::string_view s) : v_(std::string(s)) {}
  Value(const char* s) : v_(std::string(s)) {}
  Value(Array a) : v_(std::move(a)) {}
  /// The members must already be sorted by name and unique.
  Value(Object o) : v_(std::move(o)) {}

  Kind kind() const { return static_cast<Kind>(v_.index()); }
  bool is_null() const { return kind() == Kind::Null; }
  bool is_number() const { return kind() == Kind::Int || kind() == Kind::UInt || kind() == Kind::Double; }

  bool as_bool() const { return std::get<bool>(v_); }
  std::int64_t as_int() const { return std::get<std::int64_t>(v_); }
  std::uint64_t as_uint() const { return std::get<std::uint64_t>(v_); }
  double as_double() const { return std::get<double>(v_); }
  /// Any number as a double (integers converted to the nearest double).
  double to_double() const;
  const std::string& as_string() const { return std::get<std::string>(v_); }
  std::string& as_string() { return std::get<std::string>(v_); }
  const Array& as_array() const { return std::get<Array>(v_); }
  Array& as_array() { return std::get<Array>(v_); }
  const Object& as_object() const { return std::get<Object>(v_); }
  Object& as_object() { return std::get<Object>(v_); }

  /// Member lookup by name (binary search); null when absent or not an object.
  const Value* find(std::string_view name) const;
  /// Inserts or replaces a member, keeping the order. The value must be an object.
  void set(std::string name, Value value);

  friend bool operator==(const Value&, const Value&) = default;

 private:
  std::variant<std::monostate, bool, std::int64_t, std::uint64_t, double, std::string, Array, Object> v_;
};

// ---- writing ----

/// Appends the compact form of v (no white space; members in stored order).
void write(std::string& out, const Value& v);
std::string to_string(const Value& v);
/// Appends s as a quoted JSON string: only ", \ and bytes below 0x20 are escaped.
void write_string(std::string& out, std::string_view s);
/// Appends d with the fewest digits that read back to the same double, always
/// with a fraction or an exponent: 1.0, 0.5, -0.0, 0.00001, 1e+16, 1.5e-6.
/// Non-finite values are written as null.
void write_double(std::string& out, double d);

// ---- reading ----

/// A syntax or type fault met while reading text, with the 1-based line and the
/// byte column of the blamed byte (column 0 when a line feed is blamed).
struct ParseError {
  std::string message;
  std::size_t line = 1;
  std::size_t column = 0;
  /// message + " at line L column C"
  std::string text() const;
};

/// Reads one RFC 8259 value (white space around it allowed, nesting at most 127).
std::variant<Value, ParseError> parse(std::string_view text);

}  // namespace tessaly_service::json
