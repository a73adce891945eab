// Spline path queries at the sizes a level uses: a road of 20 waypoints.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/path/spline_path.h"

namespace {

using engine::PositionUnits;
using engine::SplinePath;
using engine::Vec3;

// Each benchmark builds its own road, then times one kind of work in its loop: a closest-point
// search, a position or orientation at a distance, or the rebuild of the distance table. The
// closest-point pair walks a prepared list of points beside the road, while the evaluation pair
// steps a distance along it and wraps at the end. Moving inputs keep one spot on the road from
// deciding the result.
constexpr int kWaypoints = 20;

// A winding road 20 waypoints long, on an entity moved and turned off the origin.
struct RoadFixture {
  engine::Runtime runtime;
  SplinePath* path = nullptr;

  RoadFixture() {
    std::vector<Vec3> points;
    for (int i = 0; i < kWaypoints; ++i) {
      const float x = static_cast<float>(i) * 4.0f;
      points.push_back({x, 0.2f * std::sin(x), 3.0f * std::sin(x * 0.35f)});
    }
    engine::Entity* road = runtime.CreateEntity("road");
    road->transform().SetPosition({5, 0, -3});
    road->transform().SetRotation(engine::QuatAngleAxis(30, engine::kUp));
    path = road->AddComponent<SplinePath>(engine::SmoothWaypoints(points, false));
    benchmark::DoNotOptimize(path->PathLength());  // the table is built outside the timing
  }

  // Points scattered along and beside the road, in world space.
  std::vector<Vec3> Queries(int count) const {
    std::vector<Vec3> queries;
    for (int i = 0; i < count; ++i) {
      // i stays below count, so d never reaches the full length: with 97 queries the last d is
      // 96/97 of it.
      const float d = path->PathLength() * static_cast<float>(i) / static_cast<float>(count);
      queries.push_back(path->EvaluatePosition(d) + Vec3{0.3f, 0.1f, -0.6f});
    }
    return queries;
  }
};

void BM_FindClosestPointWholePath(benchmark::State& state) {
  RoadFixture road;
  const std::vector<Vec3> queries = road.Queries(97);
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(road.path->FindClosestPoint(queries[i], 0, -1));
    i = (i + 1) % queries.size();
  }
}
BENCHMARK(BM_FindClosestPointWholePath)->Unit(benchmark::kMicrosecond);

void BM_FindClosestPointNearbySegments(benchmark::State& state) {
  RoadFixture road;
  const std::vector<Vec3> queries = road.Queries(97);
  size_t i = 0;
  for (auto _ : state) {
    // Maps the query index to one of the 19 segments between 20 waypoints as the search's start: i
    // = 50 gives 50 * 19 / 97 = 9, and i = 96 gives 18, the last.
    const int start = static_cast<int>(i * (kWaypoints - 1) / queries.size());
    benchmark::DoNotOptimize(road.path->FindClosestPoint(queries[i], start, 1));
    i = (i + 1) % queries.size();
  }
}
BENCHMARK(BM_FindClosestPointNearbySegments)->Unit(benchmark::kMicrosecond);

void BM_EvaluatePositionAtDistance(benchmark::State& state) {
  RoadFixture road;
  const float length = road.path->PathLength();
  float d = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(road.path->EvaluatePosition(d, PositionUnits::Distance));
    d += 0.37f;
    // Subtracting the length keeps the overshoot, so later laps can land on other positions: at
    // length 80, 79.9 + 0.37 wraps to 0.27. One subtraction is enough while the road is longer
    // than a step.
    if (d > length) d -= length;
  }
}
BENCHMARK(BM_EvaluatePositionAtDistance)->Unit(benchmark::kMicrosecond);

void BM_EvaluateOrientationAtDistance(benchmark::State& state) {
  RoadFixture road;
  const float length = road.path->PathLength();
  float d = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(road.path->EvaluateOrientation(d, PositionUnits::Distance));
    d += 0.37f;
    if (d > length) d -= length;
  }
}
BENCHMARK(BM_EvaluateOrientationAtDistance)->Unit(benchmark::kMicrosecond);

// What replacing the waypoints costs (a reversed road): the next query rebuilds the table.
void BM_RebuildDistanceTable(benchmark::State& state) {
  RoadFixture road;
  for (auto _ : state) {
    road.path->InvalidateDistanceCache();
    // Without this length query the loop would time only the invalidation.
    benchmark::DoNotOptimize(road.path->PathLength());
  }
}
BENCHMARK(BM_RebuildDistanceTable)->Unit(benchmark::kMicrosecond);

}  // namespace
