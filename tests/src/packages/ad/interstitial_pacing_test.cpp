/*
 * Checks the pacing arithmetic that decides whether an interstitial is due, using plain values
 * instead of a controller or a preference store. The table test chains the three steps: the stored
 * time becomes seconds elapsed, the shown count picks a gap, and both go into the decision with
 * the two level numbers.
 */
#include "src/packages/ad/interstitial_pacing.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace vantaro {
namespace {

TEST(InterstitialPacingTest, TheGapIsTheEntryOfTheCountAndTheLastOneRepeats) {
  const std::vector<int> intervals{0, 15, 40};
  EXPECT_EQ(InterstitialPacing::IntervalAt(intervals, 0), 0);
  EXPECT_EQ(InterstitialPacing::IntervalAt(intervals, 2), 40);
  EXPECT_EQ(InterstitialPacing::IntervalAt(intervals, 9), 40);
  EXPECT_EQ(InterstitialPacing::IntervalAt({}, 0), std::nullopt);  // never index -1
}

// The rule over stored times, intervals and level numbers. `stored` is the last watch time in
// seconds relative to now (none: never watched).
struct PacingCase {
  const char* name;
  std::optional<double> stored;
  std::vector<int> intervals;
  int shownCount;
  int playedLevel;
  int firstLevel;
  bool due;
};

TEST(InterstitialPacingTest, TheRuleOverStoredTimesIntervalsAndLevels) {
  const PacingCase cases[] = {
      {"fresh install past the threshold", std::nullopt, {0, 15}, 0, 3, 2, true},
      {"level equal to the threshold", std::nullopt, {0, 15}, 0, 2, 2, false},
      {"one level past it", std::nullopt, {0, 15}, 0, 3, 2, true},
      {"gap of exactly the listed seconds", -15.0, {0, 15}, 1, 5, 2, false},
      {"a moment more than the gap", -15.01, {0, 15}, 1, 5, 2, true},
      {"last entry repeats", -20.0, {0, 15}, 7, 9, 2, true},
      {"second gap of the list", -20.0, {30, 60}, 1, 9, 2, false},
      {"a zero gap needs any time at all", -0.5, {0, 15}, 0, 4, 2, true},
      {"the same moment is not after a zero gap", 0.0, {0, 15}, 0, 4, 2, false},
      {"a little in the future: a clock set back", 5.0, {0, 15}, 1, 4, 2, false},
      {"further ahead than any gap: absent", 100.0, {0, 15}, 1, 4, 2, true},
  };
  const double now = 1767225600.0;
  for (const PacingCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The last entry stands for the longest gap, which holds because each list in the table
    // ascends. With {0, 15}, a time 100 s ahead is beyond 15 and counts as absent, while one 5 s
    // ahead is kept and blocks the ad.
    const int longest = c.intervals.back();
    std::optional<double> stored;
    if (c.stored) stored = now + *c.stored;
    const double since = InterstitialPacing::SecondsSince(stored, now, longest);
    // The dereference needs a non-empty list. Count 7 on {0, 15} gives 15.
    const int gap = *InterstitialPacing::IntervalAt(c.intervals, c.shownCount);
    EXPECT_EQ(InterstitialPacing::IsDue(c.playedLevel, c.firstLevel, gap, since), c.due);
  }
}

}  // namespace
}  // namespace vantaro
