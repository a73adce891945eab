#pragma once
// Uniform picks with repeats from a list; an empty list (or a count below one) gives none.
#include <vector>

#include "engine/core/random.h"

namespace vantaro::RandomPicks {

template <class T>
std::vector<T> From(const std::vector<T>& items, int amount, engine::Random& random) {
  std::vector<T> picks;
  if (items.empty() || amount <= 0) return picks;
  picks.reserve(static_cast<std::size_t>(amount));
  for (int i = 0; i < amount; ++i) {
    picks.push_back(
        items[static_cast<std::size_t>(random.Range(0, static_cast<int>(items.size())))]);
  }
  return picks;
}

}  // namespace vantaro::RandomPicks
