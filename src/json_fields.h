// Wire records described once. A record that goes on the wire specialises
// json::Fields<T> with one table of its members, in declared order:
//
//   template <> struct Fields<Pos> {
//     static constexpr std::tuple list{field("line", &Pos::line), field("character", &Pos::character)};
//   };
//
// and that table drives every form of the record:
// - write_record<Order::Declared>: compact JSON in table order (the cache's text);
// - write_record<Order::Sorted>: compact JSON with member names in ascending byte
//   order (results), the order worked out when compiling;
// - record_value: the generic Value, members sorted (the reference tests hold the
//   writers to);
// - RecordReader::read: the typed decoder straight from JSON text;
// - writes_readable: whether the written form reads back.
// A new member costs one line in its table.
//
// Member types: std::string, bool, std::uint32_t, std::uint64_t, double,
// std::vector of any of these, another record, and std::optional of any of these.
// An optional member is left out when absent and may be missing or null when read;
// every other member is required when read.
#pragma once

#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "json.h"
#include "text.h"

namespace tessaly_service::json {

/// Specialised per record with `static constexpr std::tuple list{...}` of the
/// entries below.
template <class T>
struct Fields;

template <class T>
concept Record = requires { Fields<T>::list; };

// ---- table entries ----

/// A member written and read as its type says.
template <class R, class M>
struct FieldEntry {
  std::string_view name;
  M R::*member;
};
template <class R, class M>
constexpr FieldEntry<R, M> field(std::string_view name, M R::*member) {
  return {name, member};
}

/// A bool written only when true, as true (results only: never read).
template <class R>
struct FlagEntry {
  std::string_view name;
  bool R::*member;
};
template <class R>
constexpr FlagEntry<R> flag(std::string_view name, bool R::*member) {
  return {name, member};
}

/// A member whose value is always the same compact JSON text (results only: never read).
struct FixedEntry {
  std::string_view name;
  std::string_view json;
};
constexpr FixedEntry fixed(std::string_view name, std::string_view json) { return {name, json}; }

/// A std::variant of records written as two members: `tag` holds names[index] of the
/// alternative held, `body` the alternative itself. When read, the body may come
/// before its tag. The two names must be neighbours in byte order among the record's names.
template <class R, class V>
struct TaggedEntry {
  std::string_view tag;
  std::string_view body;
  V R::*member;
  std::array<std::string_view, std::variant_size_v<V>> names;
};
template <class R, class V>
constexpr TaggedEntry<R, V> tagged(std::string_view tag, std::string_view body, V R::*member,
                                   std::array<std::string_view, std::variant_size_v<V>> names) {
  return {tag, body, member, names};
}

namespace fields_detail {

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};
template <class T>
struct IsTagged : std::false_type {};
template <class R, class V>
struct IsTagged<TaggedEntry<R, V>> : std::true_type {};

template <class T>
constexpr std::size_t kCount = std::tuple_size_v<std::remove_cvref_t<decltype(Fields<T>::list)>>;

/// The name an entry sorts by (a tagged pair sorts by its tag).
template <class E>
constexpr std::string_view sort_name(const E& entry) {
  if constexpr (IsTagged<E>::value) {
    return entry.tag;
  } else {
    return entry.name;
  }
}

template <class T>
constexpr auto sort_names() {
  return std::apply([](const auto&... entry) { return std::array<std::string_view, sizeof...(entry)>{sort_name(entry)...}; },
                    Fields<T>::list);
}

/// Every name a record writes, tagged pairs giving two.
template <class T>
constexpr auto all_names() {
  constexpr std::size_t n = std::apply(
      [](const auto&... entry) { return (std::size_t{0} + ... + (IsTagged<std::remove_cvref_t<decltype(entry)>>::value ? 2 : 1)); },
      Fields<T>::list);
  std::array<std::string_view, n> names{};
  std::size_t i = 0;
  std::apply(
      [&](const auto&... entry) {
        auto add = [&](const auto& e) {
          if constexpr (IsTagged<std::remove_cvref_t<decltype(e)>>::value) {
            names[i++] = e.tag;
            names[i++] = e.body;
          } else {
            names[i++] = e.name;
          }
        };
        (add(entry), ...);
      },
      Fields<T>::list);
  return names;
}

/// Names unique, and each tagged pair adjacent in byte order with its tag first,
/// so that sorting by the tag sorts the pair.
template <class T>
constexpr bool table_is_sound() {
  auto names = all_names<T>();
  std::sort(names.begin(), names.end());
  if (std::adjacent_find(names.begin(), names.end()) != names.end()) return false;
  bool ok = true;
  std::apply(
      [&](const auto&... entry) {
        auto check = [&](const auto& e) {
          if constexpr (IsTagged<std::remove_cvref_t<decltype(e)>>::value) {
            const auto at = std::find(names.begin(), names.end(), e.tag);
            ok = ok && at + 1 != names.end() && *(at + 1) == e.body;
          }
        };
        (check(entry), ...);
      },
      Fields<T>::list);
  return ok;
}

/// The table's indices in ascending byte order of their names.
template <class T>
constexpr auto sorted_indices() {
  static_assert(table_is_sound<T>(), "member names repeat, or a tag and its body are not neighbours");
  constexpr auto names = sort_names<T>();
  std::array<std::size_t, names.size()> order{};
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return names[a] < names[b]; });
  return order;
}

