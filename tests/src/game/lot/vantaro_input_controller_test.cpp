/*
 * Checks when the input lets the lot's cars move. The controller first waits for a car to stand at
 * the stop point, then starts the mode named by its type, and from there touches decide, unless a
 * combo that finishes the level takes over. Tests read the current answer from ShouldMoveCars and
 * the history of announcements from a static event. Cars and lot are made before the input, which
 * needs the detector.
 */
#include "src/game/lot/vantaro_input_controller.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/entity.h"
#include "tests/src/game/lot_scene.h"
#include "tests/src/game/remote_values.h"
#include "tests/src/packages/log_capture.h"

namespace vantaro {
namespace {

using testing::LotScene;

class VantaroInputControllerTest : public LotScene {
 protected:
  VantaroInputControllerTest() {
    // Keeps the announcements in order, so tests can check that none is missing or repeated.
    VantaroInputController::MoveCarStatusChanged.Subscribe(
        _listener, [this](bool move) { announced.push_back(move); });
  }
  // A quick tap: down one frame, up the next.
  void Tap() {
    // Press and release each get a frame of their own, so the controller sees both.
    Press();
    Frames(1);
    Release();
    Frames(1);
  }
  bool ModeActive() const { return input->ActiveSubInput() != nullptr; }

  std::vector<bool> announced;

