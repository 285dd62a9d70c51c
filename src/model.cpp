#include "model.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

namespace tessaly_service {

namespace {

constexpr std::string_view kind_names[] = {"zzfx.call", "zzfxm.song", "audio.file", "wad.synth", "tone.synth"};
static_assert(std::size(kind_names) == std::variant_size_v<FindingPayload>);

// ---- writing -------------------------------------------------------------
//
// Both written forms are produced directly from the records. Each record has one
// writer per form; the cache form keeps the declared member order, the client
// form the ascending byte order of the member names.

void append_uint(std::string& out, std::uint64_t v) {
  char buf[20];
  auto res = std::to_chars(buf, buf + sizeof buf, v);
  out.append(buf, res.ptr);
}

/// Opens an object and writes member names, putting the commas between them.
class Members {
 public:
  explicit Members(std::string& out) : out_(out) { out_.push_back('{'); }
  /// Writes the name (plain ASCII, never needs escaping) and the colon.
  std::string& key(std::string_view name) {
    out_.append(first_ ? "\"" : ",\"");
    first_ = false;
    out_.append(name);
    out_.append("\":");
    return out_;
  }
  void close() { out_.push_back('}'); }

 private:
  std::string& out_;
  bool first_ = true;
};

void write_params(std::string& out, const std::vector<double>& params) {
  out.push_back('[');
  for (std::size_t i = 0; i < params.size(); ++i) {
    if (i) out.push_back(',');
    json::write_double(out, params[i]);
  }
  out.push_back(']');
}

enum class Order { Declared, Sorted };

template <Order order>
void write_pos(std::string& out, const Pos& pos) {
  Members m(out);
  if constexpr (order == Order::Declared) {
    append_uint(m.key("line"), pos.line);
    append_uint(m.key("character"), pos.character);
  } else {
    append_uint(m.key("character"), pos.character);
    append_uint(m.key("line"), pos.line);
  }
  m.close();
}

template <Order order>
void write_range(std::string& out, const Range& range) {
  Members m(out);
  if constexpr (order == Order::Declared) {
    write_pos<order>(m.key("start"), range.start);
    write_pos<order>(m.key("end"), range.end);
  } else {
    write_pos<order>(m.key("end"), range.end);
    write_pos<order>(m.key("start"), range.start);
  }
  m.close();
}

template <Order order>
void write_byte_range(std::string& out, const ByteRange& range) {
  Members m(out);
  if constexpr (order == Order::Declared) {
    append_uint(m.key("start"), range.start);
    append_uint(m.key("end"), range.end);
  } else {
    append_uint(m.key("end"), range.end);
    append_uint(m.key("start"), range.start);
  }
  m.close();
}

template <Order order>
void write_var_ref(std::string& out, const VarRef& ref) {
  Members m(out);
  if constexpr (order == Order::Declared) {
    json::write_string(m.key("name"), ref.name);
    if (ref.def_uri) json::write_string(m.key("defUri"), *ref.def_uri);
    if (ref.def_range) write_range<order>(m.key("defRange"), *ref.def_range);
  } else {
    if (ref.def_range) write_range<order>(m.key("defRange"), *ref.def_range);
    if (ref.def_uri) json::write_string(m.key("defUri"), *ref.def_uri);
    json::write_string(m.key("name"), ref.name);
  }
  m.close();
}

template <Order order>
void write_payload(std::string& out, const ZzfxPayload& p) {
  Members m(out);
  if constexpr (order == Order::Declared) {
    write_params(m.key("params"), p.params);
    write_range<order>(m.key("argRange"), p.arg_range);
    if (p.var_ref) write_var_ref<order>(m.key("varRef"), *p.var_ref);
  } else {
    write_range<order>(m.key("argRange"), p.arg_range);
    write_params(m.key("params"), p.params);
    if (p.var_ref) write_var_ref<order>(m.key("varRef"), *p.var_ref);
  }
  m.close();
}

template <Order order>
void write_payload(std::string& out, const ZzfxmPayload& p) {
  // "argRange" < "varRef" in both orders.
  Members m(out);
  write_range<order>(m.key("argRange"), p.arg_range);
  if (p.var_ref) write_var_ref<order>(m.key("varRef"), *p.var_ref);
  m.close();
}

template <Order order>
void write_payload(std::string& out, const AudioFilePayload& p) {
  // "path" < "pathRange" in both orders.
  Members m(out);
  json::write_string(m.key("path"), p.path);
  write_range<order>(m.key("pathRange"), p.path_range);
  m.close();
}

template <Order order>
void write_payload(std::string& out, const WadSynthPayload& p) {
  Members m(out);
  write_range<order>(m.key("argRange"), p.arg_range);
  if constexpr (order == Order::Declared) {
    if (p.var_ref) write_var_ref<order>(m.key("varRef"), *p.var_ref);
    if (p.unresolved) m.key("unresolved").append(*p.unresolved ? "true" : "false");
  } else {
    if (p.unresolved) m.key("unresolved").append(*p.unresolved ? "true" : "false");
    if (p.var_ref) write_var_ref<order>(m.key("varRef"), *p.var_ref);
  }
  m.close();
}

template <Order order>
void write_payload(std::string& out, const ToneSynthPayload& p) {
  Members m(out);
  if constexpr (order == Order::Declared) {
    json::write_string(m.key("synthType"), p.synth_type);
    if (p.voice_type) json::write_string(m.key("voiceType"), *p.voice_type);
    write_range<order>(m.key("argRange"), p.arg_range);
    if (p.var_ref) write_var_ref<order>(m.key("varRef"), *p.var_ref);
  } else {
    write_range<order>(m.key("argRange"), p.arg_range);
    json::write_string(m.key("synthType"), p.synth_type);
    if (p.var_ref) write_var_ref<order>(m.key("varRef"), *p.var_ref);
    if (p.voice_type) json::write_string(m.key("voiceType"), *p.voice_type);
  }
  m.close();
}

template <Order order>
void write_any_payload(std::string& out, const FindingPayload& payload) {
  std::visit([&out](const auto& p) { write_payload<order>(out, p); }, payload);
}

template <Order order>
void write_finding_in(std::string& out, const Finding& f) {
  Members m(out);
  if constexpr (order == Order::Declared) {
    json::write_string(m.key("id"), f.id);
    write_range<order>(m.key("range"), f.range);
    write_byte_range<order>(m.key("byteRange"), f.byte_range);
    json::write_string(m.key("kind"), kind_name(f.payload));
    write_any_payload<order>(m.key("payload"), f.payload);
  } else {
    write_byte_range<order>(m.key("byteRange"), f.byte_range);
    json::write_string(m.key("id"), f.id);
    json::write_string(m.key("kind"), kind_name(f.payload));
    write_any_payload<order>(m.key("payload"), f.payload);
    write_range<order>(m.key("range"), f.range);
  }
  m.close();
}

// ---- generic values --------------------------------------------------------
// Members are listed in ascending byte order of their names, as json::Object requires.

json::Value uint_value(std::uint64_t v) { return json::Value(v); }

json::Value pos_value(const Pos& pos) {
  return json::Object{{"character", uint_value(pos.character)}, {"line", uint_value(pos.line)}};
}

json::Value range_value(const Range& range) {
  return json::Object{{"end", pos_value(range.end)}, {"start", pos_value(range.start)}};
}

json::Value byte_range_value(const ByteRange& range) {
  return json::Object{{"end", uint_value(range.end)}, {"start", uint_value(range.start)}};
}

json::Value var_ref_value(const VarRef& ref) {
  json::Object members;
  if (ref.def_range) members.emplace_back("defRange", range_value(*ref.def_range));
  if (ref.def_uri) members.emplace_back("defUri", *ref.def_uri);
  members.emplace_back("name", ref.name);
  return members;
}

json::Value payload_value(const ZzfxPayload& p) {
  json::Array params;
  params.reserve(p.params.size());
  for (double d : p.params) params.emplace_back(d);
  json::Object members;
  members.emplace_back("argRange", range_value(p.arg_range));
  members.emplace_back("params", std::move(params));
  if (p.var_ref) members.emplace_back("varRef", var_ref_value(*p.var_ref));
  return members;
}

json::Value payload_value(const ZzfxmPayload& p) {
  json::Object members;
  members.emplace_back("argRange", range_value(p.arg_range));
  if (p.var_ref) members.emplace_back("varRef", var_ref_value(*p.var_ref));
  return members;
}

json::Value payload_value(const AudioFilePayload& p) {
  return json::Object{{"path", p.path}, {"pathRange", range_value(p.path_range)}};
}

json::Value payload_value(const WadSynthPayload& p) {
  json::Object members;
  members.emplace_back("argRange", range_value(p.arg_range));
  if (p.unresolved) members.emplace_back("unresolved", *p.unresolved);
  if (p.var_ref) members.emplace_back("varRef", var_ref_value(*p.var_ref));
  return members;
}

json::Value payload_value(const ToneSynthPayload& p) {
  json::Object members;
  members.emplace_back("argRange", range_value(p.arg_range));
  members.emplace_back("synthType", p.synth_type);
  if (p.var_ref) members.emplace_back("varRef", var_ref_value(*p.var_ref));
  if (p.voice_type) members.emplace_back("voiceType", *p.voice_type);
  return members;
}

// ---- checks ---------------------------------------------------------------

bool is_valid_utf8(std::string_view s) {
  const auto* p = reinterpret_cast<const unsigned char*>(s.data());
  const auto* end = p + s.size();
  while (p < end) {
    unsigned char c = *p;
    if (c < 0x80) {
      ++p;
      continue;
    }
    int extra;
    unsigned char lo = 0x80, hi = 0xBF;  // allowed range of the second byte
    if (c >= 0xC2 && c <= 0xDF) {
      extra = 1;
    } else if (c >= 0xE0 && c <= 0xEF) {
      extra = 2;
      if (c == 0xE0) lo = 0xA0;  // overlong
      if (c == 0xED) hi = 0x9F;  // surrogates
    } else if (c >= 0xF0 && c <= 0xF4) {
      extra = 3;
      if (c == 0xF0) lo = 0x90;  // overlong
      if (c == 0xF4) hi = 0x8F;  // above U+10FFFF
    } else {
      return false;
    }
    if (end - p <= extra) return false;
    if (p[1] < lo || p[1] > hi) return false;
    for (int i = 2; i <= extra; ++i) {
      if ((p[i] & 0xC0) != 0x80) return false;
    }
    p += extra + 1;
  }
  return true;
}

bool var_ref_round_trips(const std::optional<VarRef>& ref) {
  return !ref || (is_valid_utf8(ref->name) && (!ref->def_uri || is_valid_utf8(*ref->def_uri)));
}

// ---- reading --------------------------------------------------------------
//
// A strict reader for one finding, written for exactly this record: it never
// builds generic values, keeps no recursion that follows the input (the known
// records nest five levels; unknown values are skipped with an explicit stack),
// and refuses anything that is not RFC 8259 text, with the same nesting limit
// as the request reader.

constexpr int max_depth = 127;

class FindingReader {
 public:
  explicit FindingReader(std::string_view text) : p_(text.data()), end_(text.data() + text.size()) {}

