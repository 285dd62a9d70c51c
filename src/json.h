// JSON values, the compact writer and the reader used for requests, results
// and cached findings. Objects keep their members in ascending byte order of
// their names, so writing a generic value yields the sorted form clients get.
#pragma once

#include <cstddef>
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

// The enumerators name the JSON types; they share names with the Array and Object aliases.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wshadow"
enum class Kind : std::uint8_t { Null, Bool, Int, UInt, Double, String, Array, Object };
#pragma GCC diagnostic pop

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

  /// Typed access: the value when it holds that type, else null. Never throws.
  const bool* if_bool() const { return std::get_if<bool>(&v_); }
  const std::int64_t* if_int() const { return std::get_if<std::int64_t>(&v_); }
  const std::uint64_t* if_uint() const { return std::get_if<std::uint64_t>(&v_); }
  const double* if_double() const { return std::get_if<double>(&v_); }
  const std::string* if_string() const { return std::get_if<std::string>(&v_); }
  std::string* if_string() { return std::get_if<std::string>(&v_); }
  const Array* if_array() const { return std::get_if<Array>(&v_); }
  Array* if_array() { return std::get_if<Array>(&v_); }
  const Object* if_object() const { return std::get_if<Object>(&v_); }
  Object* if_object() { return std::get_if<Object>(&v_); }
  /// Any number as a double (integers converted to the nearest double); 0.0 for
  /// any other value.
  double to_double() const;

  /// Member lookup by name (binary search); null when absent or not an object.
  const Value* find(std::string_view name) const;
  /// Inserts or replaces a member, keeping the order; does nothing when the
  /// value is not an object.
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

/// Arrays and objects nest at most this deep; the outermost value is level 1.
constexpr std::size_t kMaxDepth = 127;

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
/// Integers that fit 64 bits stay integers (-0 is the double -0.0); an object
/// that names a member twice keeps the last one.
std::variant<Value, ParseError> parse(std::string_view text);

/// A cursor over JSON text, for decoders that read typed records straight from
/// the text instead of from a generic value. Every call that can fail returns
/// false (or Next::Fault) and keeps the first fault for error(); after a fault
/// the reader must not be used further. This protocol stays inside the decoders
/// built on the cursor: what they hand to other modules is a value or a ParseError.
///
/// A fault is blamed on one byte: either the last byte consumed (fail) or the
/// next byte after white space (fail_at_next); at the end of the text both
/// blame the last byte.
class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}

  /// Skips white space; the next byte (0-255), or -1 at the end of the text.
  int peek() {
    for (const std::size_t n = text_.size(); pos_ < n; ++pos_) {
      const auto c = static_cast<unsigned char>(text_[pos_]);
      if (c != ' ' && c != '\n' && c != '\t' && c != '\r') return c;
    }
    return -1;
  }
  /// Consumes the byte that peek() returned.
  void bump() { ++pos_; }
  std::size_t consumed() const { return pos_; }

  /// Reads any value into out; nesting counts on from the containers opened so far.
  bool read_value(Value& out);
  /// Checks the syntax of the next value without keeping it.
  bool skip_value();
  /// Reads the string that starts at the next byte (which must be '"'), decoded.
  bool read_string(std::string& out);
  /// Reads a number written as a plain decimal integer (no sign, fraction or
  /// exponent) that is at most max; anything else is refused.
  bool read_uint(std::uint64_t& out, std::uint64_t max = UINT64_MAX);
  /// Reads any number as the nearest double, deciding range as read_value does:
  /// a magnitude past the largest double is refused, one below the smallest
  /// becomes a zero of its sign.
  bool read_double(double& out);
  bool read_bool(bool& out);
  bool read_null();
  /// Moves the cursor back to an earlier consumed() offset, keeping the nesting
  /// level: for a decoder that skipped a value it could only read after a later one.
  void seek(std::size_t offset) { pos_ = offset; }

  /// Consumes the '[' or '{' that peek() returned, counting one nesting level;
  /// refuses the 128th level, blaming its bracket.
  bool open();
  /// Leaves the level of the container whose closing bracket was consumed.
  void close() { --depth_; }

  enum class Next { Item, End, Fault };
  /// Steps to the next element of an open array. `first` is true until the
  /// first element has been stepped to. End consumes the ']'.
  Next next_element(bool& first);
  /// Steps to the next member of an open object and reads its name into
  /// `name` (nullptr: checked, not kept); the caller then calls read_colon().
  /// End consumes the '}'.
  Next next_member(bool& first, std::string* name);
  bool read_colon();
  /// Succeeds when nothing but white space is left.
  bool finish();

  /// Records a fault blamed on the last consumed byte. Returns false.
  bool fail(std::string message);
  /// Records a fault blamed on the next byte after white space. Returns false.
  bool fail_at_next(std::string message);
  /// The recorded fault with its line and column.
  ParseError error() const;

 private:
  template <bool kKeep>
  bool parse_value(Value* out);
  bool parse_scalar(Value* out);
  bool parse_string(std::string* out);
  bool parse_escape(char** dst);
  bool parse_hex4(std::uint32_t& code);
  template <class Out>
  bool parse_number(Out* out);  // Out: Value or double
  bool parse_ident(std::string_view rest);
  bool fail_at(std::size_t blame_end, std::string message);

  std::string_view text_;
  std::size_t pos_ = 0;
  std::size_t depth_ = 0;
  std::string fault_;
  /// One past the blamed byte: the line and column count the bytes before it.
  std::size_t blame_end_ = 0;
};

// ---- typed decoding faults ----
// The texts a typed decoder reports; `wanted` names what was expected
// ("a string", "usize", "struct ParseParams", ...).
//
// These texts, and the reader's syntax faults ("EOF while parsing a string",
// "trailing comma", ...) with their " at line L column C", are a wire contract, not
// prose: -32700 and -32602 answers carry them verbatim, and clients match on them
// (which member was missing, which type was met). So their wording, the backquotes
// and the type names ("usize", "struct ...", "sequence", "map") stay
// exactly as they are; a new text is added beside them, never edited into them.

/// How a fault names the value met: null, boolean `true`, integer `42`,
/// floating point `1.5`, string "a" (JSON-escaped), sequence or map.
std::string describe(const Value& found);
/// "invalid type: <found>, expected <wanted>"
std::string invalid_type(const Value& found, std::string_view wanted);
/// "invalid value: <found>, expected <wanted>"
std::string invalid_value(const Value& found, std::string_view wanted);
/// "invalid length <count>, expected <wanted>"
std::string invalid_length(std::size_t count, std::string_view wanted);
/// "missing field `<name>`"
std::string missing_field(std::string_view name);
/// "duplicate field `<name>`"
std::string duplicate_field(std::string_view name);

}  // namespace tessaly_service::json
