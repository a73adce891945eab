#pragma once
// The point of a path nearest to a given point, in the path's own space.
#include "engine/path/path_shape.h"

namespace engine {

struct ClosestPointQuery {
  Vec3 point{0, 0, 0};
  int startSegment = 0;
  int searchRadius = -1;     // segments either side of startSegment to scan; < 0: all
  int stepsPerSegment = 64;  // samples of the coarse scan
};

// Path units of the nearest point, standardized. A coarse scan samples every segment in reach;
// between the best sample's neighbours a bisection then narrows the answer far below a step.
// A path without segments answers 0.
float FindClosestPathUnits(const PathShape& shape, const ClosestPointQuery& query);

}  // namespace engine
