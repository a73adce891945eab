// The level cycle with its default loader: level templates read from an assets folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/asset_database.h"
#include "engine/assets/component_registry.h"
#include "engine/assets/template.h"
#include "engine/core/runtime.h"
#include "engine/render/render_system.h"
#include "src/gamecycle/kel_game_controller.h"
#include "tests/src/gamecycle/gamecycle_test_support.h"

namespace vantaro {
namespace {

class GameCycleFixtureLevel : public KelLevelBehaviourBase {
 public:
  int lotCount = 0;
  // The base call is what lets a template fill the fields of the base class too, such as _skybox;
  // without it only lotCount would be described.
  static void Describe(engine::FieldList<GameCycleFixtureLevel>& fields) {
    KelLevelBehaviourBase::Describe(fields);
    fields.Add("lotCount", &GameCycleFixtureLevel::lotCount);
  }
};
// Registered during static initialisation, before any test runs, under the name by which a
// template refers to the component.
const engine::RegisterComponent<GameCycleFixtureLevel> kFixtureLevel{"GameCycleFixtureLevel"};

class LevelTemplateLoadingTest : public ::testing::Test {
 protected:
  // The asset root is global, so the old value is saved before the body replaces it, and the
  // destructor puts it back for the tests that follow in the same process.
  LevelTemplateLoadingTest() : _previousRoot(engine::AssetDatabase::Root()) {
    engine::AssetDatabase::SetRoot(std::filesystem::path(VANTARO_SOURCE_DIR) / "tests" / "src" /
                                   "gamecycle" / "fixtures");
  }
  ~LevelTemplateLoadingTest() override { engine::AssetDatabase::SetRoot(_previousRoot); }

  std::filesystem::path _previousRoot;
  testing::ScratchPreferences prefs;
  engine::Runtime runtime;
  // The initialiser uses the runtime, so this member has to stay declared after it.
  KelGameController* controller =
      runtime.CreateEntity("GameController")->AddComponent<KelGameController>();
};

TEST_F(LevelTemplateLoadingTest, ALevelTemplateIsInstantiatedByNameUnderTheLevelFolder) {
  controller->LoadNextLevel("Layout_Fixture", "Fixture", "Level_1");
  // The cast succeeds only if the loader created the registered fixture type from the template,
  // not just some level.
  auto* level = dynamic_cast<GameCycleFixtureLevel*>(controller->CurrentLevel());
  ASSERT_NE(level, nullptr);
  EXPECT_TRUE(level->isInitialized());
  EXPECT_EQ(level->_skybox, "Sky_Dusk");
  EXPECT_EQ(runtime.GetService<engine::RenderSystem>().Settings().sky.horizon,
            engine::Color(1, 0.6f, 0.4f, 1))
      << "the level's sky is the scene's once it has initialised";
  EXPECT_EQ(level->lotCount, 2);
  engine::Entity& root = level->entity();
  EXPECT_EQ(root.Name(), "Layout_Fixture(Clone)");
  EXPECT_EQ(root.ChildCount(), 2);

  // Watches the template's root entity: disposing of the level has to destroy the whole instance,
  // not only its level component.
  engine::Ref<engine::Entity> instance = &root;
  controller->DisposeLevel();
  runtime.Tick();
  EXPECT_FALSE(instance);
}

TEST_F(LevelTemplateLoadingTest, AMissingTemplateIsNamedInAnErrorAndLeavesNoLevel) {
  testing::LoggedMessages log;
  controller->LoadNextLevel("Layout_Nowhere", "Fixture", "Level_1");
  EXPECT_EQ(controller->CurrentLevel(), nullptr);
  // More than one error may be logged on the way, so only the last one is required to name the
  // template path.
  const std::vector<std::string> errors = log.Texts(engine::LogKind::Error);
  ASSERT_FALSE(errors.empty());
  EXPECT_NE(errors.back().find("Levels/Layout_Nowhere"), std::string::npos);
  EXPECT_EQ(runtime.ActiveScene().RootCount(), 1);  // only the controller
}

TEST_F(LevelTemplateLoadingTest, TheControllersDesignerFieldsAreReadFromATemplate) {
  // This controller comes from the template and is separate from the fixture's own; its values can
  // only have been read from the file, as nothing here sets them.
  engine::Entity* root = engine::InstantiateTemplate("Templates/LevelCycle");
  ASSERT_NE(root, nullptr);
  auto* cycle = root->GetComponent<KelGameController>();
  ASSERT_NE(cycle, nullptr);
  EXPECT_TRUE(cycle->_ignoreRemoteLevelOrder);
  EXPECT_EQ(cycle->StartLevelRepeatWith(), 3);
  EXPECT_EQ(cycle->LevelList(), (std::vector<std::string>{"Level_1", "Level_2", "Level_3"}));
  EXPECT_EQ(cycle->prefixOfLevelsToLoad, (std::vector<std::string>{"Level_"}));
  EXPECT_EQ(cycle->commaSeparatedLevelsNameList, "Level_2,Level_1");
}

}  // namespace
}  // namespace vantaro