  std::optional<Finding> read() {
    Finding finding;
    skip_ws();
    if (!read_finding(finding)) return std::nullopt;
    skip_ws();
    if (p_ != end_) return std::nullopt;
    return finding;
  }

 private:
  // Member indices of the records, used as bits of a "seen" mask.
  static constexpr unsigned bit(int i) { return 1u << i; }

  bool read_finding(Finding& f) {
    enum { Id, RangeKey, ByteRangeKey, Kind, Payload };
    unsigned seen = 0;
    int kind = -1;
    const char* pending_payload = nullptr;  // "payload" met before "kind"
    bool ok = read_object([&](std::string_view key) {
      if (key == "id") return once(seen, Id) && read_string(&f.id);
      if (key == "range") return once(seen, RangeKey) && read_range(f.range);
      if (key == "byteRange") return once(seen, ByteRangeKey) && read_byte_range(f.byte_range);
      if (key == "kind") return once(seen, Kind) && read_kind(kind);
      if (key == "payload") {
        if (!once(seen, Payload)) return false;
        if (kind >= 0) return read_payload(kind, f.payload);
        pending_payload = p_;
        return skip_value();
      }
      return skip_value();
    });
    if (!ok || seen != (bit(Id) | bit(RangeKey) | bit(ByteRangeKey) | bit(Kind) | bit(Payload))) return false;
    if (pending_payload) {
      // The payload was already checked as JSON while it was skipped; read it
      // again now that its kind is known, from inside the finding object.
      const char* resume = p_;
      p_ = pending_payload;
      ++depth_;
      if (!read_payload(kind, f.payload)) return false;
      --depth_;
      p_ = resume;
    }
    return true;
  }

