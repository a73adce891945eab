#pragma once
// The level cycle: the level list, the player's level number, and one level at a time walked
// through loaded -> initialised -> started -> completed -> ended, then disposed on request.
//
//   auto* cycle = KelGameController::Instance();
//   cycle->LoadNextLevel("Layout_3", "Layout_3", "Level_12");  // instantiates "Levels/Layout_3"
//   cycle->StartLevel();                                     // when the level asks for it
//   level->Complete(true);   // stores the next level number; LevelEnded follows 1 s later
//   cycle->DisposeLevel();
//
// The level number lives only in the preference store ("currentLevel", 1-based), read on every
// access so no cached copy can drift from it.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/entity.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "src/gamecycle/kel_level_behaviour_base.h"
#include "src/utils/singleton_component.h"

namespace engine {
template <class T> class FieldList;
}  // namespace engine

namespace vantaro {

class KelGameController : public SingletonComponent<KelGameController> {
 public:
  // Makes the entity tree of a level template under the parent (null: a root of the active
  // scene) and returns its root, or null when no template has that asset name.
  using TemplateLoader =
      std::function<engine::Entity*(const std::string& templateName, engine::Entity* parent)>;

  static constexpr std::string_view CurrentLevelKey = "currentLevel";
  static constexpr std::string_view LevelTemplateFolder = "Levels/";
  static constexpr float EndGameSuccessWaitTime = 1.0f;
  static constexpr float EndGameLoseWaitTime = 1.0f;

  engine::Event<KelLevelBehaviourBase*> CurrentLevelAssigned;  // also with null once disposed
  engine::Event<> Initialized;
  engine::Event<KelLevelBehaviourBase*> LevelInitialized;
  engine::Event<KelLevelBehaviourBase*> LevelStarted;
  engine::Event<KelLevelBehaviourBase*, bool> LevelEnded;  // the level current by then
  engine::Event<> LevelDisposed;

  // Designer fields.
  bool _ignoreRemoteLevelOrder = false;
  int _startLevelRepeatWith = 1;
  std::vector<std::string> _levelList;
  std::vector<std::string> prefixOfLevelsToLoad;
  std::string commaSeparatedLevelsNameList;

  // Loads templates through the asset database.
  KelGameController();
  static void Describe(engine::FieldList<KelGameController>& fields);

  // Read access.
  KelLevelBehaviourBase* CurrentLevel() const { return _currentLevel.Get(); }
  const std::string& CurrentLevelName() const { return _currentLevelName; }
  const std::string& CurrentLevelLayout() const { return _currentLevelLayout; }
  static int CurrentLevelValue();
  static bool IsFirstLevelCompleted() { return CurrentLevelValue() > 1; }
  bool IsInitialized() const { return _isInitialized; }
  void SetIsInitialized(bool value);  // setting true raises Initialized
  const std::vector<std::string>& LevelList() const { return _levelList; }
  int StartLevelRepeatWith() const { return _startLevelRepeatWith; }

  void Initialize();
  // The remote level order; ignored when _ignoreRemoteLevelOrder is set, and refused (with an
  // error) when empty, since no level could be resolved from an empty list.
  void UpdateLevelList(const std::vector<std::string>& newLevelsList);
  // Instantiates "Levels/" + templateName and initialises the level, all inside this call. A
  // template that cannot be found, or has no level on its root, logs an error and leaves no
  // level.
  void LoadNextLevel(const std::string& templateName, const std::string& layoutName,
                     const std::string& levelName);
  void StartLevel();
  void DisposeLevel();
  // The 1-second wait and LevelEnded, without touching the level number.
  void EndGame(bool success);

  // Editor tools over the designer fields.
  void AddCommaSeparatedLevelsToList();
  // From the template file names of the level folder, filtered by prefixOfLevelsToLoad; the list
  // is left as it was when no file matches.
  void BuildLevelListFromFiles(const std::vector<std::string>& folderFiles);

  // Replaces how templates are made (tests build levels in code).
  void SetTemplateLoader(TemplateLoader loader) { _templateLoader = std::move(loader); }

 private:
  void AssignCurrentLevel(KelLevelBehaviourBase* level, engine::Entity* root);
  void OnLevelInitialized();
  void OnLevelCompleted(bool isSuccess);
  engine::Routine RaiseLevelEndedAfter(float seconds, bool isSuccess);

  engine::Ref<KelLevelBehaviourBase> _currentLevel;
  engine::Ref<engine::Entity> _currentLevelRoot;  // the instance, destroyed as a whole
  std::string _currentLevelName;
  std::string _currentLevelLayout;
  bool _isInitialized = false;
  TemplateLoader _templateLoader;
};

}  // namespace vantaro
