// JSON values: member lookup and update of the generic value. Writing is in
// json_writer.cpp, reading in json_reader.cpp.
#include "json.h"

#include <algorithm>

namespace tessaly_service::json {

// Reads numbers as doubles and finds or changes object members by binary search; find depends on
// the name order that set preserves.
double Value::to_double() const {
  switch (kind()) {
    case Kind::Int: return static_cast<double>(*if_int());
    case Kind::UInt: return static_cast<double>(*if_uint());
    case Kind::Double: return *if_double();
    default: return 0.0;
  }
}

const Value* Value::find(std::string_view name) const {
  const Object* object = if_object();
  if (!object) return nullptr;
  const Object& members = *object;
  auto it = std::lower_bound(members.begin(), members.end(), name,
                             [](const Member& m, std::string_view n) { return std::string_view(m.first) < n; });
  // The search stops at the first name not below the wanted one, which may be another: "b" in a, c
  // stops at c.
  if (it == members.end() || it->first != name) return nullptr;
  return &it->second;
}

void Value::set(std::string name, Value value) {
  Object* object = if_object();
  if (!object) return;
  Object& members = *object;
  auto it = std::lower_bound(members.begin(), members.end(), name,
                             [](const Member& m, const std::string& n) { return m.first < n; });
  if (it != members.end() && it->first == name) {
    it->second = std::move(value);
  } else {
    // Inserting at the search position keeps the names sorted: "b" goes before c in a, c. Members
    // may move, so pointers that find returned earlier must not be used afterwards.
    members.emplace(it, std::move(name), std::move(value));
  }
}

}  // namespace tessaly_service::json
