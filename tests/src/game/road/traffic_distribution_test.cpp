/*
 * Checks how a random draw becomes a count of slots and how such counts are laid out as
 * alternating runs of cars and gaps. A distribution is a list of entries, each a count with a
 * lower bound; CountForDraw picks one entry, and FindUnusableDistributions turns down a pair of
 * lists from which no slot can come. SlotRuns takes one list for each turn and draws afresh
 * whenever a run is used up. The run tests feed it scripted draws, so their expectations depend on
 * the exact order and number of draws.
 */
#include "src/game/road/traffic_distribution.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "src/game/road/traffic_slot_runs.h"

namespace vantaro {
namespace {

// The bound is exclusive: a draw of 0.5 still gives 1 and 0.50001 gives 2. A draw of 0 lies above
// no bound, so the first entry is the fallback.
TEST(TrafficDistributionTest, ADrawTakesTheLastEntryWhoseBoundLiesBelowIt) {
  const DistributionVector distribution{{1, 0}, {2, 0.5f}, {4, 0.8f}};
  struct Case {
    float r;
    int count;
  };
  for (const Case& c : {Case{0, 1}, Case{0.5f, 1}, Case{0.50001f, 2}, Case{0.8f, 2}, Case{0.9f, 4},
                        Case{1.0f, 4}}) {
    EXPECT_EQ(CountForDraw(distribution, c.r), c.count) << "r = " << c.r;
  }
  EXPECT_EQ(CountForDraw({{2.9f, 0}}, 0.3f), 2) << "counts are truncated";
  EXPECT_THROW(CountForDraw({}, 0.5f), std::invalid_argument);
}

TEST(TrafficDistributionTest, DataThatCannotYieldASlotIsNamed) {
  struct Case {
    const char* what;
    DistributionVector filled;
    DistributionVector empty;
    const char* named;  // nullptr: usable
  };
  // Entries are taken by list order, not by the highest bound. In {0, 0}, {3, 0.6}, {0, 0.5} a
  // draw of 0.7 passes both later bounds and takes the last, so the 3 is out of reach. A bound of
  // 1.0 is never passed, as draws end at 1.0, while one of -0.1 is passed even by a draw of 0 and
  // hides the entry before it.
  const Case cases[] = {
      {"usable", {{1, 0}, {2, 0.5f}}, {{0, 0}}, nullptr},
      {"only gaps", {{0, 0}}, {{2, 0}}, nullptr},
      {"empty filled", {}, {{1, 0}}, "Cars is empty"},
      {"empty gaps", {{1, 0}}, {}, "Gaps is empty"},
      {"every count 0", {{0, 0}, {0, 0.5f}}, {{0, 0}}, "yield no slot"},
      {"fractions below one slot", {{0.9f, 0}}, {{0.5f, 0}}, "yield no slot"},
      {"a count no draw reaches", {{0, 0}, {3, 1.0f}}, {{0, 0}}, "yield no slot"},
      {"a count hidden behind a lower bound",
       {{0, 0}, {3, 0.6f}, {0, 0.5f}},
       {{0, 0}},
       "yield no slot"},
      {"the first entry hidden by a bound below 0",
       {{2, 0}, {0, -0.1f}},
       {{0, 0}},
       "yield no slot"},
      {"a negative count", {{-1, 0}, {2, 0.5f}}, {{1, 0}}, "Cars entry 0"},
      {"a count past any road", {{1e9f, 0}}, {{1, 0}}, "Cars entry 0"},
  };
  for (const Case& c : cases) {
    const auto problem = FindUnusableDistributions(c.filled, "Cars", c.empty, "Gaps");
    if (!c.named) {
      EXPECT_FALSE(problem) << c.what << ": " << problem.value_or("");
      continue;
    }
    // Stops here when there is no problem text, since the next check dereferences it.
    ASSERT_TRUE(problem) << c.what;
    EXPECT_NE(problem->find(c.named), std::string::npos) << c.what << ": " << *problem;
  }
}

// Hands out the given draws in turn.
SlotRuns::Draw Draws(std::vector<float> values) {
  // The position is shared, so copies of the returned function go on through one sequence. at()
  // throws when more draws are asked for than the test supplied.
  auto next = std::make_shared<size_t>(0);
  return [values, next] { return values.at((*next)++); };
}

TEST(SlotRunsTest, RunsAlternateFromTheFirstTurnAndZeroRunsArePassedOver) {
  // Cars: 2 below 0.5, else 0. Gaps: 1 below 0.5, else 3.
  SlotRuns runs({{2, 0}, {0, 0.5f}}, {{1, 0}, {3, 0.5f}}, SlotRuns::Turn::Filled,
                Draws({0.1f, 0.9f, 0.9f, 0.2f}));
  std::string laid;
  for (int i = 0; i < 6; ++i) {
    const SlotRuns::Slot slot = runs.Next();
    // Lower case marks the slot that ends a gap, so a gap of 3 reads GGg.
    laid += slot.IsFilled() ? 'C' : (slot.IsLastOfRun() ? 'g' : 'G');
  }
  // 2 cars, a gap of 3 (last marked), 0 cars passed over, a gap of 1.
  EXPECT_EQ(laid, "CCGGgg");
  // Gap turns are counted, car turns are not: four draws were made, two of them for gaps.
  EXPECT_EQ(runs.EmptyRunsDrawn(), 2);
}

TEST(SlotRunsTest, ACycleOfZeroRunsGivesOneFillerSlotInsteadOfDrawingOn) {
  // The draws 0.2 and 0.3 give a gap of 0 and then 0 cars, a full cycle without a slot, so a
  // filler comes back. The 0.9 is left for the following call and gives a gap of 1.
  SlotRuns runs({{0, 0}, {1, 0.5f}}, {{0, 0}, {1, 0.5f}}, SlotRuns::Turn::Empty,
                Draws({0.2f, 0.3f, 0.9f}));
  const SlotRuns::Slot filler = runs.Next();
  EXPECT_TRUE(filler.filler);
  EXPECT_FALSE(filler.IsFilled());
  EXPECT_TRUE(runs.AtRunStart());
  // The gap turn counts although its run had length 0.
  EXPECT_EQ(runs.EmptyRunsDrawn(), 1);
  // The cycle goes on where it stopped: the next draw is for the other turn.
  const SlotRuns::Slot next = runs.Next();
  EXPECT_FALSE(next.filler);
  EXPECT_FALSE(next.IsFilled()) << "after the gap turn and the car turn comes a gap turn";
}

}  // namespace
}  // namespace vantaro
