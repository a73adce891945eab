#pragma once
// What the runtime keeps for each component class: its live components, and which of the
// per-frame calls the class leaves empty (so they are never made on it).
#include <cstdint>
#include <vector>

namespace engine {

class Component;

// The component calls made every frame (or fixed step).
enum class PerFrameCall { FixedUpdate, Update, LateUpdate, kCount };

struct ComponentTypeRecord {
  std::vector<Component*> live;  // creation order
  std::uint8_t emptyCalls = 0;   // bit i: PerFrameCall i
};

}  // namespace engine
