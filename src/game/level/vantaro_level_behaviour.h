#pragma once
// The game's level: the component on the root of every level template. It sets its lots,
// roads, bicycle lanes and camera up from the level's data, opens the start screens, runs the
// challenge countdown and the speed mode, plays the lots from first to last and decides how
// the level ends: success when the last lot is cleared (or a challenge's goal is reached),
// failure on a crash or when the countdown runs out. It then plays the end effects (input off,
// a camera shake, a second of slow motion) and opens the screen that follows.
//
//   level->Initialize();        // by the level cycle, right after the template is made
//   // ... 0.1 s after the pre-level screen opened the level starts itself
//   level->OnLotCleared();      // each lot's LotCleared; the last one wins
//
// What it drives it reaches through LevelParts (level_parts.h): made from its designer fields
// when the level initialises, or handed in beforehand with SetParts.
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/entity.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/tween/tween.h"
#include "src/game/data/enumerations.h"
#include "src/game/data/level_data.h"
#include "src/game/level/level_parts.h"
#include "src/game/level/level_speed_modes.h"
#include "src/game/level/playtime_counter.h"
#include "src/game/progression/level_kind.h"
#include "src/game/screens/panels/challenge_level_in_game_panel.h"
#include "src/gamecycle/kel_level_behaviour_base.h"

namespace engine {
template <class T>
class FieldList;
}

