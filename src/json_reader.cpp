// JSON reading: the Reader cursor that parse() and the typed decoders share, and
// the fault texts.
#include "json.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <limits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform_numbers.h"
#include "text.h"

namespace tessaly_service::json {

namespace {

using Byte = unsigned char;

/// First index in [i, n) holding '"', '\\', a byte below 0x20 or a non-ASCII
/// byte: everything a reader cannot copy without a closer look.
std::size_t find_special(const Byte* p, std::size_t i, std::size_t n) {
#if defined(__SSE2__)
  const __m128i quote = _mm_set1_epi8('"');
  const __m128i backslash = _mm_set1_epi8('\\');
  const __m128i space = _mm_set1_epi8(0x20);
  // The bound keeps each unaligned 16-byte load inside the text; whatever is shorter than a block
  // falls to the byte loop below.
  for (; i + 16 <= n; i += 16) {
    __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
    // Signed compare: below 0x20 catches the control bytes and every byte >= 0x80.
    __m128i hit = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, quote), _mm_cmpeq_epi8(v, backslash)),
                               _mm_cmplt_epi8(v, space));
    // The mask has one bit per byte, with the lowest bit for the lowest index, so counting
    // trailing zeros gives the first hit. Hits at bytes 3 and 9 give 0x208, and the result is i +
    // 3.
    if (int bits = _mm_movemask_epi8(hit)) return i + static_cast<std::size_t>(__builtin_ctz(static_cast<unsigned>(bits)));
  }
#endif
  for (; i < n; ++i) {
    if (p[i] == '"' || p[i] == '\\' || p[i] < 0x20 || p[i] >= 0x80) return i;
  }
  // n doubles as "nothing found", so callers compare the result with n before they index with it.
  return n;
}

/// First index in [i, n) holding '"' or '\\'.
std::size_t find_quote_or_backslash(const Byte* p, std::size_t i, std::size_t n) {
#if defined(__SSE2__)
  const __m128i quote = _mm_set1_epi8('"');
  const __m128i backslash = _mm_set1_epi8('\\');
  for (; i + 16 <= n; i += 16) {
    __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
    __m128i hit = _mm_or_si128(_mm_cmpeq_epi8(v, quote), _mm_cmpeq_epi8(v, backslash));
    if (int bits = _mm_movemask_epi8(hit)) return i + static_cast<std::size_t>(__builtin_ctz(static_cast<unsigned>(bits)));
  }
#endif
  for (; i < n; ++i) {
    if (p[i] == '"' || p[i] == '\\') return i;
  }
  return n;
}

}  // namespace

// ---- reading ----

std::string ParseError::text() const {
  return message + " at line " + std::to_string(line) + " column " + std::to_string(column);
}

namespace {

constexpr const char* kEofValue = "EOF while parsing a value";
constexpr const char* kEofList = "EOF while parsing a list";
constexpr const char* kEofObject = "EOF while parsing an object";
constexpr const char* kEofString = "EOF while parsing a string";
constexpr const char* kBadCodePoint = "invalid unicode code point";
constexpr const char* kLoneSurrogate = "lone leading surrogate in hex escape";

// Takes an int so that the negative value peek() gives at the end of the text simply counts as no
// digit.
bool is_digit(int c) { return c >= '0' && c <= '9'; }

/// Members in ascending byte order of their names; of a repeated name the
/// last member stays. Input that is already sorted costs one pass.
void sort_members(Object& members) {
  auto less = [](const Member& a, const Member& b) { return a.first < b.first; };
  bool sorted = true;
  // The comparison is strict, so two equal neighbours count as unsorted and reach the pass below
  // that drops repeats.
  for (std::size_t i = 1; i < members.size() && sorted; ++i) sorted = members[i - 1].first < members[i].first;
  if (sorted) return;
  // Stability matters here: equal names keep their text order, so the last of a group is also the
  // last one written in the text.
  std::stable_sort(members.begin(), members.end(), less);
  std::size_t kept = 0;
  for (std::size_t i = 0; i < members.size(); ++i) {
    // Skips a member whose right neighbour has the same name. For a:1, b:2, a:3 the sorted order
    // is a:1, a:3, b:2; a:1 is skipped, a:3 moves to slot 0, b:2 to slot 1, and the resize leaves
    // two.
    if (i + 1 < members.size() && members[i].first == members[i + 1].first) continue;
    if (kept != i) members[kept] = std::move(members[i]);
    ++kept;
  }
  members.resize(kept);
}

}  // namespace