template <class T>
constexpr auto declared_indices() {
  std::array<std::size_t, kCount<T>> order{};
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  return order;
}

}  // namespace fields_detail

// ---- writing ----

enum class Order { Declared, Sorted };

template <Order order, class T>
inline constexpr auto kWriteOrder =
    order == Order::Declared ? fields_detail::declared_indices<T>() : fields_detail::sorted_indices<T>();

namespace fields_detail {

inline void append_uint(std::string& out, std::uint64_t v) {
  char buf[20];
  auto res = std::to_chars(buf, buf + sizeof buf, v);
  out.append(buf, res.ptr);
}

/// A short constant text known when compiling: a member name with its quotes and
/// colon, or a quoted tag. Appended with a length the compiler knows.
struct Text {
  char chars[48]{};
  std::size_t size = 0;
};

/// `"name":` (colon) or `"name"` (no colon).
constexpr Text quoted(std::string_view name, bool colon) {
  Text text;
  // Not a constant expression, so a name too long fails to compile.
  if (name.size() + 3 > sizeof text.chars) std::abort();
  text.chars[text.size++] = '"';
  for (char c : name) text.chars[text.size++] = c;
  text.chars[text.size++] = '"';
  if (colon) text.chars[text.size++] = ':';
  return text;
}

/// The key of table entry J (a tagged entry's tag, or with body true its body).
template <class T, std::size_t J, bool body = false>
inline constexpr Text kKey = [] {
  constexpr auto& entry = std::get<J>(Fields<T>::list);
  if constexpr (body) {
    return quoted(entry.body, true);
  } else {
    return quoted(sort_name(entry), true);
  }
}();

/// The quoted tag of alternative I of tagged entry J.
template <class T, std::size_t J, std::size_t I>
inline constexpr Text kTagValue = quoted(std::get<J>(Fields<T>::list).names[I], false);

/// Opens an object and writes member names, putting the commas between them.
class Members {
 public:
  explicit Members(std::string& out) : out_(out) { out_.push_back('{'); }
  std::string& key(const Text& key) {
    if (!first_) out_.push_back(',');
    first_ = false;
    out_.append(key.chars, key.size);
    return out_;
  }
  void close() { out_.push_back('}'); }

 private:
  std::string& out_;
  bool first_ = true;
};

}  // namespace fields_detail

template <Order order, Record T>
void write_record(std::string& out, const T& record);

/// Appends one member value in its compact form.
template <Order order, class M>
void write_member(std::string& out, const M& value) {
  if constexpr (std::is_same_v<M, std::string>) {
    write_string(out, value);
  } else if constexpr (std::is_same_v<M, bool>) {
    out.append(value ? "true" : "false");
  } else if constexpr (std::is_same_v<M, double>) {
    write_double(out, value);
  } else if constexpr (std::is_unsigned_v<M>) {
    fields_detail::append_uint(out, value);
  } else if constexpr (fields_detail::IsVector<M>::value) {
    out.push_back('[');
    bool first = true;
    for (const auto& element : value) {
      if (!first) out.push_back(',');
      first = false;
      write_member<order>(out, element);
    }
    out.push_back(']');
  } else {
    write_record<order>(out, value);
  }
}

