/*
 * Checks lengths, unit conversions, poses and closest-point search on spline paths against shapes
 * whose answers can be worked out by hand, or against a second way of asking for the same answer.
 * Most tests loop over a table of rows, build a path for each through the fixture's MakePath and
 * name the row with SCOPED_TRACE. A distance or normalized value is first turned into path units,
 * where whole numbers are waypoints, and the curve is evaluated there. The later tests change a
 * path after its length table is built, move its entity, or reuse one cursor, so that stale state
 * would show as a wrong answer.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "tests/engine/path/path_test_support.h"

namespace engine::path_test {
namespace {

using U = PositionUnits;

// One path and the length it must report; the tolerance is absolute, in the same units as the
// length.
struct LengthCase {
  std::string name;
  std::vector<PathWaypoint> waypoints;
  bool looped;
  float expected;
  float tolerance;
};

TEST_F(PathTest, LengthOfStraightAndCurvedPaths) {
  // In the first row the control points lie at 0, 10/3, 20/3 and 10, evenly spaced, so the
  // parameter speed is constant; the flat-handled row covers the same line at uneven speed. The
  // circle rows allow 0.1% of the length because a cubic only approximates an arc. A path of one
  // waypoint or none must give exactly 0, even when looped.
  const std::vector<LengthCase> cases = {
      {"straight, handles a third of the way",
       {{{0, 0, 0}, {0, 0, 10.0f / 3}, 0}, {{0, 0, 10}, {0, 0, 10.0f / 3}, 0}},
       false,
       10,
       1e-4f},
      {"straight, flat handles", StraightWithFlatHandles(10), false, 10, 1e-4f},
      {"straight through uneven points",
       SmoothWaypoints({{0, 0, 0}, {1, 0, 0}, {7, 0, 0}, {8, 0, 0}}, false), false, 8, 1e-4f},
      {"square closes on its first corner", Square(5), true, 20, 1e-4f},
      {"square left open", Square(5), false, 15, 1e-4f},
      {"quarter circle", QuarterCircle(10), false, 10 * kPi / 2, 10 * kPi / 2 * 1e-3f},
      {"full circle", Circle(3), true, 2 * kPi * 3, 2 * kPi * 3 * 1e-3f},
      {"one waypoint", {{{1, 2, 3}, {1, 0, 0}, 0}}, true, 0, 0},
      {"no waypoint", {}, false, 0, 0},
  };
  for (const LengthCase& c : cases) {
    SCOPED_TRACE(c.name);
    const SplinePath* path = MakePath(c.waypoints, c.looped);
    EXPECT_NEAR(path->PathLength(), c.expected, c.tolerance);
    // Compared exactly: the upper bound for distances has to be the very length the path reports,
    // or clamping and wrapping would work against a different end.
    EXPECT_EQ(path->MaxUnit(U::Distance), path->PathLength());
  }
}

// Path units count segments. Four corners give three segments when open and four when looped,
// because the closing side from the last corner to the first is added.
TEST_F(PathTest, MaxUnitPerKind) {
  const SplinePath* open = MakePath(Square(5), false);
  const SplinePath* loop = MakePath(Square(5), true);
  EXPECT_EQ(open->MaxUnit(U::PathUnits), 3);
  EXPECT_EQ(loop->MaxUnit(U::PathUnits), 4);
  EXPECT_EQ(open->MaxUnit(U::Normalized), 1);
  EXPECT_EQ(loop->MaxUnit(U::Normalized), 1);
  for (U units : {U::PathUnits, U::Distance, U::Normalized}) EXPECT_EQ(open->MinUnit(units), 0);
}

// Two straight segments, 10 then 5 long; the uneven spacing makes the speed vary along each.
std::vector<PathWaypoint> TenThenFive() {
  return SmoothWaypoints({{0, 0, 0}, {0, 0, 10}, {0, 0, 15}}, false);
}

// Only waypoints are compared, so the uneven speed inside each side plays no part: the second
// corner is path unit 1, distance 10 and 10/30 of the length.
TEST_F(PathTest, ConversionsAgreeAtKnownPoints) {
  const SplinePath* path = MakePath(Square(10), false);  // three straight sides of 10
  struct Point {
    float pathUnits, distance, normalized;
  };
  const std::vector<Point> points = {{0, 0, 0}, {1, 10, 1.0f / 3}, {2, 20, 2.0f / 3}, {3, 30, 1}};
  for (const Point& p : points) {
    SCOPED_TRACE(p.pathUnits);
    EXPECT_NEAR(path->FromPathUnits(p.pathUnits, U::Distance), p.distance, 1e-4f);
    EXPECT_NEAR(path->FromPathUnits(p.pathUnits, U::Normalized), p.normalized, 1e-6f);
    EXPECT_NEAR(path->ToPathUnits(p.distance, U::Distance), p.pathUnits, 1e-5f);
    EXPECT_NEAR(path->ToPathUnits(p.normalized, U::Normalized), p.pathUnits, 1e-5f);
    EXPECT_NEAR(path->ConvertUnit(p.distance, U::Distance, U::Normalized), p.normalized, 1e-6f);
  }
  // Segments of unequal length tell a share of the length from a share of the segments: path unit
  // 1 lies at 10 of 15, so its normalized value is 2/3 and not 1/2.
  const SplinePath* uneven = MakePath(TenThenFive(), false);
  EXPECT_NEAR(uneven->FromPathUnits(1, U::Distance), 10, 1e-4f);
  EXPECT_NEAR(uneven->FromPathUnits(1, U::Normalized), 2.0f / 3, 1e-6f);
  EXPECT_NEAR(uneven->ToPathUnits(10, U::Distance), 1, 1e-5f);
}

// Values to send to path units and back. The looped rows stop short of the upper bound, since on a
// loop that bound wraps to 0 and would not come back as itself.
struct RoundTripCase {
  U units;
  bool looped;
  std::vector<float> values;
};

TEST_F(PathTest, ConversionsRoundTripForEveryKind) {
  const std::vector<RoundTripCase> cases = {
      {U::PathUnits, false, {0, 0.3f, 1, 1.75f, 2.999f, 3}},
      {U::Distance, false, {0, 0.5f, 4.2f, 9.9f, 12.0f}},
      {U::Normalized, false, {0, 0.01f, 0.37f, 0.5f, 0.99f, 1}},
      {U::PathUnits, true, {0, 0.3f, 2.5f, 3.999f}},
      {U::Distance, true, {0, 3.3f, 11.1f}},
      {U::Normalized, true, {0, 0.25f, 0.8f, 0.999f}},
  };
  // A curved path whose speed varies along each segment.
  const std::vector<PathWaypoint> waypoints = {{{0, 0, 0}, {0, 0, 1}, 0},
                                               {{3, 0, 4}, {2, 0, 0.5f}, 0},
                                               {{6, 1, 2}, {0, 0, -2}, 0},
                                               {{4, 0, -1}, {-1, 0, 0}, 0}};
  for (const RoundTripCase& c : cases) {
    const SplinePath* path = MakePath(waypoints, c.looped);
    for (float value : c.values) {
      SCOPED_TRACE(testing::Message() << "units " << static_cast<int>(c.units) << " looped "
                                      << c.looped << " value " << value);
      // A value past the end would be clamped or wrapped and then fail the round trip for a reason
      // unrelated to the conversion, so the rows must stay inside the range.
      ASSERT_LE(value, path->MaxUnit(c.units));
      const float pathUnits = path->ToPathUnits(value, c.units);
      EXPECT_NEAR(path->FromPathUnits(pathUnits, c.units), value, 2e-4f);
      // And back from path units through every other kind.
      for (U other : {U::PathUnits, U::Distance, U::Normalized}) {
        // The comparison is made in path units here, so one tolerance serves all three kinds.
        const float there = path->FromPathUnits(pathUnits, other);
        EXPECT_NEAR(path->ToPathUnits(there, other), pathUnits, 2e-4f);
      }
    }
  }
}

// The bound the built-in player leans on to skip a distance's round trip far from a path's
// end: DistanceAt(PathUnitsAt(d)) stays within two of the table's longest intervals of d, on
// paths whose parameter speed is far from even, at every hundredth of their length.
TEST_F(PathTest, ADistancesRoundTripStaysWithinTwoOfTheLongestIntervals) {
  const std::vector<PathWaypoint> curved = {{{0, 0, 0}, {0, 0, 1}, 0},
                                            {{3, 0, 4}, {2, 0, 0.5f}, 0},
                                            {{6, 1, 2}, {0, 0, -2}, 0},
                                            {{4, 0, -1}, {-1, 0, 0}, 0}};
  // The paths are left open on purpose: on a loop the full length wraps to 0, and the last sample
  // would differ from its input by the whole length.
  for (const auto& waypoints : {curved, StraightWithFlatHandles(40), QuarterCircle(7)}) {
    const SplinePath* path = MakePath(waypoints);
    const float longest = path->LongestTableInterval();
    // Guards the bound below, which would mean nothing for a table without intervals.
    ASSERT_GT(longest, 0);
    const float length = path->PathLength();
    // Includes both ends, i = 0 and i = 100, where flat handles bring the parameter speed down to
    // zero and lookups are the most delicate.
    for (int i = 0; i <= 100; ++i) {
      const float d = length * static_cast<float>(i) / 100;
      // Source and target unit are the same, so whatever separates the result from d is lookup
      // error.
      const float back = path->ConvertUnit(d, U::Distance, U::Distance);
      EXPECT_LE(std::abs(back - d), 2 * longest) << "at " << d << " of " << length;
    }
  }
}

struct StandardizeCase {
  bool looped;
  U units;
  float value;
  float expected;
};

TEST_F(PathTest, StandardizeClampsOpenPathsAndWrapsLoopedOnes) {
  // Square(5): open is 3 segments and 15 long, looped is 4 segments and 20 long.
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Open rows clamp to the range from 0 to the maximum. Looped rows wrap, with the maximum itself
  // becoming 0: 23 becomes 3, and -23 becomes -23 + 40 = 17. NaN has to give 0 in both modes. The
  // tiny negative value is a rounding trap: -1e-9 + 20 is exactly 20 in float, which is the
  // excluded end and must come out as 0.
  const std::vector<StandardizeCase> cases = {
      {false, U::Distance, 7, 7},          {false, U::Distance, -3, 0},
      {false, U::Distance, 20, 15},        {false, U::PathUnits, 2.5f, 2.5f},
      {false, U::PathUnits, 3.5f, 3},      {false, U::PathUnits, -1, 0},
      {false, U::Normalized, 1.5f, 1},     {false, U::Normalized, -0.2f, 0},
      {false, U::Distance, nan, 0},        {true, U::Distance, 7, 7},
      {true, U::Distance, 23, 3},          {true, U::Distance, 20, 0},
      {true, U::Distance, -3, 17},         {true, U::Distance, -23, 17},
      {true, U::Distance, 45, 5},          {true, U::PathUnits, 4.5f, 0.5f},
      {true, U::PathUnits, -0.5f, 3.5f},   {true, U::PathUnits, -4, 0},
      {true, U::Normalized, 1.25f, 0.25f}, {true, U::Normalized, -0.25f, 0.75f},
      {true, U::Distance, nan, 0},         {true, U::Distance, -1e-9f, 0},
  };
  for (const StandardizeCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "looped " << c.looped << " units "
                                    << static_cast<int>(c.units) << " value " << c.value);
    const SplinePath* path = MakePath(Square(5), c.looped);
    EXPECT_NEAR(path->StandardizeUnit(c.value, c.units), c.expected, 1e-4f);
  }
}

// On the flat-handled path the position at parameter t is 10(3t² - 2t³). Taking t = d / 10
// directly would put distance 2.5 at z = 1.56, so these checks pass only if distances are mapped
// through the arc length.
TEST_F(PathTest, PositionAtDistanceOnStraightPaths) {
  const SplinePath* flat = MakePath(StraightWithFlatHandles(10), false);
  const SplinePath* twoSegments = MakePath(TenThenFive(), false);
  for (float d : {0.0f, 0.1f, 2.5f, 5.0f, 7.3f, 9.95f, 10.0f}) {
    SCOPED_TRACE(d);
    EXPECT_TRUE(Near(flat->EvaluatePosition(d), {0, 0, d}, 1e-3f));
    // The path is 10 long, so d / 10 is the normalized form of the same distance.
    EXPECT_TRUE(Near(flat->EvaluatePosition(d / 10, U::Normalized), {0, 0, d}, 1e-3f));
  }
  // 10 is the joint between the two segments; the values around it check that the lookup moves on
  // to the second one without a jump.
  for (float d : {0.0f, 9.0f, 10.0f, 12.5f, 15.0f}) {
    SCOPED_TRACE(d);
    EXPECT_TRUE(Near(twoSegments->EvaluatePosition(d), {0, 0, d}, 1e-3f));
  }
  // Beyond the end an open path holds its end point.
  EXPECT_TRUE(Near(twoSegments->EvaluatePosition(40), {0, 0, 15}, 1e-4f));
  // Before the start, an open path holds its first point in the same way.
  EXPECT_TRUE(Near(twoSegments->EvaluatePosition(-2), {0, 0, 0}, 1e-4f));
}

// Equal distances must cover equal angles, both at the joints between quarters and inside them:
// 0.125 of the length is 45 degrees, the middle of the first quarter. The fraction 1 wraps to the
// start, which matches because a full turn ends at the same point.
TEST_F(PathTest, PositionAtDistanceOnACircleIsEvenlySpaced) {
  const float r = 4;
  const SplinePath* circle = MakePath(Circle(r), true);
  const float length = circle->PathLength();
  for (float fraction : {0.0f, 0.1f, 0.125f, 0.3f, 0.5f, 0.77f, 1.0f}) {
    SCOPED_TRACE(fraction);
    const float angle = 2 * kPi * fraction;
    // The cubic leaves the circle by at most 0.03% of its radius.
    EXPECT_TRUE(Near(circle->EvaluatePosition(fraction * length),
                     {r * std::cos(angle), 0, r * std::sin(angle)}, 2e-3f * r));
  }
}

// The quarter runs from +X to +Z, so it sets out along +Z, arrives along -X and by symmetry heads
// along (-1, 0, 1) at half its length. The orientation must carry the forward axis onto that
// tangent and, without roll, leave up alone.
TEST_F(PathTest, OrientationLooksAlongTheTangentAndRolls) {
  const SplinePath* quarter = MakePath(QuarterCircle(5), false);
  EXPECT_TRUE(Near(quarter->EvaluateTangent(0), {0, 0, 1}, 1e-4f));
  EXPECT_TRUE(Near(quarter->EvaluateTangent(quarter->PathLength()), {-1, 0, 0}, 1e-4f));
  const float halfway = quarter->PathLength() / 2;
  const Vec3 diagonal = glm::normalize(Vec3{-1, 0, 1});
  EXPECT_TRUE(Near(quarter->EvaluateTangent(halfway), diagonal, 1e-3f));
  EXPECT_TRUE(Near(quarter->EvaluateOrientation(halfway) * kForward, diagonal, 1e-3f));
  EXPECT_TRUE(Near(quarter->EvaluateOrientation(halfway) * kUp, kUp, 1e-4f));

  // Along +X, rolling from 0 to 90 degrees.
  const SplinePath* banked = MakePath({{{0, 0, 0}, {1, 0, 0}, 0}, {{3, 0, 0}, {1, 0, 0}, 90}});
  struct RollCase {
    float pathUnits, roll;
  };
  // Roll is blended between the two waypoints, so the middle of the segment has 45 of the 90
  // degrees.
  for (RollCase c : {RollCase{0, 0}, RollCase{0.5f, 45}, RollCase{1, 90}}) {
    SCOPED_TRACE(c.pathUnits);
    const Quat q = banked->EvaluateOrientation(c.pathUnits, U::PathUnits);
    EXPECT_TRUE(Near(q * kForward, kRight, 1e-4f));
    // The path runs along +X, so the expected up is the world up turned about kRight by the roll;
    // forward, checked above, must not be disturbed by it.
    EXPECT_TRUE(Near(q * kUp, QuatAngleAxis(c.roll, kRight) * kUp, 1e-4f));
  }
}

TEST_F(PathTest, TangentSurvivesHandlesOfZeroLength) {
  // At the ends of a flat-handled segment the derivative vanishes; the direction must not.
  const SplinePath* flat = MakePath({{{0, 0, 0}, {}, 0}, {{-4, 0, 3}, {}, 0}}, false);
  EXPECT_TRUE(Near(flat->EvaluateTangent(0), {-0.8f, 0, 0.6f}, 1e-4f));
  EXPECT_TRUE(Near(flat->EvaluateTangent(5), {-0.8f, 0, 0.6f}, 1e-4f));
  // Each corner of a square faces along the side that leaves it.
  const SplinePath* square = MakePath(Square(2), true);
  struct Case {
    float pathUnits;
    Vec3 direction;
  };
  // A whole path unit belongs to the segment that starts there: 0.99 still faces along the first
  // side, while 1 already faces along the second. 3 and 3.999 are both on the closing side, which
  // runs from the last corner back to the first.
  for (Case c : {Case{0, kRight}, Case{0.99f, kRight}, Case{1, kForward}, Case{2, -kRight},
                 Case{3, -kForward}, Case{3.999f, -kForward}}) {
    SCOPED_TRACE(c.pathUnits);
    EXPECT_TRUE(Near(square->EvaluateTangent(c.pathUnits, U::PathUnits), c.direction, 1e-4f));
  }
}

// With no segment there is nothing to interpolate, so each value, in range or not, gives the
// single waypoint, or the origin for an empty path. The zero tolerances ask for exact answers,
// which also rules out a NaN from dividing by a zero length.
TEST_F(PathTest, PathWithoutSegmentsAnswersItsOnlyPoint) {
  const SplinePath* single = MakePath({{{1, 2, 3}, {0, 0, 1}, 0}}, true);
  const SplinePath* empty = MakePath({}, false);
  for (float value : {-1.0f, 0.0f, 0.5f, 3.0f}) {
    EXPECT_TRUE(Near(single->EvaluatePosition(value), {1, 2, 3}, 0));
    EXPECT_TRUE(Near(empty->EvaluatePosition(value, U::Normalized), {0, 0, 0}, 0));
    EXPECT_EQ(single->ToPathUnits(value, U::Distance), 0);
    EXPECT_EQ(empty->FromPathUnits(value, U::Normalized), 0);
  }
  EXPECT_TRUE(Near(single->EvaluateTangent(0), kForward, 0));
  EXPECT_EQ(single->FindClosestPoint({5, 5, 5}, 0, -1), 0);
  // The last two arguments differ from the call above to show that an empty path answers 0
  // whatever they are.
  EXPECT_EQ(empty->FindClosestPoint({5, 5, 5}, 3, 2), 0);
}

TEST_F(PathTest, BadWaypointIndexLogsAndAnswersTheEntityPosition) {
  SplinePath* path = MakePath(TenThenFive(), false);
  // Moves the entity off the origin, so that falling back to its position can be told apart from
  // returning a zero vector.
  path->transform().SetPosition({1, 0, 0});
  EXPECT_TRUE(Near(path->WaypointPosition(2), {1, 0, 15}, 1e-5f));
  // The counter is shared, and earlier tests may have raised it, so only the increase is checked:
  // one error for each of the two bad indices, one past the end and one negative.
  const int errors = Log::ErrorCount();
  EXPECT_TRUE(Near(path->WaypointPosition(3), {1, 0, 0}, 0));
  EXPECT_TRUE(Near(path->WaypointPosition(-1), {1, 0, 0}, 0));
  EXPECT_EQ(Log::ErrorCount(), errors + 2);
}

// An edit made to a path whose length table already exists, and the length it must report
// afterwards.
struct ChangeCase {
  std::string name;
  std::function<void(SplinePath&)> change;
  float lengthAfter;
};

TEST_F(PathTest, ChangesAtRunTimeRebuildTheLength) {
  // Square(5) open: 15 long.
  const std::vector<ChangeCase> cases = {
      {"SetWaypoints", [](SplinePath& p) { p.SetWaypoints(Square(2)); }, 6},
      {"SetLooped", [](SplinePath& p) { p.SetLooped(true); }, 20},
      {"looped set directly", [](SplinePath& p) { p.looped = true; }, 20},
      {"waypoint added directly",
       [](SplinePath& p) {
         // Repeating the first corner at the end closes the square by hand, adding a fourth side
         // of 5. Like setting looped directly, this is expected to be noticed without a call to
         // InvalidateDistanceCache, whereas the rows that move a waypoint in place make that call.
         p.waypoints.push_back({{0, 0, 0}, {}, 0});
       },
       20},
      {"waypoint moved, then invalidated",
       [](SplinePath& p) {
         // This side now goes from (5, 0, 5) to (5, 0, 10) and is still 5 long, so the total stays
         // at 15.
         p.waypoints[3].position = {5, 0, 10};  // the last side now runs along +Z
         p.InvalidateDistanceCache();
       },
       15},
      {"waypoint moved off the line, then invalidated",
       [](SplinePath& p) {
         // The last side now goes from (5, 0, 5) to (5, 0, 15), which makes 5 + 5 + 10 = 20.
         p.waypoints[3].position = {5, 0, 15};
         p.InvalidateDistanceCache();
       },
       20},
  };
  for (const ChangeCase& c : cases) {
    SCOPED_TRACE(c.name);
    SplinePath* path = MakePath(Square(5), false);
    // Without this first query the edit would come before the table is built, and a missing
    // rebuild could not be seen.
    ASSERT_NEAR(path->PathLength(), 15, 1e-4f);  // builds the table
    c.change(*path);
    EXPECT_NEAR(path->PathLength(), c.lengthAfter, 1e-4f);
  }
}

TEST_F(PathTest, ReversedWaypointsRetraceThePath) {
  const std::vector<PathWaypoint> road = {
      {{0, 0, 0}, {0, 0, 2}, 0}, {{4, 0, 5}, {3, 0, 1}, 20}, {{9, 1, 3}, {1, 0, -2}, -10}};
  for (bool looped : {false, true}) {
    SCOPED_TRACE(looped);
    // Two paths are built from the same waypoints because one is reversed below, while the other
    // stays as the reference.
    const SplinePath* original = MakePath(road, looped);
    SplinePath* path = MakePath(road, looped);
    const float length = path->PathLength();
    // Distance from the start to the last waypoint, where the reversed path begins.
    const float lastWaypoint = original->FromPathUnits(2, U::Distance);
    path->SetWaypoints(ReversedWaypoints(path->waypoints));
    EXPECT_NEAR(path->PathLength(), length, 1e-3f);
    EXPECT_TRUE(Near(path->EvaluatePosition(0), {9, 1, 3}, 1e-5f));
    for (float d : {0.0f, 1.0f, 3.7f, 8.0f, length * 0.9f}) {
      SCOPED_TRACE(d);
      // The reversed path starts at the original's last waypoint and runs back, so d on it is
      // lastWaypoint - d on the original. On the loop this turns negative once d passes the first
      // waypoint, and wrapping puts it on the closing segment: with a length of 30 and the last
      // waypoint at 20, d = 27 gives -7, which becomes 23.
      const float mirrored = original->StandardizeUnit(lastWaypoint - d, U::Distance);
      EXPECT_TRUE(Near(path->EvaluatePosition(d), original->EvaluatePosition(mirrored), 2e-3f));
      // The place is the same but the travel is opposite, hence the negated tangent.
      EXPECT_TRUE(Near(path->EvaluateTangent(d), -original->EvaluateTangent(mirrored), 2e-3f));
      // The road keeps its bank: the same up, whichever way it is driven.
      EXPECT_TRUE(Near(path->EvaluateOrientation(d) * kUp,
                       original->EvaluateOrientation(mirrored) * kUp, 2e-3f));
    }
  }
}

TEST_F(PathTest, PathFollowsItsEntityTransform) {
  Entity* parent = runtime.CreateEntity("road");
  parent->transform().SetPosition({10, 0, 5});
  parent->transform().SetRotation(QuatAngleAxis(90, kUp));  // +Z turns to +X
  SplinePath* path = MakePath(TenThenFive(), false, parent);
  path->transform().SetLocalPosition({0, 1, 0});

  // Moving and turning the entity must not alter the length.
  EXPECT_NEAR(path->PathLength(), 15, 1e-4f);
  EXPECT_TRUE(Near(path->EvaluatePosition(0), {10, 1, 5}, 1e-4f));
  // Local (0, 0, 12) turns to (12, 0, 0); adding the parent's (10, 0, 5) and the path's own height
  // of 1 gives (22, 1, 5).
  EXPECT_TRUE(Near(path->EvaluatePosition(12), {22, 1, 5}, 1e-3f));
  EXPECT_TRUE(Near(path->EvaluateLocalPosition(12), {0, 0, 12}, 1e-3f));
  EXPECT_TRUE(Near(path->EvaluateTangent(12), kRight, 1e-4f));
  EXPECT_TRUE(Near(path->EvaluateLocalTangent(12), kForward, 1e-4f));
  EXPECT_TRUE(Near(path->EvaluateOrientation(12) * kForward, kRight, 1e-4f));
  EXPECT_TRUE(Near(path->WaypointPosition(1), {20, 1, 5}, 1e-4f));
  // In world space the path runs along +X from (10, 1, 5), so the nearest point to (17, 3, 4) lies
  // 7 along it; the offsets in height and depth are square to the path and do not shift it. The
  // result is in path units and is converted before comparing.
  const float closest = path->FindClosestPoint({17, 3, 4}, 0, -1);
  EXPECT_NEAR(path->FromPathUnits(closest, U::Distance), 7, 1e-3f);

  // Moving the parent later carries the path along.
  parent->transform().SetPosition({0, 0, 0});
  // The parent keeps its rotation, so only the offset goes away. This fails if world positions
  // from the earlier queries are kept.
  EXPECT_TRUE(Near(path->EvaluatePosition(12), {12, 1, 0}, 1e-3f));
}

// A rider's cursor answers exactly as a lookup from scratch, however it moves: forwards by
// small steps, backwards, by jumps, on the spot, to both ends, and onto a rebuilt path.
TEST_F(PathTest, CursorLookupsAreTheLookupsWithoutIt) {
  SplinePath* path = MakePath(Circle(7), true);
  // One cursor serves the whole test, so each lookup starts from whatever the previous one left
  // behind, even across the changes to the path below.
  PathCursor cursor;
  std::vector<float> distances;
  const float length = path->PathLength();
  for (float d = 0; d < length; d += 0.013f) distances.push_back(d);  // a cart riding on
  for (float d = length; d > 0; d -= 0.29f) distances.push_back(d);   // backing up
  // 3.0 and length appear twice in a row to test lookups on the spot; -1 and length + 2 lie
  // outside the loop and have to wrap.
  for (float d : {3.0f, 3.0f, 40.0f, 0.5f, 0.0f, length, length, -1.0f, length + 2}) {
    distances.push_back(d);  // jumps, repeats and the ends
  }
  // The comparisons are exact, since a cursor may save work but not change a single bit. A failed
  // ASSERT leaves only this lambda, so the checks that follow still run.
  const auto check = [&](const std::vector<float>& along) {
    for (float d : along) {
      ASSERT_EQ(path->ToPathUnits(d, U::Distance, &cursor), path->ToPathUnits(d, U::Distance))
          << "at " << d;
      const SplinePath::Pose withCursor = path->EvaluatePose(d, U::Distance, &cursor);
      const SplinePath::Pose without = path->EvaluatePose(d, U::Distance);
      ASSERT_EQ(withCursor.position, without.position) << "at " << d;
      ASSERT_EQ(withCursor.rotation, without.rotation) << "at " << d;
    }
  };
  check(distances);
  path->SetWaypoints(Square(4));  // the cursor's table is gone
  check({1.0f, 1.0f, 5.5f, 15.9f});
  // Along a straight side the turn repeats; the cursor hands it back only while the path's
  // direction is the same, whatever moves or turns the path's entity.
  std::vector<float> side;
  // Stays between 0.1 and 3.9 on the first side, which is 4 long, so no corner changes the
  // direction between samples.
  for (float d = 0.1f; d < 3.9f; d += 0.05f) side.push_back(d);
  check(side);
  // A move without a turn keeps the direction, while the rotation set afterwards changes it; a
  // turn remembered from the earlier pass would then be wrong.
  path->entity().transform().SetPosition({1, 0, 2});
  check(side);
  path->entity().transform().SetRotation(QuatAngleAxis(30, kUp));
  check(side);
}

// The pose in one lookup is the position and orientation asked one by one.
TEST_F(PathTest, PoseIsPositionAndOrientation) {
  SplinePath* path = MakePath(QuarterCircle(10), false);
  // An offset entity makes sure that the pose, like the separate calls, is given in world space.
  path->entity().transform().SetPosition({2, 0, -3});
  for (float d : {0.0f, 1.7f, 8.0f, path->PathLength()}) {
    const SplinePath::Pose pose = path->EvaluatePose(d);
    EXPECT_EQ(pose.position, path->EvaluatePosition(d)) << "at " << d;
    EXPECT_EQ(pose.rotation, path->EvaluateOrientation(d)) << "at " << d;
  }
}

}  // namespace
}  // namespace engine::path_test
