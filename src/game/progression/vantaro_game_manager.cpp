/*
 * Runs the game from start-up through its levels as a chain of event handlers. Awake makes the
 * player record and starts the mediator; the mediator's completion event, or the lack of a
 * mediator, leads to StartGameplay, which asks for the first level. From then on the Started and
 * Completed events of the running level bring control back here, and Completed leads to
 * StartNextLevel again. Level handlers are taken off when their event arrives and put on anew for
 * the next level. A missing service costs its own step, while a missing level cycle ends play
 * through StopPlaying.
 */
#include "src/game/progression/vantaro_game_manager.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <functional>
#include <set>
#include <vector>

#include "engine/assets/component_registry.h"
#include "engine/core/escaped_text.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "src/game/catalogs/game_config.h"
#include "src/game/feedback/sound_controller.h"
#include "src/game/lot/parking_lot_controller.h"
#include "src/game/player/player_record.h"
#include "src/game/player/stored_record_rules.h"
#include "src/game/progression/level_kind.h"
#include "src/game/progression/level_sequence.h"
#include "src/game/progression/unplayable_screen.h"
#include "src/game/progression/vantaro_unlockables_controller.h"
#include "src/game/road/traffic_controller.h"
#include "src/gamecycle/kel_game_controller.h"
#include "src/input/kel_input_controller.h"
#include "src/leaderboard/kel_leaderboard_controller.h"
#include "src/logger/kel_logger.h"
#include "src/missions/mission_controller.h"
#include "src/packages/analytics/kel_analytics_controller.h"
#include "src/packages/attribution/kel_adjust_controller.h"
#include "src/packages/kel_package_mediator.h"
#include "src/packages/remoteconfig/remote_data_access_controller.h"
#include "src/packages/remoteconfig/remote_keys.h"
#include "src/packages/review/kel_in_app_review_controller.h"
#include "src/playerdata/kel_player_data_manager.h"
#include "src/ui_frames/kel_ui_controller.h"
#include "src/utils/saturating_arithmetic.h"

