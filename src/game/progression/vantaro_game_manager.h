#pragma once
// The game's entry point and conductor, alive for the whole run. At its creation it makes the
// player's progress record and starts the external services through the start-up mediator
// (waiting at most 7 seconds); once start-up has ended it starts gameplay and from then on
// chains the levels: each completed level is disposed of and the next one loaded (the same one
// again after a failure). Remote tuning is applied to the designer data whenever it changes.
//
//   VantaroGameManager::Instance()->CurrentLevel();        // the running level, or null
//   PlayerRecord::Current()->MoneyAmount();                 // the record it made (player_record.h)
//
// Everything starts in Awake, so the game scene (Templates/Game) wakes the manager after the
// controllers it reaches then: level cycle, remote tuning, mediator, content, unlockables, UI.
//
// A level that cannot be played (its name resolves to nothing, its template does not load, its
// record is out of range, it fails while it sets itself up) is skipped with a warning, and the
// next level number that can be played is played in its place; the player's stored level
// number only moves once that level is won. When no level of the list can be played at all,
// gameplay stops: NoPlayableLevel is raised once with the reason, and the run must end (a
// headless run exits with an error, a window shows the reason).
//
// Services that are not in the scene (analytics, attribution, the loading panel) are called
// where the game needs them when they are there; until then each such step is skipped with a
// log line saying so.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "src/game/player/vantaro_player_data.h"
#include "src/gamecycle/kel_level_behaviour_base.h"
#include "src/utils/singleton_component.h"

namespace vantaro {

class GameConfig;
class KelGameController;
class KelPackageMediator;
class RemoteDataAccessController;

class VantaroGameManager : public SingletonComponent<VantaroGameManager> {
 public:
  static constexpr float SDKInitializationWaitTime = 7.0f;
  static constexpr int TargetFrameRate = 60;
  static constexpr std::string_view LoadingPanelName = "LoadingPanel";
  static constexpr std::string_view Level20ReachedEventName = "Level20reached";
  static constexpr std::string_view Level20ReachedAttributionEventName = "Level20Reached";
  static constexpr int Level20 = 20;

  // A level to load: the asset to instantiate, its layout, and its entry of the level list.
  struct LevelToLoad {
    std::string templateName;
    std::string layoutName;
    std::string levelName;
  };

  // The start-up progress from the mediator, a fraction from 0 to 1.
  engine::Event<float> InitializationPercentage;
  // No level of the level list can be played; the text says which levels were tried and why.
  engine::Event<const std::string&> NoPlayableLevel;
  // Set once NoPlayableLevel was raised: the reason, one line.
  const std::optional<std::string>& UnplayableReason() const { return _unplayableReason; }

  // Made at the manager's creation and handed over to PlayerRecord, through which everyone
  // else reaches it; it lives as long as the manager.
  std::shared_ptr<VantaroPlayerData> vantaroPlayerData;

  // The running level; none before the first level and between disposal and the next load.
  KelLevelBehaviourBase* CurrentLevel() const { return _currentLevel.Get(); }

  // The level list's entry for a 1-based level number (level_sequence.h); none, with an error
  // logged, when there is no level list to name one from.
  std::optional<std::string> GetLevelNameAt(int playerLevel) const;

  // Re-skins the running level's cars after the selected car changed.
  void ChangeCarVisuals();

  // Applies the remote tuning to the designer data. Runs at start-up and on every remote
  // update, also in the middle of play; a new level order takes effect at the next load.
  void ApplyRemoteValues();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void MakePlayerData();
  void OpenLoadingPanel();
  void DoAfterSdkInitializationProcessEnded();
  void StartGameplay();
  void StartNextLevel();
  // Loads the level of the number, or says why it cannot be played.
  bool TryLoadLevel(KelGameController& levelCycle, int levelNumber, std::string& problem);
  void StopPlaying(std::string reason);
  // None, with `problem` naming what is missing, when the level cannot be resolved.
  std::optional<LevelToLoad> GetLevelTemplateNameAndNameToLoad(int playerLevel,
                                                               std::string& problem) const;
  // The layout and template the catalog gives a level name; none, with `problem` set, when it
  // does not know them.
  std::optional<LevelToLoad> ResolveLevel(const std::string& levelName, std::string& problem) const;
  void UpdateLevelListFromRemote(const RemoteDataAccessController& remote);
  // The remote initial car when the car records know it; otherwise the built-in default, with a
  // warning naming the key and the value.
  static std::string CheckedInitialCarName(const std::string& remoteName, const GameConfig* config);

  void OnLevelAssigned(KelLevelBehaviourBase* level);
  void OnLevelInitialized(KelLevelBehaviourBase* level);
  void OnLevelStarted();
  void OnLevelCompleted(bool isCompletedSuccessfully);
  void OnRemoteValuesUpdated();
  void OnPackageMediatorInitializationPercentageUpdated(float percentage);
  void Subscribe();
  void UnSubscribe();
  void SubscribeToMediator();
  void UnSubscribeFromMediator();

  engine::Ref<KelLevelBehaviourBase> _currentLevel;
  // What this manager subscribed to, so it unsubscribes from exactly those while they exist.
  engine::Ref<RemoteDataAccessController> _remoteData;
  engine::Ref<KelGameController> _levelCycle;
  engine::Ref<KelPackageMediator> _mediator;
  std::optional<std::string> _unplayableReason;
};

}  // namespace vantaro