  bool read_kind(int& kind) {
    if (!read_string(&scratch_)) return false;
    for (std::size_t i = 0; i < std::size(kind_names); ++i) {
      if (scratch_ == kind_names[i]) {
        kind = static_cast<int>(i);
        return true;
      }
    }
    return false;
  }

  bool read_payload(int kind, FindingPayload& payload) {
    switch (kind) {
      case 0: return read_zzfx(payload.emplace<ZzfxPayload>());
      case 1: return read_zzfxm(payload.emplace<ZzfxmPayload>());
      case 2: return read_audio_file(payload.emplace<AudioFilePayload>());
      case 3: return read_wad(payload.emplace<WadSynthPayload>());
      case 4: return read_tone(payload.emplace<ToneSynthPayload>());
    }
    return false;
  }

  bool read_zzfx(ZzfxPayload& p) {
    enum { Params, ArgRange, VarRefKey };
    unsigned seen = 0;
    bool ok = read_object([&](std::string_view key) {
      if (key == "params") return once(seen, Params) && read_params(p.params);
      if (key == "argRange") return once(seen, ArgRange) && read_range(p.arg_range);
      if (key == "varRef") return once(seen, VarRefKey) && read_optional(p.var_ref);
      return skip_value();
    });
    return ok && has(seen, Params) && has(seen, ArgRange);
  }

