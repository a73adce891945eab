#pragma once
// A ribbon left behind a moving entity, as data the back end draws: points dropped along the
// path while emitting, each fading out `time` seconds after it was dropped. The ribbon runs
// from the oldest point to the entity's current position, its width and colour going from the
// start values at the head to the end values at the tail.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

struct TrailPoint {
  Vec3 position{0, 0, 0};
  float age = 0;  // seconds since it was dropped
};

class TrailRenderer final : public Component {
 public:
  bool emitting = true;
  float time = 0.5f;  // seconds a point lasts
  float startWidth = 0.3f;
  float endWidth = 0;
  Color startColor = Color::White();
  Color endColor{1, 1, 1, 0};
  float minVertexDistance = 0.1f;  // the entity moves this far before a new point is dropped
  bool useUnscaledTime = false;

  const std::vector<TrailPoint>& Points() const { return _points; }  // oldest first
  Vec3 HeadPosition() const;
  void Clear() { _points.clear(); }
  // Share of a point's life gone, 0 at the head and 1 where it vanishes.
  float LifeShare(const TrailPoint& point) const;
  float WidthAt(float lifeShare) const { return LerpFloat(startWidth, endWidth, lifeShare); }
  Color ColorAt(float lifeShare) const { return Lerp(startColor, endColor, lifeShare); }

  void Advance(float deltaSeconds);  // the frame does this after LateUpdate

 protected:
  // No streak from where it was last seen; room for a ribbon's points is made here, not while
  // it is drawn out.
  void OnEnable() override;
  void LateUpdate() override;

 private:
  std::vector<TrailPoint> _points;
};

}  // namespace engine