// The first fault wins: once fault_ holds a text, later calls change neither message nor position.
// blame_end is one past the blamed byte and is clamped, so callers may pass pos_ + 1 even at the
// end of the text. It returns false so that a reader can report and leave in one statement.
bool Reader::fail_at(std::size_t blame_end, std::string message) {
  if (fault_.empty()) {
    fault_ = std::move(message);
    blame_end_ = std::min(blame_end, text_.size());
  }
  return false;
}

// For readers that have already stepped past the offending byte, so that pos_ is the end of the
// blamed range.
bool Reader::fail(std::string message) { return fail_at(pos_, std::move(message)); }

// For readers that have looked at the next byte without consuming it; the blame therefore covers
// the byte at pos_.
bool Reader::fail_at_next(std::string message) {
  peek();
  return fail_at(pos_ + 1, std::move(message));
}

// Works out line and column only when asked, by counting the newlines before blame_end_. As that
// is one past the blamed byte, the column counts from 1: with x blamed in "[1,\n x]", blame_end_
// is 6, the line starts at 4 and the column is 2.
ParseError Reader::error() const {
  ParseError e;
  e.message = fault_;
  const char* begin = text_.data();
  const char* end = begin + blame_end_;
  const char* line_start = begin;
  for (const char* p = begin; (p = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(end - p))));) {
    ++e.line;
    line_start = ++p;
  }
  e.column = static_cast<std::size_t>(end - line_start);
  return e;
}

// Consumes the opening bracket. The depth is tested before it is raised, so it cannot pass
// kMaxDepth, and a caller must match each success with close() once the container has ended.
bool Reader::open() {
  if (depth_ >= kMaxDepth) return fail_at_next("recursion limit exceeded");
  ++depth_;
  ++pos_;
  return true;
}

// Moves to the next array element or past the closing bracket. On Item the element itself is still
// unread, and the caller must read or skip it before calling again. The caller starts first as
// true for each array; it is cleared here.
Reader::Next Reader::next_element(bool& first) {
  int c = peek();
  // Tested before first, so "[]" ends at once; a bracket right after a comma is caught separately
  // below.
  if (c == ']') {
    ++pos_;
    return Next::End;
  }
  if (first) {
    first = false;
    // The comma operator records the fault, drops the false and yields Next::Fault.
    if (c < 0) return fail_at_next(kEofList), Next::Fault;
    return Next::Item;
  }
  if (c == ',') {
    ++pos_;
    c = peek();
    if (c == ']') return fail_at_next("trailing comma"), Next::Fault;
    if (c < 0) return fail_at_next(kEofValue), Next::Fault;
    return Next::Item;
  }
  if (c < 0) return fail_at_next(kEofList), Next::Fault;
  return fail_at_next("expected `,` or `]`"), Next::Fault;
}

// The object counterpart of next_element. On Item the name has been read too, into *name or merely
// checked when name is null, and the caller must go on with read_colon() and then the value.
Reader::Next Reader::next_member(bool& first, std::string* name) {
  int c = peek();
  if (c == '}') {
    ++pos_;
    return Next::End;
  }
  if (first) {
    first = false;
  } else if (c == ',') {
    ++pos_;
    c = peek();
    if (c == '}') return fail_at_next("trailing comma"), Next::Fault;
  } else {
    if (c < 0) return fail_at_next(kEofObject), Next::Fault;
    return fail_at_next("expected `,` or `}`"), Next::Fault;
  }
  // Reached both for the first member and after a comma, so "{" and "{"a":1," cut short give the
  // same object message.
  if (c < 0) return fail_at_next(kEofObject), Next::Fault;
  if (c != '"') return fail_at_next("key must be a string"), Next::Fault;
  return parse_string(name) ? Next::Item : Next::Fault;
}

