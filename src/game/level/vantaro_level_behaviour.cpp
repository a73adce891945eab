/*
 * Runs one level from set-up to end screen. Initialize checks the level's record, sets up theme,
 * events, roads and lots, starts the first lot and opens the pre-level screen, after which a timer
 * leads to StartLevel. Lot, crash, goal and countdown events then come together in
 * OnLevelCompleted, which takes the first result and ignores later ones. From there control passes
 * through slow motion, a possible interstitial and chest to the end screen. The _parts interfaces
 * stand between this logic and the scene, _levelData feeds the set-up and the speeds, and
 * _currentLotIndex says which lot is being played.
 */
#include "src/game/level/vantaro_level_behaviour.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <utility>

#include "engine/assets/component_registry.h"
#include "engine/assets/field_list.h"
#include "engine/assets/template.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/render/camera_brain.h"
#include "engine/tween/ease.h"
#include "engine/tween/transform_tweens.h"
#include "src/game/cars/dolly_cart_custom.h"
#include "src/game/catalogs/game_config.h"
#include "src/game/challenge/challenge_complete_triggerer.h"
#include "src/game/collectables/collectable_collector_behaviour.h"
#include "src/game/data/vantaro_level_data.h"
#include "src/game/feedback/confetti_controller.h"
#include "src/game/feedback/sound_controller.h"
#include "src/game/level/flip_camera.h"
#include "src/game/level/level_car_counts.h"
#include "src/game/level/level_data_rules.h"
#include "src/game/level/level_outcome_text.h"
#include "src/game/level/level_parts_binding.h"
#include "src/game/level/level_remote_values.h"
#include "src/game/lot/parking_lot_controller.h"
#include "src/game/lot/road_join_detector.h"
#include "src/game/player/player_record.h"
#include "src/game/player/vantaro_player_data.h"
#include "src/game/progression/vantaro_unlockables_controller.h"
#include "src/game/road/bicycle_traffic_controller.h"
#include "src/game/road/traffic_controller.h"
#include "src/gamecycle/kel_game_controller.h"
#include "src/leaderboard/kel_leaderboard_controller.h"
#include "src/logger/kel_logger.h"
#include "src/utils/saturating_arithmetic.h"