  bool read_zzfxm(ZzfxmPayload& p) {
    enum { ArgRange, VarRefKey };
    unsigned seen = 0;
    bool ok = read_object([&](std::string_view key) {
      if (key == "argRange") return once(seen, ArgRange) && read_range(p.arg_range);
      if (key == "varRef") return once(seen, VarRefKey) && read_optional(p.var_ref);
      return skip_value();
    });
    return ok && has(seen, ArgRange);
  }

  bool read_audio_file(AudioFilePayload& p) {
    enum { Path, PathRange };
    unsigned seen = 0;
    bool ok = read_object([&](std::string_view key) {
      if (key == "path") return once(seen, Path) && read_string(&p.path);
      if (key == "pathRange") return once(seen, PathRange) && read_range(p.path_range);
      return skip_value();
    });
    return ok && has(seen, Path) && has(seen, PathRange);
  }

  bool read_wad(WadSynthPayload& p) {
    enum { ArgRange, VarRefKey, Unresolved };
    unsigned seen = 0;
    bool ok = read_object([&](std::string_view key) {
      if (key == "argRange") return once(seen, ArgRange) && read_range(p.arg_range);
      if (key == "varRef") return once(seen, VarRefKey) && read_optional(p.var_ref);
      if (key == "unresolved") return once(seen, Unresolved) && read_optional(p.unresolved);
      return skip_value();
    });
    return ok && has(seen, ArgRange);
  }

