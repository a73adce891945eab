/*
 * Answers world-space questions about an entity's path, such as position, orientation and nearest
 * point, at a value given in one of three units. ToPathUnits turns that value into path units,
 * PathShape evaluates the curve there, and the entity's transform carries the result into the
 * world. The shape views `waypoints` directly, so an edit shows in the geometry at once, while
 * lengths and distances come from a table kept until it is invalidated or seen to be stale.
 */
#include "engine/path/spline_path.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/assets/component_registry.h"
#include "engine/assets/field_list.h"
#include "engine/core/entity.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/path/closest_point.h"

namespace engine {

static const RegisterComponent<SplinePath> kSplinePathRegistration{"SplinePath"};

void SplinePath::Describe(FieldList<SplinePath>& fields) {
  fields.Add("waypoints", &SplinePath::waypoints).Add("looped", &SplinePath::looped);
}

// Drops the table explicitly, because a new list with the same count would pass the check in
// Table().
void SplinePath::SetWaypoints(std::vector<PathWaypoint> newWaypoints) {
  waypoints = std::move(newWaypoints);
  InvalidateDistanceCache();
}

void SplinePath::SetLooped(bool isLooped) {
  looped = isLooped;
  InvalidateDistanceCache();
}

// Rebuilds into the same member, so a reference held across a rebuild reads the new table.
const ArcLengthTable& SplinePath::Table() const {
  if (!_tableValid || _tableWaypointCount != waypoints.size() || _tableLooped != looped) {
    _table = ArcLengthTable(Shape());
    _tableValid = true;
    _tableWaypointCount = waypoints.size();
    _tableLooped = looped;
  }
  return _table;
}

float SplinePath::MaxUnit(PositionUnits units) const {
  switch (units) {
    case PositionUnits::PathUnits:
      return Shape().MaxPathUnits();
    case PositionUnits::Distance:
      return PathLength();
    case PositionUnits::Normalized:
      return 1;
  }
  return 0;
}

float SplinePath::StandardizeUnit(float value, PositionUnits units) const {
  return StandardizeValue(value, MaxUnit(units), looped);
}

// Standardizes in the caller's unit before converting: on a looped path of length 40, a Normalized
// 1.25 wraps to 0.25 and looks up distance 10. PathUnits returns early, leaving the table and the
// cursor untouched.
float SplinePath::ToPathUnits(float value, PositionUnits units, PathCursor* cursor) const {
  const float v = StandardizeUnit(value, units);
  const auto lookUp = [&](float distance) {
    return cursor ? Table().PathUnitsAt(distance, *cursor) : Table().PathUnitsAt(distance);
  };
  switch (units) {
    case PositionUnits::PathUnits:
      return v;
    case PositionUnits::Distance:
      return lookUp(v);
    case PositionUnits::Normalized:
      return lookUp(v * PathLength());
  }
  return 0;
}

float SplinePath::FromPathUnits(float pathUnits, PositionUnits units) const {
  const float u = StandardizeUnit(pathUnits, PositionUnits::PathUnits);
  switch (units) {
    case PositionUnits::PathUnits:
      return u;
    case PositionUnits::Distance:
      return Table().DistanceAt(u);
    case PositionUnits::Normalized: {
      const float length = PathLength();
      // A path of no length, such as one with a single waypoint, reads 0 instead of dividing by
      // it.
      return length > 0 ? Table().DistanceAt(u) / length : 0;
    }
  }
  return 0;
}

Vec3 SplinePath::EvaluateLocalPosition(float value, PositionUnits units, PathCursor* cursor) const {
  return Shape().Point(ToPathUnits(value, units, cursor));
}

Vec3 SplinePath::EvaluateLocalTangent(float value, PositionUnits units) const {
  return Shape().Direction(ToPathUnits(value, units));
}

Vec3 SplinePath::EvaluatePosition(float value, PositionUnits units, PathCursor* cursor) const {
  return transform().TransformPoint(EvaluateLocalPosition(value, units, cursor));
}

// The w of 0 leaves out the entity's translation, and normalizing removes its scale. A direction
// squashed to nothing falls back to kForward.
Vec3 SplinePath::WorldDirection(const Vec3& local, const Mat4& localToWorld) {
  // Through the whole matrix, so a squashed entity bends its tangents as it bends the curve.
  const Vec3 world = Vec3(localToWorld * Vec4(local, 0));
  const float length = glm::length(world);
  return length > 1e-9f ? world / length : kForward;
}

Vec3 SplinePath::WorldDirectionAt(float pathUnits) const {
  return WorldDirection(Shape().Direction(pathUnits), transform().LocalToWorld());
}

Vec3 SplinePath::EvaluateTangent(float value, PositionUnits units) const {
  return WorldDirectionAt(ToPathUnits(value, units));
}

Quat SplinePath::Orientation(const Vec3& worldDirection, float roll) {
  // Most paths never roll: a roll of (positive) zero is the turn QuatAngleAxis(0, kForward)
  // gives, bit for bit, without its sine and cosine.
  const Quat twist =
      (roll == 0 && !std::signbit(roll)) ? Quat{1, 0, 0, 0} : QuatAngleAxis(roll, kForward);
  // The twist stands on the right, so it rolls about the object's own forward axis before the look
  // rotation aims that axis along the path; swapped, it would roll about the world's.
  return QuatLookRotation(worldDirection, kUp) * twist;
}

Quat SplinePath::OrientationAt(float pathUnits) const {
  return Orientation(WorldDirectionAt(pathUnits), Shape().Roll(pathUnits));
}

Quat SplinePath::EvaluateOrientation(float value, PositionUnits units) const {
  return OrientationAt(ToPathUnits(value, units));
}

SplinePath::Pose SplinePath::EvaluatePose(float value, PositionUnits units,
                                          PathCursor* cursor) const {
  const PathShape::Sample at = Shape().SampleAt(ToPathUnits(value, units, cursor));
  const Mat4& localToWorld = transform().LocalToWorld();
  const Vec3 direction = WorldDirection(at.direction, localToWorld);
  // Here w is 1, since a point, unlike a direction, moves with the entity.
  Pose pose{Vec3(localToWorld * Vec4(at.point, 1.0f)), {}};
  if (!cursor) {
    pose.rotation = Orientation(direction, at.roll);
    return pose;
  }
  // The same inputs, bit for bit, give the same turn: no look rotation to build again.
  if (!cursor->oriented || !SameBits(cursor->orientedDirection, direction) ||
      !SameBits(cursor->orientedRoll, at.roll)) {
    // The key is the world direction, so turning the entity misses the kept rotation without any
    // invalidation.
    cursor->orientedDirection = direction;
    cursor->orientedRoll = at.roll;
    cursor->orientation = Orientation(direction, at.roll);
    cursor->oriented = true;
  }
  pose.rotation = cursor->orientation;
  return pose;
}

Vec3 SplinePath::WaypointPosition(int index) const {
  if (index < 0 || index >= static_cast<int>(waypoints.size())) {
    Log::Error(fmt::format("SplinePath '{}': no waypoint {} (it has {})", entity().Name(), index,
                           waypoints.size()));
    return transform().Position();
  }
  return transform().TransformPoint(waypoints[static_cast<size_t>(index)].position);
}

float SplinePath::FindClosestPoint(const Vec3& worldPosition, int startSegment, int searchRadius,
                                   int stepsPerSegment) const {
  // Taking the query into path space costs one inverse transform rather than a transform per
  // sample. Under uneven scale the answer can differ from the nearest point in the world.
  const ClosestPointQuery query{transform().InverseTransformPoint(worldPosition), startSegment,
                                searchRadius, stepsPerSegment};
  return FindClosestPathUnits(Shape(), query);
}

}  // namespace engine
