/*
 * Tests oriented boxes for contact. Of builds a box from a transform and At from values already
 * scaled; MayTouchSphere is the rough test, and Overlaps decides by seeking an axis that separates
 * two boxes.
 */
#include "src/game/collectables/pickup_box.h"

#include <cmath>

#include "engine/core/transform.h"

namespace vantaro {

namespace {
// Parallel edges make a cross product of about nothing: that axis separates nothing new.
constexpr float kParallelEdges = 1e-6f;

// Half the length the box covers along a unit axis: half sizes 1, 2, 3 measured along the box's
// own y axis give 2.
float ReachAlong(const PickupBox& box, const engine::Vec3& axis) {
  return box.halfSize.x * std::abs(glm::dot(box.axes[0], axis)) +
         box.halfSize.y * std::abs(glm::dot(box.axes[1], axis)) +
         box.halfSize.z * std::abs(glm::dot(box.axes[2], axis));
}

bool SeparatedAlong(const PickupBox& a, const PickupBox& b, const engine::Vec3& axis,
                    const engine::Vec3& between) {
  // Strictly greater, so boxes whose faces just meet count as touching.
  return std::abs(glm::dot(between, axis)) > ReachAlong(a, axis) + ReachAlong(b, axis);
}
}  // namespace

PickupBox PickupBox::Of(const engine::Transform& transform, const engine::Vec3& center,
                        const engine::Vec3& size) {
  const engine::Vec3 scale = glm::abs(transform.LossyScale());
  const engine::Quat rotation = transform.Rotation();
  PickupBox box;
  box.center = transform.TransformPoint(center);
  box.axes = {rotation * engine::kRight, rotation * engine::kUp, rotation * engine::kForward};
  // The abs on size and scale keeps half sizes from going negative, which the tests rely on: size
  // 2 at scale -3 gives 3.
  box.halfSize = glm::abs(size) * scale * 0.5f;
  return box;
}

PickupBox PickupBox::At(const engine::Vec3& position, const engine::Quat& rotation,
                        const engine::Vec3& scaledCenter, const engine::Vec3& scaledHalfSize) {
  PickupBox box;
  box.center = position + rotation * scaledCenter;
  box.axes = {rotation * engine::kRight, rotation * engine::kUp, rotation * engine::kForward};
  // Used as given, so the caller must pass half sizes that are scaled and not negative.
  box.halfSize = scaledHalfSize;
  return box;
}

bool PickupBox::MayTouchSphere(const engine::Vec3& sphereCenter, float radius) const {
  const engine::Vec3 between = sphereCenter - center;
  float outsideSquared = 0;
  for (int i = 0; i < 3; ++i) {
    // Counts just the distance beyond the face. With a half size of 1 and a sphere center 3 away
    // along that axis, 2 lies outside, so a radius of 2 touches.
    const float outside = std::abs(glm::dot(between, axes[i])) - halfSize[i];
    if (outside > 0) outsideSquared += outside * outside;
  }
  // Far more than the rounding of the products above: a touch is never refused.
  const float margin = 1e-3f * (1 + radius + BoundingRadius());
  const float reach = radius + margin;
  return outsideSquared <= reach * reach;
}

// The separating axis test: the face normals of both boxes, then the cross products of their
// edges.
bool PickupBox::Overlaps(const PickupBox& other) const {
  const engine::Vec3 between = other.center - center;
  for (const engine::Vec3& axis : axes) {
    if (SeparatedAlong(*this, other, axis, between)) return false;
  }
  for (const engine::Vec3& axis : other.axes) {
    if (SeparatedAlong(*this, other, axis, between)) return false;
  }
  for (const engine::Vec3& mine : axes) {
    for (const engine::Vec3& theirs : other.axes) {
      const engine::Vec3 axis = glm::cross(mine, theirs);
      // Also keeps normalize below from dividing by a length near zero.
      if (glm::dot(axis, axis) < kParallelEdges) continue;
      if (SeparatedAlong(*this, other, glm::normalize(axis), between)) return false;
    }
  }
  // Up to 15 axes (3 + 3 + 9) were tried and none separates the boxes, which for two boxes proves
  // that they touch.
  return true;
}

}  // namespace vantaro
