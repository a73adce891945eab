#pragma once
// The game scene built in code for the game manager's tests: the controllers it reaches, small
// content records, a level cycle that makes a bare level for every template the catalog names,
// and the manager woken last, as the game scene wakes it.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset_database.h"
#include "engine/assets/template.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/ui/rect_transform.h"
#include "src/game/catalogs/game_config.h"
#include "src/game/feedback/sound_controller.h"
#include "src/game/progression/vantaro_game_manager.h"
#include "src/game/progression/vantaro_unlockables_controller.h"
#include "src/gamecycle/kel_game_controller.h"
#include "src/input/kel_input_controller.h"
#include "src/packages/analytics/kel_analytics_controller.h"
#include "src/packages/attribution/kel_adjust_controller.h"
#include "src/packages/kel_package_mediator.h"
#include "src/packages/notification/kel_notification_controller.h"
#include "src/packages/remoteconfig/kel_remote_config_controller.h"
#include "src/packages/remoteconfig/remote_data_access_controller.h"
#include "src/packages/remoteconfig/sdk/local_remote_config_service.h"
#include "src/packages/review/kel_in_app_review_controller.h"
#include "src/packages/sdk/local_services_settings.h"
#include "src/packages/sdk/main_thread_dispatcher.h"
#include "src/playerdata/kel_player_data_manager.h"
#include "src/ui_frames/kel_panel_base.h"
#include "src/ui_frames/kel_ui_controller.h"
#include "tests/engine/core/run_until.h"
#include "tests/src/game/data/held_record.h"
#include "tests/src/gamecycle/gamecycle_test_support.h"
#include "tests/src/packages/log_capture.h"
#include "tests/src/packages/test_build_settings.h"

namespace vantaro::testing {

class BareLevel final : public KelLevelBehaviourBase {};

// A level that finds it cannot run with its data, as a real level does.
class StuckLevel final : public KelLevelBehaviourBase {
 public:
  void Initialize() override {
    FailInitialization("Level 'stuck_level' cannot initialise: no lot");
  }
};

// A level whose set-up throws from deep inside (a road with no path).
class ThrowingLevel final : public KelLevelBehaviourBase {
 public:
  void Initialize() override { throw std::invalid_argument("TrafficController: no path"); }
};

// A remote service whose values the test changes at any time; every request answers in the
// next frame and every fetch succeeds.
class ScriptedRemoteAdapter final : public KelRemoteConfigAdapterBase {
 public:
  explicit ScriptedRemoteAdapter(MainThreadDispatcher& dispatcher) : _dispatcher(dispatcher) {}

  std::map<std::string, std::string, std::less<>> values;

  void SetDefaults(const RemoteConfigDefaults& defaults,
                   std::function<void()> onCompleted) override {
    _defaults = defaults;
    _dispatcher.Post(0, std::move(onCompleted));
  }
  void Fetch(double, RemoteConfigCompletion onCompleted) override {
    _dispatcher.Post(0,
                     [done = std::move(onCompleted)] { done(RemoteConfigTaskOutcome::Completed); });
  }
  void Activate(std::function<void()> onCompleted) override {
    _dispatcher.Post(0, std::move(onCompleted));
  }
  RemoteConfigFetchInfo FetchInfo() const override {
    return {.lastFetchStatus = RemoteConfigFetchStatus::Success};
  }
  std::string GetStringValue(std::string_view key) const override {
    if (auto it = values.find(key); it != values.end()) return it->second;
    if (auto it = _defaults.find(key); it != _defaults.end()) return it->second;
    return {};
  }
  bool GetBoolValue(std::string_view key) const override { return GetStringValue(key) == "true"; }
  std::int64_t GetLongValue(std::string_view key) const override {
    return RemoteConfigValue{GetStringValue(key)}.LongValue();
  }
  double GetDoubleValue(std::string_view key) const override {
    return RemoteConfigValue{GetStringValue(key)}.DoubleValue();
  }

 private:
  MainThreadDispatcher& _dispatcher;
  RemoteConfigDefaults _defaults;
};

// "level_1" .. "level_<count>".
inline std::vector<std::string> NumberedLevels(int count) {
  std::vector<std::string> names;
  for (int i = 1; i <= count; ++i) names.push_back("level_" + std::to_string(i));
  return names;
}

class GameManagerScene {
 public:
  static constexpr const char* kLayout = "lot_layout";
  static constexpr const char* kTemplate = "lot_template";