namespace vantaro {

static const engine::RegisterComponent<VantaroGameManager> kVantaroGameManagerComponent{
    "VantaroGameManager"};

namespace {

// A step whose service is not in this build yet: said once per call, never pretended.
void LogSkipped(std::string_view step, std::string_view service) {
  KelLogger::Log(fmt::format("{0} skipped: no {1} in this build", step, service),
                 KelLogger::LogType::Debug);
}

// Content lookups throw when designer data is missing; the step that needed it does not
// complete, the game goes on.
void Guarded(std::string_view step, const std::function<void()>& work) {
  // Stops std::exception and what derives from it; anything else thrown still reaches the caller.
  // What the work had changed before it threw stays changed.
  try {
    work();
  } catch (const std::exception& e) {
    LogError(fmt::format("{0} failed: {1}", step, e.what()));
  }
}

}  // namespace

// Start-up.

void VantaroGameManager::Awake() {
  runtime().DontDestroyOnLoad(&entity());
  // Comes before the mediator starts, because remote values write the initial car into this
  // record.
  MakePlayerData();
  OpenLoadingPanel();
  engine::Time::SetTargetFrameRate(TargetFrameRate);
  // Done before the mediator starts the services, so that remote values arriving during start-up
  // are applied. It also fills _levelCycle, without which StartNextLevel stops play.
  Subscribe();

  if (VantaroUnlockablesController* unlockables = VantaroUnlockablesController::Instance()) {
    Guarded("Initializing the unlockables", [unlockables] { unlockables->Initialize(); });
  } else {
    LogError("VantaroGameManager: no VantaroUnlockablesController; themes are not set up");
  }

  KelPackageMediator* mediator = KelPackageMediator::Instance();
  if (!mediator) {
    LogError("VantaroGameManager: no KelPackageMediator; gameplay starts without the services");
    // _mediator is still empty on this path, so there is nothing to unsubscribe from, and the
    // remote values are applied from what the remote controller holds at this moment.
    DoAfterSdkInitializationProcessEnded();
    return;
  }
  // SubscribeToMediator works through this reference, so it is set first. Subscribing in turn
  // comes before Initialize, so that progress or completion raised during that call is heard.
  _mediator = mediator;
  SubscribeToMediator();
  mediator->Initialize(SDKInitializationWaitTime);
}

void VantaroGameManager::MakePlayerData() {
  // Before anything reads them: a counter out of range or of the wrong kind is mended, saying
  // so, instead of being read as 0 and overwritten.
  for (const StoredIntRule& rule : StoredRecordRules()) StoredIntRepair::Repair(rule);
  std::vector<std::string> themeKeys;
  if (const VantaroUnlockablesController* unlockables = VantaroUnlockablesController::Instance()) {
    // When there is no controller or the catalog throws, the keys stay empty and the record is
    // made all the same.
    Guarded("Reading the theme catalog",
            [&] { themeKeys = unlockables->ThemeSetData().vantaroThemeDictionary.Keys(); });
  }
  // Read when needed: the shop data may change with remote tuning.
  auto carProgressOrder = [] {
    // Looks the config up afresh at each call and captures nothing, so the function can be kept by
    // the record without holding on to an old catalog. No config, or a lookup that throws, gives
    // an empty order.
    std::vector<std::string> order;
    if (const GameConfig* config = GameConfig::Instance()) {
      Guarded("Reading the progress car order",
              [&] { order = config->ShopData().OrderOfCarsUnlockByProgress(); });
    }
    return order;
  };
  vantaroPlayerData =
      std::make_shared<VantaroPlayerData>(std::move(themeKeys), std::move(carProgressOrder));
  PlayerRecord::HandOver(runtime(), vantaroPlayerData);
}

void VantaroGameManager::OpenLoadingPanel() {
  KelUIController* ui = KelUIController::Instance();
  if (!ui) {
    LogError("VantaroGameManager: no KelUIController; the game runs without screens");
    return;
  }
  ui->Initialize();
  // Asked first, so that a game without this panel goes on with a log line. StartGameplay later
  // closes a panel only if one is current, so it does not depend on this one having opened.
  if (!ui->FindPanel(LoadingPanelName)) {
    LogSkipped(fmt::format("Opening the {0}", LoadingPanelName), LoadingPanelName);
    return;
  }
  ui->OpenPanelWithName(LoadingPanelName);
}

void VantaroGameManager::OnPackageMediatorInitializationPercentageUpdated(float percentage) {
  InitializationPercentage.Raise(percentage);
}

void VantaroGameManager::DoAfterSdkInitializationProcessEnded() {
  // Taken off first, so that a second completion event cannot start gameplay again.
  UnSubscribeFromMediator();
  // When every service made it, the remote update has already applied the values.
  const KelPackageMediator* mediator = _mediator.Get();
  // Covers a start without a mediator and one that ended before every service was ready, for
  // example because the wait time ran out. Gameplay comes after this, so the first level is chosen
  // from the list as it stands once the values are in.
  if (!mediator || !mediator->SdkInitializationProcessEnded()) ApplyRemoteValues();
  StartGameplay();
}

// Remote tuning.

void VantaroGameManager::OnRemoteValuesUpdated() { ApplyRemoteValues(); }

// Can run many times in one run, so each step has to bear being repeated. The steps under Guarded
// fail one by one: when one throws, it is logged and those after it still run.
void VantaroGameManager::ApplyRemoteValues() {
  const RemoteDataAccessController* remote = RemoteDataAccessController::Instance();
  if (!remote) {
    LogError("Remote values not applied: no RemoteDataAccessController");
    return;
  }
  KelLogger::Log("Applying remote values", KelLogger::LogType::Debug);

  UpdateLevelListFromRemote(*remote);
  if (KelPackageMediator* mediator = KelPackageMediator::Instance()) mediator->UpdateRemoteValues();

  GameConfig* config = GameConfig::Instance();
  // One checked name serves both the player record and the shop order, so the two cannot disagree
  // about which car comes first.
  const std::string initialCar = CheckedInitialCarName(remote->GetInitialCarName(), config);
  if (vantaroPlayerData) vantaroPlayerData->SetInitialUnlockedCarIfFirstOpen(initialCar);

  if (config) {
    Guarded("Moving the initial car to the front of the shop",
            [&] { config->ShopData().MakeThisCarFirstInOrder(initialCar); });
  }
  // An unknown type is logged and the rule in force stays; the values after it still apply.
  const auto leaderboardType = static_cast<LeaderboardType>(remote->GetLeaderboardType());
  // The cast above lets any number through; it is Initialize that turns down an unknown one, by
  // throwing into Guarded.
  Guarded("Initializing the leaderboard",
          [&] { KelLeaderboardController::Initialize(leaderboardType); });
  if (config) {
    const int version = remote->GetLeftCarProgressVersion();
    Guarded("Changing the left car progress data",
            [&] { config->ChangeLeftCarProgressData(version); });
  }
  if (VantaroUnlockablesController* unlockables = VantaroUnlockablesController::Instance()) {
    const std::vector<int> changeLevels = remote->GetEnvironmentChangeLevels();
    Guarded("Applying the environment change levels",
            [&] { unlockables->ApplyEnvironmentChangeLevels(changeLevels); });
  }
  if (config) {
    // The call below moves this vector on, so it must not be read afterwards.
    std::vector<int> prices = remote->GetCarUnlockCoinAmounts();
    Guarded("Replacing the car unlock prices",
            [&] { config->ShopData().SetPricesForUnlockableCarsWithCash(std::move(prices)); });
  }
}

std::string VantaroGameManager::CheckedInitialCarName(const std::string& remoteName,
                                                      const GameConfig* config) {
  // Checked before anything is stored: a name that is no car would be the player's only car.
  bool known = true;
  // Only a lookup that ran and found nothing clears the flag. Without a config, or when the lookup
  // throws, there is no verdict on the name and the remote one is kept.
  if (config) {
    Guarded("Checking the initial car",
            [&] { known = config->CarData().FindCarData(remoteName) != nullptr; });
  }
  if (known) return remoteName;
  const RemoteConfigDefaults& defaults =
      RemoteDataAccessController::DefaultRemoteValuesDictionary();
  const auto builtIn = defaults.find(RemoteKeys::kInitialCarName);
  const std::string fallback = builtIn != defaults.end() ? builtIn->second : std::string();
  // The remote text comes from outside the game, so it is escaped before it goes into the log
  // line.
  LogWarning(fmt::format("Remote value {0} '{1}' names no car; the built-in default '{2}' is used",
                         RemoteKeys::kInitialCarName, engine::EscapedText(remoteName), fallback));
  return fallback;
}

void VantaroGameManager::UpdateLevelListFromRemote(const RemoteDataAccessController& remote) {
  KelGameController* levelCycle = KelGameController::Instance();
  if (!levelCycle) {
    LogError("Remote level order not applied: no KelGameController");
    return;
  }
  const std::vector<std::string> levels = remote.GetLevels();
  // Every name must resolve, or a later level would fail to load mid-run; the list in force
  // stays instead.
  if (levels.empty()) {
    LogWarning("Remote level order refused: it is empty; the current level list stays");
    return;
  }
  // All or nothing: one bad name refuses the whole list, and UpdateLevelList is reached only when
  // each name has passed. The check asks the catalog and loads no level, so a template that turns
  // out not to load is still left to the skipping in StartNextLevel. Without a GameConfig no name
  // resolves, and the list is refused as well.
  for (const std::string& levelName : levels) {
    std::string problem;
    if (!ResolveLevel(levelName, problem)) {
      LogWarning(fmt::format(
          "Remote level order refused: level '{0}' does not resolve ({1}); the current level "
          "list stays",
          levelName, problem));
      return;
    }
  }
  levelCycle->UpdateLevelList(levels);
}

// Gameplay.

void VantaroGameManager::StartGameplay() {
  KelGameController* levelCycle = KelGameController::Instance();
  if (levelCycle) {
    levelCycle->Initialize();
    // A stored number out of range or of the wrong kind is mended first, saying so; the store
    // holds the level number from the first run on, not only after the first win.
    KelGameController::RepairStoredLevelNumber();
    KelPlayerDataManager::SetIntPlayerPref(KelGameController::CurrentLevelKey,
                                           KelGameController::StoredLevelValue());
  }
  if (KelInputController* input = KelInputController::Instance()) {
    input->Initialize();
  } else {
    LogError("VantaroGameManager: no KelInputController; the pointer is not read");
  }
  if (SoundController* sound = SoundController::Instance()) {
    sound->Initialize();
  } else {
    LogError("VantaroGameManager: no SoundController; the game plays silently");
  }
  // The loading panel, when there was one to open.
  if (KelUIController* ui = KelUIController::Instance(); ui && ui->CurrentPanel()) {
    ui->CloseCurrentPanel();
  }
  // With the switch off the stored missions stay untouched for this run.
  if (MissionController::IsSystemOn()) {
    Guarded("Initializing the missions", [] { MissionController::Initialize(); });
  }
  // Comes last, since the handlers of the level's events use the sound controller set up above.
  StartNextLevel();
}

void VantaroGameManager::StartNextLevel() {
  // Uses the reference taken in Subscribe and does not look the singleton up again, so the level
  // cycle must already have existed when Awake ran.
  KelGameController* levelCycle = _levelCycle.Get();
  if (!levelCycle) {
    StopPlaying("no KelGameController in the game");
    return;
  }
  // The first call finds no level to dispose of; later ones come from OnLevelCompleted, with the
  // finished level still in place.
  if (_currentLevel) levelCycle->DisposeLevel();
  // Placed after the disposal, so that a call made once play has stopped still clears the old
  // level away but loads no other.
  if (_unplayableReason) return;

  // The level of the number, else the next one that can be played: as many tries as the list
  // has entries reaches every entry the number can lead to.
  const int firstNumber = KelGameController::CurrentLevelValue();
  // With 10 entries, repeat entry 5 and level 12, the ten tries are levels 12 to 21. They lead to
  // entries 6 to 10, then 5, then 6 to 9 again: the six entries of the cycle, with four repeats
  // that the set of names passes over. An empty list still gets one try, so that GetLevelNameAt
  // can log the error.
  const int tries = std::max<int>(1, static_cast<int>(levelCycle->LevelList().size()));
  std::set<std::string> unplayable;  // names already tried (one may come back in the list)
  std::string firstProblem;
  for (int attempt = 0; attempt < tries; ++attempt) {
    // Saturating, so that a number near the top of int stays there instead of wrapping to a
    // negative one, which would pass the limit check below and be played as level 1.
    const int levelNumber = SaturatingAdd(firstNumber, attempt);
    if (levelNumber > KelGameController::MostLevelNumber) break;
    const std::optional<std::string> name = GetLevelNameAt(levelNumber);
    if (!name) break;  // no level list at all
    if (unplayable.contains(*name)) continue;
    std::string problem;
    if (TryLoadLevel(*levelCycle, levelNumber, problem)) {
      if (attempt > 0) {
        LogWarning(
            fmt::format("Level {0} ('{1}') is played in place of level {2}, which cannot "
                        "be played; the stored level number stays {2} until it is won",
                        levelNumber, *name, firstNumber));
      }
      return;
    }
    LogWarning(fmt::format("Level {0} ('{1}') is skipped: {2}", levelNumber, *name,
                           engine::EscapedText(problem)));
    // Only the first failure goes into the final reason, as it concerns the level the player was
    // due; the later ones are in the log. The problem is put in raw, unlike in the warning above,
    // because StopPlaying escapes the whole text and doing it here too would escape it twice.
    if (firstProblem.empty())
      firstProblem = fmt::format("level {} ('{}'): {}", levelNumber, *name, problem);
    unplayable.insert(*name);
  }
  StopPlaying(firstProblem.empty()
                  ? std::string("there is no level list to play")
                  : fmt::format("no level from level {} on can be played; the first: {}",
                                firstNumber, firstProblem));
}

bool VantaroGameManager::TryLoadLevel(KelGameController& levelCycle, int levelNumber,
                                      std::string& problem) {
  const std::optional<LevelToLoad> level = GetLevelTemplateNameAndNameToLoad(levelNumber, problem);
  // A level the catalog cannot resolve leaves here before anything is touched: no number in play,
  // no analytics event, no subscription.
  if (!level) return false;
  levelCycle.SetLevelNumberInPlay(levelNumber);
  if (KelAnalyticsController* analytics = KelAnalyticsController::Instance()) {
    analytics->TrySendLevelReachedEvent();
    if (levelNumber == Level20) analytics->SendLevel20ReachedEvent();
  } else {
    LogSkipped("Analytics level events", "KelAnalyticsController");
  }
  // Subscribed before the load, so that the event is heard even if it is raised while
  // LoadNextLevel is still running. OnLevelInitialized takes the handler off again, which makes it
  // one subscription for each load.
  levelCycle.LevelInitialized.Subscribe(this, &VantaroGameManager::OnLevelInitialized);
  LogBasic(fmt::format("loading level {0}: {1} ({2}, {3})", levelNumber, level->levelName,
                       level->layoutName, level->templateName));
  if (levelCycle.LoadNextLevel(level->templateName, level->layoutName, level->levelName)) {
    return true;
  }
  // Undoes what was set up for this load. A handler left behind would be there twice at the next
  // try, and the failed level's number would still count as the one in play.
  levelCycle.LevelInitialized.UnSubscribe(this, &VantaroGameManager::OnLevelInitialized);
  levelCycle.SetLevelNumberInPlay(0);
  problem = levelCycle.LastLoadProblem();
  return false;
}

void VantaroGameManager::StopPlaying(std::string reason) {
  // The first reason stands: later calls show no second screen and do not raise the event again.
  if (_unplayableReason) return;
  reason = engine::EscapedText(reason);
  LogError("No level can be played: " + reason);
  // Stored before the screen and the event, so that a listener which reads UnplayableReason, or
  // leads back into this method, finds play already stopped.
  _unplayableReason = reason;
  ShowUnplayableScreen(runtime(), reason);
  NoPlayableLevel.Raise(*_unplayableReason);
}

std::optional<std::string> VantaroGameManager::GetLevelNameAt(int playerLevel) const {
  const KelGameController* levelCycle = KelGameController::Instance();
  if (!levelCycle) {
    LogError(fmt::format("No level name for level {0}: no KelGameController", playerLevel));
    return std::nullopt;
  }
  const std::vector<std::string>& list = levelCycle->LevelList();
  const std::optional<int> index = LevelSequence::EntryIndexAt(
      playerLevel, static_cast<int>(list.size()), levelCycle->StartLevelRepeatWith());
  if (!index) {
    LogError(fmt::format("No level name for level {0}: the level list is empty", playerLevel));
    return std::nullopt;
  }
  // EntryIndexAt keeps the index within the list for any level number, so no further bounds check
  // is needed. The name is returned as a copy and stays good when a remote update replaces the
  // list.
  return list[*index];
}

std::optional<VantaroGameManager::LevelToLoad> VantaroGameManager::ResolveLevel(
    const std::string& levelName, std::string& problem) const {
  const GameConfig* config = GameConfig::Instance();
  if (!config) {
    problem = "no GameConfig";
    return std::nullopt;
  }
  // Two lookups in a row: the level name gives the layout, and the layout gives the template.
  // Either may throw for a name the catalog does not know; the exception ends here and its text
  // becomes the problem, which lets callers refuse a list or skip a level without a try block of
  // their own.
  try {
    const VantaroLevelData& levelData = config->LevelData();
    const std::string& layoutName = levelData.GetLayoutNameOf(levelName);
    return LevelToLoad{levelData.GetTemplateNameOf(layoutName), layoutName, levelName};
  } catch (const std::exception& e) {
    problem = e.what();
    return std::nullopt;
  }
}

std::optional<VantaroGameManager::LevelToLoad>
VantaroGameManager::GetLevelTemplateNameAndNameToLoad(int playerLevel, std::string& problem) const {
  const std::optional<std::string> levelName = GetLevelNameAt(playerLevel);
  if (!levelName) {
    problem = "the level list is empty";
    return std::nullopt;
  }
  return ResolveLevel(*levelName, problem);
}

// Stays subscribed from Awake to OnDestroy, unlike the handlers below, which are renewed for each
// level. CurrentLevel answers from what is stored here.
void VantaroGameManager::OnLevelAssigned(KelLevelBehaviourBase* level) { _currentLevel = level; }

void VantaroGameManager::OnLevelInitialized(KelLevelBehaviourBase* level) {
  if (KelGameController* levelCycle = _levelCycle.Get()) {
    // This handler serves one load; TryLoadLevel puts it on again for the next.
    levelCycle->LevelInitialized.UnSubscribe(this, &VantaroGameManager::OnLevelInitialized);
  }
  const int levelNumber = KelGameController::CurrentLevelValue();
  // The analytics counterpart is sent in TryLoadLevel before the load, while this one waits for
  // the level's LevelInitialized event.
  if (levelNumber == Level20) {
    if (KelAdjustController* attribution = KelAdjustController::Instance()) {
      attribution->SendLevel20ReachedEvent();
    } else {
      LogSkipped(fmt::format("Attribution event {0}", Level20ReachedAttributionEventName),
                 "KelAdjustController");
    }
  }
  // A challenge level starts without the manager waiting for its start event: the merge
  // sounds start afresh now and the manager listens for its end at once.
  const auto* kind = dynamic_cast<const LevelKind*>(level);
  // The cast gives null for a null level and for one that does not implement LevelKind. A level
  // without a kind is therefore treated like any that is not a challenge and waits for its Started
  // event.
  if (level && kind && kind->KindOfLevel() == LevelType::Challenge) {
    if (SoundController* sound = SoundController::Instance()) sound->OnLevelStarted();
    level->Completed.Subscribe(this, &VantaroGameManager::OnLevelCompleted);
  } else if (level) {
    // Completed is not listened to yet; OnLevelStarted swaps the one subscription for the other.
    level->Started.Subscribe(this, &VantaroGameManager::OnLevelStarted);
  }

  KelInAppReviewController* review = KelInAppReviewController::Instance();
  const RemoteDataAccessController* remote = RemoteDataAccessController::Instance();
  // The threshold is inclusive: with a first level of 5, level 5 itself qualifies. A player who
  // has been asked before is left out here, and without remote data there is no threshold to
  // compare with, so nothing is started.
  if (review && remote && !review->HasAskedAtLeastOnce() &&
      levelNumber >= remote->GetFirstRateUsLevel()) {
    review->StartInAppReview();
  }
}

void VantaroGameManager::OnLevelStarted() {
  if (SoundController* sound = SoundController::Instance()) sound->OnLevelStarted();
  KelLevelBehaviourBase* level = CurrentLevel();
  if (!level) return;
  // Started comes off before Completed goes on. If Started were raised again with the handler
  // still there, Completed would be subscribed twice and one finished level would call
  // StartNextLevel twice.
  level->Started.UnSubscribe(this, &VantaroGameManager::OnLevelStarted);
  level->Completed.Subscribe(this, &VantaroGameManager::OnLevelCompleted);
}

void VantaroGameManager::OnLevelCompleted(bool /*isCompletedSuccessfully*/) {
  // Must happen before StartNextLevel at the end, which disposes of this level.
  if (KelLevelBehaviourBase* level = CurrentLevel()) {
    level->Completed.UnSubscribe(this, &VantaroGameManager::OnLevelCompleted);
  }
  // The level cycle handled Completed first: after a win the stored number is already the
  // next level's, after a failure it is unchanged and the same level loads again.
  KelInAppReviewController* review = KelInAppReviewController::Instance();
  const RemoteDataAccessController* remote = RemoteDataAccessController::Instance();
  // The saturating sum keeps the highest number from wrapping to a negative one, which would fall
  // below the threshold.
  if (review && remote &&
      SaturatingAdd(KelGameController::CurrentLevelValue(), 1) >= remote->GetFirstRateUsLevel()) {
    review->RequestInAppReview();
  }
  // Wins and failures take the same path: the result is not looked at, since the level number read
  // in there already reflects it.
  StartNextLevel();
}

void VantaroGameManager::ChangeCarVisuals() {
  KelLevelBehaviourBase* level = CurrentLevel();
  // Between two levels there are no cars to change, and the call does nothing.
  if (!level) return;
  // Every road's traffic wears the player's car; every lot's cars become it.
  std::vector<TrafficController*> roads;
  // Inactive children are included, so that a road or lot hidden at the moment already has the
  // right cars when it is switched on.
  level->entity().GetComponentsInChildren(roads, /*includeInactive=*/true);
  for (TrafficController* road : roads) road->ChangeCarVisualsOnTheRoad();
  std::vector<ParkingLotController*> lots;
  level->entity().GetComponentsInChildren(lots, /*includeInactive=*/true);
  for (ParkingLotController* lot : lots) lot->ChangeCarVisuals();
}

// Subscriptions.

void VantaroGameManager::Subscribe() {
  if (RemoteDataAccessController* remote = RemoteDataAccessController::Instance()) {
    _remoteData = remote;
    remote->RemoteValuesUpdated.Subscribe(this, &VantaroGameManager::OnRemoteValuesUpdated);
  } else {
    LogError("VantaroGameManager: no RemoteDataAccessController; remote updates are not followed");
  }
  if (KelGameController* levelCycle = KelGameController::Instance()) {
    _levelCycle = levelCycle;
    levelCycle->CurrentLevelAssigned.Subscribe(this, &VantaroGameManager::OnLevelAssigned);
  } else {
    LogError("VantaroGameManager: no KelGameController; no level will be played");
  }
}

void VantaroGameManager::UnSubscribe() {
  // Null when Subscribe found no controller, or when it is gone by now; in both cases there is
  // nothing left to unsubscribe from.
  if (RemoteDataAccessController* remote = _remoteData.Get()) {
    remote->RemoteValuesUpdated.UnSubscribe(this, &VantaroGameManager::OnRemoteValuesUpdated);
  }
  if (KelGameController* levelCycle = _levelCycle.Get()) {
    levelCycle->CurrentLevelAssigned.UnSubscribe(this, &VantaroGameManager::OnLevelAssigned);
  }
}

void VantaroGameManager::SubscribeToMediator() {
  // Expects _mediator to be set; Awake does that just before the call.
  KelPackageMediator* mediator = _mediator.Get();
  mediator->SdkInitializationCompleted.Subscribe(
      this, &VantaroGameManager::DoAfterSdkInitializationProcessEnded);
  mediator->InitializationPercentageUpdated.Subscribe(
      this, &VantaroGameManager::OnPackageMediatorInitializationPercentageUpdated);
}

void VantaroGameManager::UnSubscribeFromMediator() {
  KelPackageMediator* mediator = _mediator.Get();
  // Called when start-up ends and again from OnDestroy, so taking off a handler that is already
  // gone has to be harmless. The second call matters when the manager is destroyed while the
  // services are still starting.
  if (!mediator) return;
  mediator->SdkInitializationCompleted.UnSubscribe(
      this, &VantaroGameManager::DoAfterSdkInitializationProcessEnded);
  mediator->InitializationPercentageUpdated.UnSubscribe(
      this, &VantaroGameManager::OnPackageMediatorInitializationPercentageUpdated);
}

void VantaroGameManager::OnDestroy() {
  // The controllers may outlive this manager, and their events would then call into a destroyed
  // object.
  UnSubscribe();
  UnSubscribeFromMediator();
}

}  // namespace vantaro
