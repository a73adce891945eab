#pragma once
// Random picks and shuffles over any indexable list (std::vector, std::array, std::span).
// Every draw goes through the engine's seeded generator, so a seeded run repeats exactly.
#include <cstddef>
#include <iterator>
#include <ranges>
#include <stdexcept>
#include <utility>

#include "engine/core/random.h"

namespace vantaro::CollectionExtensions {

template <class List>
concept IndexableList = std::ranges::random_access_range<List> && std::ranges::sized_range<List>;

// A uniformly drawn index in [0, count), or -1 for an empty list (no draw is made then).
template <IndexableList List>
int GetRandomIndex(const List& list) {
  const auto count = static_cast<int>(std::ranges::size(list));
  if (count == 0) return -1;
  return engine::GlobalRandom().Range(0, count);
}

// The element at GetRandomIndex(list). An empty list has no element to give: throws
// std::out_of_range.
template <IndexableList List>
decltype(auto) GetRandomElement(List&& list) {
  const int index = GetRandomIndex(list);
  if (index < 0) throw std::out_of_range("GetRandomElement: the list is empty");
  return std::ranges::begin(list)[index];
}

// Fisher-Yates in place, with a generator of its own seeded from one draw of the shared one;
// returns the list. Lists of 0 or 1 elements are left as they are.
template <IndexableList List>
List&& Shuffle(List&& list) {
  engine::Random random(engine::GlobalRandom().NextU32());
  auto first = std::ranges::begin(list);
  for (auto n = static_cast<int>(std::ranges::size(list)); n > 1; --n) {
    const int k = random.Range(0, n);
    using std::swap;
    swap(first[k], first[n - 1]);
  }
  return std::forward<List>(list);
}

}  // namespace vantaro::CollectionExtensions
