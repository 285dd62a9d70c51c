// Fuzzes the cached-finding reader with raw bytes, and the writers with findings
// built from the bytes: whatever reads must write and read back unchanged, and a
// finding reads back exactly when finding_round_trips says it does. Whatever the
// finding reader accepts, the generic JSON reader accepts too, with the same values.
#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "json.h"
#include "model.h"
#include "model_internal.h"

using namespace tessaly_service;

namespace {

void check(bool ok) {
  if (!ok) __builtin_trap();
}

// Same finding, with doubles compared bit for bit (so -0.0 and 0.0 differ).
bool same(const Finding& a, const Finding& b) { return a == b && write_finding(a) == write_finding(b); }

void check_forms(const Finding& f) {
  std::string sorted;
  write_finding_sorted(sorted, f);
  check(sorted == json::to_string(finding_to_value(f)));
  std::optional<Finding> from_cache = read_finding(write_finding(f));
  check(from_cache.has_value() == finding_round_trips(f));
  if (from_cache) {
    check(same(*from_cache, f));
    std::optional<Finding> from_sorted = read_finding(sorted);
    check(from_sorted.has_value() && same(*from_sorted, f));
  }
}

// The generic reading of a finding's text holds every member the finding has, with
// the same value; params compare as doubles (the generic reader keeps integers),
// -0.0 apart from 0.0. Unknown members may be present; a known optional member
// that the finding lacks may be present only as null.
bool same_number(const json::Value& expected, const json::Value& got) {
  if (!got.is_number()) return false;
  const double a = expected.to_double();
  const double b = got.to_double();
  return a == b && std::signbit(a) == std::signbit(b);
}

using Names = std::vector<std::string_view>;

/// The optional members of an object met under `name` in a finding of `kind`.
Names optional_members(std::string_view name, std::string_view kind) {
  if (name == "varRef") return {"defUri", "defRange"};
  if (name != "payload") return {};
  if (kind == "wad.synth") return {"varRef", "unresolved"};
  if (kind == "tone.synth") return {"voiceType", "varRef"};
  if (kind == "audio.file") return {};
  return {"varRef"};
}

bool holds(const json::Value& expected, const json::Value& got, const Names& optional, std::string_view kind) {
  if (expected.kind() == json::Kind::Double) return same_number(expected, got);
  if (const json::Array* items = expected.if_array()) {
    const json::Array* got_items = got.if_array();
    if (!got_items || got_items->size() != items->size()) return false;
    for (std::size_t i = 0; i < items->size(); ++i) {
      if (!holds((*items)[i], (*got_items)[i], {}, kind)) return false;
    }
    return true;
  }
  const json::Object* members = expected.if_object();
  if (!members) return expected == got;
  if (!got.if_object()) return false;
  for (const auto& [name, value] : *members) {
    const json::Value* got_value = got.find(name);
    if (!got_value || !holds(value, *got_value, optional_members(name, kind), kind)) return false;
  }
  for (std::string_view name : optional) {
    const json::Value* got_value = got.find(name);
    if (got_value && !got_value->is_null() && !expected.find(name)) return false;
  }
  return true;
}

void check_generic_agrees(std::string_view text, const Finding& f) {
  auto generic = json::parse(text);
  const json::Value* value = std::get_if<json::Value>(&generic);
  check(value != nullptr);
  check(holds(finding_to_value(f), *value, {}, kind_name(f.payload)));
}

Pos make_pos(FuzzedDataProvider& in) {
  return Pos{in.ConsumeIntegral<std::uint32_t>(), in.ConsumeIntegral<std::uint32_t>()};
}
Range make_range(FuzzedDataProvider& in) { return Range{make_pos(in), make_pos(in)}; }

std::string make_string(FuzzedDataProvider& in) { return in.ConsumeRandomLengthString(24); }

std::optional<VarRef> make_var_ref(FuzzedDataProvider& in) {
  if (!in.ConsumeBool()) return std::nullopt;
  VarRef ref{make_string(in), std::nullopt, std::nullopt};
  if (in.ConsumeBool()) ref.def_uri = make_string(in);
  if (in.ConsumeBool()) ref.def_range = make_range(in);
  return ref;
}

Finding make_finding(FuzzedDataProvider& in) {
  Finding f;
  f.id = make_string(in);
  f.range = make_range(in);
  f.byte_range = {in.ConsumeIntegral<std::uint64_t>(), in.ConsumeIntegral<std::uint64_t>()};
  switch (in.ConsumeIntegralInRange(0, 4)) {
    case 0: {
      ZzfxPayload p;
      for (int n = in.ConsumeIntegralInRange(0, 8); n > 0; --n) {
        std::uint64_t bits = in.ConsumeIntegral<std::uint64_t>();  // any double, infinities and NaN included
        double d;
        std::memcpy(&d, &bits, sizeof d);
        p.params.push_back(d);
      }
      p.arg_range = make_range(in);
      p.var_ref = make_var_ref(in);
      f.payload = std::move(p);
      break;
    }
    case 1: f.payload = ZzfxmPayload{make_range(in), make_var_ref(in)}; break;
    case 2: f.payload = AudioFilePayload{make_string(in), make_range(in)}; break;
    case 3: {
      WadSynthPayload p{make_range(in), make_var_ref(in), std::nullopt};
      if (in.ConsumeBool()) p.unresolved = in.ConsumeBool();
      f.payload = std::move(p);
      break;
    }
    default: {
      ToneSynthPayload p{make_string(in), std::nullopt, make_range(in), make_var_ref(in)};
      if (in.ConsumeBool()) p.voice_type = make_string(in);
      f.payload = std::move(p);
    }
  }
  return f;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  if (std::optional<Finding> f = read_finding(text)) {
    check(finding_round_trips(*f));
    check_generic_agrees(text, *f);
    check_forms(*f);
  }
  FuzzedDataProvider in(data, size);
  check_forms(make_finding(in));
  return 0;
}
