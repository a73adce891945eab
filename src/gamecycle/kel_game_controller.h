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
// access so no cached copy can drift from it. It is read within 1..MostLevelNumber whatever the
// store holds (StoredIntRepair); RepairStoredLevelNumber fixes the entry once, saying so. When
// the level of that number cannot be played, the game may play a later one in its place
// (SetLevelNumberInPlay): that number is the level number until a level is won, and the store
// only learns it then, so a broken level never changes the player's progress.
//
// A level that cannot be loaded or initialised (no template, a broken one, no level behaviour
// on its root, designer data it cannot run with, an error thrown while it sets itself up) is
// destroyed again, leaves no level loaded, and LoadNextLevel says why (LastLoadProblem).
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/entity.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "src/gamecycle/kel_level_behaviour_base.h"
#include "src/playerdata/stored_int_repair.h"
#include "src/utils/singleton_component.h"

namespace engine {
template <class T>
class FieldList;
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
  // Far beyond any player's reach; every sum with a level number stays within int.
  static constexpr int MostLevelNumber = 1'000'000'000;
  static constexpr StoredIntRule LevelNumberRule{CurrentLevelKey, 1, MostLevelNumber, 1};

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
  // The number of the level being played (or to be played next): the stored one, or the later
  // one played in its place.
  static int CurrentLevelValue();
  // What the store holds, within 1..MostLevelNumber.
  static int StoredLevelValue();
  static bool IsFirstLevelCompleted() { return CurrentLevelValue() > 1; }
  // Rewrites a stored level number out of range or of the wrong kind (with a warning).
  static void RepairStoredLevelNumber();
  // The level about to load plays under this number: the stored one, or a later one when the
  // levels between cannot be played.
  void SetLevelNumberInPlay(int levelNumber);
  bool IsInitialized() const { return _isInitialized; }
  void SetIsInitialized(bool value);  // setting true raises Initialized
  const std::vector<std::string>& LevelList() const { return _levelList; }
  int StartLevelRepeatWith() const { return _startLevelRepeatWith; }

  void Initialize();
  // The remote level order; ignored when _ignoreRemoteLevelOrder is set, and refused (with an
  // error) when empty, since no level could be resolved from an empty list.
  void UpdateLevelList(const std::vector<std::string>& newLevelsList);
  // Instantiates "Levels/" + templateName and initialises the level, all inside this call.
  // False, with no level loaded and LastLoadProblem() saying why, when the level cannot be
  // loaded or does not finish its initialisation.
  bool LoadNextLevel(const std::string& templateName, const std::string& layoutName,
                     const std::string& levelName);
  const std::string& LastLoadProblem() const { return _lastLoadProblem; }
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
  // Undoes a load that failed; `tell`: log the problem (false when the level already has).
  bool FailLoad(std::string problem, engine::Entity* root, bool tell = true);
  void OnLevelInitialized();
  void OnLevelCompleted(bool isSuccess);
  engine::Routine RaiseLevelEndedAfter(float seconds, bool isSuccess);

  engine::Ref<KelLevelBehaviourBase> _currentLevel;
  engine::Ref<engine::Entity> _currentLevelRoot;  // the instance, destroyed as a whole
  std::string _currentLevelName;
  std::string _currentLevelLayout;
  bool _isInitialized = false;
  TemplateLoader _templateLoader;
  std::string _lastLoadProblem;
  int _levelNumberInPlay = 0;  // 0: the stored one
};

}  // namespace vantaro
