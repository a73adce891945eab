/*
 * Ages the dropped points, removes the expired and drops new ones as the entity moves; LateUpdate
 * feeds Advance the scaled or unscaled frame time.
 */
#include "engine/render/trail_renderer.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/core/transform.h"

namespace engine {

namespace {
constexpr std::size_t kPointRoom = 64;  // more than a ribbon of a moving car holds at once
}  // namespace

void TrailRenderer::OnEnable() {
  Clear();
  _points.reserve(kPointRoom);
}

Vec3 TrailRenderer::HeadPosition() const { return transform().Position(); }

float TrailRenderer::LifeShare(const TrailPoint& point) const {
  // With no lifetime there is nothing to divide by, so the point counts as fully gone.
  return time > 0 ? Clamp01(point.age / time) : 1.0f;
}

void TrailRenderer::LateUpdate() {
  Advance(useUnscaledTime ? engine::Time::UnscaledDeltaTime() : engine::Time::DeltaTime());
}

void TrailRenderer::Advance(float deltaSeconds) {
  for (TrailPoint& p : _points) p.age += std::max(0.0f, deltaSeconds);
  // Runs before the emitting check, so a ribbon that stopped emitting still fades out.
  std::erase_if(_points, [&](const TrailPoint& p) { return p.age >= time; });
  if (!emitting) return;
  const Vec3 head = HeadPosition();
  if (_points.empty() || glm::distance(_points.back().position, head) >= minVertexDistance) {
    _points.push_back({head, 0});
  }
}

}  // namespace engine