  bool read_tone(ToneSynthPayload& p) {
    enum { SynthType, VoiceType, ArgRange, VarRefKey };
    unsigned seen = 0;
    bool ok = read_object([&](std::string_view key) {
      if (key == "synthType") return once(seen, SynthType) && read_string(&p.synth_type);
      if (key == "voiceType") return once(seen, VoiceType) && read_optional(p.voice_type);
      if (key == "argRange") return once(seen, ArgRange) && read_range(p.arg_range);
      if (key == "varRef") return once(seen, VarRefKey) && read_optional(p.var_ref);
      return skip_value();
    });
    return ok && has(seen, SynthType) && has(seen, ArgRange);
  }

  bool read_var_ref(VarRef& ref) {
    enum { Name, DefUri, DefRange };
    unsigned seen = 0;
    bool ok = read_object([&](std::string_view key) {
      if (key == "name") return once(seen, Name) && read_string(&ref.name);
      if (key == "defUri") return once(seen, DefUri) && read_optional(ref.def_uri);
      if (key == "defRange") return once(seen, DefRange) && read_optional(ref.def_range);
      return skip_value();
    });
    return ok && has(seen, Name);
  }

  bool read_range(Range& range) {
    enum { Start, End };
    unsigned seen = 0;
    bool ok = read_object([&](std::string_view key) {
      if (key == "start") return once(seen, Start) && read_pos(range.start);
      if (key == "end") return once(seen, End) && read_pos(range.end);
      return skip_value();
    });
    return ok && seen == (bit(Start) | bit(End));
  }

  bool read_pos(Pos& pos) {
    enum { Line, Character };
    unsigned seen = 0;
    bool ok = read_object([&](std::string_view key) {
      if (key == "line") return once(seen, Line) && read_u32(pos.line);
      if (key == "character") return once(seen, Character) && read_u32(pos.character);
      return skip_value();
    });
    return ok && seen == (bit(Line) | bit(Character));
  }

  bool read_byte_range(ByteRange& range) {
    enum { Start, End };
    unsigned seen = 0;
    bool ok = read_object([&](std::string_view key) {
      if (key == "start") return once(seen, Start) && read_u64(range.start, UINT64_MAX);
      if (key == "end") return once(seen, End) && read_u64(range.end, UINT64_MAX);
      return skip_value();
    });
    return ok && seen == (bit(Start) | bit(End));
  }

  // ---- optional members: null means absent ----

  bool read_null() {
    if (end_ - p_ < 4 || std::memcmp(p_, "null", 4) != 0) return false;
    p_ += 4;
    return true;
  }

  template <class T>
  bool read_optional(std::optional<T>& value) {
    if (p_ != end_ && *p_ == 'n') {
      value.reset();
      return read_null();
    }
    return read_present(value.emplace());
  }
  bool read_present(std::string& s) { return read_string(&s); }
  bool read_present(bool& b) { return read_bool(b); }
  bool read_present(Range& r) { return read_range(r); }
  bool read_present(VarRef& r) { return read_var_ref(r); }

  // ---- structure ----

  static bool once(unsigned& seen, int member) {
    if (seen & bit(member)) return false;  // a known member twice
    seen |= bit(member);
    return true;
  }
  static bool has(unsigned seen, int member) { return (seen & bit(member)) != 0; }

  void skip_ws() {
    while (p_ != end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) ++p_;
  }

  bool eat(char c) {
    if (p_ == end_ || *p_ != c) return false;
    ++p_;
    return true;
  }

  /// Reads an object whose member values on_member consumes, given the decoded
  /// name (valid only until on_member reads further).
  template <class OnMember>
  bool read_object(OnMember&& on_member) {
    if (!eat('{')) return false;
    if (++depth_ > max_depth) return false;
    skip_ws();
    if (!eat('}')) {
      for (;;) {
        skip_ws();
        if (!read_string(&scratch_)) return false;
        skip_ws();
        if (!eat(':')) return false;
        skip_ws();
        if (!on_member(std::string_view(scratch_))) return false;
        skip_ws();
        if (eat('}')) break;
        if (!eat(',')) return false;
      }
    }
    --depth_;
    return true;
  }

