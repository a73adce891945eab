// The shipped challenge and bonus content: every challenge template has exactly one goal, of its
// level's kind and named by its level, with a final camera and the props of its finale, and
// exactly one challenge car, the last car every level of the layout activates (so the lot is
// cleared as it leaves), whose way ends inside the goal; every bonus level's lots hold what its
// record asks for.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "engine/assets/asset_database.h"
#include "engine/assets/template.h"
#include "engine/core/runtime.h"
#include "engine/physics/box_collider.h"
#include "src/game/catalogs/game_config.h"
#include "src/game/challenge/challenge_complete_triggerer.h"
#include "src/game/data/vantaro_level_data.h"
#include "src/game/level/level_car_counts.h"
#include "src/game/level/vantaro_level_behaviour.h"
#include "src/game/lot/parking_lot_controller.h"

namespace vantaro {
namespace {

// Loads the game's shipped templates and compares them with the level catalog, so a mistake in the
// content fails here instead of in play. SetUp points the asset database at the source tree and
// takes the catalog from the game config; each test then walks the catalog's layouts, instantiates
// the template of each and skips those of another level type. Failures carry the layout or level
// name, since one test covers many levels.
class ShippedChallengeContentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The root is shared by the whole process, so it is kept here and put back in TearDown for the
    // tests that follow.
    _previousRoot = engine::AssetDatabase::Root();
    engine::AssetDatabase::SetRoot(std::filesystem::path(VANTARO_SOURCE_DIR) / "assets");
    // The root must be set before this, and GameConfig::Instance() is read only after the template
    // has been made.
    ASSERT_NE(engine::InstantiateTemplate("Templates/GameConfig"), nullptr);
    catalog = &GameConfig::Instance()->LevelData();
  }
  void TearDown() override { engine::AssetDatabase::SetRoot(_previousRoot); }

  // The level behaviour of the layout's template, made afresh.
  VantaroLevelBehaviour* TemplateOf(const std::string& layout) {
    // Gives null both when the template can't be made and when its root entity lacks the
    // behaviour; callers assert on it.
    engine::Entity* root =
        engine::InstantiateTemplate("Levels/" + catalog->GetTemplateNameOf(layout));
    return root ? root->GetComponent<VantaroLevelBehaviour>() : nullptr;
  }
  // Measures in the box's own space, so a turned or moved box works too. Points on a face count as
  // inside. Height gets 1 extra each way: a box of height 1 accepts local y from -1.5 to 1.5,
  // while x and z stay strict.
  static bool Inside(const engine::BoxCollider& box, const engine::Vec3& point) {
    const engine::Vec3 local = box.transform().InverseTransformPoint(point) - box.Center();
    const engine::Vec3 half = box.Size() * 0.5f;
    return std::abs(local.x) <= half.x && std::abs(local.y) <= half.y + 1 &&
           std::abs(local.z) <= half.z;
  }

  engine::Runtime runtime;
  const VantaroLevelData* catalog = nullptr;

 private:
  std::filesystem::path _previousRoot;
};

