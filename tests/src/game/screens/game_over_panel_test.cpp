/*
 * Ends levels in victory or defeat and checks what the game over panel does with the coins, the
 * level number and the next load. Each test starts a level through the cycle, opens the panel with
 * that level and its result, and then leaves by a tap, a direct call or the countdown. These ways
 * out can coincide, so the tests count completions and loads to show that a level is finished
 * once. The level can also vanish while the panel is open, which must not cost the player the
 * coins.
 */
#include "src/game/screens/panels/game_over_panel.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/ui/button.h"
#include "src/game/player/vantaro_player_data.h"
#include "tests/src/game/screens/screens_fixture.h"

namespace vantaro::testing {
namespace {

// Presses continue from inside a frame, before or after the frame's timed sequences resume.
class FramePress : public engine::Component {
 public:
  std::function<bool()> when;
  std::function<void()> press;
  bool inLateUpdate = false;

 protected:
  void Update() override {
    if (!inLateUpdate) Try();
  }
  void LateUpdate() override {
    if (inLateUpdate) Try();
  }

 private:
  // The condition is cleared before the press runs, so the press happens once even though the
  // condition stays true in later frames.
  void Try() {
    if (when && when()) {
      when = nullptr;
      press();
    }
  }
};

class GameOverPanelTest : public ScreensFixture {
 protected:
  GameOverPanel& panel() { return Screen<GameOverPanel>(); }

  // The level ends as the level behaviour ends it: the HUD is gone and the panel opens.
  StandInLevel* EndLevel(int earnedCoins, bool success) {
    cycle->StartLevel();
    StandInLevel* ended = level();
    ui().OpenPanelWithParameters(
        std::make_shared<GameOverPanelParameters>(earnedCoins, success, ended));
    runtime.RunFrames(30);  // opening animation
    EXPECT_EQ(CurrentPanelKey(), "GameOverPanel");
    return ended;
  }
  engine::Button& ContinueOf(bool success) {
    return *Find(panel(), success ? "Card/Success/Continue" : "Card/Failure/Continue")
                .GetComponent<engine::Button>();
  }
};

TEST_F(GameOverPanelTest, AfterAWinContinueAddsTheEarnedCoinsOnceStoresThemAndLoadsTheNextLevel) {
  const int startLevel = KelGameController::CurrentLevelValue();
  StandInLevel* won = EndLevel(20, true);
  engine::Ref<StandInLevel> wonRef = won;
  // After the car progress fills and the time the left-car prize would take.
  ASSERT_TRUE(RunUntil([this] { return ContinueOf(true).entity().ActiveInHierarchy(); }, 5));

  Tap(CentreOf(ContinueOf(true).entity()));
  panel().OnNoThanksClicked();  // a second press while leaving
  Seconds(1);

  EXPECT_EQ(player().MoneyAmount(), 20);
  // A second player data object is built from storage, so the 20 coins have to be saved and not
  // only held in memory.
  VantaroPlayerData reread({}, [] { return std::vector<std::string>{}; });
  EXPECT_EQ(reread.GetMoneyAmount(), 20);
  EXPECT_EQ(KelGameController::CurrentLevelValue(), startLevel + 1);
  // One load is the level that ended and the other is the next one. The extra press above would
  // make it three if it completed the level again.
  EXPECT_EQ(levelsLoaded, 2);
  EXPECT_NE(CurrentPanelKey(), "GameOverPanel");
}

TEST_F(GameOverPanelTest, AfterALossNothingIsPaidAndTheSameLevelIsLoadedAgain) {
  const int startLevel = KelGameController::CurrentLevelValue();
  const std::string levelName = cycle->CurrentLevelName();
  StandInLevel* lost = EndLevel(20, false);
  // After a loss the continue button appears only once this delay is over. The extra 0.1 keeps the
  // check off the exact boundary.
  Seconds(GameOverPanel::FailContinueDelay + 0.1);
  ASSERT_TRUE(ContinueOf(false).entity().ActiveInHierarchy());
  engine::Ref<StandInLevel> lostRef = lost;

  Tap(CentreOf(ContinueOf(false).entity()));
  Seconds(1);

  EXPECT_EQ(player().MoneyAmount(), 0);
  EXPECT_EQ(KelGameController::CurrentLevelValue(), startLevel);
  EXPECT_EQ(levelsLoaded, 2);
  EXPECT_EQ(cycle->CurrentLevelName(), levelName);
  // The level number and name are unchanged, so the dead reference is what shows that the level
  // was really replaced by a new object.
  EXPECT_FALSE(lostRef.Alive());
}

TEST_F(GameOverPanelTest, ALossLeftAloneContinuesByItselfOnce) {
  StandInLevel* lost = EndLevel(20, false);
  // Points into the level itself, so it is read only before the countdown ends and the level is
  // replaced.
  std::vector<bool>* completions = &lost->completions;
  Seconds(panel()._skipButtonCooldownInSeconds - 0.5);
  EXPECT_TRUE(completions->empty());
  EXPECT_TRUE(panel().IsCountdownRunning());
  Seconds(2);
  EXPECT_EQ(levelsLoaded, 2);
}

// The countdown ends in the frame continue is pressed: before it resumes (Update) or after
// (LateUpdate). Either way the level is completed once.
TEST_F(GameOverPanelTest, ContinuePressedAsTheCountdownEndsCompletesOnce) {
  for (const bool pressAfterCountdown : {false, true}) {
    SCOPED_TRACE(pressAfterCountdown ? "pressed after the countdown resumed" : "pressed before");
    StandInLevel* lost = EndLevel(0, false);
    engine::Ref<StandInLevel> lostRef = lost;
    int completions = 0;
    lost->Completed.Subscribe([&completions](bool) { ++completions; });
    const double countdownEnds = engine::Time::Seconds() + panel()._skipButtonCooldownInSeconds;
    auto* presser = runtime.CreateEntity("Presser")->AddComponent<FramePress>();
    presser->inLateUpdate = pressAfterCountdown;
    // The small tolerance absorbs rounding in the summed frame times. Without it the press could
    // slip to the frame after the one in which the countdown ends.
    presser->when = [countdownEnds] { return engine::Time::Seconds() >= countdownEnds - 1e-6; };
    presser->press = [this] { panel().OnNoThanksClicked(); };
    // The count carries over from the first pass of the loop, so each pass compares with its own
    // starting value.
    const int loadedBefore = levelsLoaded;

    Seconds(panel()._skipButtonCooldownInSeconds + 1);

    EXPECT_EQ(completions, 1);
    EXPECT_EQ(levelsLoaded, loadedBefore + 1);
    runtime.Destroy(&presser->entity());
    runtime.RunFrames(2);
  }
}

TEST_F(GameOverPanelTest, ALevelThatIsGoneIsNotCompleted) {
  StandInLevel* won = EndLevel(20, true);
  // The level is destroyed while the panel still refers to it, so the panel has to notice that
  // before it completes anything.
  runtime.Destroy(&won->entity());
  ASSERT_TRUE(RunUntil([this] { return ContinueOf(true).entity().ActiveInHierarchy(); }, 5));
  const int loadedBefore = levelsLoaded;
  panel().OnNoThanksClicked();
  Seconds(1);
  EXPECT_EQ(levelsLoaded, loadedBefore);  // nobody completed, nothing loaded
  EXPECT_EQ(player().MoneyAmount(), 20);  // the coins are the player's all the same
  EXPECT_NE(CurrentPanelKey(), "GameOverPanel");
}

}  // namespace
}  // namespace vantaro::testing
