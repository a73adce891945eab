// How the player judges a gap: its car driving north out of the lot, the road crossing at
// z = 4, and what it sees on the road.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "src/game/autoplay/gap_judge.h"
#include "src/game/autoplay/ground_box.h"

namespace vantaro::autoplay {
namespace {

constexpr float kHalfWidth = 0.4f;
constexpr float kHalfLength = 0.75f;

// Eastbound traffic at `x` on the road at z = 4, moving at `speed`.
RoadObstacle Traffic(float x, float speed) {
  return {{{x, 4}, {1, 0}, kHalfWidth, kHalfLength}, {speed, 0}};
}
// A car at the far end of the route, heading east, that stands for `seconds` and then leaves.
RoadObstacle Merging(float seconds) {
  return {{{0, 5}, {1, 0}, kHalfWidth, kHalfLength}, {7, 0}, seconds};
}
// A car standing still, heading north.
RoadObstacle Parked(float x, float z) {
  return {{{x, z}, {0, 1}, kHalfWidth, kHalfLength}, {0, 0}};
}

struct GapCase {
  std::string name;
  std::vector<RoadObstacle> road;
  Reading reading;
  bool touches;
};

class GapJudgeTest : public ::testing::TestWithParam<GapCase> {};

TEST_P(GapJudgeTest, ItPicturesTheDriveOutAgainstWhatItSees) {
  const GapCase& c = GetParam();
  // From the stop point at the origin to the join point at z = 3.5, the road just beyond.
  const ExitRoute route = ExitRoute::Straight({0, 0}, {0, 1}, 5, kHalfWidth, kHalfLength);
  const Departure departure{.fromDistance = 0,
                            .leavesInSeconds = 0.05f,
                            .speed = 4,
                            .joinDistance = 3.5f,
                            .mergeSeconds = 0.45f};
  const std::optional<float> touch = GapJudge::FirstTouch(route, departure, c.road, c.reading);
  EXPECT_EQ(touch.has_value(), c.touches);
}

const Reading kCareful{.clearance = 0.45f, .speedFactor = 1};

INSTANTIATE_TEST_SUITE_P(
    Cases, GapJudgeTest,
    ::testing::Values(
        GapCase{"EmptyRoad", {}, kCareful, false},
        GapCase{"FarTraffic", {Traffic(-30, 4)}, kCareful, false},
        // It reaches the crossing about when the car ahead of it does.
        GapCase{"ArrivingTogether", {Traffic(-4, 4)}, kCareful, true},
        GapCase{"JustGone", {Traffic(2.5f, 4)}, kCareful, false},
        GapCase{"StandingInTheWay", {Traffic(0, 0)}, kCareful, true},
        // 0.3 between the boxes as the traffic passes: too close for a careful player...
        GapCase{"Grazing", {Parked(1.1f, 3.0f)}, kCareful, true},
        // ...while one that misjudges gaps sees room.
        GapCase{"GrazingMisjudged",
                {Parked(1.1f, 3.0f)},
                {.clearance = -0.5f, .speedFactor = 1},
                false},
        // Far enough at its real speed, not at the speed it is thought to have.
        GapCase{"SlowerThanItLooks", {Traffic(-12, 4)}, kCareful, false},
        GapCase{"SpeedMisread", {Traffic(-12, 4)}, {.clearance = 0.45f, .speedFactor = 3}, true},
        // A car finishing its merge at the exit's end, then driving off along the road.
        GapCase{"MergingAheadStillThere", {Merging(2.0f)}, kCareful, true},
        GapCase{"MergingAheadGoneInTime", {Merging(0.2f)}, kCareful, false},
        // Only what can reach the way in time counts: a car on another road far behind.
        GapCase{"BehindTheLot",
                {{{{0, -20}, {1, 0}, kHalfWidth, kHalfLength}, {4, 0}}},
                kCareful,
                false}),
    [](const auto& instance) { return instance.param.name; });

TEST(GroundBoxTest, CrossedBoxesTouchOnlyWithinTheirReachAndClearance) {
  const GroundBox northbound{{0, 0}, {0, 1}, 0.4f, 0.75f};
  auto eastbound = [](float x, float z) { return GroundBox{{x, z}, {1, 0}, 0.4f, 0.75f}; };
  EXPECT_TRUE(Overlap(northbound, eastbound(1.1f, 0), 0));  // 0.4 + 0.75 > 1.1
  EXPECT_FALSE(Overlap(northbound, eastbound(1.2f, 0), 0));
  EXPECT_TRUE(Overlap(northbound, eastbound(1.2f, 0), 0.1f));
  EXPECT_FALSE(Overlap(northbound, eastbound(0, 1.2f), 0));  // 0.75 + 0.4 < 1.2
  // Turned 45 degrees, its corner reaches further along the diagonal than its sides.
  const float h = 0.70710678f;
  const GroundBox diagonal{{1.2f, 0}, {h, h}, 0.4f, 0.75f};
  EXPECT_TRUE(Overlap(northbound, diagonal, 0));
  // A negative clearance lets them overlap by that much before it counts.
  EXPECT_FALSE(Overlap(northbound, eastbound(1.0f, 0), -0.2f));
}

}  // namespace
}  // namespace vantaro::autoplay
