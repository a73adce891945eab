#pragma once
// A box in the world, turned any way: what an item and a collector reach with. Items are picked
// up where such boxes overlap, tested without the physics world (a road's items are many and
// each check is a few products).
//
//   const PickupBox car = PickupBox::Of(carTransform, {0, 0.35f, 0}, {0.8f, 0.6f, 1.5f});
//   if (car.Overlaps(coinBox)) ...
#include <array>

#include "engine/core/math.h"

namespace engine {
class Transform;
}

namespace vantaro {

struct PickupBox {
  engine::Vec3 center{0, 0, 0};
  std::array<engine::Vec3, 3> axes{engine::kRight, engine::kUp, engine::kForward};  // unit
  engine::Vec3 halfSize{0, 0, 0};  // along each axis

  // The box `size` around `center` in the transform's space, scaled and turned with it.
  static PickupBox Of(const engine::Transform& transform, const engine::Vec3& center,
                      const engine::Vec3& size);
  // The same at a pose given directly (a scale that is the same on every axis of the pose).
  static PickupBox At(const engine::Vec3& position, const engine::Quat& rotation,
                      const engine::Vec3& scaledCenter, const engine::Vec3& scaledHalfSize);

  // The radius of a sphere about the center that holds the box.
  float BoundingRadius() const { return glm::length(halfSize); }
  // Whether a sphere comes near enough to share a point with the box: the cheap test before
  // Overlaps for a box held in the sphere. It errs towards a touch (a margin for rounding), so a
  // box in a sphere that it refuses never overlaps this one.
  bool MayTouchSphere(const engine::Vec3& sphereCenter, float radius) const;
  // Whether the two share any point (faces that touch count).
  bool Overlaps(const PickupBox& other) const;
};

}  // namespace vantaro
