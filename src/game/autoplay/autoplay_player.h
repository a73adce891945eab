#pragma once
// The built-in player: it plays the game through the real pointer, the way a person would,
// from what is on the screen. Each frame (in the input phase) it looks at the screen in front:
// it touches the playfield to start a level, presses a screen's way-on button, collects the
// prizes of finished missions from the main menu (mission_claims.h), and while a
// level is played drives the current lot (lot_driver.h). A full-screen ad it closes once the
// ad has played and its close button shows. Rewarded ads it watches only when asked to, where
// a person would: to multiply a win's coins when the arrow is on x5 or more, to skip a level it
// has just failed a second time in a row, to take a progress car it is offered, and for 3 more
// chest keys once its keys are spent. On the chest panel it opens a chest with every key.
//
//   autoplay::AutoplayPlayer player(runtime, /*skill=*/0.8f, seed);  // before the game scene
//   autoplay::AutoplayPlayer watcher(runtime, 1, seed, /*watchRewardedAds=*/true);
//   ... runtime.Tick() ...
//
// Its own draws (reaction times, misjudged gaps) come from a generator of its own seeded from
// the run's seed: the game's draws are left alone, so a recording of the run replayed without
// the player meets exactly the same traffic.
#include <cstdint>
#include <set>
#include <string>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "src/game/autoplay/autoplay_care.h"
#include "src/game/autoplay/lot_driver.h"
#include "src/game/autoplay/pointer_hand.h"

namespace engine {
class Runtime;
}

namespace vantaro {
class KelUIFrameBase;
class ParkingLotController;
}  // namespace vantaro

namespace vantaro::autoplay {

struct ScreenRule;

class AutoplayPlayer {
 public:
  AutoplayPlayer(engine::Runtime& runtime, float skill, std::uint64_t seed,
                 bool watchRewardedAds = false);
  ~AutoplayPlayer();
  AutoplayPlayer(const AutoplayPlayer&) = delete;
  AutoplayPlayer& operator=(const AutoplayPlayer&) = delete;

  const AutoplayCare& Care() const { return _care; }

 private:
  void OnInput();
  // True while a full-screen ad covers the screen (the player waits for it, then closes it).
  bool HandleAd(double now);
  // True when a screen other than the playing one is in front (the player dealt with it).
  bool HandleScreen(double now);
  // With rewarded ads wanted: true when the player pressed a rewarded button (or, on the game
  // over panel, waits for the arrow to come round).
  bool ActOnRewarded(KelUIFrameBase& frame, double now);
  void ActOn(KelUIFrameBase& frame, const ScreenRule& rule, double now);
  // Opens the missions when prizes wait and collects them (mission_claims.h): true when the
  // player touched for it.
  bool ClaimMission(KelUIFrameBase& frame, bool open, double now);
  void Play(double now);
  // The HUD's combo button throbs once it can fire: the player presses it (its hand free).
  bool PressComboButton(double now);
  // The lot being played (none before a level starts and once it is over).
  ParkingLotController* PlayingLot() const;
  // A touch of the playfield now would send a car.
  bool SendsACar() const;
  // The lot's front car is still driving up to its stop point: a touch read a frame later
  // could find it there and send it.
  bool CarDrawingUp() const;
  void Drive(engine::Vec2 touch, double now);
  engine::Vec2 PlayfieldPoint();

  engine::Runtime& _runtime;
  AutoplayCare _care;
  engine::Random _random;
  PointerHand _hand;
  LotDriver _driver;
  engine::SubscriptionId _hook = 0;
  bool _watchRewardedAds = false;

  // The full-screen ad in front: when the player will have looked at its close button.
  double _adCloseLookUntil = -1;
  // Rewarded ads: tried once per opening of the game over panel; the level last failed.
  bool _rewardedTried = false;
  int _lastFailedLevel = 0;
  float _lastArrowX = 0;
  double _lastArrowAt = -1;

  // The screen in front and since when the player has been looking at it.
  engine::Ref<KelUIFrameBase> _frame;
  bool _frameWasOpen = false;
  double _lookUntil = 0;
  double _comboPressedAt = -1;
  std::set<std::string> _unknownScreens;  // named in the log once each
  // Where the finger goes on the playfield, found when a level's play screen comes up.
  engine::Vec2 _playfield{0, 0};
  bool _playfieldKnown = false;
  // The input mode of the lot being played, read when a lot comes up.
  engine::Ref<ParkingLotController> _lot;
  std::string _inputType;
};

}  // namespace vantaro::autoplay