namespace vantaro {

class BicycleTrafficController;
class ChallengeCompleteTriggerer;
class ParkingLotController;
class TrafficController;

class VantaroLevelBehaviour : public KelLevelBehaviourBase,
                              public LevelKind,
                              public ChallengeCountdownSource {
 public:
  using PlaytimeCounter = vantaro::PlaytimeCounter;

  static constexpr int _numberOfCameraShakes = 2;
  static constexpr float _cameraShakeAmount = 0.2f;
  static constexpr float _cameraShakeDuration = 0.1f;
  static constexpr float StartLevelDelay = 0.1f;  // after the pre-level screen opened
  static constexpr float SlowMotionTimeScale = 0.5f;
  static constexpr float SlowMotionSeconds = 1.0f;
  static constexpr int MinEarnedCoins = 15;
  static constexpr int MaxEarnedCoins = 25;
  static constexpr std::string_view ChallengeTimeoutReason = "challenge_timeout";
  static constexpr std::string_view EnvironmentParentName = "EnvironmentParentObject";
  static constexpr std::string_view EnvironmentObjectsName = "EnvironmentObjects";
  // Where the themes' scenery templates are (the catalog names them "env_<theme>_<kind>").
  static constexpr std::string_view EnvironmentTemplateFolder = "Environments/";

  // (levelStatus, statusReason, levelNumber, seconds played, isSuccess): "Start" when a level
  // starts, "Complete" when it ends.
  static inline engine::Event<const std::string&, const std::string&, int, double, bool>
      LevelCompletionCalled;
  // A level whose end screen is not in the game completes itself after the end effects, so
  // the game goes on to the next level (headless runs, and until the end screens are built).
  // The end screens call Complete themselves; with them in the game this is turned off.
  static inline bool CompletesItselfWithoutEndScreen = true;

  // The challenge's remaining seconds, once a second.
  engine::Event<float> CountdownUpdated;

  // Designer fields.
  engine::Ref<TrafficController> trafficController;  // the road that takes the merges
  std::vector<engine::Ref<ParkingLotController>> parkingLotControllers;  // in playing order
  std::vector<engine::Ref<TrafficController>> sideTrafficControllers;    // roads that only flow
  std::vector<engine::Ref<BicycleTrafficController>> bicycleTrafficControllers;
  engine::Ref<engine::Entity> levelCamera;
  float bicycleSpeed = 4;
  engine::Ref<engine::Entity> _bicycleRoadParent;  // optional
  std::vector<engine::Ref<engine::Entity>> _roadExitPiecesToReverse;
  std::string _layoutType;
  LevelType levelType = LevelType::Default;
  ChallengeLevelType _challengeLevelType = ChallengeLevelType::Police;
  engine::Ref<ChallengeCompleteTriggerer> _challengeCompleteTriggerer;  // the goal
  float _challengeTime = 0;

  static void Describe(engine::FieldList<VantaroLevelBehaviour>& fields);

  // The parts to drive instead of those of the designer fields; before Initialize.
  void SetParts(LevelParts parts);

  // Read access.
  bool ShouldFlipCam() const { return _shouldFlipCam; }
  const vantaro::LevelData& LevelData() const { return _levelData; }
  LevelLot* CurrentLotController() const { return _currentLot.get(); }
  // Cars that left their lots in this level, all lots together.
  int LeftLotCarCount() const { return leftLotCarCount; }
  bool IsAtMinSpeed() const { return _speedModes.IsAtMinSpeed(); }
  float SpeedUpValueAtEveryLotCarLeave() const {
    return _speedModes.SpeedUpValueAtEveryLotCarLeave();
  }
  // The end effects have begun (the level was won or lost).
  bool HasLevelEnded() const { return _levelEnded; }
  bool IsCountdownRunning() const { return _countdownTimer.IsRunning(); }

  void Initialize() override;
  void StartLevel() override;
  LevelType KindOfLevel() const override { return levelType; }
  engine::Event<float>& ChallengeCountdown() override { return CountdownUpdated; }
  ChallengeLevelType KindOfChallenge() const override { return _challengeLevelType; }

  void ReportLevelCycle(const std::string& levelStatus, const std::string& statusReason,
                        int levelNumber, bool isSuccess);
  void OnCrashOccured(IDespawnable* trafficCarBehaviour, IDespawnable* carBaseBehaviour,
                      bool completeLevel, const std::string& outcomeReason);
  void OnLotCleared();
  void OnChallengeCompleted();
  // The challenge car was lost on its way to the goal.
  void OnChallengeFailed(const std::string& reason);
  // The pre-level screen's first touch on a challenge level.
  void StartCountdown();
  void ReverseTheTraffic();
  // Shows the selected theme's scenery for this layout.
  void ApplyPreferences();

 protected:
  void OnDestroy() override;

 private:
  bool InitializeLevelData();
  void ApplyReverseLevel();
  void ApplyTheme();
  void Subscribe();
  void UnSubscribe();
  void InitializeRoadsAndLanes();
  void ChangeLot();
  void ApplySpeedData();
  void ChangeDolliesSpeed(float speed);
  void ApplyUniqueLevelSpeed();
  void HandleLevelFrames();
  void OpenPreLevelScreen();
  void OnLotCarLeft();
  void EarnMissionStep(MissionTypeCode typeCode);
  void StopCountdown();
  engine::Routine CountdownTimer();
  engine::Routine StartLevelAfter(float seconds);
  void OnLevelCompleted(bool isSuccess, const std::string& completionReason);
  void ShakeCamera();
  void PlaySlowMotion(bool isSuccess, int earnedCoins);
  void AfterSlowMotion(bool isSuccess, int earnedCoins);
  void OpenEndScreen(bool isSuccess, int earnedCoins);

  bool _shouldFlipCam = false;
  vantaro::LevelData _levelData;
  LevelParts _parts;
  bool _partsGiven = false;
  std::shared_ptr<LevelLot> _currentLot;
  int _currentLotIndex = -1;
  int leftLotCarCount = 0;
  LevelSpeedModes _speedModes;
  std::unique_ptr<PlaytimeCounter> _playtimeCounter;
  engine::RoutineHandle _countdownTimer;
  engine::RoutineHandle _startLevelTimer;
  engine::Tween _slowMotion;
  bool _inSlowMotion = false;
  bool _subscribed = false;
  bool _levelEnded = false;
  bool _countdownOnStart = false;  // no pre-level screen took the first touch
  static inline std::set<int> _missionPopUpShownLevels;
};

}  // namespace vantaro
