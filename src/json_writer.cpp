// JSON writing: the compact writer of generic values, strings and doubles.
#include "json.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <memory>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "text.h"

namespace tessaly_service::json {

namespace {

using Byte = unsigned char;

/// First index in [i, n) holding '"', '\\' or a byte below 0x20: the bytes a
/// writer must escape. Non-ASCII bytes pass.
std::size_t find_escapable(const Byte* p, std::size_t i, std::size_t n) {
#if defined(__SSE2__)
  const __m128i quote = _mm_set1_epi8('"');
  const __m128i backslash = _mm_set1_epi8('\\');
  const __m128i max_control = _mm_set1_epi8(0x1F);
  for (; i + 16 <= n; i += 16) {
    __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
    __m128i control = _mm_cmpeq_epi8(_mm_max_epu8(v, max_control), max_control);
    __m128i hit = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, quote), _mm_cmpeq_epi8(v, backslash)), control);
    if (int bits = _mm_movemask_epi8(hit)) return i + static_cast<std::size_t>(__builtin_ctz(static_cast<unsigned>(bits)));
  }
#endif
  for (; i < n; ++i) {
    if (p[i] == '"' || p[i] == '\\' || p[i] < 0x20) return i;
  }
  return n;
}


template <class Int>
void append_integer(std::string& out, Int value) {
  char buf[24];
  auto res = std::to_chars(buf, buf + sizeof buf, value);
  out.append(buf, static_cast<std::size_t>(res.ptr - buf));
}

}  // namespace

// ---- writing ----

namespace {

/// Collects the pieces of one write and appends them to the string once, at
/// the end, after reserving their exact size: no library call per piece and
/// no growth copies of a long output. Pieces go to a local buffer first, then
/// to 64 KiB blocks.
class Emitter {
 public:
  explicit Emitter(std::string& out) : out_(out), cur_(local_), end_(local_ + sizeof local_) {}
  ~Emitter() { finish(); }
  Emitter(const Emitter&) = delete;
  Emitter& operator=(const Emitter&) = delete;

  void put(char c) {
    if (cur_ == end_) next_block();
    *cur_++ = c;
  }
  void put(const char* p, std::size_t n) {
    while (n > static_cast<std::size_t>(end_ - cur_)) {
      const std::size_t room = static_cast<std::size_t>(end_ - cur_);
      std::memcpy(cur_, p, room);
      cur_ += room;
      p += room;
      n -= room;
      next_block();
    }
    std::memcpy(cur_, p, n);
    cur_ += n;
  }

  static constexpr std::size_t kBlock = 64 * 1024;

  /// At least n (at most kBlock) contiguous bytes to write into; hand the end
  /// of what was written to commit().
  char* room(std::size_t n) {
    if (static_cast<std::size_t>(end_ - cur_) < n) next_block();
    return cur_;
  }
  void commit(char* end) { cur_ = end; }

 private:

  void next_block() {
    if (blocks_.empty()) {
      local_used_ = static_cast<std::size_t>(cur_ - local_);
    } else {
      blocks_.back().second = static_cast<std::size_t>(cur_ - blocks_.back().first.get());
    }
    blocks_.emplace_back(std::unique_ptr<char[]>(new char[kBlock]), kBlock);
    cur_ = blocks_.back().first.get();
    end_ = cur_ + kBlock;
  }

  void finish() {
    if (blocks_.empty()) {
      out_.append(local_, static_cast<std::size_t>(cur_ - local_));
      return;
    }
    blocks_.back().second = static_cast<std::size_t>(cur_ - blocks_.back().first.get());
    std::size_t total = local_used_;
    for (const auto& block : blocks_) total += block.second;
    out_.reserve(out_.size() + total);
    out_.append(local_, local_used_);
    for (const auto& block : blocks_) out_.append(block.first.get(), block.second);
  }