  bool read_params(std::vector<double>& params) {
    if (!eat('[')) return false;
    if (++depth_ > max_depth) return false;
    skip_ws();
    if (!eat(']')) {
      for (;;) {
        skip_ws();
        double d;
        if (!read_double(d)) return false;
        params.push_back(d);
        skip_ws();
        if (eat(']')) break;
        if (!eat(',')) return false;
      }
    }
    --depth_;
    return true;
  }

  /// Skips any one JSON value, checking its syntax; the nesting is tracked with
  /// a bit stack (set: object) instead of recursion.
  bool skip_value() {
    bool in_object[max_depth + 1];
    int top = 0;  // open containers inside the skipped value
    for (;;) {
      // A value starts here.
      if (p_ == end_) return false;
      char c = *p_;
      bool done_value = true;
      if (c == '{' || c == '[') {
        if (depth_ + top + 1 > max_depth) return false;
        ++p_;
        in_object[++top] = c == '{';
        skip_ws();
        if (eat(c == '{' ? '}' : ']')) {
          --top;
        } else if (c == '{') {
          if (!skip_member_name()) return false;
          done_value = false;
        } else {
          done_value = false;
        }
      } else if (c == '"') {
        if (!read_string(nullptr)) return false;
      } else if (c == '-' || (c >= '0' && c <= '9')) {
        double ignored;
        if (!read_double(ignored)) return false;  // out of range fails here too
      } else if (c == 't') {
        if (!eat_word("true")) return false;
      } else if (c == 'f') {
        if (!eat_word("false")) return false;
      } else if (c == 'n') {
        if (!eat_word("null")) return false;
      } else {
        return false;
      }
      // After a value: close containers or move on to the next element.
      while (done_value) {
        if (top == 0) return true;
        skip_ws();
        if (eat(',')) {
          skip_ws();
          if (in_object[top] && !skip_member_name()) return false;
          break;
        }
        if (!eat(in_object[top] ? '}' : ']')) return false;
        --top;
      }
      skip_ws();
    }
  }

  /// Inside a skipped object: a member name, the colon and the white space up to the value.
  bool skip_member_name() {
    if (!read_string(nullptr)) return false;
    skip_ws();
    if (!eat(':')) return false;
    skip_ws();
    return true;
  }

  bool eat_word(std::string_view word) {
    if (static_cast<std::size_t>(end_ - p_) < word.size() || std::memcmp(p_, word.data(), word.size()) != 0) {
      return false;
    }
    p_ += word.size();
    return true;
  }

  bool read_bool(bool& b) {
    if (eat_word("true")) {
      b = true;
      return true;
    }
    if (eat_word("false")) {
      b = false;
      return true;
    }
    return false;
  }

  // ---- numbers ----

  struct NumberScan {
    bool ok = false;
    bool integer = false;  // no sign, no fraction, no exponent
  };

  /// Consumes one number of JSON syntax: -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?
  NumberScan scan_number() {
    NumberScan scan;
    bool sign = eat('-');
    if (p_ == end_ || !is_digit(*p_)) return scan;
    if (*p_ == '0') {
      ++p_;
    } else {
      while (p_ != end_ && is_digit(*p_)) ++p_;
    }
    bool fraction = false, exponent = false;
    if (p_ != end_ && *p_ == '.') {
      ++p_;
      fraction = true;
      if (p_ == end_ || !is_digit(*p_)) return scan;
      while (p_ != end_ && is_digit(*p_)) ++p_;
    }
    if (p_ != end_ && (*p_ == 'e' || *p_ == 'E')) {
      ++p_;
      exponent = true;
      if (p_ != end_ && (*p_ == '+' || *p_ == '-')) ++p_;
      if (p_ == end_ || !is_digit(*p_)) return scan;
      while (p_ != end_ && is_digit(*p_)) ++p_;
    }
    scan.ok = true;
    scan.integer = !sign && !fraction && !exponent;
    return scan;
  }

