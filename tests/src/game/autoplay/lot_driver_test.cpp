// The built-in player on a hand-built lot of four cars whose exit crosses a road of moving
// traffic: a careful player empties the lot without a touch in every input mode, where a player
// who only holds runs into the traffic.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/pointer_input.h"
#include "src/game/autoplay/autoplay_care.h"
#include "src/game/autoplay/lot_driver.h"
#include "src/game/autoplay/pointer_hand.h"
#include "src/game/cars/traffic_car_behaviour.h"
#include "tests/src/game/lot_scene.h"

namespace vantaro::autoplay {
namespace {

constexpr float kTrafficSpeed = 4;
constexpr float kRoadLength = 40;
constexpr float kSlot = 2.25f;  // a car's length and the following distance
// Runs of cars and gaps; the single gaps are the tight ones.
constexpr const char* kPattern = "1101001110001011";

class LotDriverTest : public testing::LotScene {
 protected:
  void MakeQueue(int count) {
    for (int i = 0; i < count; ++i) MakeCar("Car" + std::to_string(i), -2.0f * i, count - i);
  }

  // Traffic along the whole road in the pattern; cars that reach the end come round again.
  void MakeTraffic() {
    for (int slot = 0; slot * kSlot < kRoadLength; ++slot) {
      if (kPattern[slot % 16] != '1') continue;
      engine::Entity* e = engine::InstantiateTemplate("Templates/Cars/TrafficCar");
      auto* car = e->GetComponent<TrafficCarBehaviour>();
      car->Initialize(road, kTrafficSpeed);
      car->dolly->SetCartPosition(slot * kSlot);
      traffic.push_back(car);
    }
    // The road takes merged cars into its flow, as the traffic controller does.
    detector->CarJoinedTheRoad.Subscribe([this](TrafficCarBehaviour* merged, int) {
      MoveOntoRoad(*merged, *road);
      merged->dolly->m_Speed = kTrafficSpeed;
      traffic.push_back(merged);
    });
  }

  void WrapTraffic() {
    for (TrafficCarBehaviour* car : traffic) {
      DollyCartCustom* cart = car->dolly.Get();
      if (cart && cart->Enabled() && cart->m_Position >= kRoadLength - 0.01f) {
        cart->SetCartPosition(cart->m_Position - std::floor(kRoadLength / kSlot) * kSlot);
      }
    }
  }

  // Plays until the lot is empty or a car crashed, at most `seconds`; true when emptied.
  bool Play(const std::function<void(double)>& player, double seconds) {
    const double end = engine::Time::Seconds() + seconds;
    while (engine::Time::Seconds() < end) {
      player(runtime.time().unscaledTime);
      runtime.Tick();
      WrapTraffic();
      if (AnyCrashed()) return false;
      if (!lot->AnyCarLeftInLot()) return true;
    }
    return false;
  }

  bool AnyCrashed() const { return crashes > 0; }

  void StartPlay(const std::string& mode) {
    MakeQueue(4);
    MakeDetector();
    StartLot();
    MakeInput(mode);
    MakeTraffic();
    lot->CarCrashed.Subscribe(
        [this](IDespawnable*, IDespawnable*, bool, const std::string&) { ++crashes; });
  }

  std::vector<TrafficCarBehaviour*> traffic;
  int crashes = 0;
};

class CarefulPlayerTest : public LotDriverTest,
                          public ::testing::WithParamInterface<const char*> {};

TEST_P(CarefulPlayerTest, EmptiesTheLotWithoutATouch) {
  const std::string mode = GetParam();
  StartPlay(mode);
  PointerHand hand(runtime.GetService<engine::PointerInput>());
  engine::Random random(7);
  LotDriver driver(hand, CareForSkill(1), random);
  const bool emptied = Play(
      [&](double now) {
        hand.Update(now);
        driver.Update(runtime, *lot, mode, {540, 960}, now);
      },
      120);
  EXPECT_TRUE(emptied) << (AnyCrashed() ? "a car crashed" : "the lot was not emptied in time");
}

INSTANTIATE_TEST_SUITE_P(Modes, CarefulPlayerTest, ::testing::Values("Mix", "Tap", "Hold"));

// A slow window: frames of 40 to 110 ms, each running several physics steps. The driver plays
// in the input phase, after the pointer has been read, as the built-in player does, so a press
// takes two frames to move a car.
class CarefulPlayerAtUnevenFramesTest : public LotDriverTest,
                                        public ::testing::WithParamInterface<const char*> {};

TEST_P(CarefulPlayerAtUnevenFramesTest, EmptiesTheLotWithoutATouch) {
  const std::string mode = GetParam();
  StartPlay(mode);
  PointerHand hand(runtime.GetService<engine::PointerInput>());
  engine::Random random(7);
  LotDriver driver(hand, CareForSkill(1), random);
  const engine::SubscriptionId hook = runtime.Hook(engine::Phase::Input).Subscribe([&] {
    const double now = runtime.time().unscaledTime;
    hand.Update(now);
    driver.Update(runtime, *lot, mode, {540, 960}, now);
  });
  constexpr int kFrameRates[] = {20, 9, 14, 25, 11, 16, 10};
  int frame = 0;
  const bool emptied = Play(
      [&](double) {
        runtime.time().targetFrameRate = kFrameRates[frame++ % std::size(kFrameRates)];
      },
      120);
  runtime.Hook(engine::Phase::Input).UnSubscribe(hook);
  EXPECT_TRUE(emptied) << (AnyCrashed() ? "a car crashed" : "the lot was not emptied in time");
}

INSTANTIATE_TEST_SUITE_P(Modes, CarefulPlayerAtUnevenFramesTest,
                         ::testing::Values("Mix", "Tap", "Hold"));

TEST_F(LotDriverTest, APlayerWhoOnlyHoldsRunsIntoTheTraffic) {
  StartPlay("Mix");
  bool pressed = false;
  Play(
      [&](double) {
        if (!pressed && input->ActiveSubInput()) {
          Press();
          pressed = true;
        }
      },
      60);
  EXPECT_TRUE(AnyCrashed());
}

}  // namespace
}  // namespace vantaro::autoplay