namespace fields_detail {

/// Writes table entry J of the record, when it is written at all.
template <Order order, class T, std::size_t J>
inline void write_entry(Members& m, const T& record) {
  constexpr auto& entry = std::get<J>(Fields<T>::list);
  using Entry = std::remove_cvref_t<decltype(entry)>;
  if constexpr (IsTagged<Entry>::value) {
    const auto& value = record.*entry.member;
    std::string& out = m.key(kKey<T, J>);
    [&]<std::size_t... I>(std::index_sequence<I...>) {
      (void)((value.index() == I &&
              (out.append(kTagValue<T, J, I>.chars, kTagValue<T, J, I>.size),
               write_record<order>(m.key(kKey<T, J, true>), *std::get_if<I>(&value)), true)) ||
             ...);
    }(std::make_index_sequence<std::variant_size_v<std::remove_cvref_t<decltype(value)>>>{});
  } else if constexpr (std::is_same_v<Entry, FixedEntry>) {
    m.key(kKey<T, J>).append(entry.json);
  } else if constexpr (std::is_same_v<Entry, FlagEntry<T>>) {
    if (record.*entry.member) m.key(kKey<T, J>).append("true");
  } else {
    const auto& value = record.*entry.member;
    if constexpr (IsOptional<std::remove_cvref_t<decltype(value)>>::value) {
      if (value) write_member<order>(m.key(kKey<T, J>), *value);
    } else {
      write_member<order>(m.key(kKey<T, J>), value);
    }
  }
}

}  // namespace fields_detail

/// Appends the record as one compact JSON object, members in the given order.
template <Order order, Record T>
void write_record(std::string& out, const T& record) {
  fields_detail::Members m(out);
  [&]<std::size_t... I>(std::index_sequence<I...>) {
    (fields_detail::write_entry<order, T, kWriteOrder<order, T>[I]>(m, record), ...);
  }(std::make_index_sequence<fields_detail::kCount<T>>{});
  m.close();
}

// ---- the generic value ----

template <Record T>
Value record_value(const T& record);

template <class M>
Value member_value(const M& value) {
  if constexpr (std::is_same_v<M, std::string> || std::is_same_v<M, bool> || std::is_same_v<M, double>) {
    return Value(value);
  } else if constexpr (std::is_unsigned_v<M>) {
    return Value(static_cast<std::uint64_t>(value));
  } else if constexpr (fields_detail::IsVector<M>::value) {
    Array elements;
    elements.reserve(value.size());
    for (const auto& element : value) elements.push_back(member_value(element));
    return Value(std::move(elements));
  } else {
    return record_value(value);
  }
}

/// The record as a generic value, members sorted by name (as Object requires).
template <Record T>
Value record_value(const T& record) {
  Object members;
  auto add = [&]<class E>(const E& entry) {
    if constexpr (fields_detail::IsTagged<E>::value) {
      const auto& value = record.*entry.member;
      members.emplace_back(std::string(entry.tag), Value(entry.names[value.index()]));
      members.emplace_back(std::string(entry.body),
                           std::visit([](const auto& alternative) { return record_value(alternative); }, value));
    } else if constexpr (std::is_same_v<E, FixedEntry>) {
      members.emplace_back(std::string(entry.name), std::get<Value>(parse(entry.json)));
    } else if constexpr (std::is_same_v<E, FlagEntry<T>>) {
      if (record.*entry.member) members.emplace_back(std::string(entry.name), Value(true));
    } else {
      const auto& value = record.*entry.member;
      if constexpr (fields_detail::IsOptional<std::remove_cvref_t<decltype(value)>>::value) {
        if (value) members.emplace_back(std::string(entry.name), member_value(*value));
      } else {
        members.emplace_back(std::string(entry.name), member_value(value));
      }
    }
  };
  [&]<std::size_t... I>(std::index_sequence<I...>) {
    (add(std::get<kWriteOrder<Order::Sorted, T>[I]>(Fields<T>::list)), ...);
  }(std::make_index_sequence<fields_detail::kCount<T>>{});
  return Value(std::move(members));
}

