#pragma once
// The built-in player at work on the current lot. It watches the foremost car and the road in
// front of it and decides when to press, hold and let go:
//   "Tap" and "Mix" input: one tap per car, when the car waits at its stop point and the gap it
//                          would drive into is clear;
//   "Hold" input:          holds while the car driving out has a clear way and lets go (the car
//                          backs off) when it has not.
// Its care (skill) sets how late it reacts and how well it judges a gap; each car gets its own
// draw of both, from the generator it is given. Once a gap is clear it may wait a moment more
// for a coin, key or combo item that would pass the exit just as its car merges, when the way
// is still clear then.
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "src/game/autoplay/autoplay_care.h"
#include "src/game/autoplay/exit_route.h"
#include "src/game/autoplay/frame_pace.h"
#include "src/game/autoplay/gap_judge.h"
#include "src/game/autoplay/pickup_timing.h"
#include "src/game/autoplay/pointer_hand.h"
#include "src/game/autoplay/scene_view.h"

namespace engine {
class Runtime;
}

namespace vantaro {
class LotCarBehaviour;
class ParkingLotController;
}  // namespace vantaro

namespace vantaro::autoplay {

class LotDriver {
 public:
  // How much clearance a player who waited past its patience gives up per second, and the
  // clearance at which it goes whatever it sees (a way that never clears stalls nobody).
  static constexpr float kSettlingPerSecond = 0.15f;
  static constexpr float kGivingUpClearance = -2.0f;

  LotDriver(PointerHand& hand, const AutoplayCare& care, engine::Random& random)
      : _hand(hand), _care(care), _random(random) {}

  // One frame, in the input phase: `touch` is where on the screen the finger goes, `now` the
  // player's clock (unscaled seconds). How long a press takes to move a car follows the frame
  // times the runtime gets.
  void Update(const engine::Runtime& runtime, const ParkingLotController& lot,
              const std::string& inputType, engine::Vec2 touch, double now);
  // Lets go and forgets the car (the level ended, a screen came up).
  void Stop();

 private:
  struct Judging {
    engine::Ref<LotCarBehaviour> car;
    ExitRoute route;
    Reading reading;
    float reactionSeconds = 0;
    double since = 0;     // when the player started judging this car
    double pressAt = -1;  // a press decided on, due then
  };

  void PlayByTaps(const engine::Runtime& runtime, const ParkingLotController& lot,
                  engine::Vec2 touch, double now);
  void PlayByHolding(const engine::Runtime& runtime, const ParkingLotController& lot,
                     engine::Vec2 touch, double now);
  // Starts judging `car` unless it is the one judged already.
  void Judge(LotCarBehaviour& car, double now);
  bool Clear(const engine::Runtime& runtime, const ParkingLotController& lot, float leavesIn,
             double now);
  float AnticipatedDelay() const { return _judging.reactionSeconds * _care.anticipation; }
  // Once the way is clear for a car leaving in `leavesIn`: how much longer to wait so that it
  // merges as an item passes, still clear; 0 to go as planned.
  float PickupWait(const engine::Runtime& runtime, const ParkingLotController& lot, float leavesIn,
                   double now);
  // Decides the press for the car judged: after the reaction, and any wait for an item.
  void PlanPress(const engine::Runtime& runtime, const ParkingLotController& lot, float leavesIn,
                 double now);

  PointerHand& _hand;
  AutoplayCare _care;
  engine::Random& _random;
  FramePace _pace;
  Judging _judging;
  engine::Ref<LotCarBehaviour> _sent;  // tapped out, not merging yet
  std::vector<RoadObstacle> _obstacles;
  std::vector<SeenPickup> _pickups;
  MergeWatch _merges;
};

}  // namespace vantaro::autoplay
