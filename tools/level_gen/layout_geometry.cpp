#include "tools/level_gen/layout_geometry.h"

namespace vantaro::level_gen {
namespace {

using M = Measures;

const Ground kPlusX{1, 0};
const Ground kMinusX{-1, 0};

Track StraightRoad() {
  return std::move(Track({-M::kRoadHalfExtent, 0}, kPlusX).Line(2 * M::kRoadHalfExtent));
}

// Down from the upper left, level along the lot's exit, up to the upper right.
Track DipRoad() {
  constexpr double kFlat = 3, kRadius = 6, kBend = 30, kOut = 16;
  const Ground flatStart{M::kShapedRoadExitX - kFlat, 0};
  Track left(flatStart, kMinusX);
  left.Arc(kRadius, -kBend).Line(kOut);
  Track right(flatStart, kPlusX);
  right.Line(2 * kFlat).Arc(kRadius, kBend).Line(kOut);
  Track road = left.Reversed();
  road.Append(right);
  return road;
}

// A closed lane round the space above the lot, driven anticlockwise seen from above.
Track LoopRoad() {
  constexpr double kRadius = 3, kSide = 8;
  Track loop({M::kShapedRoadExitX - kSide / 2, 0}, kPlusX);
  for (int i = 0; i < 4; ++i) loop.Line(kSide).Arc(kRadius, 90);
  return loop;
}

Track ExitPath(const Track& queue, double slotDistance, int flow) {
  Track path = queue.Part(0, slotDistance).Reversed();
  path.Line(-M::kFrontSlotZ).Corner(flow > 0 ? -90 : 90).Line(M::kJoinLegLength);
  return path;
}

}  // namespace

RoadGeometry MakeRoad(RoadShape shape, bool sideRoad, bool bicycleLane) {
  RoadGeometry road;
  switch (shape) {
    case RoadShape::Straight:
      road.main = StraightRoad();
      break;
    case RoadShape::Dip:
      road.main = DipRoad();
      break;
    case RoadShape::Loop:
      road.main = LoopRoad();
      road.looped = true;
      break;
  }
  // The main lane is driven +x: its left is the far side, its right the lot's side.
  if (sideRoad) road.side = road.main.Offset(-M::kLaneWidth).Reversed();
  if (bicycleLane) road.bicycle = road.main.Offset(M::kBicycleLaneOffset).Reversed();
  return road;
}

LotGeometry MakeLot(const LotSpec& recipe) {
  LotGeometry lot;
  const double x0 = recipe.exitX;
  lot.join = {x0, 0};
  lot.viewX = x0 + recipe.queueSide * M::kQueueTurnRadius;
  // Heading down the exit lane, the half turn goes round towards the queue's side: a right
  // turn for the left side.
  lot.queue = Track({x0, M::kFrontSlotZ}, {0, -1});
  lot.queue.Line(M::kQueueStraight)
      .Arc(M::kQueueTurnRadius, recipe.queueSide < 0 ? -180 : 180)
      .Line(M::kQueueBackStraight);
  for (int i = 0; i < recipe.slots; ++i) {
    const double along = i * M::kSlotPitch;
    GroundPose slot = lot.queue.At(along);
    slot.heading = -slot.heading;
    lot.slots.push_back(slot);
    lot.normalPaths.push_back(ExitPath(lot.queue, along, +1));
    lot.reversePaths.push_back(ExitPath(lot.queue, along, -1));
  }
  return lot;
}

}  // namespace vantaro::level_gen
