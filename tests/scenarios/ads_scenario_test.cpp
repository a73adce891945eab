// The real game with ads, played headless by the built-in player: interstitials come at the
// levels the pacing allows, rewarded ads pay into the stored coins, and with every ad load
// failing the same run completes without an ad and without waiting for one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/scenarios/played_run.h"

namespace vantaro {
namespace {

namespace fs = std::filesystem;

class AdsScenarioTest : public testing::PlayedRunTest {
 protected:
  // The ad layer's own lines are debug lines.
  testing::GameProcessOutcome Autoplay(const std::string& name, int levels,
                                       std::vector<std::string> more) {
    more.push_back("--verbose");
    return PlayedRunTest::Autoplay(name, levels, std::move(more));
  }
  static int Count(const std::string& log, const std::string& text) {
    int n = 0;
    for (auto at = log.find(text); at != std::string::npos; at = log.find(text, at + 1)) ++n;
    return n;
  }
  static int Sum(const std::vector<autoplay::LevelOutcome>& levels,
                 int autoplay::LevelOutcome::*field) {
    int sum = 0;
    for (const autoplay::LevelOutcome& level : levels) sum += level.*field;
    return sum;
  }
};

TEST_F(AdsScenarioTest, TenLevelsShowPacedInterstitialsAndPayRewardedCoins) {
  const testing::GameProcessOutcome run = Autoplay("ads", 10, {"--autoplay-rewarded"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::vector<autoplay::LevelOutcome> levels = testing::Levels(Report("ads"));
  ASSERT_EQ(levels.size(), 10u) << run.err;
  // Levels 1 and 2 are at or below "first_interstitial_level"; the first one past it shows one.
  EXPECT_NE(run.err.find("Interstitial after level 2: not due"), std::string::npos);
  EXPECT_NE(run.err.find("Interstitial after level 3: due"), std::string::npos);
  EXPECT_GE(Count(run.err, "[ADTEST: ADCONTROLLER] Start Interstitial"), 1);
  EXPECT_EQ(Count(run.err, "[ADTEST: ADCONTROLLER] Start Interstitial"), Count(run.err, ": due"));
  EXPECT_GT(Sum(levels, &autoplay::LevelOutcome::coinsFromAds), 0);
  EXPECT_GT(Sum(levels, &autoplay::LevelOutcome::adsShown), 10);  // a multiply every win, and more
  EXPECT_EQ(Stored("moneyAmount", "ads"), levels.back().coinsTotal);
  EXPECT_EQ(testing::ErrorLines(run.err), std::vector<std::string>{});
}

TEST_F(AdsScenarioTest, WithEveryAdLoadFailingTheSameRunCompletesWithoutAnAd) {
  const testing::GameProcessOutcome run =
      Autoplay("offline", 10, {"--autoplay-rewarded", "--ads-fail", "--frames", "40000"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::vector<autoplay::LevelOutcome> levels = testing::Levels(Report("offline"));
  ASSERT_EQ(levels.size(), 10u) << run.err;
  EXPECT_EQ(Sum(levels, &autoplay::LevelOutcome::adsShown), 0);
  EXPECT_EQ(Sum(levels, &autoplay::LevelOutcome::coinsFromAds), 0);
  EXPECT_GT(Count(run.err, "Rewarded ad is not ready yet."), 0);  // the buttons were pressed
  EXPECT_EQ(Stored("moneyAmount", "offline"), levels.back().coinsTotal);
  // Offline the loads back off: a few a minute, not one a frame.
  EXPECT_LT(Count(run.err, "Demanding rewarded load from MAX"), 12);
}

TEST_F(AdsScenarioTest, WithAdsRemovedNoFormatLoadsOrShows) {
  const testing::GameProcessOutcome run = Autoplay("paid", 4, {"--autoplay-rewarded", "--no-ads"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::vector<autoplay::LevelOutcome> levels = testing::Levels(Report("paid"));
  ASSERT_EQ(levels.size(), 4u);
  EXPECT_EQ(Sum(levels, &autoplay::LevelOutcome::adsShown), 0);
  EXPECT_EQ(Count(run.err, "Demanding"), 0);
  EXPECT_EQ(Count(run.err, "Show Banner"), 0);
  EXPECT_EQ(Count(run.err, "Start Rewarded Ad"), 0);  // no rewarded button to press
}

}  // namespace
}  // namespace vantaro