bool Reader::read_colon() {
  const int c = peek();
  if (c == ':') {
    ++pos_;
    return true;
  }
  return fail_at_next(c < 0 ? kEofObject : "expected `:`");
}

// To be called after the outermost value: anything but the end of the text is a fault, as with the
// second number in "1 2".
bool Reader::finish() {
  if (peek() >= 0) return fail_at_next("trailing characters");
  return true;
}

// Reading and skipping share one routine, so a skipped value is held to the same grammar as a kept
// one.
bool Reader::read_value(Value& out) { return parse_value<true>(&out); }
bool Reader::skip_value() { return parse_value<false>(nullptr); }

bool Reader::read_string(std::string& out) {
  if (peek() != '"') return fail_at_next("expected `\"`");
  return parse_string(&out);
}

// Reads plain digits up to and including max. out is written only on success.
bool Reader::read_uint(std::uint64_t& out, std::uint64_t max) {
  if (!is_digit(peek())) return fail_at_next("expected an unsigned integer");
  const Byte* p = reinterpret_cast<const Byte*>(text_.data());
  const std::size_t n = text_.size();
  std::uint64_t value = 0;
  // A leading zero has to stand alone: "0" is accepted, "07" is blamed at the 7.
  if (p[pos_] == '0') {
    ++pos_;
    if (pos_ < n && is_digit(p[pos_])) return fail_at(pos_ + 1, "invalid number");
  } else {
    for (; pos_ < n && is_digit(p[pos_]); ++pos_) {
      const std::uint64_t digit = p[pos_] - '0';
      // Tests value * 10 + digit against max without forming the product. With max 255 and value
      // 25, digit 5 passes since (255 - 5) / 10 is 25, while digit 6 gives 24 and faults.
      if (value > (max - digit) / 10) return fail_at(pos_ + 1, "number out of range");
      value = value * 10 + digit;
    }
  }
  // A fraction or exponent is refused even if the number is whole, as in "1.0"; the blame falls on
  // the '.' or 'e'.
  if (pos_ < n && (p[pos_] == '.' || p[pos_] == 'e' || p[pos_] == 'E')) {
    return fail_at(pos_ + 1, "expected an unsigned integer");
  }
  out = value;
  return true;
}

bool Reader::read_double(double& out) {
  const int c = peek();
  if (c != '-' && !is_digit(c)) return fail_at_next("expected a number");
  return parse_number(&out);
}

// out is set before the rest of the word is checked, so it means something only when the result is
// true.
bool Reader::read_bool(bool& out) {
  switch (peek()) {
    case 't': out = true; return parse_ident("rue");
    case 'f': out = false; return parse_ident("alse");
    default: return fail_at_next("expected a boolean");
  }
}

bool Reader::read_null() {
  if (peek() != 'n') return fail_at_next("expected null");
  return parse_ident("ull");
}

namespace {

/// An array or object being read, with the name of the member whose value comes next.
struct Frame {
  explicit Frame(bool is_object) : object(is_object) {}
  // Moves the pending key out together with its value; next_member() writes the following name
  // over it.
  void add(Value v) {
    if (object) {
      members.emplace_back(std::move(key), std::move(v));
    } else {
      items.push_back(std::move(v));
    }
  }
  // Empties the frame into a Value, so it may run only once, right before the frame is popped.
  // Sorting waits until here so that it happens once per object.
  Value finish() {
    if (!object) return Value(std::move(items));
    sort_members(members);
    return Value(std::move(members));
  }
  bool object;
  bool first = true;
  Array items;
  Object members;
  std::string key;
};

}  // namespace

