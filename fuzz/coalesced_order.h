// The order in which the loop dispatches bodies that are all readable at once: a
// document update starts a run, inert bodies inside it are dropped, only the last
// update of each document is dispatched (in the order of those last updates), and
// the first ordinary body ends the run and follows it. (A run also stops after
// 64 MiB of input, which no fuzz input reaches.)
#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "framing.h"

template <class Item, class BodyOf, class KindOf>
std::vector<Item> coalesced_order(const std::vector<Item>& items, BodyOf body_of, KindOf kind_of) {
  std::vector<Item> out;
  for (std::size_t i = 0; i < items.size();) {
    const tessaly_service::BodyKind first = kind_of(body_of(items[i]));
    const auto* update = std::get_if<tessaly_service::DocumentUpdate>(&first);
    if (update == nullptr) {
      out.push_back(items[i++]);
      continue;
    }
    // Documents in the order of their last update so far, with that update.
    std::vector<std::pair<std::string, const Item*>> latest{{update->document, &items[i++]}};
    const Item* ordinary = nullptr;
    for (; i < items.size() && ordinary == nullptr; ++i) {
      const tessaly_service::BodyKind kind = kind_of(body_of(items[i]));
      if (std::holds_alternative<tessaly_service::OrdinaryBody>(kind)) ordinary = &items[i];
      if (const auto* later = std::get_if<tessaly_service::DocumentUpdate>(&kind)) {
        std::erase_if(latest, [&](const auto& entry) { return entry.first == later->document; });
        latest.emplace_back(later->document, &items[i]);
      }
    }
    for (const auto& entry : latest) out.push_back(*entry.second);
    if (ordinary != nullptr) out.push_back(*ordinary);
  }
  return out;
}
