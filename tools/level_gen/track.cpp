/*
 * Describes a way as a start pose and a list of pieces, and answers questions about it by walking
 * that list. Advance moves a pose over one piece; End, At and Waypoints chain it, so a piece has
 * no position of its own and depends on those before it. Part, Reversed and Offset leave the track
 * unchanged and return a new one.
 */
#include "tools/level_gen/track.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

namespace vantaro::level_gen {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kRad = kPi / 180;
constexpr double kQuarterTurn = 90;

Ground Rotate(Ground v, double degrees) {
  const double c = std::cos(degrees * kRad), s = std::sin(degrees * kRad);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}
Ground LeftOf(Ground heading) { return {-heading.y, heading.x}; }

}  // namespace

// With x first in atan2, +z is 0 and +x is 90. A left turn of 90 from +z gives -90, the opposite
// sign to Arc's degrees.
double GroundPose::Yaw() const { return std::atan2(heading.x, heading.y) / kRad; }

// The heading may have any length but zero, which cannot be normalized.
Track::Track(Ground start, Ground heading) : _start(start), _heading(glm::normalize(heading)) {}

void Track::Add(Piece piece) { _pieces.push_back(piece); }

Track& Track::Line(double length) {
  // A piece of length 0 would count as a corner, so it is not stored.
  if (length > 0) Add({length, 0, 0});
  return *this;
}

Track& Track::Arc(double radius, double degrees) {
  if (degrees != 0 && radius > 0) Add({std::abs(degrees) * kRad * radius, degrees, radius});
  return *this;
}

Track& Track::Corner(double degrees) {
  if (degrees != 0) Add({0, degrees, 0});
  return *this;
}

Track& Track::Append(const Track& other) {
  // Only the pieces are copied: the other track's start and heading play no part.
  for (const Piece& piece : other._pieces) Add(piece);
  return *this;
}

double Track::Length() const {
  double total = 0;
  for (const Piece& piece : _pieces) total += piece.length;
  return total;
}

bool Track::IsStraight() const {
  for (const Piece& piece : _pieces) {
    if (piece.IsArc() || piece.IsCorner()) return false;
  }
  return true;
}

GroundPose Track::Advance(const GroundPose& from, const Piece& piece, double distance) {
  if (piece.IsCorner()) return {from.position, Rotate(from.heading, piece.degrees)};
  if (!piece.IsArc()) return {from.position + from.heading * distance, from.heading};
  const double side = piece.degrees > 0 ? 1 : -1;
  // The centre lies one radius to the side of the turn. From (0, 0) heading (0, 1), a left arc of
  // radius 10 has it at (-10, 0), and after 90 degrees the pose is (-10, 10) heading (-1, 0).
  const Ground center = from.position + LeftOf(from.heading) * (piece.radius * side);
  const double turned = side * distance / piece.radius / kRad;
  return {center + Rotate(from.position - center, turned), Rotate(from.heading, turned)};
}

GroundPose Track::End() const {
  GroundPose pose = Start();
  for (const Piece& piece : _pieces) pose = Advance(pose, piece, piece.length);
  return pose;
}

GroundPose Track::At(double distance) const {
  GroundPose pose = Start();
  for (const Piece& piece : _pieces) {
    // Where a corner follows, a distance right at the piece's end gives the heading before the
    // turn. Distances past the end run out of the loop and give the final pose.
    if (!piece.IsCorner() && distance <= piece.length) return Advance(pose, piece, distance);
    distance -= piece.length;
    pose = Advance(pose, piece, piece.length);
  }
  return pose;
}

Track Track::Part(double from, double to) const {
  const GroundPose start = At(from);
  Track part(start.position, start.heading);
  double at = 0;
  for (const Piece& piece : _pieces) {
    const double begin = at, end = at + piece.length;
    at = end;
    if (piece.IsCorner()) {
      if (begin > from && begin < to) part.Add(piece);
      continue;
    }
    const double cutBegin = std::max(begin, from), cutEnd = std::min(end, to);
    if (cutEnd - cutBegin <= 1e-9) continue;
    Piece cut = piece;
    cut.length = cutEnd - cutBegin;
    // The radius stays, so half the length of a 90 degree arc turns 45.
    if (piece.IsArc()) cut.degrees = piece.degrees * cut.length / piece.length;
    part.Add(cut);
  }
  return part;
}