// Iterative on purpose: the depth of the text never becomes the depth of the
// call stack.
template <bool kKeep>
bool Reader::parse_value(Value* out) {
  // Holds the open containers, innermost last. For {"a":[1]} the object frame takes key a, the
  // array frame is pushed and collects 1, then ']' pops it and adds the array to the object under
  // a, and '}' turns the object into *out.
  std::vector<Frame> stack;
  for (;;) {
    const int c = peek();
    if (c == '[' || c == '{') {
      if (!open()) return false;
      // The new container goes straight to the stepping loop below, which also handles an empty
      // one.
      stack.emplace_back(c == '{');
    } else {
      Value scalar;
      if (!parse_scalar(kKeep ? &scalar : nullptr)) return false;
      // With no container open, this scalar is the entire value.
      if (stack.empty()) {
        if constexpr (kKeep) *out = std::move(scalar);
        return true;
      }
      if constexpr (kKeep) stack.back().add(std::move(scalar));
    }
    // Step to the next item, closing every container that ends here.
    for (;;) {
      // This reference dies at pop_back(), so the finished value is moved out of the frame first.
      Frame& top = stack.back();
      const Next step = top.object ? next_member(top.first, kKeep ? &top.key : nullptr) : next_element(top.first);
      if (step == Next::Fault) return false;
      if (step == Next::Item) {
        if (top.object && !read_colon()) return false;
        // Leaves the stepping loop only; the outer loop then reads the value of this item.
        break;
      }
      close();
      Value done;
      if constexpr (kKeep) done = top.finish();
      stack.pop_back();
      if (stack.empty()) {
        if constexpr (kKeep) *out = std::move(done);
        return true;
      }
      // back() is now the parent, whose key still names this child. The loop goes on because the
      // parent may end here as well, as in "[[1]]".
      if constexpr (kKeep) stack.back().add(std::move(done));
    }
  }
}

// Reads everything but arrays and objects, which parse_value() takes itself. A null out means
// check only.
bool Reader::parse_scalar(Value* out) {
  switch (peek()) {
    case -1: return fail_at_next(kEofValue);
    case '"': {
      if (!out) return parse_string(nullptr);
      std::string s;
      if (!parse_string(&s)) return false;
      *out = Value(std::move(s));
      return true;
    }
    case 't':
      if (!parse_ident("rue")) return false;
      if (out) *out = Value(true);
      return true;
    case 'f':
      if (!parse_ident("alse")) return false;
      if (out) *out = Value(false);
      return true;
    case 'n':
      if (!parse_ident("ull")) return false;
      if (out) *out = Value();
      return true;
    case '-': case '0': case '1': case '2': case '3': case '4': case '5': case '6': case '7': case '8': case '9': {
      Value number;
      if (!parse_number(&number)) return false;
      if (out) *out = std::move(number);
      return true;
    }
    default: return fail_at_next("expected value");
  }
}

// Matches the remaining letters of true, false or null. It does not look beyond them: in "truex"
// the x is left for the caller's next step to reject.
bool Reader::parse_ident(std::string_view rest) {
  ++pos_;  // the first letter, already matched
  for (char expected : rest) {
    if (pos_ == text_.size()) return fail(kEofValue);
    if (text_[pos_++] != expected) return fail("expected ident");
  }
  return true;
}

namespace {

// A number read into a generic value keeps its integer form; read as a double it is converted.
void put_number(Value* out, std::uint64_t u) { *out = Value(u); }
void put_number(Value* out, std::int64_t i) { *out = Value(i); }
void put_number(Value* out, double d) { *out = Value(d); }
// Integers beyond 2^53 may be rounded by this conversion.
void put_number(double* out, std::uint64_t u) { *out = static_cast<double>(u); }
void put_number(double* out, std::int64_t i) { *out = static_cast<double>(i); }
void put_number(double* out, double d) { *out = d; }

}  // namespace

