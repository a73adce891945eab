#pragma once
// The way the foremost lot car will drive out: its exit path sampled from where it stands to
// the path's end, as footprints the gap judge can place at any distance along it.
#include <vector>

#include "src/game/autoplay/ground_box.h"

namespace engine {
class SplinePath;
}

namespace vantaro::autoplay {

class ExitRoute {
 public:
  static constexpr float kSampleSpacing = 0.1f;  // world units along the path

  ExitRoute() = default;
  // From `fromDistance` (path distance) to the path's end. The footprint is the car's:
  // `halfWidth` across, `halfLength` along, its centre `centerAhead` in front of the cart.
  ExitRoute(const engine::SplinePath& path, float fromDistance, float halfWidth, float halfLength,
            float centerAhead);
  // A straight route, for cars that have no path (and for tests).
  static ExitRoute Straight(engine::Vec2 from, engine::Vec2 direction, float length,
                            float halfWidth, float halfLength);

  bool Empty() const { return _points.empty(); }
  float StartDistance() const { return _start; }
  float EndDistance() const {
    return _start + kSampleSpacing * static_cast<float>(_points.size() - 1);
  }
  // The footprint at a path distance, clamped to the route.
  GroundBox BoxAt(float distance) const;

 private:
  struct Point {
    engine::Vec2 center;
    engine::Vec2 forward;
  };
  std::vector<Point> _points;
  float _start = 0;
  float _halfWidth = 0;
  float _halfLength = 0;
};

}  // namespace vantaro::autoplay