  // What the scene is made of; change before StartGame.
  std::vector<std::string> levelList = NumberedLevels(10);
  int startLevelRepeatWith = 5;
  int themeCount = 5;
  LocalRemoteConfigOptions remoteOptions;             // for the local stand-in
  bool useScriptedRemote = false;                     // a ScriptedRemoteAdapter instead
  bool withLoadingPanel = false;                      // a LoadingPanel under the UI root
  std::map<std::string, std::string> scriptedValues;  // its first values
  bool withServices = true;  // notifications, analytics, review and attribution controllers

  // Builds the scene; the manager wakes last and starts at once.
  void StartGame() {
    engine::Entity* game = runtime.CreateEntity("Game");
    MakeContent(game);
    MakeLevelCycle(game);
    MakeRemote(game);
    if (withServices) MakeServices(game);
    mediator = runtime.CreateEntity("KelPackageMediator", game)->AddComponent<KelPackageMediator>();
    runtime.CreateEntity("SoundController", game)->AddComponent<SoundController>();
    input = runtime.CreateEntity("Input", game)->AddComponent<KelInputController>();
    MakeUI(game);
    mediator->InitializationPercentageUpdated.Subscribe(
        [this](float share) { mediatorShares.push_back(share); });
    engine::Entity* managerEntity = runtime.CreateEntity("VantaroGameManager", game);
    managerEntity->SetActive(false);  // to subscribe before it wakes
    manager = managerEntity->AddComponent<VantaroGameManager>();
    manager->InitializationPercentage.Subscribe(
        [this](float share) { forwardedShares.push_back(share); });
    managerEntity->SetActive(true);
  }

  // Frames until the condition holds or the seconds of game time have passed; true if it held.
  bool RunUntil(const std::function<bool()>& condition, double seconds) {
    return engine::testing::RunUntil(runtime, condition, seconds);
  }
  bool RunUntilALevelRuns(double seconds = 2) {
    return RunUntil([this] { return manager->CurrentLevel() != nullptr; }, seconds);
  }
  bool RunUntilStartUpEnded() {
    return RunUntil([this] { return mediator->isInitialized(); }, 9);
  }
  // Where the first line containing the text was logged; -1 when none.
  int LineOf(std::string_view text) const {
    for (std::size_t i = 0; i < log.lines.size(); ++i) {
      if (log.lines[i].message.find(text) != std::string::npos) return static_cast<int>(i);
    }
    return -1;
  }

  // Plays the running level to its end as the level and its last panel would.
  void PlayCurrentLevel(bool success) {
    ASSERT_NE(manager->CurrentLevel(), nullptr);
    cycle->StartLevel();
    manager->CurrentLevel()->Complete(success);
  }

  static int StoredLevel() { return KelGameController::CurrentLevelValue(); }
  static void StoreLevel(int level) {
    KelPlayerDataManager::SetIntPlayerPref(KelGameController::CurrentLevelKey, level);
  }

  std::vector<int> ThemeLengths() const {
    std::vector<int> lengths;
    for (const std::string& key : unlockables->OrderedThemeList()) {
      lengths.push_back(unlockables->ThemeSetData().vantaroThemeDictionary[key].levelCount);
    }
    return lengths;
  }

  ScratchPreferences prefs;
  LogCapture log;
  engine::Runtime runtime;
  VantaroGameManager* manager = nullptr;
  KelGameController* cycle = nullptr;
  KelRemoteConfigController* remote = nullptr;
  KelPackageMediator* mediator = nullptr;
  KelUIController* ui = nullptr;
  KelInputController* input = nullptr;
  KelPanelBase* loadingPanel = nullptr;  // the shipped loading screen
  VantaroUnlockablesController* unlockables = nullptr;
  ScriptedRemoteAdapter* scriptedRemote = nullptr;
  KelAnalyticsController* analytics = nullptr;
  KelAdjustController* attribution = nullptr;
  KelInAppReviewController* review = nullptr;
  std::vector<std::string> loads;  // level names, in load order
  std::vector<float> mediatorShares;
  std::vector<float> forwardedShares;