// One scan checks the grammar, gathers the integer value and notes the rough size. Integers that
// fit are stored directly; other numbers are converted from their text. Callers must have seen '-'
// or a digit at pos_, as it is indexed unchecked.
template <class Out>
bool Reader::parse_number(Out* out) {
  const Byte* p = reinterpret_cast<const Byte*>(text_.data());
  const std::size_t n = text_.size();
  const std::size_t start = pos_;
  const bool negative = p[pos_] == '-';
  if (negative) {
    ++pos_;
    if (pos_ == n) return fail(kEofValue);
  }

  std::uint64_t magnitude = 0;
  bool too_long = false;      // the integer part does not fit 64 bits
  bool nonzero = false;       // some digit of the significand is not 0
  // For 250 this is 2, for 0.004 it is -3. It serves to tell too large from too small when the
  // conversion fails.
  long long first_digit = 0;  // decimal exponent of the first nonzero digit
  std::size_t int_digits = 0;
  if (p[pos_] == '0') {
    ++pos_;
    if (pos_ < n && is_digit(p[pos_])) return fail_at(pos_ + 1, "invalid number");
  } else if (is_digit(p[pos_])) {
    nonzero = true;
    for (; pos_ < n && is_digit(p[pos_]); ++pos_, ++int_digits) {
      const std::uint64_t digit = p[pos_] - '0';
      // Once this is set, magnitude has wrapped and must not be used; the loop continues only to
      // find the end of the digits. 18446744073709551615 still fits, while a final 6 sets the
      // flag.
      if (magnitude > (std::numeric_limits<std::uint64_t>::max() - digit) / 10) too_long = true;
      magnitude = magnitude * 10 + digit;
    }
    first_digit = static_cast<long long>(int_digits) - 1;
  } else {
    ++pos_;
    return fail("invalid number");
  }

  bool fractional = false;
  if (pos_ < n && p[pos_] == '.') {
    fractional = true;
    ++pos_;
    if (pos_ == n) return fail(kEofValue);
    if (!is_digit(p[pos_])) return fail_at(pos_ + 1, "invalid number");
    long long place = -1;
    for (; pos_ < n && is_digit(p[pos_]); ++pos_, --place) {
      if (!nonzero && p[pos_] != '0') {
        nonzero = true;
        first_digit = place;
      }
    }
  }

  long long exponent = 0;
  if (pos_ < n && (p[pos_] == 'e' || p[pos_] == 'E')) {
    fractional = true;
    ++pos_;
    bool exp_negative = false;
    if (pos_ < n && (p[pos_] == '+' || p[pos_] == '-')) exp_negative = p[pos_++] == '-';
    if (pos_ == n) return fail(kEofValue);
    if (!is_digit(p[pos_])) {
      ++pos_;
      return fail("invalid number");
    }
    for (; pos_ < n && is_digit(p[pos_]); ++pos_) {
      exponent = exponent * 10 + (p[pos_] - '0');
      // Checked after every digit, so exponent stays far inside long long however many digits
      // follow.
      if (exponent > std::numeric_limits<std::int32_t>::max()) {
        // Past any exponent a double can use: infinite unless the value is zero or tiny.
        if (nonzero && !exp_negative) return fail_at(pos_ + 1, "number out of range");
        while (pos_ < n && is_digit(p[pos_])) ++pos_;
        // Zero for both "0e9999999999" and "1e-9999999999", keeping the sign; the remaining digits
        // were passed over first so that pos_ ends behind the number.
        if (out) put_number(out, negative ? -0.0 : 0.0);
        return true;
      }
    }
    if (exp_negative) exponent = -exponent;
  }

  // Only numbers written without fraction or exponent stay integers; "1.0" and "1e2" become
  // doubles.
  if (!fractional && !too_long) {
    if (!out) return true;
    if (!negative) {
      put_number(out, magnitude);
    } else if (magnitude == 0) {
      // An integer cannot hold negative zero, so "-0" becomes a double.
      put_number(out, -0.0);
    } else if (magnitude <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()) + 1) {
      // Negating in unsigned arithmetic also covers the lowest value: 0 - 2^63 wraps to 2^63,
      // which converts to the smallest int64, whereas negating a signed 2^63 would overflow.
      put_number(out, static_cast<std::int64_t>(0 - magnitude));
    } else {
      // Below the int64 range, such as -9223372036854775809, the number falls back to a double.
      put_number(out, -static_cast<double>(magnitude));
    }
    return true;
  }

  double d = 0.0;
  const char* begin = text_.data() + start;
  const auto res = platform::read_double(begin, text_.data() + pos_, d);
  if (res.ec == std::errc::result_out_of_range) {
    // The same error code stands for too large and too small, so the decimal exponent decides:
    // 0.001e400 gives -3 + 400 and faults, 1e-400 gives -400 and becomes zero.
    if (first_digit + exponent >= 0) return fail("number out of range");
    d = negative ? -0.0 : 0.0;  // below the smallest double
  }
  if (out) put_number(out, d);
  return true;
}

