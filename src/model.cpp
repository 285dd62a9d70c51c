// Findings: their two written forms, the generic client value, and the decoder of the cached form.
#include "model.h"
#include "model_internal.h"

#include <charconv>
#include <cmath>

#include "text.h"

namespace tessaly_service {

namespace {

constexpr std::string_view kKindNames[] = {"zzfx.call", "zzfxm.song", "audio.file", "wad.synth", "tone.synth"};
static_assert(std::size(kKindNames) == std::variant_size_v<FindingPayload>);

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

bool var_ref_round_trips(const std::optional<VarRef>& ref) {
  return !ref || (text::is_valid_utf8(ref->name) && (!ref->def_uri || text::is_valid_utf8(*ref->def_uri)));
}

// ---- reading --------------------------------------------------------------
//
// A decoder for exactly this record on the json::Reader cursor: the cursor does
// the syntax (white space, strings, numbers, nesting limit, skipped values); the
// decoder adds what the cached form demands beyond JSON: each known member at
// most once, every required member present, positions and offsets as plain
// unsigned integers, and optional members either absent or null.

class FindingDecoder {
 public:
  explicit FindingDecoder(std::string_view text) : r_(text) {}

  std::optional<Finding> read() {
    Finding finding;
    if (!read_finding(finding) || !r_.finish()) return std::nullopt;
    return finding;
  }

 private:
  using Next = json::Reader::Next;

  // Member indices of the records, used as bits of a "seen" mask.
  static constexpr unsigned bit(int i) { return 1u << i; }

  bool once(unsigned& seen, int member) {
    if (seen & bit(member)) return r_.fail(json::duplicate_field(name_));
    seen |= bit(member);
    return true;
  }
  bool require(unsigned seen, unsigned wanted) { return (seen & wanted) == wanted || r_.fail("missing field"); }

  /// Opens the object at the cursor; false (with a fault) when the next value is not one.
  bool open_object() {
    if (r_.peek() != '{') return r_.fail_at_next("expected an object");
    return r_.open();
  }

  /// Reads an object whose member values on_member consumes, given the decoded
  /// name (valid only until on_member reads further).
  template <class OnMember>
  bool read_object(OnMember&& on_member) {
    if (!open_object()) return false;
    for (bool first = true;;) {
      switch (r_.next_member(first, &name_)) {
        case Next::Fault: return false;
        case Next::End: r_.close(); return true;
        case Next::Item:
          if (!r_.read_colon() || !on_member(std::string_view(name_))) return false;
      }
    }
  }

  bool read_finding(Finding& f) {
    enum { Id, RangeKey, ByteRangeKey, Kind, Payload };
    unsigned seen = 0;
    int kind = -1;
    std::size_t pending_payload = 0;  // offset of a "payload" met before "kind"; 0: none
    if (!open_object()) return false;
    for (bool first = true;;) {
      const Next step = r_.next_member(first, &name_);
      if (step == Next::Fault) return false;
      if (step == Next::End) break;
      if (!r_.read_colon()) return false;
      const std::string_view key = name_;
      bool ok;
      if (key == "id") {
        ok = once(seen, Id) && r_.read_string(f.id);
      } else if (key == "range") {
        ok = once(seen, RangeKey) && read_range(f.range);
      } else if (key == "byteRange") {
        ok = once(seen, ByteRangeKey) && read_byte_range(f.byte_range);
      } else if (key == "kind") {
        ok = once(seen, Kind) && read_kind(kind);
      } else if (key == "payload") {
        if (!once(seen, Payload)) return false;
        if (kind >= 0) {
          ok = read_payload(kind, f.payload);
        } else {
          r_.peek();
          pending_payload = r_.consumed();
          ok = r_.skip_value();
        }
      } else {
        ok = r_.skip_value();
      }
      if (!ok) return false;
    }
    if (!require(seen, bit(Id) | bit(RangeKey) | bit(ByteRangeKey) | bit(Kind) | bit(Payload))) return false;
    if (pending_payload != 0) {
      // The payload was already checked as JSON while it was skipped; read it
      // again now that its kind is known, still at the finding's nesting level.
      const std::size_t resume = r_.consumed();
      r_.seek(pending_payload);
      if (!read_payload(kind, f.payload)) return false;
      r_.seek(resume);
    }
    r_.close();
    return true;
  }

  bool read_kind(int& kind) {
    if (!r_.read_string(name_)) return false;
    for (std::size_t i = 0; i < std::size(kKindNames); ++i) {
      if (name_ == kKindNames[i]) {
        kind = static_cast<int>(i);
        return true;
      }
    }
    return r_.fail("unknown kind");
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
      return r_.skip_value();
    });
    return ok && require(seen, bit(Params) | bit(ArgRange));
  }

  bool read_zzfxm(ZzfxmPayload& p) {
    enum { ArgRange, VarRefKey };
    unsigned seen = 0;
    bool ok = read_object([&](std::string_view key) {
      if (key == "argRange") return once(seen, ArgRange) && read_range(p.arg_range);
      if (key == "varRef") return once(seen, VarRefKey) && read_optional(p.var_ref);
      return r_.skip_value();
    });
    return ok && require(seen, bit(ArgRange));
  }

  bool read_audio_file(AudioFilePayload& p) {
    enum { Path, PathRange };
    unsigned seen = 0;
    bool ok = read_object([&](std::string_view key) {
      if (key == "path") return once(seen, Path) && r_.read_string(p.path);
      if (key == "pathRange") return once(seen, PathRange) && read_range(p.path_range);
      return r_.skip_value();
    });
    return ok && require(seen, bit(Path) | bit(PathRange));
  }

