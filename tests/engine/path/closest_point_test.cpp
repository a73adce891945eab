#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tests/engine/path/path_test_support.h"

namespace engine::path_test {
namespace {

using U = PositionUnits;

// The nearest of many evenly spaced samples: the answer a search must at least match.
float BruteForceNearestDistance(const SplinePath& path, const Vec3& point) {
  constexpr int kSamples = 2000;
  float best = INFINITY;
  for (int i = 0; i <= kSamples; ++i) {
    const float u = path.MaxUnit(U::PathUnits) * static_cast<float>(i) / kSamples;
    best = std::min(best, glm::distance(path.EvaluatePosition(u, U::PathUnits), point));
  }
  return best;
}

TEST_F(PathTest, ClosestPointOnAStraightPath) {
  // Uneven point spacing: path units and distance differ along it.
  const SplinePath* path = MakePath(SmoothWaypoints({{0, 0, 0}, {0, 0, 10}, {0, 0, 15}}, false));
  struct Case {
    Vec3 point;
    float distance;
  };
  const std::vector<Case> cases = {
      {{1, 0, 4}, 4}, {{-3, 2, 12.5f}, 12.5f}, {{0, 0, 10}, 10}, {{0, 5, -5}, 0}, {{0, 0, 40}, 15}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.distance);
    const float u = path->FindClosestPoint(c.point, 0, -1);
    EXPECT_NEAR(path->FromPathUnits(u, U::Distance), c.distance, 1e-3f);
  }
}

TEST_F(PathTest, ClosestPointOnACurvedPath) {
  const float r = 5;
  const SplinePath* path = MakePath(QuarterCircle(r), false);
  struct Case {
    float degrees, radius;
    int steps;
  };
  const std::vector<Case> cases = {{30, 2, 64},  {30, 8, 64}, {45, 1, 64},
                                   {80, 12, 64}, {10, 4, 2},  {60, 7, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.degrees << " degrees at " << c.radius << ", " << c.steps << " steps");
    const float a = c.degrees * kDegToRad;
    const Vec3 query{c.radius * std::cos(a), 0, c.radius * std::sin(a)};
    const float u = path->FindClosestPoint(query, 0, -1, c.steps);
    const Vec3 found = path->EvaluatePosition(u, U::PathUnits);
    // Near the ray through the query point: the cubic is not quite a circle, so its normals
    // tilt a little off the centre.
    EXPECT_TRUE(Near(found, {r * std::cos(a), 0, r * std::sin(a)}, 1e-2f));
    EXPECT_LE(glm::distance(found, query), BruteForceNearestDistance(*path, query) + 1e-4f);
    // A nearest point off the ends sees the query square to the path.
    const Vec3 tangent = path->EvaluateTangent(u, U::PathUnits);
    EXPECT_NEAR(glm::dot(tangent, glm::normalize(query - found)), 0, 1e-3f);
  }
}

TEST_F(PathTest, ClosestPointNearTheSeamOfALoop) {
  const SplinePath* circle = MakePath(Circle(3), true);
  struct Case {
    float degrees;
    float expectedUnits;
  };
  // Each quarter of the circle is one path unit.
  for (Case c : {Case{-9, 3.9f}, Case{9, 0.1f}, Case{0, 0}}) {
    SCOPED_TRACE(c.degrees);
    const float a = c.degrees * kDegToRad;
    const float u = circle->FindClosestPoint({6 * std::cos(a), 0, 6 * std::sin(a)}, 0, 1);
    EXPECT_GE(u, 0);
    EXPECT_LT(u, 4);
    // Around the loop, 4 is 0 again; and the cubic's parameter is not quite the angle.
    const float apart = std::abs(u - c.expectedUnits);
    EXPECT_LT(std::min(apart, 4 - apart), 5e-3f);
  }
}

struct RadiusCase {
  bool looped;
  Vec3 point;
  int startSegment;
  int searchRadius;
  Vec3 expected;
};

TEST_F(PathTest, SearchRadiusLimitsTheSegmentsScanned) {
  // A hairpin: up x = 0, across z = 10, back down x = 2 (and, looped, across z = 0).
  const std::vector<PathWaypoint> hairpin = {
      {{0, 0, 0}, {}, 0}, {{0, 0, 10}, {}, 0}, {{2, 0, 10}, {}, 0}, {{2, 0, 0}, {}, 0}};
  const Vec3 nearBack{1.5f, 0, 5};        // 0.5 from the way back, 1.5 from the way up
  const Vec3 belowStart{0.8f, 0, -0.5f};  // nearest the closing side when looped
  const std::vector<RadiusCase> cases = {
      {false, nearBack, 0, -1, {2, 0, 5}},
      {false, nearBack, 0, 0, {0, 0, 5}},
      {false, nearBack, 0, 1, {0, 0, 5}},
      {false, nearBack, 0, 2, {2, 0, 5}},
      {false, nearBack, 2, 0, {2, 0, 5}},
      {false, nearBack, 7, 0, {2, 0, 5}},  // a start beyond the end means the last segment
      {false, nearBack, -3, 0, {0, 0, 5}},
      {true, belowStart, 0, 1, {0.8f, 0, 0}},   // scans segments 3, 0 and 1
      {true, belowStart, 1, 1, {0, 0, 0}},      // scans 0, 1 and 2
      {true, belowStart, 5, 0, {0.8f, 0, 10}},  // wraps to segment 1, and scans only it
      {true, belowStart, -1, 0, {0.8f, 0, 0}},  // segment 3
      {true, nearBack, 0, 5, {2, 0, 5}},        // a radius beyond the loop scans it all once
  };
  for (const RadiusCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "looped " << c.looped << " start " << c.startSegment
                                    << " radius " << c.searchRadius);
    const SplinePath* path = MakePath(hairpin, c.looped);
    const float u = path->FindClosestPoint(c.point, c.startSegment, c.searchRadius);
    EXPECT_TRUE(Near(path->EvaluatePosition(u, U::PathUnits), c.expected, 1e-3f));
  }
}

}  // namespace
}  // namespace engine::path_test