 private:
  engine::Entity* _listener = runtime.CreateEntity("Listener");
};

TEST_F(VantaroInputControllerTest, NoModeAndNoMovingUntilTheFirstCarStandsAtTheStopPoint) {
  LotCarBehaviour* car = MakeCar("Car", 0, 1);
  StartLot();
  MakeInput("Hold");
  Press();
  Frames(5);
  EXPECT_FALSE(ModeActive());
  EXPECT_TRUE(input->IsWaitingForFirstCar());
  EXPECT_FALSE(input->ShouldMoveCars());
  ASSERT_TRUE(RunUntil([&] { return car->IsAtStopDistance(); }, 5));
  // The car has only just arrived; the controller gets a frame to notice and start the mode.
  Frames(1);
  EXPECT_TRUE(ModeActive());
  EXPECT_FALSE(input->IsWaitingForFirstCar());
  // The press began before the mode: only the next one counts.
  EXPECT_FALSE(input->ShouldMoveCars());
  Release();
  Frames(1);
  Press();
  Frames(1);
  EXPECT_TRUE(input->ShouldMoveCars());
  EXPECT_EQ(announced.back(), true);
}

TEST_F(VantaroInputControllerTest, AnUnknownInputTypeLeavesNoModeAndSaysSo) {
  testing::LogCapture log;
  MakeCar("Car", 0, 1);
  StartLot();
  MakeInput("Swipe");
  // Longer than the two seconds or so the car needs to its stop point, when a known type would
  // start its mode.
  Seconds(3);
  EXPECT_FALSE(ModeActive());
  EXPECT_FALSE(input->IsWaitingForFirstCar());
  // One message in three seconds: the complaint is not repeated every frame.
  EXPECT_EQ(log.Count("input type \"Swipe\" is none of Tap, Hold and Mix"), 1);
}

TEST_F(VantaroInputControllerTest,
       InitialisingAgainOrDeinitialisingDropsTheWaitAndTheComboListening) {
  MakeCar("Car", 0, 1);
  StartLot();
  // The detector may listen to the combo too, so the checks count from this baseline and not from
  // zero.
  const int comboListeners = combo->ComboStarted.Count();  // the detector's
  MakeInput("Hold");
  input->Initialize("Hold", detector);
  // The input was initialised twice but adds only one listener: the second call dropped the first
  // one's.
  EXPECT_EQ(combo->ComboStarted.Count(), comboListeners + 1);
  input->DeInitialize();
  EXPECT_FALSE(input->IsWaitingForFirstCar());
  EXPECT_EQ(combo->ComboStarted.Count(), comboListeners);
  EXPECT_EQ(combo->ComboEnded.Count(), comboListeners);
  Seconds(3);  // the car reaches its stop point: no mode starts
  EXPECT_FALSE(ModeActive());
  EXPECT_TRUE(announced.empty());  // nothing was active, so nothing to stop
}

TEST_F(VantaroInputControllerTest, DeinitialisingAModeStopsTheCars) {
  MakeCar("Car", 0, 1);
  StartLot();
  MakeInput("Hold");
  ASSERT_TRUE(RunUntil([&] { return ModeActive(); }, 5));
  Press();
  Frames(1);
  input->DeInitialize();
  EXPECT_FALSE(ModeActive());
  EXPECT_FALSE(input->ShouldMoveCars());
  // Stopping an active mode announces false once, after the single true from the press.
  EXPECT_EQ(announced, (std::vector<bool>{true, false}));
}

TEST_F(VantaroInputControllerTest, ADetectorGoneWhileWaitingEndsTheWaitWithoutAMode) {
  MakeCar("Car", 0, 1);
  StartLot();
  MakeInput("Tap");
  // Destroyed while the car is still on its way, so the wait has nothing left to ask.
  runtime.Destroy(&detector->entity());
  Seconds(3);
  EXPECT_FALSE(ModeActive());
  EXPECT_FALSE(input->IsWaitingForFirstCar());
}

TEST_F(VantaroInputControllerTest, TapModeSendsOutAsManyCarsAsItQueued) {
  MakeCar("First", 0, 3);
  MakeCar("Second", -3, 2);
  MakeCar("Third", -6, 1);
  StartLot();
  MakeInput("Tap");
  // MakeInput has already initialised the input, so it is initialised again with the limit in
  // place.
  input->_maxExitOrderCount = 2;
  input->Initialize("Tap", detector);
  int left = 0;
  lot->CarLeft.Subscribe([&] { ++left; });
  ASSERT_TRUE(RunUntil([&] { return ModeActive(); }, 5));
  // Three taps against a limit of two: the third adds no exit.
  Tap();
  Tap();
  Tap();
  Seconds(8);
  EXPECT_EQ(left, 2);
  EXPECT_FALSE(input->ShouldMoveCars());
  // The third car has moved up to the stop point and waits there.
  EXPECT_TRUE(cars[2]->IsAtStopDistance());
}

TEST_F(VantaroInputControllerTest, MixSendsTheWaitingCarOutEvenWhenAHoldEndsAtOnce) {
  LotCarBehaviour* car = MakeCar("Car", 0, 1);
  StartLot();
  MakeInput("Mix");
  int left = 0;
  lot->CarLeft.Subscribe([&] { ++left; });
  ASSERT_TRUE(RunUntil([&] { return ModeActive(); }, 5));
  Press();
  Frames(10);  // held longer than a tap
  Release();
  Frames(1);
  // The car leaves on its own forced flag, although the input no longer lets cars move.
  EXPECT_TRUE(car->IsForcedToExit());
  EXPECT_FALSE(input->ShouldMoveCars());
  Seconds(2);
  EXPECT_EQ(left, 1);
}

TEST_F(VantaroInputControllerTest, AComboThatFinishesTheLevelMovesCarsWithoutATouch) {
  testing::RemoteValues remote(runtime, R"({"combo_finishes_the_level": "true"})");
  MakeCar("First", 0, 2);
  MakeCar("Second", -3, 1);
  StartLot();
  MakeInput("Hold");
  int left = 0;
  lot->CarLeft.Subscribe([&] { ++left; });
  ASSERT_TRUE(RunUntil([&] { return ModeActive(); }, 5));
  // Forgets earlier announcements, so the next check sees only the combo's.
  announced.clear();
  combo->Start();
  // No frame passes after the start, so the announcement is made while the combo's event is being
  // raised.
  EXPECT_EQ(announced, std::vector<bool>{true});
  EXPECT_TRUE(input->ShouldMoveCars());
  Seconds(6);
  EXPECT_EQ(left, 2);
  combo->End();
  // No touch is held, so with the combo over the answer falls back to not moving.
  EXPECT_EQ(announced.back(), false);
  EXPECT_FALSE(input->ShouldMoveCars());
}

TEST_F(VantaroInputControllerTest, AnOrdinaryComboLeavesTheDecisionToTheInput) {
  testing::RemoteValues remote(runtime, R"({"combo_finishes_the_level": "false"})");
  MakeCar("Car", 0, 1);
  StartLot();
  MakeInput("Hold");
  ASSERT_TRUE(RunUntil([&] { return ModeActive(); }, 5));
  announced.clear();
  combo->Start();
  // The combo is known to be running, yet it does not move the cars by itself.
  EXPECT_TRUE(input->ComboEnabled());
  EXPECT_EQ(announced, std::vector<bool>{false});  // announced, but no change without a touch
  EXPECT_FALSE(input->ShouldMoveCars());
}

}  // namespace
}  // namespace vantaro
