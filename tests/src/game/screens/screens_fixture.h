#pragma once
// The game as the screens see it: the content controllers, the level cycle with a level list
// of shipped names, the remote tuning at its defaults, the game manager (which loads a plain
// stand-in level for every name), and the shipped UI root with every screen of this folder
// under it. The pointer is driven the way the window drives it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/assets/asset_database.h"
#include "engine/assets/template.h"
#include "engine/core/entity.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/ui/pointer_input.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"
#include "engine/ui/text.h"
#include "src/game/feedback/sound_controller.h"
#include "src/game/progression/vantaro_game_manager.h"
#include "src/game/screens/popups/kel_leaderboard_popup.h"
#include "src/gamecycle/kel_game_controller.h"
#include "src/gamecycle/kel_level_behaviour_base.h"
#include "src/input/kel_input_controller.h"
#include "src/localization/localization_settings.h"
#include "src/packages/remoteconfig/remote_data_access_controller.h"
#include "src/ui_frames/kel_ui_controller.h"
#include "tests/engine/core/run_until.h"
#include "tests/src/gamecycle/gamecycle_test_support.h"

namespace vantaro::testing {

// A level that only counts how it was ended.
class StandInLevel : public KelLevelBehaviourBase {
 public:
  StandInLevel() {
    Completed.Subscribe([this](bool success) { completions.push_back(success); });
  }
  std::vector<bool> completions;
};

class ScreensFixture : public ::testing::Test {
 protected:
  static constexpr const char* kScreens = "Templates/UI/Screens/";

  ScreensFixture() {
    engine::Screen::SetSize(1080, 1920);
    engine::AssetDatabase::SetRoot(VANTARO_SOURCE_DIR "/assets");
    engine::InstantiateTemplate("Templates/GameConfig");
    engine::InstantiateTemplate("Templates/VantaroUnlockablesController");
    cycle = runtime.CreateEntity("KelGameController")->AddComponent<KelGameController>();
    cycle->_levelList = {"tutorial_uniqueanddefault", "newuniquelevel_1",  "newuniquelevel_2",
                         "newuniquelevel_155",        "newuniquelevel_18", "bonus_level"};
    cycle->_startLevelRepeatWith = 1;
    cycle->SetTemplateLoader([this](const std::string&, engine::Entity* parent) {
      engine::Entity* level = runtime.CreateEntity("Level", parent);
      level->AddComponent<StandInLevel>();
      ++levelsLoaded;
      return level;
    });
    runtime.CreateEntity("RemoteData")->AddComponent<RemoteDataAccessController>();
    runtime.CreateEntity("Sound")->AddComponent<SoundController>();
    input = runtime.CreateEntity("Input")->AddComponent<KelInputController>();
    input->Initialize();

    // The screens' words in English, whatever this machine's language.
    runtime.GetService<LocalizationSettings>().requestedLanguage = "en";
    engine::InstantiateTemplate("Templates/KelLocalizationController");
    uiRoot = engine::InstantiateTemplate("Templates/UI/UIRoot");
    for (const char* panel : {"LoadingPanel", "MainMenuPanel", "InGamePanel", "GameOverPanel"}) {
      engine::InstantiateTemplate(std::string(kScreens) + panel, uiRoot->Find("Panels"));
    }
    engine::InstantiateTemplate(std::string(kScreens) + "SettingsPopup", uiRoot->Find("Popups"));
    ui().Initialize();

    manager = runtime.CreateEntity("VantaroGameManager")->AddComponent<VantaroGameManager>();
  }
  ~ScreensFixture() override {
    engine::Screen::SetSize(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
  }

  KelUIController& ui() { return *uiRoot->GetComponent<KelUIController>(); }
  VantaroPlayerData& player() { return *manager->vantaroPlayerData; }
  StandInLevel* level() { return dynamic_cast<StandInLevel*>(cycle->CurrentLevel()); }
  template <class T>
  T& Screen() {
    return *uiRoot->GetComponentInChildren<T>(/*includeInactive=*/true);
  }
  std::string CurrentPanelKey() {
    KelPanelBase* panel = ui().CurrentPanel();
    return panel ? panel->ContextKey() : "";
  }
  engine::Entity& Find(engine::Component& screen, const char* path) {
    engine::Entity* found = screen.entity().Find(path);
    EXPECT_NE(found, nullptr) << path;
    return *found;
  }
  // A won level's leaderboard climb: waits for its Continue and presses it. False when the
  // popup never showed its button.
  bool ContinuePastTheLeaderboard() {
    auto& popup = Screen<KelLeaderboardPopup>();
    engine::Entity& next = Find(popup, "Card/Continue");
    if (!RunUntil([&] { return popup.IsShown() && next.ActiveInHierarchy(); }, 10)) return false;
    Tap(CentreOf(next));
    Seconds(1);
    return !popup.IsShown();
  }
  // The screen pixel at the centre of a widget.
  engine::Vec2 CentreOf(engine::Entity& widget) {
    engine::Vec2 screenPoint{0, 0};
    EXPECT_TRUE(engine::RectTransform::Of(widget)->ScreenPosition(screenPoint));
    return screenPoint;
  }
  // A press and release at a screen point, a few frames each.
  void Tap(engine::Vec2 screenPoint) {
    engine::PointerInput& pointer = runtime.GetService<engine::PointerInput>();
    pointer.SetPointer(true, screenPoint);
    runtime.RunFrames(2);
    pointer.SetPointer(false, screenPoint);
    runtime.RunFrames(2);
  }
  // Frames until the condition holds, at most `seconds` of game time; true if it held.
  bool RunUntil(const std::function<bool()>& condition, double seconds) {
    return engine::testing::RunUntil(runtime, condition, seconds);
  }
  void Seconds(double seconds) {
    const double until = engine::Time::Seconds() + seconds - 1e-6;
    while (engine::Time::Seconds() < until) runtime.Tick();
  }

  ScratchPreferences prefs;
  engine::Runtime runtime;
  KelGameController* cycle = nullptr;
  KelInputController* input = nullptr;
  engine::Entity* uiRoot = nullptr;
  VantaroGameManager* manager = nullptr;
  int levelsLoaded = 0;
};

}  // namespace vantaro::testing
