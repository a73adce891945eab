#include "src/game/lot/lot_camera_framing.h"

#include <algorithm>
#include <cmath>

namespace vantaro {

namespace {

constexpr float kFramedCarHalfWidth = 0.55f;
constexpr float kFramedCarHalfLength = 1.1f;

}  // namespace

engine::Vec3 FramedCameraPosition(const engine::Vec3& designedPosition,
                                  const engine::Quat& rotation,
                                  std::span<const engine::Vec3> worldPoints,
                                  const LotFramingView& view) {
  const engine::Vec3 right = rotation * engine::kRight;
  const engine::Vec3 up = rotation * engine::kUp;
  const engine::Vec3 forward = rotation * engine::kForward;
  const float tanVertical = std::tan(glm::radians(view.verticalFieldOfViewDegrees) * 0.5f);
  const float tanHorizontal = tanVertical * view.aspect;
  // The share of the half-view each side may use: a point at depth z fits sideways while
  // |x| <= z * tanHorizontal * sideUse, and so on.
  const float sideUse = 1 - 2 * view.marginShare;
  const float topUse = 1 - 2 * view.hudShare;
  const float bottomUse = 1 - 2 * (view.marginShare + view.coveredBottomShare);
  float backOff = 0;
  for (const engine::Vec3& point : worldPoints) {
    const engine::Vec3 offset = point - designedPosition;
    const float x = glm::dot(offset, right);
    const float y = glm::dot(offset, up);
    const float z = glm::dot(offset, forward);
    float depthNeeded = std::abs(x) / (tanHorizontal * sideUse);
    depthNeeded =
        std::max(depthNeeded, y > 0 ? y / (tanVertical * topUse) : -y / (tanVertical * bottomUse));
    backOff = std::max(backOff, depthNeeded - z);
  }
  if (backOff <= 0) return designedPosition;
  return designedPosition - forward * backOff;
}

std::vector<engine::Vec3> CarFootprintCorners(const engine::Vec3& position,
                                              const engine::Quat& rotation) {
  std::vector<engine::Vec3> corners;
  for (const float side : {-kFramedCarHalfWidth, kFramedCarHalfWidth}) {
    for (const float along : {-kFramedCarHalfLength, kFramedCarHalfLength}) {
      corners.push_back(position + rotation * engine::Vec3{side, 0, along});
    }
  }
  return corners;
}

}  // namespace vantaro