// Takes exactly four digits, highest first, so "00e9" gives 0xE9. pos_ moves before the check,
// which puts the blame on the bad digit.
bool Reader::parse_hex4(std::uint32_t& code) {
  code = 0;
  for (int k = 0; k < 4; ++k) {
    if (pos_ == text_.size()) return fail(kEofString);
    const int v = text::hex_value(text_[pos_++]);
    if (v < 0) return fail("unexpected end of hex escape");
    code = code * 16 + static_cast<std::uint32_t>(v);
  }
  return true;
}

// After the backslash. Writes the decoded bytes at *dst (when given) and
// moves it past them.
bool Reader::parse_escape(char** dst) {
  if (pos_ == text_.size()) return fail(kEofString);
  char decoded;
  switch (text_[pos_++]) {
    case '"': decoded = '"'; break;
    case '\\': decoded = '\\'; break;
    case '/': decoded = '/'; break;
    case 'b': decoded = '\b'; break;
    case 'f': decoded = '\f'; break;
    case 'n': decoded = '\n'; break;
    case 'r': decoded = '\r'; break;
    case 't': decoded = '\t'; break;
    case 'u': {
      std::uint32_t code;
      if (!parse_hex4(code)) return false;
      // A low half may only follow a high one, so meeting it first is a fault.
      if (code >= 0xDC00 && code <= 0xDFFF) return fail(kBadCodePoint);
      if (code >= 0xD800 && code <= 0xDBFF) {
        // A high surrogate must be followed by the escape of a low one.
        for (char expected : {'\\', 'u'}) {
          if (pos_ == text_.size()) return fail(kEofString);
          if (text_[pos_++] != expected) return fail(kLoneSurrogate);
        }
        std::uint32_t low;
        if (!parse_hex4(low)) return false;
        if (low < 0xDC00 || low > 0xDFFF) return fail(kLoneSurrogate);
        // Joins the halves, ten bits each: D83D and DE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600.
        code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
      }
      if (dst) *dst = text::encode_utf8(*dst, code);
      return true;
    }
    default: return fail("invalid escape");
  }
  if (dst) *(*dst)++ = decoded;
  return true;
}

