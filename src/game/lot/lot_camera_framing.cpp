/*
 * Works out how far a camera must back away along its own view for a set of world points to fit.
 * The free function puts each point in the camera's axes, finds the depth it needs and keeps the
 * largest shortfall; the memo wraps it and recomputes only when an input differs.
 */
#include "src/game/lot/lot_camera_framing.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <type_traits>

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
  // Shares are of the whole view but these factors are of half of it, hence the doubling: a HUD
  // share of 0.16 leaves 1 - 0.32 = 0.68 of the upper half. Each factor must stay above 0, as it
  // is a divisor below.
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
    // Backing off adds the same amount to each point's z and leaves x and y alone, so the largest
    // shortfall serves them all: a point needing depth 6.5 at z 5 asks for 1.5.
    backOff = std::max(backOff, depthNeeded - z);
  }
  if (backOff <= 0) return designedPosition;
  return designedPosition - forward * backOff;
}

namespace {

template <class T>
bool SameBits(const T& a, const T& b) {
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

}  // namespace

engine::Vec3 LotFramingMemo::FramedCameraPosition(const engine::Vec3& designedPosition,
                                                  const engine::Quat& rotation,
                                                  std::span<const engine::Vec3> worldPoints,
                                                  const LotFramingView& view) {
  static_assert(std::is_trivially_copyable_v<LotFramingView> &&
                sizeof(LotFramingView) == 5 * sizeof(float));  // no padding: compared as bytes
  // Sizes are compared before bytes, so memcmp stays inside both arrays.
  const bool same =
      _known && SameBits(_designed, designedPosition) && SameBits(_rotation, rotation) &&
      SameBits(_view, view) && _points.size() == worldPoints.size() &&
      (worldPoints.empty() ||
       std::memcmp(_points.data(), worldPoints.data(), worldPoints.size_bytes()) == 0);
  if (same) return _framed;
  // The qualifier reaches the free function; the bare name would call this method again.
  _framed = vantaro::FramedCameraPosition(designedPosition, rotation, worldPoints, view);
  _designed = designedPosition;
  _rotation = rotation;
  _view = view;
  _points.assign(worldPoints.begin(), worldPoints.end());
  _known = true;
  return _framed;
}

std::vector<engine::Vec3> CarFootprintCorners(const engine::Vec3& position,
                                              const engine::Quat& rotation) {
  std::vector<engine::Vec3> corners;
  for (const float side : {-kFramedCarHalfWidth, kFramedCarHalfWidth}) {
    for (const float along : {-kFramedCarHalfLength, kFramedCarHalfLength}) {
      // The corners come side by side, not as a walk round the outline.
      corners.push_back(position + rotation * engine::Vec3{side, 0, along});
    }
  }
  return corners;
}

}  // namespace vantaro