namespace vantaro {

static const engine::RegisterComponent<VantaroLevelBehaviour> kVantaroLevelBehaviourComponent{
    "VantaroLevelBehaviour"};

namespace {

int LevelNumber() { return KelGameController::CurrentLevelValue(); }

const std::string& CurrentLevelName() {
  static const std::string kNone;
  const KelGameController* cycle = KelGameController::Instance();
  return cycle ? cycle->CurrentLevelName() : kNone;
}

const std::string& CurrentLevelLayout() {
  static const std::string kNone;
  const KelGameController* cycle = KelGameController::Instance();
  return cycle ? cycle->CurrentLevelLayout() : kNone;
}

// An exact comparison: a camera override left at all zeros in the level's record counts as not
// set.
bool IsZero(const engine::Vec3& v) { return v.x == 0 && v.y == 0 && v.z == 0; }

// The template root is named "<template>(Clone)"; "unique" anywhere else marks the layout.
bool IsUniqueLevelName(std::string name) {
  // std::tolower is undefined for negative values other than EOF, which a plain char can hold,
  // hence the unsigned char.
  std::transform(name.begin(), name.end(), name.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  constexpr std::string_view kClone = "(clone)";
  // Searches from the start again after each cut, so repeated suffixes go too.
  // "Level_Unique_3(Clone)" becomes "level_unique_3", which matches.
  for (auto at = name.find(kClone); at != std::string::npos; at = name.find(kClone)) {
    name.erase(at, kClone.size());
  }
  return name.find("unique") != std::string::npos;
}

}  // namespace

void VantaroLevelBehaviour::Describe(engine::FieldList<VantaroLevelBehaviour>& fields) {
  KelLevelBehaviourBase::Describe(fields);
  using L = VantaroLevelBehaviour;
  fields.Add("trafficController", &L::trafficController)
      .Add("parkingLotControllers", &L::parkingLotControllers)
      .Add("sideTrafficControllers", &L::sideTrafficControllers)
      .Add("bicycleTrafficControllers", &L::bicycleTrafficControllers)
      .Add("levelCamera", &L::levelCamera)
      .Add("bicycleSpeed", &L::bicycleSpeed)
      .Add("_bicycleRoadParent", &L::_bicycleRoadParent)
      .Add("_roadExitPiecesToReverse", &L::_roadExitPiecesToReverse)
      .Add("_layoutType", &L::_layoutType)
      .Add("levelType", &L::levelType)
      .Add("_challengeLevelType", &L::_challengeLevelType)
      .Add("_challengeCompleteTriggerer", &L::_challengeCompleteTriggerer)
      .Add("_challengeTime", &L::_challengeTime);
}

// Call it before Initialize to supply other parts; Initialize builds them from the level's fields
// when none were given.
void VantaroLevelBehaviour::SetParts(LevelParts parts) {
  _parts = std::move(parts);
  _partsGiven = true;
}

// Initialisation.

void VantaroLevelBehaviour::Initialize() {
  if (!_partsGiven) SetParts(MakeLevelParts(*this));
  // A failed check ends here, before events are subscribed or a lot is started, and the base
  // Initialize is not reached.
  if (!InitializeLevelData()) return;
  _shouldFlipCam = _levelData.IsFlipCam;
  // Called with false too, so the flip of an earlier level is not left on.
  if (FlipCamera* flip = FlipCamera::Instance()) flip->ToggleFlip(_shouldFlipCam);
  ApplyReverseLevel();
  ApplyTheme();
  Subscribe();
  InitializeRoadsAndLanes();
  for (int i = 0; i < static_cast<int>(_parts.lots.size()); ++i) {
    _parts.lots[i]->Initialize(_levelData, i, levelType);
  }
  ChangeLot();
  // Only now: applied before the lots and roads were set up, their own initialisation would
  // overwrite the mode's first speed.
  ApplySpeedData();
  HandleLevelFrames();
  // Comes after ApplySpeedData, so a speed listed for a unique layout replaces one the mode has
  // just set.
  ApplyUniqueLevelSpeed();
  KelLevelBehaviourBase::Initialize();
}

// The checks go from the record itself to the template and then to the match between them, and the
// first problem found fails the level with one message. Initialize must stop on false.
bool VantaroLevelBehaviour::InitializeLevelData() {
  const std::string& levelName = CurrentLevelName();
  try {
    const GameConfig* config = GameConfig::Instance();
    if (!config) throw std::logic_error("no GameConfig in the game");
    _levelData = config->LevelData().GetLevelData(CurrentLevelLayout(), levelName);
  } catch (const std::exception& e) {
    FailInitialization(fmt::format("Level '{}' cannot initialise: {}", levelName, e.what()));
    return false;
  }
  if (auto problem = FindLevelDataProblem(_levelData)) {
    FailInitialization(
        fmt::format("Level '{}' of layout '{}' cannot initialise: its record is out of "
                    "range: {}",
                    levelName, CurrentLevelLayout(), *problem));
    return false;
  }
  // Without a lot, ChangeLot would leave _currentLot unset and no LotCleared could end the level.
  if (_parts.lots.empty()) {
    FailInitialization(
        fmt::format("Level '{}' cannot initialise: its template has no lot", levelName));
    return false;
  }

  // The capacities depend on the driving direction, since a lot holds separate paths for normal
  // and reverse.
  const std::vector<LotCapacity> capacities = LotCapacities(_parts.lots, _levelData.IsReverse);
  if (auto problem = FindCarCountProblem(_levelData.CarCount, capacities)) {
    FailInitialization(
        fmt::format("Level '{}' of layout '{}' cannot initialise: its car counts do not fit "
                    "the template: {}",
                    levelName, CurrentLevelLayout(), *problem));
    return false;
  }
  std::vector<int> overridden;
  if (LevelRemoteValues::TryGetCarCountOfLevel(levelName, overridden)) {
    // Remote counts are taken whole or not at all. They pass the same test as the record's own
    // counts, and a misfit is just a warning because those counts, checked above, still stand.
    if (auto problem = FindCarCountProblem(overridden, capacities)) {
      LogWarning(fmt::format("Remote car counts for level '{}' ignored: {}", levelName, *problem));
    } else {
      _levelData.CarCount = std::move(overridden);
    }
  }
  return true;
}

void VantaroLevelBehaviour::ApplyReverseLevel() {
  if (!_levelData.IsReverse) return;
  for (const auto& piece : _roadExitPiecesToReverse) {
    if (engine::Entity* e = piece.Get()) {
      const engine::Vec3 scale = e->transform().LocalScale();
      // Sets z to -1 instead of multiplying by it, so running this again would not turn the piece
      // back.
      e->transform().SetLocalScale({scale.x, scale.y, -1});
    }
  }
  engine::Entity* camera = levelCamera.Get();
  if (!camera) return;
  // Position and rotation are judged separately, so a level can override one and keep the
  // template's value for the other.
  if (!IsZero(_levelData.ReverseLevelCameraOverridePosition())) {
    camera->transform().SetPosition(_levelData.ReverseLevelCameraOverridePosition());
  }
  if (!IsZero(_levelData.ReverseLevelCameraOverrideRotation())) {
    camera->transform().SetEulerAngles(_levelData.ReverseLevelCameraOverrideRotation());
  }
}

void VantaroLevelBehaviour::ApplyTheme() {
  VantaroPlayerData* playerData = PlayerRecord::Current();
  const VantaroUnlockablesController* unlockables = VantaroUnlockablesController::Instance();
  if (!playerData || !unlockables) {
    LogBasic("Level theme skipped: no progress record or unlockables controller");
    return;
  }
  try {
    int played = 0, firstLevel = 0;
    // The theme is asked for by a zero-based index, so level 1 passes 0. The other two arguments
    // are there because the call wants them and are not read afterwards.
    playerData->ChangeTheme(unlockables->GetCurrentThemeKey(LevelNumber() - 1, played, firstLevel));
  } catch (const std::exception& e) {
    LogError(fmt::format("Level theme not chosen: {}", e.what()));
    return;
  }
  // ApplyPreferences reads SelectedThemeKey back from the record, so the theme has to be changed
  // first.
  ApplyPreferences();
}

void VantaroLevelBehaviour::ApplyPreferences() {
  engine::Entity* parent = entity().Find(EnvironmentParentName);
  engine::Entity* old = parent ? parent->Find(EnvironmentObjectsName) : nullptr;
  if (!old) return;  // the template keeps its own scenery
  const VantaroPlayerData* playerData = PlayerRecord::Current();
  const VantaroUnlockablesController* unlockables = VantaroUnlockablesController::Instance();
  if (!playerData || !unlockables) return;
  std::string templateName;
  // Goes from the selected theme and the layout's environment key to the name of a scenery
  // template. A gap on the way throws to the one handler below, at a point where the old scenery
  // has not been touched.
  try {
    const VantaroThemeCatalog& catalog = unlockables->ThemeSetData();
    const VantaroThemeData* theme =
        catalog.vantaroThemeDictionary.Find(playerData->SelectedThemeKey);
    if (!theme) throw std::invalid_argument("no theme '" + playerData->SelectedThemeKey + "'");
    const std::string& environment = catalog.GetThemeKeyOfLayout(CurrentLevelLayout());
    const std::string* scenery = theme->environmentSet.Find(environment);
    if (!scenery) {
      throw std::invalid_argument(fmt::format("theme '{}' has no scenery for '{}'",
                                              playerData->SelectedThemeKey, environment));
    }
    templateName = *scenery;
  } catch (const std::exception& e) {
    LogError(fmt::format("Level scenery kept: {}", e.what()));
    return;
  }
  engine::Entity* scenery =
      engine::InstantiateTemplate(std::string(EnvironmentTemplateFolder) + templateName, parent);
  if (!scenery) return;  // the loader said why
  // Both sceneries have the same parent, so local values put the new one where the old one stood;
  // the scale stays that of the new template.
  scenery->transform().SetLocalPosition(old->transform().LocalPosition());
  scenery->transform().SetLocalRotation(old->transform().LocalRotation());
  scenery->SetName(std::string(EnvironmentObjectsName));
  // Renamed first: it is destroyed at the end of the frame, and the next theme change must find
  // the new scenery, not this one.
  old->SetName(std::string(EnvironmentObjectsName) + " (replaced)");
  runtime().Destroy(old);
}

void VantaroLevelBehaviour::Subscribe() {
  // Keeps a second call from adding the handlers twice, which would count cars and mission steps
  // double.
  if (_subscribed) return;
  _subscribed = true;
  if (levelType == LevelType::Challenge && _parts.challengeGoal) {
    _parts.challengeGoal->ChallengeCompleted().Subscribe(
        this, &VantaroLevelBehaviour::OnChallengeCompleted);
    _parts.challengeGoal->ChallengeFailed().Subscribe(this,
                                                      &VantaroLevelBehaviour::OnChallengeFailed);
  }
  for (const auto& lot : _parts.lots) {
    lot->LotCleared().Subscribe(this, &VantaroLevelBehaviour::OnLotCleared);
    lot->CarLeft().Subscribe(this, &VantaroLevelBehaviour::OnLotCarLeft);
    lot->CarCrashed().Subscribe(this, &VantaroLevelBehaviour::OnCrashOccured);
  }
  // Merges and pickups of the level's cars are mission steps while it is played.
  RoadJoinDetector::CarJoiningTheRoad.Subscribe(
      this, [this](LotCarBehaviour*) { EarnMissionStep(MissionTypeCode::CarJoin); });
  CollectableCollectorBehaviour::CollectedCoin.Subscribe(
      this, [this](int, const engine::Vec3&) { EarnMissionStep(MissionTypeCode::CollectCoin); });
  CollectableCollectorBehaviour::PickedUpComboItem.Subscribe(
      this, [this](const engine::Vec3&) { EarnMissionStep(MissionTypeCode::CollectCombo); });
}

void VantaroLevelBehaviour::EarnMissionStep(MissionTypeCode typeCode) {
  if (_parts.services) _parts.services->EarnedMissionProgress(typeCode);
}

void VantaroLevelBehaviour::UnSubscribe() {
  // UnSubscribe runs at the level's end and again from OnDestroy; the flag makes the second call
  // do nothing.
  if (!_subscribed) return;
  _subscribed = false;
  if (_parts.challengeGoal) {
    _parts.challengeGoal->ChallengeCompleted().UnSubscribeAll(this);
    _parts.challengeGoal->ChallengeFailed().UnSubscribeAll(this);
  }
  for (const auto& lot : _parts.lots) {
    lot->LotCleared().UnSubscribeAll(this);
    lot->CarLeft().UnSubscribeAll(this);
    lot->CarCrashed().UnSubscribeAll(this);
  }
  // These events are static and outlive the level: a handler left behind would run on a destroyed
  // object.
  RoadJoinDetector::CarJoiningTheRoad.UnSubscribeAll(this);
  CollectableCollectorBehaviour::CollectedCoin.UnSubscribeAll(this);
  CollectableCollectorBehaviour::PickedUpComboItem.UnSubscribeAll(this);
}

void VantaroLevelBehaviour::InitializeRoadsAndLanes() {
  const bool isBonus = levelType == LevelType::Bonus;
  if (_parts.mainRoad) _parts.mainRoad->Initialize(_levelData, isBonus, false, levelType);
  for (const auto& road : _parts.sideRoads) road->Initialize(_levelData, isBonus, true, levelType);

  if (engine::Entity* laneScenery = _bicycleRoadParent.Get()) {
    laneScenery->SetActive(_levelData.IsBicycle);
  }
  if (_levelData.IsBicycle) {
    for (const auto& lane : _parts.bicycleLanes) lane->Initialize(bicycleSpeed, _levelData);
  } else {
    // Lanes that were not initialised must not be driven later; with the list empty, the loops in
    // ReverseTheTraffic and OnLevelCompleted find none.
    _parts.bicycleLanes.clear();
  }
}

// Lots.

void VantaroLevelBehaviour::ChangeLot() {
  // Advances first, so the index has to stand one before the lot to be played.
  ++_currentLotIndex;
  if (_currentLotIndex >= static_cast<int>(_parts.lots.size())) return;
  _currentLot = _parts.lots[_currentLotIndex];
  // The road and the input learn of the lot before its cars start. StartLevel calls StartCars
  // again for the current lot, so that call has to bear repeating.
  if (_parts.mainRoad) _parts.mainRoad->UpdateLotData(*_currentLot);
  if (_parts.input) _parts.input->Initialize(LevelRemoteValues::InputType(), *_currentLot);
  _currentLot->StartCars();
}

void VantaroLevelBehaviour::OnLotCarLeft() {
  // Counts over the whole level for the player's progress, while _speedModes counts afresh for
  // each lot.
  ++leftLotCarCount;
  _speedModes.OnLotCarLeft();
}

void VantaroLevelBehaviour::OnLotCleared() {
  if (_levelEnded) return;
  EarnMissionStep(MissionTypeCode::ClearLot);
  // The size is cast before the subtraction, so it cannot wrap as an unsigned value. With two
  // lots, index 0 gives 0 >= 1, not the last, and index 1 gives 1 >= 1, the last.
  const bool wasLastLot = _currentLotIndex >= static_cast<int>(_parts.lots.size()) - 1;
  if (levelType == LevelType::Challenge) {
    StopCountdown();
    // A challenge ends through its goal; one without a goal could never end, so its last
    // cleared lot wins it.
    if (!_parts.challengeGoal && wasLastLot) OnLevelCompleted(true, "");
    return;
  }
  // The input lets go of the cleared lot before ChangeLot hands it the next one.
  if (_parts.input) _parts.input->DeInitialize();
  if (wasLastLot) {
    OnLevelCompleted(true, "");
    return;
  }
  ChangeLot();
  ApplySpeedData();
}

void VantaroLevelBehaviour::OnChallengeCompleted() {
  if (_parts.input) _parts.input->DeInitialize();
  OnLevelCompleted(true, "");
}

void VantaroLevelBehaviour::OnChallengeFailed(const std::string& reason) {
  OnLevelCompleted(false, reason);
}

void VantaroLevelBehaviour::OnCrashOccured(IDespawnable*, IDespawnable*, bool completeLevel,
                                           const std::string& outcomeReason) {
  EarnMissionStep(MissionTypeCode::Crash);
  if (completeLevel) OnLevelCompleted(false, outcomeReason);
}

// Speeds.

void VantaroLevelBehaviour::ApplySpeedData() {
  if (!_levelData.IsInitialized() || _levelData.SpeedChangeMode == LevelSpeedMode::Default) return;
  // The per-car steps count the cars played in the current lot, so its last car reaches the
  // top speed.
  const int carsInLot = _currentLotIndex < static_cast<int>(_levelData.CarCount.size())
                            ? _levelData.CarCount[_currentLotIndex]
                            : 0;
  _speedModes.Apply(_levelData, carsInLot, *this, [this](float v) { ChangeDolliesSpeed(v); });
}

void VantaroLevelBehaviour::ChangeDolliesSpeed(float speed) {
  if (_parts.mainRoad) _parts.mainRoad->ChangeTrafficFlowSpeed(speed);
  for (const auto& road : _parts.sideRoads) road->ChangeTrafficFlowSpeed(speed);
  for (const auto& lot : _parts.lots) lot->ChangeSpeedOfCars(speed);
  for (engine::Component* c : runtime().OfExactType<DollyCartCustom>()) {
    auto* cart = static_cast<DollyCartCustom*>(c);
    // The runtime's list is not limited to this level, so carts that do not descend from its
    // entity are passed over, as are carts already being destroyed.
    if (cart->IsDestroying() || !cart->entity().IsDescendantOf(&entity())) continue;
    if (_parts.ridesAtLevelSpeed && !_parts.ridesAtLevelSpeed(*cart)) continue;
    cart->m_Speed = speed;
  }
}

void VantaroLevelBehaviour::ApplyUniqueLevelSpeed() {
  if (!IsUniqueLevelName(entity().Name())) return;
  const std::vector<float> speeds = LevelRemoteValues::UniqueLevelSpeeds();
  if (speeds.empty()) return;
  // Levels past the end of the list use its last speed, and a number below 1 uses the first: with
  // 3 speeds, level 2 takes index 1, level 7 takes index 2 and level 0 takes index 0.
  const int index = std::min(LevelNumber() - 1, static_cast<int>(speeds.size()) - 1);
  ChangeDolliesSpeed(speeds[std::max(index, 0)]);
}

void VantaroLevelBehaviour::ReverseTheTraffic() {
  if (_parts.mainRoad) _parts.mainRoad->ReverseTheTraffic();
  for (const auto& lane : _parts.bicycleLanes) lane->ReverseTheTraffic();
}

// Start.

void VantaroLevelBehaviour::HandleLevelFrames() {
  // One of two paths leads to OpenPreLevelScreen: a start panel that opened gets it as its closing
  // callback, otherwise it is called here.
  LevelScreens* screens = _parts.screens.get();
  auto openPreLevel = [this] { OpenPreLevelScreen(); };
  bool opened = false;
  if (levelType == LevelType::Challenge && screens) {
    opened = screens->OpenChallengeLevelStart(*this, _challengeLevelType, openPreLevel);
  } else if (levelType == LevelType::Bonus && screens) {
    opened = screens->OpenBonusLevelStart(openPreLevel);
  }
  if (!opened) {
    if (levelType != LevelType::Default) {
      LogBasic(fmt::format("The {} level start panel is not in the game; skipped",
                           levelType == LevelType::Challenge ? "challenge" : "bonus"));
    }
    OpenPreLevelScreen();
  }

  const int number = LevelNumber();
  // The popup is offered at levels 4, 8, 12 and so on, unless the mission system type is 0. The
  // number is recorded before the popup is tried, so a failed attempt is not repeated while the
  // set keeps it.
  if (number % 4 == 0 && LevelRemoteValues::MissionSystemType() != 0 &&
      !_missionPopUpShownLevels.contains(number)) {
    _missionPopUpShownLevels.insert(number);
    if (!screens || !screens->OpenMissionPopup()) {
      LogBasic("The mission popup is not in the game; skipped");
    }
  }
}

void VantaroLevelBehaviour::OpenPreLevelScreen() {
  std::function<void()> firstTouch;
  if (levelType == LevelType::Challenge) firstTouch = [this] { StartCountdown(); };
  const bool opened = _parts.screens && _parts.screens->OpenMainMenu(levelType, firstTouch);
  if (!opened) {
    LogBasic("The pre-level screen is not in the game; the level starts without it");
    // Nobody takes the first touch: the countdown starts with the level.
    _countdownOnStart = levelType == LevelType::Challenge;
  }
  // The start is timed from this moment and does not wait for the first touch.
  _startLevelTimer = StartCoroutine(StartLevelAfter(StartLevelDelay));
}

engine::Routine VantaroLevelBehaviour::StartLevelAfter(float seconds) {
  co_await engine::WaitForSeconds{seconds};
  KelGameController* cycle = KelGameController::Instance();
  if (cycle && cycle->CurrentLevel() == this) {
    cycle->StartLevel();
  } else {
    StartLevel();  // a level played outside the level cycle (tools, tests)
  }
}

void VantaroLevelBehaviour::StartLevel() {
  KelLevelBehaviourBase::StartLevel();
  _playtimeCounter = std::make_unique<PlaytimeCounter>(runtime());
  ReportLevelCycle("Start", "", LevelNumber(), true);
  if (_currentLot) _currentLot->StartCars();
  if (_countdownOnStart) StartCountdown();
}

// The challenge countdown.

void VantaroLevelBehaviour::StartCountdown() {
  // Both the first touch and StartLevel can ask for the countdown; a second request must not start
  // a second routine, nor may a late one start it after the end.
  if (_levelEnded || _countdownTimer.IsRunning()) return;
  _countdownTimer = StartCoroutine(CountdownTimer());
}

void VantaroLevelBehaviour::StopCountdown() {
  if (_countdownTimer) StopCoroutine(_countdownTimer);
}

engine::Routine VantaroLevelBehaviour::CountdownTimer() {
  // Announces the full time at once and then the rest after each second. A _challengeTime of 3
  // raises 3, 2, 1 and 0, and the level is lost 3 seconds after the countdown began.
  float remaining = _challengeTime;
  while (true) {
    CountdownUpdated.Raise(remaining);
    if (remaining <= 0) {
      _countdownTimer.Reset();  // ending now: completion must not stop the routine it runs in
      OnLevelCompleted(false, std::string(ChallengeTimeoutReason));
      co_return;
    }
    co_await engine::WaitForSeconds{1};
    remaining -= 1;
  }
}

// The end.

void VantaroLevelBehaviour::OnLevelCompleted(bool isSuccess, const std::string& completionReason) {
  // The flag goes up before the rest because a cleared lot, a crash, the goal and the timeout can
  // all arrive here, and the work below must run once.
  if (_levelEnded) return;
  _levelEnded = true;
  VantaroPlayerData* playerData = PlayerRecord::Current();
  if (playerData) playerData->PlayerHasWonLatestLevel = isSuccess;
  if (_parts.input) _parts.input->DeInitialize();
  StopCountdown();
  if (!isSuccess) {
    if (playerData) playerData->ResetComboProgress();
    if (_parts.screens) {
      _parts.screens->ResetComboGauge();
      _parts.screens->ShowOutcome(LossHeadline(completionReason));
    }
  }
  for (const auto& lot : _parts.lots) {
    lot->TogglePlayability(false);
    lot->TurnOffCombo();
    lot->OnLevelEnded(isSuccess);
  }
  // From here on, crashes and merges during the slow motion earn no mission steps and change no
  // counts.
  UnSubscribe();
  LogBasic(LevelOutcomeLine(LevelNumber(), isSuccess, completionReason));
  ReportLevelCycle("Complete", completionReason, LevelNumber(), isSuccess);
  if (isSuccess) {
    if (playerData) {
      playerData->IncreaseLeftCarProgressCountOfThisVersion(leftLotCarCount);
      playerData->SetLeftCarCountOfLastLevel(leftLotCarCount);
    }
    // Once per level, whatever the number of lots: the rank moves by the level's whole score.
    int mergeScore = 0;
    // Lots scoring 40 and 25 report 65. The sum stops at the integer limit, since signed overflow
    // is undefined.
    for (const auto& lot : _parts.lots) mergeScore = SaturatingAdd(mergeScore, lot->MergeScore());
    KelLeaderboardController::OnLevelFinished(mergeScore);
    if (ConfettiController* confetti = ConfettiController::Instance()) {
      confetti->StartConfettiAndDisableOnFinish();
    }
    if (SoundController* sound = SoundController::Instance()) sound->PlayWinSound();
  } else {
    for (const auto& lane : _parts.bicycleLanes) lane->ToggleTraffic(false);
  }
  // Drawn once here and carried along to the end screen, so a chest in between does not change it.
  const int earnedCoins = runtime().random().Range(MinEarnedCoins, MaxEarnedCoins + 1);
  ShakeCamera();
  PlaySlowMotion(isSuccess, earnedCoins);
}

void VantaroLevelBehaviour::ShakeCamera() {
  engine::Entity* camera = levelCamera.Get();
  if (!camera) return;
  const engine::Vec3 offset = transform().Up() * _cameraShakeAmount;
  // One shake is two legs, out and back. With 0.5 s and 5 shakes a leg takes 0.1 s, and the brain
  // gets 10 legs, 1 s in all, at 5 swings a second.
  const float leg = _cameraShakeDuration / _numberOfCameraShakes;
  if (auto* brain = camera->GetComponent<engine::CameraBrain>()) {
    // The brain places its camera every frame and would undo a move of the transform; its own
    // shake swings the same distance back and forth as often.
    brain->Shake().AddImpulse(offset, 2 * _numberOfCameraShakes * leg, 1.0f / (2 * leg));
    return;
  }
  // A relative move in an even number of yoyo legs brings the camera back to where it began.
  engine::tweens::Move(camera->transform(), offset, leg)
      .SetRelative()
      .SetEase(engine::Ease::Linear)
      .SetLoops(2 * _numberOfCameraShakes, engine::LoopType::Yoyo);
}

void VantaroLevelBehaviour::PlaySlowMotion(bool isSuccess, int earnedCoins) {
  // The time scale is global to the game, so _inSlowMotion records that this level still has to
  // restore it, which OnDestroy does if the tween cannot finish.
  engine::Time::SetTimeScale(SlowMotionTimeScale);
  _inSlowMotion = true;
  _slowMotion = engine::Tween::To<float>(
                    this, [] { return engine::Time::TimeScale(); },
                    [](float v) { engine::Time::SetTimeScale(v); }, 1.0f, SlowMotionSeconds)
                    .SetEase(engine::Ease::Linear)
                    .OnComplete([this, isSuccess, earnedCoins] {
                      // Cleared first: the tween has brought the scale back to 1, and what follows
                      // may lead to this level being destroyed.
                      _inSlowMotion = false;
                      AfterSlowMotion(isSuccess, earnedCoins);
                    });
}

void VantaroLevelBehaviour::AfterSlowMotion(bool isSuccess, int earnedCoins) {
  if (_parts.services) _parts.services->TryShowInterstitial(LevelNumber(), isSuccess);
  if (_parts.screens) _parts.screens->CloseCurrentPanel();
  const VantaroPlayerData* playerData = PlayerRecord::Current();
  const GameConfig* config = GameConfig::Instance();
  // With a maximum of 3 keys the chest is due at 3 and above; without a player record or config it
  // is not due.
  const bool chestDue =
      playerData && config && playerData->GetKeyCount() >= config->MaxCollectableKeyCount();
  // If the chest opens, its callback opens the end screen later; if it does not, the code falls
  // through and opens the end screen now.
  if (chestDue && _parts.screens && _parts.screens->OpenChest([this, isSuccess, earnedCoins] {
        OpenEndScreen(isSuccess, earnedCoins);
      })) {
    return;
  }
  OpenEndScreen(isSuccess, earnedCoins);
}

void VantaroLevelBehaviour::OpenEndScreen(bool isSuccess, int earnedCoins) {
  if (isSuccess) {
    if (VantaroPlayerData* playerData = PlayerRecord::Current())
      playerData->AddCarUnlockProgress(1);
  }
  LevelEndScreen screen = LevelEndScreen::GameOver;
  int coins = earnedCoins;
  if (levelType == LevelType::Bonus && !isSuccess) screen = LevelEndScreen::BonusLevelFail;
  if (levelType == LevelType::Challenge) {
    if (!isSuccess) {
      screen = LevelEndScreen::ChallengeLevelFail;
    } else if (const GameConfig* config = GameConfig::Instance()) {
      try {
        // A won challenge pays its configured reward in place of the drawn coins. If the lookup
        // throws, the drawn amount stands.
        coins = config->LevelData().GetChallengeLevelData(_challengeLevelType).coinRewardAmount;
      } catch (const std::exception& e) {
        LogError(fmt::format("Challenge reward not found: {}", e.what()));
      }
    }
  }
  const bool opened =
      _parts.screens && _parts.screens->OpenEndScreen(screen, *this, coins, isSuccess);
  // With the switch off, the level stays ended but not completed until something else calls
  // Complete.
  if (!opened && CompletesItselfWithoutEndScreen) {
    LogBasic("The end screen is not in the game; the level completes itself");
    Complete(isSuccess);
  }
}

void VantaroLevelBehaviour::ReportLevelCycle(const std::string& levelStatus,
                                             const std::string& statusReason, int levelNumber,
                                             bool isSuccess) {
  // A level can end before StartLevel has made the counter; the time is then reported as 0.
  const double seconds = _playtimeCounter ? _playtimeCounter->Seconds() : 0.0;
  LevelCompletionCalled.Raise(levelStatus, statusReason, levelNumber, seconds, isSuccess);
}

void VantaroLevelBehaviour::OnDestroy() {
  // These calls also run for a level that failed to initialise or has already ended, so each has
  // to accept that nothing is running.
  _speedModes.Stop();
  StopCountdown();
  UnSubscribe();
  // Disposed in the middle of its slow motion (its tween dies with it): the game must not stay
  // slowed down.
  if (_inSlowMotion) engine::Time::SetTimeScale(1);
}

}  // namespace vantaro