  static bool is_digit(char c) { return c >= '0' && c <= '9'; }

  bool read_u32(std::uint32_t& out) {
    std::uint64_t v;
    if (!read_u64(v, UINT32_MAX)) return false;
    out = static_cast<std::uint32_t>(v);
    return true;
  }

  /// A plain decimal integer up to max: no sign, fraction or exponent.
  bool read_u64(std::uint64_t& out, std::uint64_t max) {
    const char* start = p_;
    NumberScan scan = scan_number();
    if (!scan.ok || !scan.integer) return false;
    std::uint64_t v = 0;
    for (const char* q = start; q != p_; ++q) {
      auto digit = static_cast<std::uint64_t>(*q - '0');
      if (v > (max - digit) / 10) return false;
      v = v * 10 + digit;
    }
    out = v;
    return true;
  }

  /// Any JSON number to the nearest double; a magnitude beyond the double range
  /// fails, one below the smallest subnormal becomes a zero of its sign.
  bool read_double(double& out) {
    const char* start = p_;
    if (!scan_number().ok) return false;
    auto res = std::from_chars(start, p_, out);
    if (res.ec == std::errc() && res.ptr == p_) return true;
    if (res.ec != std::errc::result_out_of_range || res.ptr != p_) return false;
    if (decimal_magnitude(std::string_view(start, static_cast<std::size_t>(p_ - start))) > 0) return false;
    out = *start == '-' ? -0.0 : 0.0;
    return true;
  }

  /// Rough decimal exponent of a nonzero number already checked for syntax;
  /// only its sign matters, to tell overflow from underflow.
  static long long decimal_magnitude(std::string_view num) {
    std::size_t i = num[0] == '-' ? 1 : 0;
    long long lead = 0;  // exponent of the first nonzero digit, before the e part
    std::size_t int_start = i;
    while (i < num.size() && is_digit(num[i])) ++i;
    std::size_t int_end = i;
    std::size_t first = int_start;
    while (first < int_end && num[first] == '0') ++first;
    if (first < int_end) {
      lead = static_cast<long long>(int_end - first) - 1;
    } else if (i < num.size() && num[i] == '.') {
      std::size_t j = i + 1;
      while (j < num.size() && num[j] == '0') ++j;
      lead = -static_cast<long long>(j - i);
    }
    while (i < num.size() && num[i] != 'e' && num[i] != 'E') ++i;
    long long exp = 0;
    if (i < num.size()) {
      ++i;
      bool negative = num[i] == '-';
      if (num[i] == '+' || num[i] == '-') ++i;
      for (; i < num.size(); ++i) exp = std::min<long long>(exp * 10 + (num[i] - '0'), 1'000'000'000);
      if (negative) exp = -exp;
    }
    return lead + exp;
  }

  // ---- strings ----

  static int hex_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  }

  bool read_hex4(unsigned& v) {
    if (end_ - p_ < 4) return false;
    v = 0;
    for (int i = 0; i < 4; ++i) {
      int h = hex_value(p_[i]);
      if (h < 0) return false;
      v = v * 16 + static_cast<unsigned>(h);
    }
    p_ += 4;
    return true;
  }