// ---- whether the written form reads back ----

/// False when the compact form would not read back: a double that is not finite
/// (written as null, which the reader refuses) or a string that is not UTF-8.
template <class M>
bool writes_readable(const M& value) {
  if constexpr (std::is_same_v<M, std::string>) {
    return text::is_valid_utf8(value);
  } else if constexpr (std::is_same_v<M, double>) {
    return value - value == 0;  // false for infinities and NaN
  } else if constexpr (std::is_same_v<M, bool> || std::is_unsigned_v<M>) {
    return true;
  } else if constexpr (fields_detail::IsOptional<M>::value) {
    return !value || writes_readable(*value);
  } else if constexpr (fields_detail::IsVector<M>::value) {
    return std::all_of(value.begin(), value.end(), [](const auto& element) { return writes_readable(element); });
  } else {
    return std::apply(
        [&](const auto&... entry) {
          auto entry_ok = [&]<class E>(const E& e) {
            if constexpr (fields_detail::IsTagged<E>::value) {
              return std::visit([](const auto& alternative) { return writes_readable(alternative); },
                                value.*e.member);
            } else if constexpr (std::is_same_v<E, FixedEntry>) {
              return true;
            } else {
              return writes_readable(value.*e.member);
            }
          };
          return (entry_ok(entry) && ...);
        },
        Fields<M>::list);
  }
}

// ---- reading ----

/// Reads described records straight from JSON text on a Reader: members in any
/// order, unknown ones skipped at every level, each known one at most once, every
/// required one present, unsigned integers written plainly and within their type,
/// optional members missing or null. Flag and fixed entries are not read.
/// Faults follow the Reader's protocol (first one kept, reader unusable after).
class RecordReader {
 public:
  explicit RecordReader(Reader& reader) : r_(reader) {}

  template <Record T>
  bool read(T& record) {
    constexpr std::size_t n = fields_detail::kCount<T>;
    static_assert(n <= 16, "the seen mask holds 16 entries and their tagged bodies");
    Seen seen;
    if (r_.peek() != '{') return r_.fail_at_next("expected an object");
    if (!r_.open()) return false;
    for (bool first = true;;) {
      const Reader::Next step = r_.next_member(first, &name_);
      if (step == Reader::Next::Fault) return false;
      if (step == Reader::Next::End) break;
      if (!r_.read_colon()) return false;
      const std::string_view key = name_;
      bool ok = true;
      const bool known = [&]<std::size_t... I>(std::index_sequence<I...>) {
        return (read_entry<T, I>(key, record, seen, ok) || ...);
      }(std::make_index_sequence<n>{});
      if (!known) ok = r_.skip_value();
      if (!ok) return false;
    }
    if ((seen.bits & required_bits<T>()) != required_bits<T>()) return r_.fail("missing field");
    if (seen.pending_body != 0 && !read_pending_body(record, seen)) return false;
    r_.close();
    return true;
  }

 private:
  /// Which entries were met (bit i; a tagged body bit i + 16), the tag read, and
  /// where a body met before its tag starts (0: none).
  struct Seen {
    std::uint32_t bits = 0;
    int tag = -1;
    std::size_t pending_body = 0;
  };

  static constexpr std::uint32_t bit(std::size_t i) { return std::uint32_t{1} << i; }

  template <Record T>
  static constexpr std::uint32_t required_bits() {
    std::uint32_t bits = 0;
    [&]<std::size_t... I>(std::index_sequence<I...>) {
      auto add = [&]<class E>(std::size_t i, const E& entry) {
        if constexpr (fields_detail::IsTagged<E>::value) {
          bits |= bit(i) | bit(i + 16);
        } else if (required(entry)) {
          bits |= bit(i);
        }
      };
      (add(I, std::get<I>(Fields<T>::list)), ...);
    }(std::make_index_sequence<fields_detail::kCount<T>>{});
    return bits;
  }

  template <class R, class M>
  static constexpr bool required(const FieldEntry<R, M>&) {
    return !fields_detail::IsOptional<M>::value;
  }
  template <class E>
  static constexpr bool required(const E&) {
    return false;
  }