TEST_F(ShippedChallengeContentTest,
       EveryChallengeTemplateHasOneGoalOfItsKindAndOneChallengeCarThatEndsInIt) {
  int challengeLayouts = 0;
  for (const auto& [layout, list] : catalog->_levelData) {
    VantaroLevelBehaviour* level = TemplateOf(layout);
    ASSERT_NE(level, nullptr) << layout;
    if (level->levelType != LevelType::Challenge) continue;
    SCOPED_TRACE(layout);
    ++challengeLayouts;
    std::vector<ChallengeCompleteTriggerer*> goals;
    // Inactive children are searched as well, so a second goal that is switched off still breaks
    // the count.
    level->entity().GetComponentsInChildren(goals, /*includeInactive=*/true);
    ASSERT_EQ(goals.size(), 1u);
    const ChallengeCompleteTriggerer& goal = *goals[0];
    EXPECT_EQ(level->_challengeCompleteTriggerer.Get(), &goal);
    EXPECT_EQ(goal.challengeLevelType, level->_challengeLevelType);
    EXPECT_GT(level->_challengeTime, 0);
    ASSERT_NE(goal.finalCam.Get(), nullptr);
    EXPECT_FALSE(goal.finalCam.Get()->entity().ActiveSelf())
        << "the final camera waits for the finale";
    // These are the props the finale of each kind acts on; Ambulance has none to check.
    if (goal.challengeLevelType == ChallengeLevelType::Police) {
      EXPECT_NE(goal._thiefBehaviour.Get(), nullptr);
      EXPECT_FALSE(goal._policeCarLights.empty());
    }
    if (goal.challengeLevelType == ChallengeLevelType::FireTruck) {
      EXPECT_FALSE(goal._fires.empty());
    }
    const auto* volume = goal.entity().GetComponent<engine::BoxCollider>();
    ASSERT_TRUE(volume && volume->isTrigger);

    int challengeCars = 0;
    for (size_t lot = 0; lot < level->parkingLotControllers.size(); ++lot) {
      const ParkingLotController& controller = *level->parkingLotControllers[lot].Get();
      for (size_t slot = 0; slot < controller._allCarsInTheLot.size(); ++slot) {
        const LotCarBehaviour& car = *controller._allCarsInTheLot[slot].Get();
        if (!car.isChallengeCar) continue;
        ++challengeCars;
        // Cars and ways are matched by index: the car in a slot drives the way of the same slot.
        const engine::SplinePath& way = *controller.NormalPathArray()[slot].Get();
        EXPECT_TRUE(Inside(*volume, way.EvaluatePosition(way.PathLength())))
            << "its way ends in the goal";
        for (const LevelData& record : list.Levels) {
          // Slots count from 0, so a challenge car in slot 4 needs a count of 5 in every level of
          // the layout; a smaller count would leave it out and a larger one would add a car after
          // it.
          EXPECT_EQ(record.CarCount.at(lot), static_cast<int>(slot) + 1)
              << record.LevelName << ": the challenge car is the last car of its lot";
        }
      }
    }
    // Counted across all lots of the layout, not per lot.
    EXPECT_EQ(challengeCars, 1);
  }
  // Pins the number of layouts, so adding or removing a challenge layout means changing this line
  // too.
  EXPECT_EQ(challengeLayouts, 3) << "police, fire truck, ambulance";
}

TEST_F(ShippedChallengeContentTest, EveryBonusLevelsLotsHoldWhatItsRecordAsksFor) {
  int bonusLevels = 0;
  for (const auto& [layout, list] : catalog->_levelData) {
    VantaroLevelBehaviour* level = TemplateOf(layout);
    ASSERT_NE(level, nullptr) << layout;
    if (level->levelType != LevelType::Bonus) continue;
    std::vector<LotCapacity> capacities;
    for (const auto& lot : level->parkingLotControllers) {
      // Pairs the cars a lot holds with the ways it has, so a record is checked against both.
      capacities.push_back(
          {lot.Get()->CarCountOfLot(), static_cast<int>(lot.Get()->NormalPathArray().size())});
    }
    for (const LevelData& record : list.Levels) {
      ++bonusLevels;
      EXPECT_EQ(record.CarCount.size(), capacities.size())
          << record.LevelName << ": one count per lot";
      // Empty when the counts fit, otherwise a description of what is wrong, which goes into the
      // failure message.
      const auto problem = FindCarCountProblem(record.CarCount, capacities);
      EXPECT_FALSE(problem) << record.LevelName << ": " << problem.value_or("");
    }
  }
  // Without this the test would pass on a catalog with no bonus levels, having checked nothing.
  EXPECT_GT(bonusLevels, 0);
}

}  // namespace
}  // namespace vantaro
