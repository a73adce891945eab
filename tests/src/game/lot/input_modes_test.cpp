// The three input modes, driven by the gesture events themselves.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/runtime.h"
#include "src/game/lot/mix_input.h"
#include "src/game/lot/road_join_detector.h"
#include "src/game/lot/tap_and_hold_input.h"
#include "src/game/lot/tap_input.h"
#include "src/input/kel_input_controller.h"

namespace vantaro {
namespace {

using Input = KelInputController;

class InputModesTest : public ::testing::Test {
 protected:
  // Keeps every decision a mode announces.
  void Watch(SubInputControllerBase& mode) {
    mode.MoveCarStatusChanged.Subscribe([this](bool move) { announced.push_back(move); });
  }
  static void PressStarted(bool overUI = false) {
    Input::OnPressStarted.Raise({0.5f, 0.5f}, overUI);
  }
  static void Tap(bool overUI = false) {
    PressStarted(overUI);
    Input::Tapped.Raise(overUI);
    Input::OnPressCompleted.Raise({0.5f, 0.5f}, overUI, true);
  }
  static void HoldReleased(bool overUI = false) {
    Input::OnPressCompleted.Raise({0.5f, 0.5f}, overUI, false);
  }
  static void CarJoins() { RoadJoinDetector::CarJoiningTheRoad.Raise(nullptr); }

  engine::Runtime runtime;
  std::vector<bool> announced;
};

TEST_F(InputModesTest, TapQueuesUpToItsLimitAndEachMergeTakesOne) {
  TapInput tap(2);
  Watch(tap);
  for (int i = 0; i < 3; ++i) PressStarted();
  EXPECT_EQ(tap.TapCount(), 2);
  EXPECT_EQ(announced, (std::vector<bool>{true, true}));  // the third press was refused
  CarJoins();
  EXPECT_TRUE(tap.ShouldMoveCars());
  CarJoins();
  EXPECT_FALSE(tap.ShouldMoveCars());
  // A car that leaves untouched (a combo) takes the count below zero; presses make up for it.
  CarJoins();
  EXPECT_EQ(tap.TapCount(), -1);
  PressStarted();
  EXPECT_FALSE(tap.ShouldMoveCars());
  PressStarted();
  EXPECT_TRUE(tap.ShouldMoveCars());
}

TEST_F(InputModesTest, HoldMovesWhileDownAndAReleaseOverTheUserInterfaceKeepsMoving) {
  TapAndHoldInput hold;
  Watch(hold);
  PressStarted();
  EXPECT_TRUE(hold.ShouldMoveCars());
  HoldReleased(/*overUI=*/true);  // slid onto a button
  EXPECT_TRUE(hold.ShouldMoveCars());
  HoldReleased();
  EXPECT_FALSE(hold.ShouldMoveCars());
  Tap();  // a tap is a press and a release like any other
  EXPECT_FALSE(hold.ShouldMoveCars());
  EXPECT_EQ(announced, (std::vector<bool>{true, false, true, false}));
}

TEST_F(InputModesTest, MixReleasesOneCarPerTapAndStopsAtOnceAfterAHold) {
  MixInput mix(nullptr, 2);
  Watch(mix);
  Tap();
  Tap();
  Tap();  // the queue holds two
  EXPECT_EQ(mix.CarsShouldLeave(), 2);
  EXPECT_TRUE(mix.ShouldMoveCars());
  CarJoins();
  EXPECT_TRUE(mix.ShouldMoveCars());
  CarJoins();
  EXPECT_FALSE(mix.ShouldMoveCars());
  // Holding: cars keep going until the finger comes up, and then stop with the queue cleared.
  PressStarted();
  Input::Tapped.Raise(false);  // an earlier tap still queued
  HoldReleased();
  EXPECT_FALSE(mix.ShouldMoveCars());
  EXPECT_EQ(mix.CarsShouldLeave(), 0);
}

TEST_F(InputModesTest, MixIgnoresATapWhosePressCameBeforeIt) {
  // The touch that closes the start screen goes down before the first car reaches its stop
  // point (which creates the mode) and comes up after.
  Input::OnPressStarted.Raise({0.5f, 0.5f}, false);
  MixInput mix(nullptr, 2);
  Input::Tapped.Raise(false);
  Input::OnPressCompleted.Raise({0.5f, 0.5f}, false, true);
  EXPECT_EQ(mix.CarsShouldLeave(), 0);
  Tap();  // the next tap is the player's and counts
  EXPECT_EQ(mix.CarsShouldLeave(), 1);
}

TEST_F(InputModesTest, APressOnAButtonReleasesNothingInAnyMode) {
  TapInput tap(3);
  TapAndHoldInput hold;
  MixInput mix(nullptr, 3);
  Tap(/*overUI=*/true);
  PressStarted(/*overUI=*/true);
  for (SubInputControllerBase* mode : std::vector<SubInputControllerBase*>{&tap, &hold, &mix}) {
    EXPECT_FALSE(mode->ShouldMoveCars());
  }
  EXPECT_EQ(mix.CarsShouldLeave(), 0);
}

TEST_F(InputModesTest, EveryCountChangeIsAnnouncedEvenWithoutAChangeOfDecision) {
  TapAndHoldInput hold;
  Watch(hold);
  PressStarted();
  PressStarted();
  HoldReleased();
  HoldReleased();
  EXPECT_EQ(announced, (std::vector<bool>{true, true, false, false}));
}

TEST_F(InputModesTest, ADeinitialisedModeStopsListening) {
  auto tap = std::make_unique<TapInput>(3);
  Watch(*tap);
  tap->DeInitialize();
  PressStarted();
  CarJoins();
  EXPECT_TRUE(announced.empty());
  tap.reset();
  PressStarted();  // nothing dangles after the mode is gone
}

}  // namespace
}  // namespace vantaro
