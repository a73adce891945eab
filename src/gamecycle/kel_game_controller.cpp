/*
 * Takes one level at a time from template to disposal and announces each stage through an event.
 * LoadNextLevel builds the entity tree, makes the level current, hooks its Initialized and
 * Completed events and runs its set-up before returning; the failures it detects go through
 * FailLoad, which unhooks, destroys and clears. A win writes the next level number to the
 * preference store before the delayed LevelEnded. The level and its root are held as a pair of
 * refs set by AssignCurrentLevel, and the later calls act on whatever level is current when they
 * run.
 */
#include "src/gamecycle/kel_game_controller.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>

#include "engine/assets/component_registry.h"
#include "engine/assets/template.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "src/gamecycle/level_list_tools.h"
#include "src/logger/kel_logger.h"
#include "src/playerdata/kel_player_data_manager.h"
#include "src/utils/comma_separated_list.h"
#include "src/utils/saturating_arithmetic.h"

namespace vantaro {

static const engine::RegisterComponent<KelGameController> kKelGameControllerComponent{
    "KelGameController"};

KelGameController::KelGameController()
    : _templateLoader([](const std::string& templateName, engine::Entity* parent) {
        return engine::InstantiateTemplate(templateName, parent);
      }) {}

void KelGameController::Describe(engine::FieldList<KelGameController>& fields) {
  fields.Add("_ignoreRemoteLevelOrder", &KelGameController::_ignoreRemoteLevelOrder)
      .Add("_startLevelRepeatWith", &KelGameController::_startLevelRepeatWith)
      .Add("_levelList", &KelGameController::_levelList)
      .Add("prefixOfLevelsToLoad", &KelGameController::prefixOfLevelsToLoad)
      .Add("commaSeparatedLevelsNameList", &KelGameController::commaSeparatedLevelsNameList);
}

int KelGameController::StoredLevelValue() { return StoredIntRepair::Read(LevelNumberRule); }

// With 12 stored and 14 in play this gives 14. An in-play value of 0 loses to the stored number,
// which is at least 1, and without a controller instance the stored number stands alone.
int KelGameController::CurrentLevelValue() {
  const int stored = StoredLevelValue();
  const KelGameController* cycle = Instance();
  return cycle ? std::max(stored, cycle->_levelNumberInPlay) : stored;
}

void KelGameController::RepairStoredLevelNumber() { StoredIntRepair::Repair(LevelNumberRule); }

void KelGameController::SetLevelNumberInPlay(int levelNumber) {
  // A number that is not above the stored one becomes 0: with 12 stored, 14 is kept, while 12 or 9
  // falls back to the store.
  _levelNumberInPlay = levelNumber > StoredLevelValue() ? levelNumber : 0;
}

void KelGameController::SetIsInitialized(bool value) {
  _isInitialized = value;
  if (value) Initialized.Raise();
}

void KelGameController::Initialize() { SetIsInitialized(true); }

void KelGameController::UpdateLevelList(const std::vector<std::string>& newLevelsList) {
  if (_ignoreRemoteLevelOrder) return;
  if (newLevelsList.empty()) {
    KelLogger::Log("Refusing an empty level list; the current one stays.",
                   KelLogger::LogType::Error);
    return;
  }
  KelLogger::Log(fmt::format("REMOTETEST: Updating level list? {0}", engine::Time::Seconds()),
                 KelLogger::LogType::Debug);
  _levelList = newLevelsList;
}

bool KelGameController::LoadNextLevel(const std::string& templateName,
                                      const std::string& layoutName, const std::string& levelName) {
  // Set before anything can fail, because FailLoad puts the level name in its message. Both names
  // also stay readable after a failed load or a disposal.
  _currentLevelName = levelName;
  _currentLevelLayout = layoutName;
  _lastLoadProblem.clear();

  const std::string assetName = std::string(LevelTemplateFolder) + templateName;
  // An empty loader counts as a missing template, since calling an empty std::function would
  // throw.
  engine::Entity* root = _templateLoader ? _templateLoader(assetName, nullptr) : nullptr;
  if (!root)
    return FailLoad(fmt::format("level template '{}' could not be loaded", assetName), nullptr);
  auto* level = root->GetComponent<KelLevelBehaviourBase>();
  if (!level) {
    return FailLoad(
        fmt::format("level template '{}' has no level behaviour on its root", assetName), root);
  }

  // The level must be current before Initialize() runs: OnLevelInitialized and FailLoad both reach
  // it through CurrentLevel(). This replaces the refs without destroying an earlier level, so
  // DisposeLevel belongs before the next load.
  AssignCurrentLevel(level, root);
  level->Initialized.Subscribe(this, &KelGameController::OnLevelInitialized);
  // Subscribed before anyone else can reach the new level, so the level number is stored
  // before any other handler of Completed runs.
  level->Completed.Subscribe(this, [this, level](bool isSuccess) {
    level->Completed.UnSubscribeAll(this);
    OnLevelCompleted(isSuccess);
  });
  // Designer data the level cannot run with is thrown as an error from deep inside its set-up;
  // the level is then unplayable, not the game.
  try {
    // The base Initialize() raises Initialized inside this call, so LevelInitialized reaches its
    // listeners before LoadNextLevel returns.
    level->Initialize();
  } catch (const std::exception& e) {
    return FailLoad(fmt::format("level '{}' failed while initialising: {}", levelName, e.what()),
                    root);
  }
  // A derived Initialize() that gives up returns without calling the base, so the flag is still
  // false although nothing was thrown.
  if (!level->isInitialized()) {
    // The level has said why.
    std::string problem = level->InitializationProblem();
    // Gives LastLoadProblem() a text even when the level stopped without a reason of its own.
    if (problem.empty()) problem = fmt::format("level '{}' did not finish initialising", levelName);
    return FailLoad(std::move(problem), root, /*tell=*/false);
  }
  return true;
}

// Returns false so that a failing step can return this call directly. CurrentLevelAssigned is
// raised with null even when the template never loaded and no level was assigned by this attempt.
bool KelGameController::FailLoad(std::string problem, engine::Entity* root, bool tell) {
  _lastLoadProblem = std::move(problem);
  if (tell) {
    KelLogger::Log(
        fmt::format("Level '{}' cannot be played: {}", _currentLevelName, _lastLoadProblem),
        KelLogger::LogType::Error);
  }
  // Unhooked while the level is still current and alive, so nothing raised during its destruction
  // comes back into this controller.
  if (KelLevelBehaviourBase* level = CurrentLevel()) {
    level->Initialized.UnSubscribe(this, &KelGameController::OnLevelInitialized);
    level->Completed.UnSubscribeAll(this);
  }
  if (root) runtime().Destroy(root);
  AssignCurrentLevel(nullptr, nullptr);
  return false;
}

void KelGameController::AssignCurrentLevel(KelLevelBehaviourBase* level, engine::Entity* root) {
  _currentLevel = level;
  _currentLevelRoot = root;
  CurrentLevelAssigned.Raise(level);
}

void KelGameController::OnLevelInitialized() {
  KelLevelBehaviourBase* level = CurrentLevel();
  // The level raises Initialized each time its flag is set true; unhooking here keeps a repeat
  // from raising LevelInitialized again.
  if (level) level->Initialized.UnSubscribe(this, &KelGameController::OnLevelInitialized);
  LevelInitialized.Raise(level);
}

void KelGameController::OnLevelCompleted(bool isSuccess) {
  if (isSuccess) {
    // The number only grows, and stays within its range. A level played in place of one that
    // could not be played is stored only now that it is won.
    const int next = std::min(SaturatingAdd(CurrentLevelValue(), 1), MostLevelNumber);
    // Cleared only after the sum above has read it; cleared earlier, the example would count from
    // 12 and store 13.
    _levelNumberInPlay = 0;
    KelPlayerDataManager::SetIntPlayerPref(CurrentLevelKey, next);
  }
  // A loss reaches this with the stored and in-play numbers untouched, so the same number is
  // played again.
  EndGame(isSuccess);
}

void KelGameController::EndGame(bool success) {
  // Run by this component, not the level's, so it outlives the level's disposal.
  StartCoroutine(
      RaiseLevelEndedAfter(success ? EndGameSuccessWaitTime : EndGameLoseWaitTime, success));
}

engine::Routine KelGameController::RaiseLevelEndedAfter(float seconds, bool isSuccess) {
  co_await engine::WaitForSeconds{seconds};
  // The level is looked up after the wait, so listeners get null if it was disposed of meanwhile,
  // or the newer level if another was loaded. The result is the one passed in before the wait.
  LevelEnded.Raise(CurrentLevel(), isSuccess);
}

void KelGameController::StartLevel() {
  KelLevelBehaviourBase* level = CurrentLevel();
  if (!level) {
    KelLogger::Log("StartLevel with no level loaded.", KelLogger::LogType::Warning);
    return;
  }
  // The level's own override runs first, so its Started event comes ahead of LevelStarted.
  level->StartLevel();
  LevelStarted.Raise(level);
}

void KelGameController::DisposeLevel() {
  if (KelLevelBehaviourBase* level = CurrentLevel()) {
    if (!level->IsDestroying()) {  // already on its way out when destroyed elsewhere
      // Called while the entity tree still exists and the level is still current, so the level can
      // use both for its clean-up.
      level->DoBeforeDispose();
      engine::Entity* root = _currentLevelRoot.Get();
      // Destroying the root takes the whole template instance; the level's own entity is the
      // fallback when the root ref no longer resolves.
      runtime().Destroy(root ? root : &level->entity());
    }
    AssignCurrentLevel(nullptr, nullptr);
  }
  // Raised even when no level was loaded, and after CurrentLevelAssigned has reported null.
  LevelDisposed.Raise();
}

void KelGameController::AddCommaSeparatedLevelsToList() {
  _levelList = CommaSeparatedList::Split(commaSeparatedLevelsNameList);
}

void KelGameController::BuildLevelListFromFiles(const std::vector<std::string>& folderFiles) {
  std::vector<std::string> built =
      LevelListTools::BuildLevelList(folderFiles, prefixOfLevelsToLoad);
  if (!built.empty()) _levelList = std::move(built);
}

}  // namespace vantaro