  static void append_utf8(std::string& out, unsigned cp) {
    if (cp < 0x80) {
      out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
      out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
  }

  /// Reads a string, decoding escapes into *out (cleared first) when out is set.
  /// Raw bytes must be UTF-8 and not control characters; \u escapes must name
  /// a Unicode scalar value (surrogates only as a proper pair).
  bool read_string(std::string* out) {
    if (!eat('"')) return false;
    if (out) out->clear();
    for (;;) {
      const char* run = p_;
      while (p_ != end_) {
        auto c = static_cast<unsigned char>(*p_);
        if (c == '"' || c == '\\' || c < 0x20 || c >= 0x80) break;
        ++p_;
      }
      if (out) out->append(run, p_);
      if (p_ == end_) return false;
      auto c = static_cast<unsigned char>(*p_);
      if (c == '"') {
        ++p_;
        return true;
      }
      if (c < 0x20) return false;
      if (c >= 0x80) {
        std::size_t len = utf8_sequence_length();
        if (len == 0) return false;
        if (out) out->append(p_, len);
        p_ += len;
        continue;
      }
      // A backslash escape.
      ++p_;
      if (p_ == end_) return false;
      char e = *p_++;
      char simple = 0;
      switch (e) {
        case '"': simple = '"'; break;
        case '\\': simple = '\\'; break;
        case '/': simple = '/'; break;
        case 'b': simple = '\b'; break;
        case 'f': simple = '\f'; break;
        case 'n': simple = '\n'; break;
        case 'r': simple = '\r'; break;
        case 't': simple = '\t'; break;
        case 'u': {
          unsigned cp;
          if (!read_hex4(cp)) return false;
          if (cp >= 0xDC00 && cp <= 0xDFFF) return false;
          if (cp >= 0xD800 && cp <= 0xDBFF) {
            unsigned low;
            if (!eat('\\') || !eat('u') || !read_hex4(low) || low < 0xDC00 || low > 0xDFFF) return false;
            cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
          }
          if (out) append_utf8(*out, cp);
          continue;
        }
        default: return false;
      }
      if (out) out->push_back(simple);
    }
  }

  /// Length of the well-formed UTF-8 sequence at p_ (lead byte >= 0x80), or 0.
  std::size_t utf8_sequence_length() const {
    auto lead = static_cast<unsigned char>(*p_);
    std::size_t need = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    if (static_cast<std::size_t>(end_ - p_) < need) return 0;
    return is_valid_utf8(std::string_view(p_, need)) ? need : 0;
  }

  const char* p_;
  const char* end_;
  int depth_ = 0;
  std::string scratch_;  // member names and kind strings
};

}  // namespace

std::string_view kind_name(const FindingPayload& payload) { return kind_names[payload.index()]; }

void write_finding(std::string& out, const Finding& finding) { write_finding_in<Order::Declared>(out, finding); }

std::string write_finding(const Finding& finding) {
  std::string out;
  write_finding(out, finding);
  return out;
}

void write_finding_sorted(std::string& out, const Finding& finding) {
  write_finding_in<Order::Sorted>(out, finding);
}

json::Value finding_to_value(const Finding& f) {
  json::Value payload = std::visit([](const auto& p) { return payload_value(p); }, f.payload);
  return json::Object{{"byteRange", byte_range_value(f.byte_range)},
                      {"id", f.id},
                      {"kind", kind_name(f.payload)},
                      {"payload", std::move(payload)},
                      {"range", range_value(f.range)}};
}

std::optional<Finding> read_finding(std::string_view text) { return FindingReader(text).read(); }

bool finding_round_trips(const Finding& f) {
  // A non-finite param is written as null, which the reader refuses; a string
  // that is not UTF-8 is refused as well (no builder makes one, the check keeps
  // this answer exact).
  if (!is_valid_utf8(f.id)) return false;
  struct Visitor {
    bool operator()(const ZzfxPayload& p) const {
      for (double d : p.params) {
        if (!std::isfinite(d)) return false;
      }
      return var_ref_round_trips(p.var_ref);
    }
    bool operator()(const ZzfxmPayload& p) const { return var_ref_round_trips(p.var_ref); }
    bool operator()(const AudioFilePayload& p) const { return is_valid_utf8(p.path); }
    bool operator()(const WadSynthPayload& p) const { return var_ref_round_trips(p.var_ref); }
    bool operator()(const ToneSynthPayload& p) const {
      return is_valid_utf8(p.synth_type) && (!p.voice_type || is_valid_utf8(*p.voice_type)) &&
             var_ref_round_trips(p.var_ref);
    }
  };
  return std::visit(Visitor{}, f.payload);
}

}  // namespace tessaly_service
