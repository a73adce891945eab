#pragma once
// What a level drives, as the level sees it: its lots, roads, bicycle lanes, the input
// decision, the challenge goal, the screens it opens and the services it reports to. The
// game's components stand behind these (level_parts_binding.h makes the parts of a level from
// its designer fields); tests give a level small fakes instead.
//
// Every part is optional but the lots: a level without a main road, a lane, a goal or a screen
// skips what it would have asked of it.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "src/game/cars/crashable.h"
#include "src/game/data/enumerations.h"
#include "src/game/data/level_data.h"
#include "src/game/data/mission_data.h"

namespace vantaro {

class DollyCartCustom;
class VantaroLevelBehaviour;

// One parking lot, played in its turn.
class LevelLot {
 public:
  // (what was hit, the lot car, whether the level fails, the kind of thing hit)
  using CarCrashedEvent = engine::Event<IDespawnable*, IDespawnable*, bool, const std::string&>;

  virtual ~LevelLot() = default;
  virtual CarCrashedEvent& CarCrashed() = 0;
  virtual engine::Event<>& CarLeft() = 0;
  virtual engine::Event<>& LotCleared() = 0;

  // The car slots placed in the lot, and its exit paths of either kind: a level may ask for
  // no more cars than both allow.
  virtual int CarCountOfLot() const = 0;
  virtual int CarPathCount(bool reverse) const = 0;

  virtual void Initialize(const LevelData& levelData, int lotIndex, LevelType levelType) = 0;
  virtual void StartCars() = 0;
  virtual void ChangeSpeedOfCars(float newSpeedValue) = 0;
  virtual void TogglePlayability(bool isEnabled) = 0;
  // Its road join detector's combo.
  virtual void TurnOffCombo() = 0;
  virtual void OnLevelEnded(bool success) = 0;
  // The merge score its road join detector has counted this level.
  virtual int MergeScore() const { return 0; }
};

// A road with traffic: the main road takes the current lot's merges, side roads only flow.
class LevelRoad {
 public:
  virtual ~LevelRoad() = default;
  virtual void Initialize(const LevelData& levelData, bool isBonusLevel,
                          bool isSideTrafficController, LevelType levelType) = 0;
  virtual void UpdateLotData(LevelLot& newParkingLotToListen) = 0;
  virtual void ChangeTrafficFlowSpeed(float newValue) = 0;
  virtual void ReverseTheTraffic() = 0;
};

class LevelBicycleLane {
 public:
  virtual ~LevelBicycleLane() = default;
  virtual void Initialize(float carSpeed, const LevelData& levelData) = 0;
  virtual void ToggleTraffic(bool isEnabled) = 0;
  virtual void ReverseTheTraffic() = 0;
};

// The one game-wide decision whether the foremost lot car may drive.
class LevelInput {
 public:
  virtual ~LevelInput() = default;
  // Listens to the lot's road join detector under the input mode ("input_type").
  virtual void Initialize(const std::string& inputType, LevelLot& lot) = 0;
  virtual void DeInitialize() = 0;
};

// The goal of a challenge level, and the challenge car on its way there once it has left its
// lot: reaching the goal wins the level; the car lost on the way (crashed, despawned, or not
// there in time) fails it with the reason.
class LevelChallengeGoal {
 public:
  virtual ~LevelChallengeGoal() = default;
  virtual engine::Event<>& ChallengeCompleted() = 0;
  virtual engine::Event<const std::string&>& ChallengeFailed() = 0;
};

// The screen that follows a level.
enum class LevelEndScreen { GameOver, BonusLevelFail, ChallengeLevelFail };

// The screens a level opens. Each Open returns false when the screen is not in the game; the
// level then goes on as if it had been shown and closed.
class LevelScreens {
 public:
  virtual ~LevelScreens() = default;
  virtual bool OpenChallengeLevelStart(VantaroLevelBehaviour& level,
                                       ChallengeLevelType challengeLevelType,
                                       std::function<void()> doAfterClosing) = 0;
  virtual bool OpenBonusLevelStart(std::function<void()> doAfterClosing) = 0;
  // The pre-level screen; doAfterFirstTouch may be empty.
  virtual bool OpenMainMenu(LevelType levelType, std::function<void()> doAfterFirstTouch) = 0;
  virtual bool OpenMissionPopup() = 0;
  virtual void CloseCurrentPanel() = 0;
  virtual bool OpenChest(std::function<void()> doAfterClose) = 0;
  virtual bool OpenEndScreen(LevelEndScreen screen, VantaroLevelBehaviour& level, int earnedCoins,
                             bool isSuccess) = 0;
  // The in-game combo gauge.
  virtual void ResetComboGauge() = 0;
  // One line over the level as it ends lost ("Crashed!"), until the HUD closes.
  virtual void ShowOutcome(const std::string& headline) { (void)headline; }
};

// The services a level reports to.
class LevelServices {
 public:
  virtual ~LevelServices() = default;
  // A mission step of the level: a merge, a cleared lot, a crash, a coin or combo item.
  virtual void EarnedMissionProgress(MissionTypeCode typeCode) = 0;
  // Starts an interstitial when the pacing rule allows one after this level.
  virtual void TryShowInterstitial(int playedLevelNumber, bool isSuccess) = 0;
};

struct LevelParts {
  std::vector<std::shared_ptr<LevelLot>> lots;  // in the order they are played
  std::shared_ptr<LevelRoad> mainRoad;
  std::vector<std::shared_ptr<LevelRoad>> sideRoads;
  std::vector<std::shared_ptr<LevelBicycleLane>> bicycleLanes;
  std::shared_ptr<LevelInput> input;
  std::shared_ptr<LevelChallengeGoal> challengeGoal;
  std::shared_ptr<LevelScreens> screens;
  std::shared_ptr<LevelServices> services;
  // Whether a cart rides at the level's speed: everything on the roads, not the cyclists (they
  // keep their lane's speed) nor the lot cars (their lot sets theirs). Every cart when empty.
  std::function<bool(const DollyCartCustom&)> ridesAtLevelSpeed;
};

}  // namespace vantaro