  bool once(Seen& seen, std::uint32_t b) {
    if (seen.bits & b) return r_.fail(duplicate_field(name_));
    seen.bits |= b;
    return true;
  }

  /// Reads the member when `key` names table entry I; false when it names another.
  template <Record T, std::size_t I>
  bool read_entry(std::string_view key, T& record, Seen& seen, bool& ok) {
    constexpr auto& entry = std::get<I>(Fields<T>::list);
    using Entry = std::remove_cvref_t<decltype(entry)>;
    if constexpr (fields_detail::IsTagged<Entry>::value) {
      if (key == entry.tag) {
        ok = once(seen, bit(I)) && read_tag(entry.names, seen.tag);
        return true;
      }
      if (key != entry.body) return false;
      if (!once(seen, bit(I + 16))) {
        ok = false;
      } else if (seen.tag >= 0) {
        ok = read_alternative(seen.tag, record.*entry.member);
      } else {
        r_.peek();
        seen.pending_body = r_.consumed();
        ok = r_.skip_value();
      }
      return true;
    } else if constexpr (std::is_same_v<Entry, FixedEntry> || std::is_same_v<Entry, FlagEntry<T>>) {
      return false;  // not read: skipped like unknown members
    } else {
      if (key != entry.name) return false;
      ok = once(seen, bit(I)) && read_member(record.*entry.member);
      return true;
    }
  }

  /// The body was already checked as JSON while it was skipped; read it again
  /// now that its tag is known, still at the record's nesting level.
  template <Record T>
  bool read_pending_body(T& record, const Seen& seen) {
    const std::size_t resume = r_.consumed();
    r_.seek(seen.pending_body);
    bool ok = false;
    std::apply(
        [&](const auto&... entry) {
          auto read_body = [&]<class E>(const E& e) {
            if constexpr (fields_detail::IsTagged<E>::value) ok = read_alternative(seen.tag, record.*e.member);
          };
          (read_body(entry), ...);
        },
        Fields<T>::list);
    if (!ok) return false;
    r_.seek(resume);
    return true;
  }

  template <std::size_t N>
  bool read_tag(const std::array<std::string_view, N>& names, int& tag) {
    if (!r_.read_string(name_)) return false;
    for (std::size_t i = 0; i < N; ++i) {
      if (name_ == names[i]) {
        tag = static_cast<int>(i);
        return true;
      }
    }
    return r_.fail("unknown kind");
  }

  template <class V>
  bool read_alternative(int tag, V& value) {
    bool ok = false;
    [&]<std::size_t... I>(std::index_sequence<I...>) {
      (void)((tag == static_cast<int>(I) && (ok = read(value.template emplace<I>()), true)) || ...);
    }(std::make_index_sequence<std::variant_size_v<V>>{});
    return ok;
  }

  template <class M>
  bool read_member(M& value) {
    if constexpr (std::is_same_v<M, std::string>) {
      return r_.read_string(value);
    } else if constexpr (std::is_same_v<M, bool>) {
      return r_.read_bool(value);
    } else if constexpr (std::is_same_v<M, double>) {
      return r_.read_double(value);
    } else if constexpr (std::is_same_v<M, std::uint64_t>) {
      return r_.read_uint(value);
    } else if constexpr (std::is_unsigned_v<M>) {
      std::uint64_t wide;
      if (!r_.read_uint(wide, std::numeric_limits<M>::max())) return false;
      value = static_cast<M>(wide);
      return true;
    } else if constexpr (fields_detail::IsOptional<M>::value) {
      if (r_.peek() == 'n') {
        value.reset();
        return r_.read_null();
      }
      return read_member(value.emplace());
    } else if constexpr (fields_detail::IsVector<M>::value) {
      if (r_.peek() != '[') return r_.fail_at_next("expected an array");
      if (!r_.open()) return false;
      for (bool first = true;;) {
        switch (r_.next_element(first)) {
          case Reader::Next::Fault: return false;
          case Reader::Next::End: r_.close(); return true;
          case Reader::Next::Item:
            if (!read_member(value.emplace_back())) return false;
        }
      }
    } else {
      return read(value);
    }
  }

  Reader& r_;
  std::string name_;  // the member name last read, and tag strings
};

}  // namespace tessaly_service::json
