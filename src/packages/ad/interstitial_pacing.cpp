/*
 * Stateless arithmetic behind the pacing rule: IntervalAt picks the gap, SecondsSince the elapsed
 * time, and IsDue compares them.
 */
#include "src/packages/ad/interstitial_pacing.h"

#include <algorithm>

#include "src/packages/ad/ad_stored_time.h"

namespace vantaro::InterstitialPacing {

std::optional<int> IntervalAt(const std::vector<int>& intervals, int shownCount) {
  if (intervals.empty()) return std::nullopt;
  const int last = static_cast<int>(intervals.size()) - 1;
  // With {60, 30}, a count of 5 is clamped to index 1 and gives 30; a negative count gives 60.
  return intervals[static_cast<std::size_t>(std::clamp(shownCount, 0, last))];
}

bool IsDue(int playedLevelNumber, int firstInterstitialLevel, int requiredGapSeconds,
           double secondsSinceLastInterstitial) {
  return playedLevelNumber > firstInterstitialLevel &&
         secondsSinceLastInterstitial > requiredGapSeconds;
}

double SecondsSince(std::optional<double> storedUnixSeconds, double nowUnixSeconds,
                    int longestGapSeconds) {
  const double never = nowUnixSeconds - AdStoredTime::EarliestUnixSeconds;
  if (!storedUnixSeconds) return never;
  const double since = nowUnixSeconds - *storedUnixSeconds;
  // With a longest gap of 60, a time 50 s ahead returns -50, while one 70 s ahead counts as never.
  if (since < -static_cast<double>(std::max(longestGapSeconds, 0))) return never;
  return since;
}

}  // namespace vantaro::InterstitialPacing
