/*
 * Hands out consecutive ints from 0, unique even across threads.
 */
#include "engine/core/type_slot.h"

#include <atomic>

namespace engine::runtime_detail {

int NextTypeSlot() {
  static std::atomic<int> next{0};
  return next++;
}

}  // namespace engine::runtime_detail
