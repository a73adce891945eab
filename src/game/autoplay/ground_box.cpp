/*
 * Tests two turned rectangles on the ground for contact, and flattens 3D directions to ground
 * headings.
 */
#include "src/game/autoplay/ground_box.h"

#include <algorithm>
#include <cmath>

namespace vantaro::autoplay {
namespace {

engine::Vec2 Across(const engine::Vec2& forward) { return {forward.y, -forward.x}; }

// Half the box's extent along a unit axis.
float Reach(const GroundBox& box, const engine::Vec2& axis, float grow) {
  // A negative grow shrinks a side to 0 at most, since a negative extent would falsify the sum.
  return std::max(box.halfWidth + grow, 0.0f) * std::abs(glm::dot(Across(box.forward), axis)) +
         std::max(box.halfLength + grow, 0.0f) * std::abs(glm::dot(box.forward, axis));
}

}  // namespace

bool Overlap(const GroundBox& a, const GroundBox& b, float clearance) {
  const engine::Vec2 d = b.center - a.center;
  const engine::Vec2 axes[] = {a.forward, Across(a.forward), b.forward, Across(b.forward)};
  const float half = clearance * 0.5f;  // each box takes half
  for (const engine::Vec2& axis : axes) {
    // One axis with a gap proves the boxes apart. Boxes exactly at the clearance count as
    // overlapping.
    if (std::abs(glm::dot(d, axis)) > Reach(a, axis, half) + Reach(b, axis, half)) return false;
  }
  return true;
}

engine::Vec2 GroundDirection(const engine::Vec3& v) {
  const engine::Vec2 g{v.x, v.z};
  const float length = glm::length(g);
  // A nearly vertical direction would otherwise be divided by almost 0.
  return length < 1e-6f ? engine::Vec2{0, 1} : g / length;
}

}  // namespace vantaro::autoplay