  bool read_wad(WadSynthPayload& p) {
    enum { ArgRange, VarRefKey, Unresolved };
    unsigned seen = 0;
    bool ok = read_object([&](std::string_view key) {
      if (key == "argRange") return once(seen, ArgRange) && read_range(p.arg_range);
      if (key == "varRef") return once(seen, VarRefKey) && read_optional(p.var_ref);
      if (key == "unresolved") return once(seen, Unresolved) && read_optional(p.unresolved);
      return r_.skip_value();
    });
    return ok && require(seen, bit(ArgRange));
  }

  bool read_tone(ToneSynthPayload& p) {
    enum { SynthType, VoiceType, ArgRange, VarRefKey };
    unsigned seen = 0;
    bool ok = read_object([&](std::string_view key) {
      if (key == "synthType") return once(seen, SynthType) && r_.read_string(p.synth_type);
      if (key == "voiceType") return once(seen, VoiceType) && read_optional(p.voice_type);
      if (key == "argRange") return once(seen, ArgRange) && read_range(p.arg_range);
      if (key == "varRef") return once(seen, VarRefKey) && read_optional(p.var_ref);
      return r_.skip_value();
    });
    return ok && require(seen, bit(SynthType) | bit(ArgRange));
  }

  bool read_var_ref(VarRef& ref) {
    enum { Name, DefUri, DefRange };
    unsigned seen = 0;
    bool ok = read_object([&](std::string_view key) {
      if (key == "name") return once(seen, Name) && r_.read_string(ref.name);
      if (key == "defUri") return once(seen, DefUri) && read_optional(ref.def_uri);
      if (key == "defRange") return once(seen, DefRange) && read_optional(ref.def_range);
      return r_.skip_value();
    });
    return ok && require(seen, bit(Name));
  }

  bool read_range(Range& range) {
    enum { Start, End };
    unsigned seen = 0;
    bool ok = read_object([&](std::string_view key) {
      if (key == "start") return once(seen, Start) && read_pos(range.start);
      if (key == "end") return once(seen, End) && read_pos(range.end);
      return r_.skip_value();
    });
    return ok && require(seen, bit(Start) | bit(End));
  }

  bool read_pos(Pos& pos) {
    enum { Line, Character };
    unsigned seen = 0;
    bool ok = read_object([&](std::string_view key) {
      if (key == "line") return once(seen, Line) && read_u32(pos.line);
      if (key == "character") return once(seen, Character) && read_u32(pos.character);
      return r_.skip_value();
    });
    return ok && require(seen, bit(Line) | bit(Character));
  }

  bool read_byte_range(ByteRange& range) {
    enum { Start, End };
    unsigned seen = 0;
    bool ok = read_object([&](std::string_view key) {
      if (key == "start") return once(seen, Start) && r_.read_uint(range.start);
      if (key == "end") return once(seen, End) && r_.read_uint(range.end);
      return r_.skip_value();
    });
    return ok && require(seen, bit(Start) | bit(End));
  }

  bool read_u32(std::uint32_t& out) {
    std::uint64_t v;
    if (!r_.read_uint(v, UINT32_MAX)) return false;
    out = static_cast<std::uint32_t>(v);
    return true;
  }

  bool read_params(std::vector<double>& params) {
    if (r_.peek() != '[') return r_.fail_at_next("expected an array");
    if (!r_.open()) return false;
    for (bool first = true;;) {
      switch (r_.next_element(first)) {
        case Next::Fault: return false;
        case Next::End: r_.close(); return true;
        case Next::Item: {
          double d;
          if (!r_.read_double(d)) return false;
          params.push_back(d);
        }
      }
    }
  }

  // ---- optional members: null means absent ----

  template <class T>
  bool read_optional(std::optional<T>& value) {
    if (r_.peek() == 'n') {
      value.reset();
      return r_.read_null();
    }
    return read_present(value.emplace());
  }
  bool read_present(std::string& s) { return r_.read_string(s); }
  bool read_present(bool& b) { return r_.read_bool(b); }
  bool read_present(Range& range) { return read_range(range); }
  bool read_present(VarRef& ref) { return read_var_ref(ref); }

  json::Reader r_;
  std::string name_;  // the member name last read, and kind strings
};

}  // namespace

std::string_view kind_name(const FindingPayload& payload) { return kKindNames[payload.index()]; }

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

std::optional<Finding> read_finding(std::string_view text) { return FindingDecoder(text).read(); }

bool finding_round_trips(const Finding& f) {
  // A non-finite param is written as null, which the reader refuses; a string
  // that is not UTF-8 is refused as well (no builder makes one, the check keeps
  // this answer exact).
  if (!text::is_valid_utf8(f.id)) return false;
  struct Visitor {
    bool operator()(const ZzfxPayload& p) const {
      for (double d : p.params) {
        if (!std::isfinite(d)) return false;
      }
      return var_ref_round_trips(p.var_ref);
    }
    bool operator()(const ZzfxmPayload& p) const { return var_ref_round_trips(p.var_ref); }
    bool operator()(const AudioFilePayload& p) const { return text::is_valid_utf8(p.path); }
    bool operator()(const WadSynthPayload& p) const { return var_ref_round_trips(p.var_ref); }
    bool operator()(const ToneSynthPayload& p) const {
      return text::is_valid_utf8(p.synth_type) && (!p.voice_type || text::is_valid_utf8(*p.voice_type)) &&
             var_ref_round_trips(p.var_ref);
    }
  };
  return std::visit(Visitor{}, f.payload);
}

}  // namespace tessaly_service
