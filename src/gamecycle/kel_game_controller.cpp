#include "src/gamecycle/kel_game_controller.h"

#include <fmt/format.h>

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

static const engine::RegisterComponent<KelGameController> kKelGameControllerComponent{"KelGameController"};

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

int KelGameController::CurrentLevelValue() {
  return KelPlayerDataManager::GetIntPlayerPref(CurrentLevelKey, 1);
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

void KelGameController::LoadNextLevel(const std::string& templateName,
                                      const std::string& layoutName,
                                      const std::string& levelName) {
  _currentLevelName = levelName;
  _currentLevelLayout = layoutName;

  const std::string assetName = std::string(LevelTemplateFolder) + templateName;
  engine::Entity* root = _templateLoader ? _templateLoader(assetName, nullptr) : nullptr;
  if (!root) {
    KelLogger::Log(fmt::format("Level template '{}' could not be loaded; no level is loaded.",
                               assetName),
                   KelLogger::LogType::Error);
    AssignCurrentLevel(nullptr, nullptr);
    return;
  }
  auto* level = root->GetComponent<KelLevelBehaviourBase>();
  if (!level) {
    KelLogger::Log(fmt::format("Level template '{}' has no level behaviour on its root; no "
                               "level is loaded.",
                               assetName),
                   KelLogger::LogType::Error);
    runtime().Destroy(root);
    AssignCurrentLevel(nullptr, nullptr);
    return;
  }

  AssignCurrentLevel(level, root);
  level->Initialized.Subscribe(this, &KelGameController::OnLevelInitialized);
  // Subscribed before anyone else can reach the new level, so the level number is stored
  // before any other handler of Completed runs.
  level->Completed.Subscribe(this, [this, level](bool isSuccess) {
    level->Completed.UnSubscribeAll(this);
    OnLevelCompleted(isSuccess);
  });
  level->Initialize();
}

void KelGameController::AssignCurrentLevel(KelLevelBehaviourBase* level, engine::Entity* root) {
  _currentLevel = level;
  _currentLevelRoot = root;
  CurrentLevelAssigned.Raise(level);
}

void KelGameController::OnLevelInitialized() {
  KelLevelBehaviourBase* level = CurrentLevel();
  if (level) level->Initialized.UnSubscribe(this, &KelGameController::OnLevelInitialized);
  LevelInitialized.Raise(level);
}

void KelGameController::OnLevelCompleted(bool isSuccess) {
  if (isSuccess) {
    // Saturating: the number only grows, and must not wrap to a negative level.
    KelPlayerDataManager::SetIntPlayerPref(CurrentLevelKey, SaturatingAdd(CurrentLevelValue(), 1));
  }
  EndGame(isSuccess);
}

void KelGameController::EndGame(bool success) {
  // Run by this component, not the level's, so it outlives the level's disposal.
  StartCoroutine(
      RaiseLevelEndedAfter(success ? EndGameSuccessWaitTime : EndGameLoseWaitTime, success));
}

engine::Routine KelGameController::RaiseLevelEndedAfter(float seconds, bool isSuccess) {
  co_await engine::WaitForSeconds{seconds};
  LevelEnded.Raise(CurrentLevel(), isSuccess);
}

void KelGameController::StartLevel() {
  KelLevelBehaviourBase* level = CurrentLevel();
  if (!level) {
    KelLogger::Log("StartLevel with no level loaded.", KelLogger::LogType::Warning);
    return;
  }
  level->StartLevel();
  LevelStarted.Raise(level);
}

void KelGameController::DisposeLevel() {
  if (KelLevelBehaviourBase* level = CurrentLevel()) {
    if (!level->IsDestroying()) {  // already on its way out when destroyed elsewhere
      level->DoBeforeDispose();
      engine::Entity* root = _currentLevelRoot.Get();
      runtime().Destroy(root ? root : &level->entity());
    }
    AssignCurrentLevel(nullptr, nullptr);
  }
  LevelDisposed.Raise();
}

void KelGameController::AddCommaSeparatedLevelsToList() {
  _levelList = CommaSeparatedList::Split(commaSeparatedLevelsNameList);
}

void KelGameController::BuildLevelListFromFiles(const std::vector<std::string>& folderFiles) {
  std::vector<std::string> built = LevelListTools::BuildLevelList(folderFiles, prefixOfLevelsToLoad);
  if (!built.empty()) _levelList = std::move(built);
}

}  // namespace vantaro
