#pragma once
// A spline path on an entity: cubic Bezier segments through waypoints that are local to the
// entity's transform, so moving or turning the entity carries the path with it.
//
//   auto* road = entity->AddComponent<SplinePath>(SmoothWaypoints(points, false));
//   float end = road->PathLength();
//   Vec3 p = road->EvaluatePosition(end - 2);                       // Distance by default
//   Quat q = road->EvaluateOrientation(0.5f, PositionUnits::Normalized);
//   float u = road->FindClosestPoint(car->transform().Position(), 0, -1);
//   float d = road->FromPathUnits(u, PositionUnits::Distance);
//
// Positions are standardized before use: clamped to the path when it is open, wrapped around
// it when it is looped. Distances are measured in the path's own space (an entity scaled by s
// shows a path s times longer than PathLength()).
//
// Length and distance conversions come from a table built on first use. SetWaypoints and
// SetLooped rebuild it; a change to the count of `waypoints` or to `looped` made directly is
// noticed, but a waypoint edited in place needs InvalidateDistanceCache().
#include <vector>

#include "engine/core/component.h"
#include "engine/path/arc_length_table.h"
#include "engine/path/path_shape.h"
#include "engine/path/path_waypoint.h"

namespace engine {

template <class T>
class FieldList;

class SplinePath final : public Component {
 public:
  // Templates write "waypoints" (each a position, a tangent and a roll) and "looped".
  static void Describe(FieldList<SplinePath>& fields);

  SplinePath() = default;
  explicit SplinePath(std::vector<PathWaypoint> points, bool isLooped = false)
      : waypoints(std::move(points)), looped(isLooped) {}

  // Designer fields.
  std::vector<PathWaypoint> waypoints;
  bool looped = false;

  void SetWaypoints(std::vector<PathWaypoint> newWaypoints);
  void SetLooped(bool isLooped);
  void InvalidateDistanceCache() { _tableValid = false; }

  // Extent.
  int SegmentCount() const { return Shape().SegmentCount(); }
  float PathLength() const { return Table().Length(); }
  // How far apart the arc-length table's samples are at most (ArcLengthTable::LongestInterval).
  float LongestTableInterval() const { return Table().LongestInterval(); }
  float MinUnit(PositionUnits) const { return 0; }
  float MaxUnit(PositionUnits units) const;
  float StandardizeUnit(float value, PositionUnits units) const;

  // Conversions; both standardize their input. A rider that keeps a cursor (see
  // arc_length_table.h) hands it in, for the same answer sooner.
  float ToPathUnits(float value, PositionUnits units, PathCursor* cursor = nullptr) const;
  float FromPathUnits(float pathUnits, PositionUnits units) const;
  float ConvertUnit(float value, PositionUnits from, PositionUnits to,
                    PathCursor* cursor = nullptr) const {
    return FromPathUnits(ToPathUnits(value, from, cursor), to);
  }

  // Evaluation in world space.
  Vec3 EvaluatePosition(float value, PositionUnits units = PositionUnits::Distance,
                        PathCursor* cursor = nullptr) const;
  Vec3 EvaluateTangent(float value, PositionUnits units = PositionUnits::Distance) const;  // unit
  // Looks along the tangent with world up, then rolls about the forward axis.
  Quat EvaluateOrientation(float value, PositionUnits units = PositionUnits::Distance) const;
  // Both of the above with one distance lookup.
  struct Pose {
    Vec3 position;
    Quat rotation;
  };
  Pose EvaluatePose(float value, PositionUnits units = PositionUnits::Distance,
                    PathCursor* cursor = nullptr) const;
  Vec3 WaypointPosition(int index) const;  // a bad index logs an error: the entity's position

  // The same in the entity's space.
  Vec3 EvaluateLocalPosition(float value, PositionUnits units = PositionUnits::Distance,
                             PathCursor* cursor = nullptr) const;
  Vec3 EvaluateLocalTangent(float value, PositionUnits units = PositionUnits::Distance) const;

  // Path units of the point nearest to worldPosition among the segments within searchRadius
  // of startSegment (searchRadius < 0: the whole path), measured in the path's own space.
  float FindClosestPoint(const Vec3& worldPosition, int startSegment, int searchRadius,
                         int stepsPerSegment = 64) const;

 private:
  PathShape Shape() const { return {waypoints, looped}; }
  const ArcLengthTable& Table() const;
  Vec3 WorldDirectionAt(float pathUnits) const;
  static Vec3 WorldDirection(const Vec3& local, const Mat4& localToWorld);
  Quat OrientationAt(float pathUnits) const;
  static Quat Orientation(const Vec3& worldDirection, float roll);

  mutable ArcLengthTable _table;
  mutable bool _tableValid = false;
  mutable size_t _tableWaypointCount = 0;
  mutable bool _tableLooped = false;
};

}  // namespace engine