  std::string& out_;
  char* cur_;
  char* end_;
  std::vector<std::pair<std::unique_ptr<char[]>, std::size_t>> blocks_;  // with the bytes used
  std::size_t local_used_ = 0;  // once blocks are in use
  char local_[2048];
};

/// Shortest round-trip form of a finite double into buf (at least 32 bytes);
/// returns the length.
std::size_t format_double(char* buf, double d) {
  char* p = buf;
  if (std::signbit(d)) {
    *p++ = '-';
    d = -d;
  }
  if (d == 0.0) {
    std::memcpy(p, "0.0", 3);
    return static_cast<std::size_t>(p + 3 - buf);
  }
  // Shortest round-trip digits in scientific form: D[.DDD]e[+-]XX.
  char sci[32];
  auto res = std::to_chars(sci, sci + sizeof sci, d, std::chars_format::scientific);
  const char* e_pos = std::find(sci, res.ptr, 'e');
  char digits[24];
  std::size_t count = 0;
  for (const char* c = sci; c < e_pos; ++c) {
    if (*c != '.') digits[count++] = *c;
  }
  int exponent = 0;
  const char* exp_start = e_pos + 1;
  if (*exp_start == '+') ++exp_start;
  std::from_chars(exp_start, res.ptr, exponent);

  if (exponent >= -5 && exponent <= 15) {
    if (exponent < 0) {
      *p++ = '0';
      *p++ = '.';
      for (int k = -exponent - 1; k > 0; --k) *p++ = '0';
      std::memcpy(p, digits, count);
      p += count;
    } else if (static_cast<std::size_t>(exponent) + 1 >= count) {
      std::memcpy(p, digits, count);
      p += count;
      for (std::size_t k = count; k < static_cast<std::size_t>(exponent) + 1; ++k) *p++ = '0';
      *p++ = '.';
      *p++ = '0';
    } else {
      const std::size_t whole = static_cast<std::size_t>(exponent) + 1;
      std::memcpy(p, digits, whole);
      p += whole;
      *p++ = '.';
      std::memcpy(p, digits + whole, count - whole);
      p += count - whole;
    }
    return static_cast<std::size_t>(p - buf);
  }
  *p++ = digits[0];
  if (count > 1) {
    *p++ = '.';
    std::memcpy(p, digits + 1, count - 1);
    p += count - 1;
  }
  *p++ = 'e';
  *p++ = exponent < 0 ? '-' : '+';
  p = std::to_chars(p, buf + 32, exponent < 0 ? -exponent : exponent).ptr;
  return static_cast<std::size_t>(p - buf);
}

void emit_double(Emitter& out, double d) {
  if (!std::isfinite(d)) {
    out.put("null", 4);
    return;
  }
  char buf[32];
  out.put(buf, format_double(buf, d));
}

template <class Int>
void emit_integer(Emitter& out, Int value) {
  char* p = out.room(24);
  out.commit(std::to_chars(p, p + 24, value).ptr);
}

/// A string, quoted and escaped; `suffix` (0 for none) is written after it.
void emit_string(Emitter& out, std::string_view s, char suffix = 0) {
  const Byte* p = reinterpret_cast<const Byte*>(s.data());
  const std::size_t n = s.size();
  std::size_t i = find_escapable(p, 0, n);
  if (i == n && n <= Emitter::kBlock - 3) {
    // Nothing to escape, the common case: one copy.
    char* to = out.room(n + 3);
    *to++ = '"';
    std::memcpy(to, s.data(), n);
    to += n;
    *to++ = '"';
    if (suffix) *to++ = suffix;
    out.commit(to);
    return;
  }
  out.put('"');
  std::size_t run = 0;  // start of the pending bytes that need no escape
  for (; i < n; i = find_escapable(p, run, n)) {
    out.put(s.data() + run, i - run);
    run = i + 1;
    switch (const Byte c = p[i]) {
      case '"': out.put("\\\"", 2); break;
      case '\\': out.put("\\\\", 2); break;
      case '\b': out.put("\\b", 2); break;
      case '\t': out.put("\\t", 2); break;
      case '\n': out.put("\\n", 2); break;
      case '\f': out.put("\\f", 2); break;
      case '\r': out.put("\\r", 2); break;
      default: {
        const char esc[6] = {'\\', 'u', '0', '0', text::kHexDigits[c >> 4], text::kHexDigits[c & 0xF]};
        out.put(esc, 6);
      }
    }
  }
  out.put(s.data() + run, n - run);
  out.put('"');
  if (suffix) out.put(suffix);
}

/// Writes a scalar, or the opening bracket of a container; true for a container.
bool emit_start(Emitter& out, const Value& v) {
  switch (v.kind()) {
    case Kind::Null: out.put("null", 4); return false;
    case Kind::Bool: *v.if_bool() ? out.put("true", 4) : out.put("false", 5); return false;
    case Kind::Int: emit_integer(out, *v.if_int()); return false;
    case Kind::UInt: emit_integer(out, *v.if_uint()); return false;
    case Kind::Double: emit_double(out, *v.if_double()); return false;
    case Kind::String: emit_string(out, *v.if_string()); return false;
    case Kind::Array: out.put('['); return true;
    case Kind::Object: out.put('{'); return true;
  }
  return false;
}

}  // namespace

void write_string(std::string& out, std::string_view s) {
  Emitter emitter(out);
  emit_string(emitter, s);
}

void write_double(std::string& out, double d) {
  if (!std::isfinite(d)) {
    out.append("null", 4);
    return;
  }
  char buf[32];
  out.append(buf, format_double(buf, d));
}

// Iterative, like the reader: a container's depth never becomes stack depth.
void write(std::string& out, const Value& v) {
  Emitter emitter(out);
  if (!emit_start(emitter, v)) return;
  struct Open {
    const Value* container;
    std::size_t next;  // index of the next element or member
  };
  std::vector<Open> open;
  open.reserve(16);
  open.push_back({&v, 0});
  while (!open.empty()) {
    Open& top = open.back();
    const Value* child;
    if (const Array* array = top.container->if_array()) {
      const Array& items = *array;
      if (top.next == items.size()) {
        emitter.put(']');
        open.pop_back();
        continue;
      }
      if (top.next > 0) emitter.put(',');
      child = &items[top.next++];
    } else {
      const Object& members = *top.container->if_object();
      if (top.next == members.size()) {
        emitter.put('}');
        open.pop_back();
        continue;
      }
      if (top.next > 0) emitter.put(',');
      const Member& member = members[top.next++];
      emit_string(emitter, member.first, ':');
      child = &member.second;
    }
    if (emit_start(emitter, *child)) open.push_back({child, 0});
  }
}

std::string to_string(const Value& v) {
  std::string out;
  write(out, v);
  return out;
}

}  // namespace tessaly_service::json
