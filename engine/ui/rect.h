#pragma once
// An axis-aligned rectangle: a widget's own rectangle in its local space, or a clip area in
// canvas space.
#include <algorithm>

#include "engine/core/math.h"

namespace engine {

struct Rect {
  Vec2 min{0, 0};
  Vec2 max{0, 0};

  static Rect FromPositionSize(Vec2 position, Vec2 size) { return {position, position + size}; }

  Vec2 Size() const { return max - min; }
  float Width() const { return max.x - min.x; }
  float Height() const { return max.y - min.y; }
  Vec2 Center() const { return (min + max) * 0.5f; }
  // Edges included: a point on the border of two touching widgets hits both, the top one wins.
  bool Contains(Vec2 p) const {
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
  }
  // The point at normalised coordinates (0,0 bottom-left, 1,1 top-right).
  Vec2 PointAt(Vec2 normalized) const { return min + Size() * normalized; }
  Rect Intersect(const Rect& o) const {
    Rect r{glm::max(min, o.min), glm::min(max, o.max)};
    r.max = glm::max(r.max, r.min);  // an empty overlap collapses to a point
    return r;
  }
  bool operator==(const Rect&) const = default;
};

}  // namespace engine