// At the opening quote. Plain runs are found 16 bytes at a time and copied
// whole; UTF-8 is checked as it goes but reported only at the closing quote,
// so that any earlier fault in the string wins. A string without escapes is
// copied once; at its first escape the result is sized from the raw length up
// to the closing quote (escapes only shrink), so a long text is never copied
// again while it grows.
bool Reader::parse_string(std::string* out) {
  const Byte* p = reinterpret_cast<const Byte*>(text_.data());
  const std::size_t n = text_.size();
  ++pos_;
  std::size_t run = pos_;  // start of the bytes not yet copied
  char* dst = nullptr;     // where decoded bytes go once an escape was met
  bool bad_utf8 = false;
  for (;;) {
    const std::size_t i = find_special(p, pos_, n);
    if (i == n) {
      pos_ = n;
      return fail(kEofString);
    }
    const Byte c = p[i];
    if (c >= 0x80) {
      const std::size_t len = text::utf8_sequence(text_, i);
      if (len == 0) bad_utf8 = true;
      // A malformed byte is stepped over singly so that the scan can go on to the closing quote.
      pos_ = i + (len == 0 ? 1 : len);
      continue;
    }
    // Moves past the byte first, so fail() blames that byte and parse_escape() starts right after
    // the backslash.
    pos_ = i + 1;
    if (c == '"') {
      if (out) {
        if (dst) {
          // Adds the run after the last escape, then the resize cuts the unused tail.
          std::memcpy(dst, text_.data() + run, i - run);
          dst += i - run;
          out->resize(static_cast<std::size_t>(dst - out->data()));
        } else {
          out->assign(text_.data() + run, i - run);
        }
      }
      return bad_utf8 ? fail(kBadCodePoint) : true;
    }
    if (c != '\\') return fail("control character (\\u0000-\\u001F) found while parsing a string");
    if (out) {
      if (!dst) {
        // Looks for the closing quote, hopping over each backslash with the byte after it so that
        // an escaped quote does not end the search.
        std::size_t end = i;
        while ((end = find_quote_or_backslash(p, end, n)) < n && p[end] == '\\') end += 2;
        // For the raw text a\nb this reserves 4 bytes, of which 3 are used. There is no further
        // resize until the closing quote, so dst stays valid.
        out->resize(std::min(end, n) - run);
        dst = out->data();
      }
      std::memcpy(dst, text_.data() + run, i - run);
      dst += i - run;
    }
    if (!parse_escape(out ? &dst : nullptr)) return false;
    run = pos_;
  }
}

// Accepts exactly one value with nothing behind it. finish() runs only if the value was read, and
// either failure is reported through error().
std::variant<Value, ParseError> parse(std::string_view text) {
  Reader reader(text);
  Value value;
  if (!reader.read_value(value) || !reader.finish()) return reader.error();
  return value;
}

// ---- typed decoding faults ----

std::string describe(const Value& found) {
  std::string out;
  switch (found.kind()) {
    case Kind::Null: return "null";
    // Dereferencing is sound here and in the cases below because kind() has already selected the
    // matching accessor.
    case Kind::Bool: return *found.if_bool() ? "boolean `true`" : "boolean `false`";
    case Kind::Int:
      out = "integer `";
      out += std::to_string(*found.if_int());
      break;
    case Kind::UInt:
      out = "integer `";
      out += std::to_string(*found.if_uint());
      break;
    case Kind::Double:
      out = "floating point `";
      write_double(out, *found.if_double());
      break;
    case Kind::String:
      out = "string ";
      write_string(out, *found.if_string());
      return out;
    case Kind::Array: return "sequence";
    case Kind::Object: return "map";
  }
  out.push_back('`');
  return out;
}

// wanted is a ready phrase that ends the sentence: null with "a string" gives "invalid type: null,
// expected a string".
std::string invalid_type(const Value& found, std::string_view wanted) {
  return "invalid type: " + describe(found) + ", expected " + std::string(wanted);
}

std::string invalid_value(const Value& found, std::string_view wanted) {
  return "invalid value: " + describe(found) + ", expected " + std::string(wanted);
}

// Takes the count alone, so 2 with "3 elements" gives "invalid length 2, expected 3 elements".
std::string invalid_length(std::size_t count, std::string_view wanted) {
  return "invalid length " + std::to_string(count) + ", expected " + std::string(wanted);
}

std::string missing_field(std::string_view name) { return "missing field `" + std::string(name) + "`"; }

std::string duplicate_field(std::string_view name) { return "duplicate field `" + std::string(name) + "`"; }


}  // namespace tessaly_service::json
