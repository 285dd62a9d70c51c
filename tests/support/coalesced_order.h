// The order in which the loop dispatches bodies that have all arrived at once: a
// document update starts a run, updates whose params do not decode are dropped
// inside it, only the last update of each document is dispatched (in the order of
// those last updates), and the first other body ends the run and follows it. (A run
// also stops after 64 MiB of input, which no fuzz input reaches.)
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "rpc.h"

namespace tessaly_test {

template <class Item, class BodyOf>
std::vector<Item> coalesced_order(const std::vector<Item>& items, BodyOf body_of) {
  using tessaly_service::decode_body;
  using tessaly_service::updated_document;
  std::vector<Item> out;
  for (std::size_t i = 0; i < items.size();) {
    const tessaly_service::Request first = decode_body(body_of(items[i]));
    const std::string* document = updated_document(first);
    if (document == nullptr) {
      out.push_back(items[i++]);
      continue;
    }
    // Documents in the order of their last update so far, with that update.
    std::vector<std::pair<std::string, const Item*>> latest{{*document, &items[i++]}};
    const Item* ordinary = nullptr;
    for (; i < items.size() && ordinary == nullptr; ++i) {
      const tessaly_service::Request later = decode_body(body_of(items[i]));
      if (const std::string* updated = updated_document(later)) {
        std::erase_if(latest, [&](const auto& entry) { return entry.first == *updated; });
        latest.emplace_back(*updated, &items[i]);
      } else if (!tessaly_service::is_inert(later)) {
        ordinary = &items[i];
      }
    }
    for (const auto& entry : latest) out.push_back(*entry.second);
    if (ordinary != nullptr) out.push_back(*ordinary);
  }
  return out;
}

}  // namespace tessaly_test