Track Track::Reversed() const {
  const GroundPose end = End();
  Track reversed(end.position, -end.heading);
  for (auto it = _pieces.rbegin(); it != _pieces.rend(); ++it) {
    Piece piece = *it;
    // The same circle driven the other way round turns the other way.
    piece.degrees = -piece.degrees;
    reversed.Add(piece);
  }
  return reversed;
}

Track Track::Offset(double distance) const {
  const Ground right = -LeftOf(_heading);
  Track offset(_start + right * distance, _heading);
  for (Piece piece : _pieces) {
    if (piece.IsArc()) {
      // A left turn's circle is on the left: moving right widens it.
      piece.radius += piece.degrees > 0 ? distance : -distance;
      // Moved 2 to the right, a left arc of radius 10 becomes 12 and a right one 8. The distance
      // must leave the radius above 0.
      piece.length = std::abs(piece.degrees) * kRad * piece.radius;
    }
    offset.Add(piece);
  }
  return offset;
}

std::vector<GroundPose> Track::Samples(double step) const {
  std::vector<GroundPose> samples;
  const double length = Length();
  // Length 10 at step 3 gives 4 intervals of 2.5, so 5 samples. The small subtraction keeps
  // rounding from adding an interval to an exact multiple.
  const int count = std::max(1, static_cast<int>(std::ceil(length / step - 1e-9)));
  for (int i = 0; i <= count; ++i) samples.push_back(At(length * i / count));
  return samples;
}

std::vector<engine::PathWaypoint> Track::Waypoints(double y) const {
  // Arcs cut into quarter turns at most, so each one Bezier segment follows closely.
  std::vector<Piece> pieces;
  for (const Piece& piece : _pieces) {
    const int cuts =
        piece.IsArc() ? static_cast<int>(std::ceil(std::abs(piece.degrees) / kQuarterTurn - 1e-9))
                      : 1;
    for (int i = 0; i < cuts; ++i) {
      Piece cut = piece;
      cut.length /= cuts;
      cut.degrees /= cuts;
      pieces.push_back(cut);
    }
  }
  // The handle a piece wants at its ends: a third of a line, the circle's for an arc.
  auto handle = [](const Piece& piece) {
    if (piece.IsArc())
      return 4.0 / 3.0 * std::tan(std::abs(piece.degrees) * kRad / 4) * piece.radius;
    return piece.length / 3;
  };
  auto toWaypoint = [y](const GroundPose& pose, double handleLength) {
    engine::PathWaypoint w;
    w.position = {static_cast<float>(pose.position.x), static_cast<float>(y),
                  static_cast<float>(pose.position.y)};
    const Ground t = pose.heading * handleLength;
    w.tangent = {static_cast<float>(t.x), 0, static_cast<float>(t.y)};
    return w;
  };

  std::vector<engine::PathWaypoint> waypoints;
  GroundPose pose = Start();
  const Piece* previous = nullptr;  // the last piece with length
  bool cornerSincePrevious = false;
  for (const Piece& piece : pieces) {
    if (piece.IsCorner()) {
      pose = Advance(pose, piece, 0);
      cornerSincePrevious = true;
      continue;
    }
    if (!previous) {
      waypoints.push_back(toWaypoint(pose, handle(piece)));
    } else if (cornerSincePrevious) {
      // One tangent serves both sides of a waypoint, and at a corner the two directions differ, so
      // it is zero.
      waypoints.back().tangent = {0, 0, 0};
    } else {
      // A line next to an arc takes the arc's handle, as long as the line stays a line
      // travelled forwards (both of its handles together within twice its length).
      double h = handle(piece.IsArc() ? piece : *previous);
      if (previous->IsArc() && piece.IsArc()) h = (handle(*previous) + handle(piece)) / 2;
      for (const Piece* line : {previous, &piece}) {
        // Beside an arc of radius 10 and 90 degrees, whose handle is about 5.52, a line of 3 holds
        // the tangent to 5.
        if (!line->IsArc()) h = std::min(h, line->length * 5 / 3);
      }
      waypoints.back().tangent = toWaypoint(pose, h).tangent;
    }
    pose = Advance(pose, piece, piece.length);
    // This tangent is provisional: the next piece or a corner rewrites it, and only the last
    // piece's stays.
    waypoints.push_back(toWaypoint(pose, handle(piece)));
    previous = &piece;
    cornerSincePrevious = false;
  }
  if (cornerSincePrevious && !waypoints.empty()) waypoints.back().tangent = {0, 0, 0};
  return waypoints;
}

}  // namespace vantaro::level_gen
