// The bonus and challenge screens from the shipped UI root: the start panels and what follows
// them, the challenge HUD's countdown, and the fail panels' skip and countdown (their rewarded
// try-again is tested with the other rewarded screens).
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/game/catalogs/game_config.h"
#include "src/game/screens/panels/bonus_level_fail_panel.h"
#include "src/game/screens/panels/bonus_level_start_panel.h"
#include "src/game/screens/panels/challenge_level_fail_panel.h"
#include "src/game/screens/panels/challenge_level_in_game_panel.h"
#include "src/game/screens/panels/challenge_level_start_panel.h"
#include "tests/src/game/screens/screens_fixture.h"

namespace vantaro::testing {
namespace {

// A level that counts a challenge down when the test says so.
class CountdownLevel : public StandInLevel, public ChallengeCountdownSource {
 public:
  // Hands out the event itself by reference, so what the test raises on the field reaches whoever
  // subscribed through the interface.
  engine::Event<float>& ChallengeCountdown() override { return countdown; }
  ChallengeLevelType KindOfChallenge() const override { return ChallengeLevelType::FireTruck; }
  engine::Event<float> countdown;
};

class ChallengePanelsTest : public ScreensFixture {
 protected:
  StandInLevel* MakeLevel(const std::string& name) {
    return runtime.CreateEntity(name)->AddComponent<StandInLevel>();
  }
  // Opening takes some frames, so this waits up to 2 s for the wanted panel to be the current one
  // and fully open. Taps sent earlier could meet a panel that is still moving. A failed ASSERT
  // leaves only this helper; the calling test carries on after it.
  void OpenAndSettle(std::shared_ptr<KelFrameParameterBase> parameters, const std::string& key) {
    ui().OpenPanelWithParameters(std::move(parameters));
    ASSERT_TRUE(RunUntil(
        [&] {
          KelPanelBase* panel = ui().CurrentPanel();
          return panel && panel->ContextKey() == key &&
                 panel->State() == KelUIFrameBase::FrameState::Open;
        },
        2));
  }
  // Goes through a tap at the element's place on the screen rather than a direct call to the
  // button, so the path from input to button is tested too.
  void TapButton(engine::Component& screen, const char* path) { Tap(CentreOf(Find(screen, path))); }
  bool Interactable(engine::Component& screen, const char* path) {
    return Find(screen, path).GetComponent<engine::Button>()->IsInteractable();
  }
};

TEST_F(ChallengePanelsTest, TheChallengeStartPanelShowsTheKindAndItsRewardAndPlayOpensWhatFollows) {
  // The config hands out const data, and the cast lets the test write into the live instance. A
  // reward of 120 makes the expected text independent of the shipped amount.
  auto& data = const_cast<ChallengeLevelTypeData&>(
      GameConfig::Instance()->LevelData().GetChallengeLevelData(ChallengeLevelType::Police));
  const int shipped = data.coinRewardAmount;
  data.coinRewardAmount = 120;
  int afterClosing = 0;
  auto& panel = Screen<ChallengeLevelStartPanel>();
  OpenAndSettle(std::make_shared<ChallengeLevelStartPanelParameters>(
                    [&] { ++afterClosing; }, MakeLevel("Level"), ChallengeLevelType::Police),
                "ChallengeLevelStartPanel");
  // Put back before the first check, because the config instance outlives this panel. The line is
  // reached even if the wait in OpenAndSettle fails. The panel must have read the amount while
  // opening, or it could not show +120 below.
  data.coinRewardAmount = shipped;
  EXPECT_EQ(panel._coinAmountText.Get()->GetText(), "+120");
  EXPECT_EQ(panel._challengeTypeImage.Get()->Sprite(), "challenge_icon_police");
  EXPECT_EQ(panel._challengeTaskText.Get()->GetText(), "Catch the thief before the time runs out!");

  TapButton(panel, "Card/PlayButton");
  EXPECT_EQ(afterClosing, 0) << "only once it has closed";
  ASSERT_TRUE(RunUntil([&] { return afterClosing > 0; }, 2));
  EXPECT_EQ(afterClosing, 1);
  EXPECT_EQ(panel.State(), KelUIFrameBase::FrameState::Inactive);
}

TEST_F(ChallengePanelsTest, TheBonusStartPanelsPlayButtonClosesItThenRunsItsCallback) {
  int afterClosing = 0;
  auto& panel = Screen<BonusLevelStartPanel>();
  OpenAndSettle(std::make_shared<BonusLevelStartPanelParameters>([&] { ++afterClosing; }),
                "BonusLevelStartPanel");
  TapButton(panel, "Card/PlayButton");
  ASSERT_TRUE(RunUntil([&] { return afterClosing > 0; }, 2));
  // By the time the callback's effect is seen the panel is already Inactive, so whatever the
  // callback opens does not compete with it.
  EXPECT_EQ(panel.State(), KelUIFrameBase::FrameState::Inactive);
}

TEST_F(ChallengePanelsTest, TheChallengeHudShowsTheCountdownAsMinutesAndSecondsUntilZero) {
  // One object serves as both level and countdown source, so the HUD gets its icon and its event
  // from the pointer in its parameters.
  auto* level = runtime.CreateEntity("Level")->AddComponent<CountdownLevel>();
  auto& hud = Screen<ChallengeLevelInGamePanel>();
  OpenAndSettle(std::make_shared<ChallengeLevelInGamePanelParameters>(level),
                "ChallengeLevelInGamePanel");
  ASSERT_TRUE(hud.IsListening());
  EXPECT_EQ(hud._challengeTypeImage.Get()->Sprite(), "challenge_icon_fire_truck");
  struct Case {
    float remaining;
    const char* shown;
  };
  // Seconds are rounded up before they are split: 59.2 becomes 60 and shows 01:00, and 0.4 shows
  // 00:01. So 00:00 appears only when the time is really over.
  for (const Case& c : {Case{600, "10:00"}, Case{75, "01:15"}, Case{59.2f, "01:00"},
                        Case{5, "00:05"}, Case{0.4f, "00:01"}, Case{0, "00:00"}}) {
    level->countdown.Raise(c.remaining);
    EXPECT_EQ(hud.countdownText.Get()->GetText(), c.shown) << c.remaining;
  }
  EXPECT_FALSE(hud.IsListening()) << "zero ends the countdown";
  // A HUD that was still subscribed would now show 00:03.
  level->countdown.Raise(3);
  EXPECT_EQ(hud.countdownText.Get()->GetText(), "00:00");
}

// Adds shorthands for the bonus fail panel, whose two ways out are the skip and the rewarded
// try-again.
class FailPanelTest : public ChallengePanelsTest {
 protected:
  BonusLevelFailPanel& panel() { return Screen<BonusLevelFailPanel>(); }
  void OpenFor(StandInLevel* level) {
    OpenAndSettle(std::make_shared<BonusLevelFailPanelParameters>(level), "BonusLevelFailPanel");
  }
  static constexpr const char* kSkip = "Card/SkipLevelButton";
  static constexpr const char* kTryAgain = "Card/Countdown/TryAgainButton";
};

TEST_F(FailPanelTest, WithNoInputTheLevelIsSkippedAsASuccessWhenTheCountdownRunsOut) {
  StandInLevel* level = MakeLevel("Lost");
  OpenFor(level);
  EXPECT_FALSE(Find(panel(), kTryAgain).ActiveSelf()) << "no rewarded ads: only the skip";
  // Read once the panel is fully open, so the opening time is not part of the measured 5.1 s.
  const double openedAt = engine::Time::Seconds();
  ASSERT_TRUE(RunUntil([&] { return !level->completions.empty(); }, 7));
  EXPECT_NEAR(engine::Time::Seconds() - openedAt, 5.1, 0.1)
      << "the 5 s countdown and the skip's 0.1 s";
  EXPECT_EQ(level->completions, std::vector<bool>{true});
  // Closing runs a callback that reports to the level as well. The whole list is compared again
  // afterwards, so a second entry of either value would fail the test.
  ASSERT_TRUE(RunUntil([&] { return panel().State() == KelUIFrameBase::FrameState::Inactive; }, 1));
  EXPECT_EQ(level->completions, std::vector<bool>{true})
      << "the close callback's failure changes nothing";
}

TEST_F(FailPanelTest, TheSkipButtonCannotBeUsedUntilItHasGrownIn) {
  StandInLevel* level = MakeLevel("Lost");
  OpenFor(level);
  // Just short of the moment at which the skip becomes usable; the tap that follows has to be
  // ignored.
  Seconds(1.1);
  TapButton(panel(), kSkip);
  // Longer than the 0.1 s a skip takes to reach the level, so an empty list proves that the tap
  // had no effect. The wait also carries the button past the end of its growth, and the second tap
  // then counts. All this falls well within the 5 s countdown, which would otherwise complete the
  // level by itself.
  Seconds(0.2);
  EXPECT_TRUE(level->completions.empty()) << "1.1 s in it is still growing";
  EXPECT_TRUE(panel().IsSkipUsable());
  TapButton(panel(), kSkip);
  ASSERT_TRUE(RunUntil([&] { return !level->completions.empty(); }, 1));
  EXPECT_EQ(level->completions, std::vector<bool>{true});
}

TEST_F(ChallengePanelsTest, TheChallengeFailPanelShowsItsKindAndItsCountdownRunsDown) {
  StandInLevel* level = MakeLevel("Lost");
  auto& panel = Screen<ChallengeLevelFailPanel>();
  OpenAndSettle(
      std::make_shared<ChallengeLevelFailPanelParameters>(level, ChallengeLevelType::Ambulance),
      "ChallengeLevelFailPanel");
  EXPECT_EQ(panel._challengeTypeImage.Get()->Sprite(), "challenge_icon_ambulance");
  Seconds(1);
  // More than 0.15 of the ring has to be gone after 1 s, which a ring that stands still or crawls
  // would not manage.
  EXPECT_LT(panel._tryAgainButtonFillImage.Get()->FillAmount(), 0.85f) << "the ring runs down";
  // No button is tapped here; as on the bonus panel, running out of time completes the level as a
  // success.
  ASSERT_TRUE(RunUntil([&] { return !level->completions.empty(); }, 5));
  EXPECT_EQ(level->completions, std::vector<bool>{true});
}

}  // namespace
}  // namespace vantaro::testing