 private:
  void MakeContent(engine::Entity* game) {
    VantaroLevelData levelData;
    LayoutLevelDataList layout;
    for (const std::string& name : NumberedLevels(20)) {
      LevelData level;
      level.LevelName = name;
      layout.Levels.push_back(level);
    }
    levelData._levelData.Set(kLayout, layout);
    levelData._levelTemplates.Set(kLayout, kTemplate);
    // A level whose template is not in the build.
    LayoutLevelDataList ghostLayout;
    ghostLayout.Levels.push_back(LevelData{});
    ghostLayout.Levels.back().LevelName = "ghost_level";
    levelData._levelData.Set("ghost_layout", ghostLayout);
    levelData._levelTemplates.Set("ghost_layout", "ghost_template");
    // Levels whose templates load but do not initialise.
    for (const char* kind : {"stuck", "throwing"}) {
      LayoutLevelDataList broken;
      broken.Levels.push_back(LevelData{});
      broken.Levels.back().LevelName = std::string(kind) + "_level";
      levelData._levelData.Set(std::string(kind) + "_layout", broken);
      levelData._levelTemplates.Set(std::string(kind) + "_layout", std::string(kind) + "_template");
    }

    VantaroShopData shop;
    shop._orderOfCarsUnlockByCurrency = {"Hatchback_01", "RoundyCar_01"};
    VantaroCarData cars;
    for (const char* name : {"Hatchback_01", "RoundyCar_01"}) {
      CarData car;
      car.CarName = name;
      cars._carData.push_back(car);
    }
    LeftCarProgressABDataSet leftCars;
    leftCars._leftCarProgressAbData.push_back({{{10, 100}}, 1});

    auto* config = runtime.CreateEntity("GameConfig", game)->AddComponent<GameConfig>();
    config->_vantaroLevelData = Held(std::move(levelData));
    config->_vantaroShopData = Held(std::move(shop));
    config->_vantaroCarData = Held(std::move(cars));
    config->_leftCarProgressAbDataSet = Held(std::move(leftCars));

    unlockables =
        runtime.CreateEntity("Unlockables", game)->AddComponent<VantaroUnlockablesController>();
    unlockables->themeSetData = Held<VantaroThemeCatalog>();
    for (int i = 0; i < themeCount; ++i) {
      VantaroThemeData theme;
      theme.name = "theme_" + std::to_string(i);
      theme.levelCount = 1;
      theme.order = i;
      unlockables->ThemeSetData().vantaroThemeDictionary.Set(theme.name, theme);
    }
  }

  void MakeLevelCycle(engine::Entity* game) {
    cycle = runtime.CreateEntity("KelGameController", game)->AddComponent<KelGameController>();
    cycle->_levelList = levelList;
    cycle->_startLevelRepeatWith = startLevelRepeatWith;
    cycle->SetTemplateLoader([this](const std::string& name, engine::Entity* parent) {
      loads.push_back(cycle->CurrentLevelName());
      const std::string folder(KelGameController::LevelTemplateFolder);
      engine::Entity* root = nullptr;  // any other template is not in the build
      if (name == folder + kTemplate) {
        root = runtime.CreateEntity(name, parent);
        root->AddComponent<BareLevel>();
      } else if (name == folder + "stuck_template") {
        root = runtime.CreateEntity(name, parent);
        root->AddComponent<StuckLevel>();
      } else if (name == folder + "throwing_template") {
        root = runtime.CreateEntity(name, parent);
        root->AddComponent<ThrowingLevel>();
      }
      return root;
    });
  }

  // The shipped UI root, so the manager meets the UI controller it meets in the game.
  void MakeUI(engine::Entity* game) {
    engine::AssetDatabase::SetRoot(VANTARO_SOURCE_DIR "/assets");
    engine::Entity* root = engine::InstantiateTemplate("Templates/UI/UIRoot", game);
    ASSERT_NE(root, nullptr);
    ui = root->GetComponent<KelUIController>();
    if (!withLoadingPanel) return;
    for (KelPanelBase* panel : runtime.FindAll<KelPanelBase>(true)) {
      if (panel->TypeName() == "LoadingPanel") loadingPanel = panel;
    }
  }

  void MakeServices(engine::Entity* game) {
    runtime.GetService<LocalServicesSettings>().notificationsPermission =
        NotificationsPermissionAnswer::Granted;
    AddBuildSettings(runtime);
    engine::Entity* services = runtime.CreateEntity("Services", game);
    services->AddComponent<KelNotificationController>();
    analytics = services->AddComponent<KelAnalyticsController>();
    review = services->AddComponent<KelInAppReviewController>();
    attribution = services->AddComponent<KelAdjustController>();
  }

  void MakeRemote(engine::Entity* game) {
    runtime.GetService<LocalRemoteConfigSettings>().options = remoteOptions;
    engine::Entity* entity = runtime.CreateEntity("RemoteConfig", game);
    remote = entity->AddComponent<KelRemoteConfigController>();
    if (useScriptedRemote) {
      auto adapter =
          std::make_unique<ScriptedRemoteAdapter>(runtime.GetService<MainThreadDispatcher>());
      scriptedRemote = adapter.get();
      for (const auto& [key, value] : scriptedValues) scriptedRemote->values[key] = value;
      remote->SetAdapter(std::move(adapter));
    }
    entity->AddComponent<RemoteDataAccessController>();
  }
};

}  // namespace vantaro::testing
