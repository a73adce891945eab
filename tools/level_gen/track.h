#pragma once
// A way along the ground made of straight lines and circular arcs, each starting where the
// last one ended. Ground points are (x, z); a positive arc angle turns left (towards -x when
// heading +z). A corner turns on the spot, so the way has a sharp bend there.
//
//   Track exit({0, -3}, {0, 1});
//   exit.Line(3).Corner(-90).Line(1);          // up, then a sharp right turn
//   auto waypoints = exit.Waypoints(0);        // for a SplinePath
#include <vector>

#include <glm/vec2.hpp>
#include "engine/path/path_waypoint.h"

namespace vantaro::level_gen {

using Ground = glm::dvec2;  // (x, z)

struct GroundPose {
  Ground position;
  Ground heading;  // unit
  // Degrees about +y that turn +z onto the heading.
  double Yaw() const;
};

class Track {
 public:
  Track() : Track({0, 0}, {0, 1}) {}
  Track(Ground start, Ground heading);

  Track& Line(double length);
  Track& Arc(double radius, double degrees);
  Track& Corner(double degrees);
  // The next piece continues this track from where the other one starts.
  Track& Append(const Track& other);

  double Length() const;
  // Only lines: one straight piece of road.
  bool IsStraight() const;
  GroundPose Start() const { return {_start, _heading}; }
  GroundPose End() const;
  GroundPose At(double distance) const;
  // The part between two distances from the start.
  Track Part(double from, double to) const;
  // Driven the other way.
  Track Reversed() const;
  // The parallel way `distance` to the right (negative: to the left).
  Track Offset(double distance) const;
  // Points every `step` along the way, the end included.
  std::vector<GroundPose> Samples(double step) const;

  // Bezier waypoints at height y that follow the lines exactly and the arcs closely (arcs are
  // cut into quarter turns at most); corners get no handle.
  std::vector<engine::PathWaypoint> Waypoints(double y) const;

 private:
  struct Piece {
    double length = 0;   // along the way; 0 for a corner
    double degrees = 0;  // arcs and corners: the turn; lines: 0
    double radius = 0;   // arcs only
    bool IsCorner() const { return length == 0; }
    bool IsArc() const { return radius > 0; }
  };
  static GroundPose Advance(const GroundPose& from, const Piece& piece, double distance);
  void Add(Piece piece);

  Ground _start;
  Ground _heading;
  std::vector<Piece> _pieces;
};

}  // namespace vantaro::level_gen
