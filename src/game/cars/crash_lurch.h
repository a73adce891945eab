#pragma once
// How a car or a bike halts when a crash stops the road: its cart stops, and it lurches one unit
// forward, nose down, then settles back level.
namespace engine {
class Transform;
}

namespace vantaro {

class DollyCartCustom;

// `cart` may be null (nothing to stop).
void HaltWithALurch(DollyCartCustom* cart, engine::Transform& transform);

}  // namespace vantaro
