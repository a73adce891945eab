// The committed level templates, scenery, lot cars and tuned level catalog are the level tool's
// output, and what it builds plays as the layouts promise: paths whose stop and join points land
// where the road is, lots in the lower half of the portrait picture and the road in the upper
// half, and room in every lot for every level of the catalog.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/asset_database.h"
#include "engine/assets/template.h"
#include "engine/core/runtime.h"
#include "engine/path/spline_path.h"
#include "engine/render/camera.h"
#include "engine/render/virtual_camera.h"
#include "src/game/catalogs/game_config.h"
#include "src/game/data/vantaro_level_data.h"
#include "src/game/level/level_car_counts.h"
#include "src/game/lot/parking_lot_controller.h"
#include "tests/engine/prefs/prefs_test_support.h"
#include "tools/level_gen/layout_geometry.h"
#include "tools/level_gen/level_gen.h"

namespace vantaro::level_gen {
namespace {

namespace fs = std::filesystem;

// The build defines VANTARO_SOURCE_DIR. The two paths below are built from this one, so it has to
// stay above them to be initialised first.
const fs::path kSource = fs::path(VANTARO_SOURCE_DIR);
const fs::path kAssets = kSource / "assets";
const fs::path kLayouts = kSource / "tools/level_gen/layouts.json";
// The folders the tool owns, every file in them its own, and the catalog it tunes.
const char* const kOwnedFolders[] = {"Levels", "Environments", "Templates/LotCars"};

// Names are kept relative to the root and with forward slashes, so the set from the scratch
// directory can be compared directly with the set from the assets folder. A missing folder adds
// nothing instead of throwing. The walk does not go into subfolders, so a JSON file nested deeper
// would go unnoticed.
std::set<std::string> JsonFilesUnder(const fs::path& root) {
  std::set<std::string> names;
  if (fs::exists(root / kLevelCatalog)) names.insert(kLevelCatalog);
  for (const char* folder : kOwnedFolders) {
    if (!fs::exists(root / folder)) continue;
    for (const auto& entry : fs::directory_iterator(root / folder)) {
      if (entry.path().extension() == ".json") {
        names.insert(fs::relative(entry.path(), root).generic_string());
      }
    }
  }
  return names;
}

// Runs the tool into a scratch directory, then compares in two steps: first which files exist,
// then their bytes.
TEST(CommittedLevels, AreExactlyWhatTheToolMakes) {
  engine::testing::ScratchDirectory scratch;
  std::string error;
  ASSERT_TRUE(WriteAllFiles(kLayouts, kAssets, scratch.Path(), error)) << error;
  const std::set<std::string> made = JsonFilesUnder(scratch.Path());
  // Two empty sets would compare equal and the loop below would check nothing, so an empty result
  // has to fail here.
  ASSERT_FALSE(made.empty());
  // Comparing whole sets catches a leftover file in the assets as well as an absent one. A
  // mismatch does not end the test, so differing files are still listed one by one.
  EXPECT_EQ(JsonFilesUnder(kAssets), made) << "stale or missing files: run vantaro_level_gen";
  for (const std::string& name : made) {
    // Comparing inside EXPECT_TRUE keeps the contents of both files out of the failure message.
    EXPECT_TRUE(engine::testing::ReadBytes(scratch.Path() / name) ==
                engine::testing::ReadBytes(kAssets / name))
        << name << " differs: run vantaro_level_gen from the project root and commit its output";
  }
}

// Every shipped level template, made in a runtime of its own.
class ShippedLevelTemplates : public ::testing::Test {
 protected:
  // The root is set before the template is instantiated, because the template is looked up under
  // it, and the GameConfig instance is read only after that. If the assertion fails, GoogleTest
  // skips the test body but still runs TearDown.
  void SetUp() override {
    _previousRoot = engine::AssetDatabase::Root();
    engine::AssetDatabase::SetRoot(kAssets);
    ASSERT_NE(engine::InstantiateTemplate("Templates/GameConfig"), nullptr);
    catalog = &GameConfig::Instance()->LevelData();
  }
  // The asset root is shared by the whole process, so it is put back for the tests that run
  // afterwards.
  void TearDown() override { engine::AssetDatabase::SetRoot(_previousRoot); }

  // Instantiates the level afresh on each call and leaves it in the fixture's runtime, so the
  // returned pointers stay usable for the rest of the test. A template that does not load is
  // recorded as a failure and gives an empty list, which callers simply loop over.
  std::vector<ParkingLotController*> LotsOf(const std::string& templateName) {
    engine::Entity* level = engine::InstantiateTemplate("Levels/" + templateName);
    EXPECT_NE(level, nullptr) << templateName;
    std::vector<ParkingLotController*> lots;
    if (level) level->GetComponentsInChildren(lots, true);
    return lots;
  }

  engine::Runtime runtime;
  // Set in SetUp and not owned: it points into the GameConfig instance.
  const VantaroLevelData* catalog = nullptr;

 private:
  fs::path _previousRoot;
};

TEST_F(ShippedLevelTemplates, EveryLevelOfTheCatalogFitsItsTemplatesLots) {
  for (const auto& [layout, list] : catalog->_levelData) {
    // One entry per lot, in the order LotsOf returns them: how many cars stand in the lot and how
    // many paths it has in that direction. Reverse levels use other paths, so they are measured
    // against a list of their own.
    std::vector<LotCapacity> capacities;
    std::vector<LotCapacity> reverseCapacities;
    for (const ParkingLotController* lot : LotsOf(catalog->GetTemplateNameOf(layout))) {
      capacities.push_back({lot->CarCountOfLot(), static_cast<int>(lot->NormalPathArray().size())});
      reverseCapacities.push_back(
          {lot->CarCountOfLot(), static_cast<int>(lot->ReversePathArray().size())});
    }
    for (const LevelData& level : list.Levels) {
      // An empty result means the counts fit; otherwise it holds the text of the problem.
      const auto problem =
          FindCarCountProblem(level.CarCount, level.IsReverse ? reverseCapacities : capacities);
      EXPECT_FALSE(problem) << level.LevelName << ": " << problem.value_or("");
    }
  }
}

TEST_F(ShippedLevelTemplates, StopAndJoinPointsLandWhereTheRoadIs) {
  using M = Measures;
  // Path positions are taken as the middle of a car, so adding this to z gives its front end, with
  // the road lying towards positive z.
  constexpr float kCarHalfLength = 0.75f;
  // The lane's middle is at z = 0 and the lots lie on the negative side, so the edge nearest to
  // them is half a lane width below zero.
  const float nearRoadEdge = -static_cast<float>(M::kLaneWidth / 2);
  const float bicycleLaneEdge =
      -static_cast<float>(M::kBicycleLaneOffset + M::kBicycleLaneWidth / 2);
  for (const auto& [layout, list] : catalog->_levelData) {
    SCOPED_TRACE(layout);
    const std::vector<ParkingLotController*> lots = LotsOf(catalog->GetTemplateNameOf(layout));
    // The lot's index also picks its entry in the catalog's distance lists, so each list needs at
    // least as many entries as the template has lots, in the same order.
    for (size_t lot = 0; lot < lots.size(); ++lot) {
      for (const bool reverse : {false, true}) {
        const auto& paths = reverse ? lots[lot]->ReversePathArray() : lots[lot]->NormalPathArray();
        const float stop =
            (reverse ? list.StopDistanceBackwardsReverse : list.StopDistanceBackwards)[lot];
        const float bicycleStop = (reverse ? list.StopDistanceBackwardsBicycleReverse
                                           : list.StopDistanceBackwardsBicycle)[lot];
        const float join =
            (reverse ? list.RoadJoinDistanceBackwardsReverse : list.RoadJoinDistanceBackwards)[lot];
        for (size_t i = 0; i < paths.size(); ++i) {
          SCOPED_TRACE(testing::Message()
                       << "lot " << lot << (reverse ? " reverse " : " normal ") << i);
          const engine::SplinePath& path = *paths[i].Get();
          // Stop and join distances are measured back from the end of the path, so each position
          // below is the length minus a distance.
          const float length = path.PathLength();
          // The challenge car keeps distances of its own: its way goes on across the road.
          const LotCarBehaviour* car = lots[lot]->_allCarsInTheLot[i].Get();
          const bool challenge = car->isChallengeCar;
          const float carStop = challenge ? car->challengeCarStopPositionFromEnd : stop;
          const float carJoin = challenge ? car->challengeCarJoinPositionFromEnd : join;
          const engine::Vec3 waiting = path.EvaluatePosition(length - carStop);
          EXPECT_LT(waiting.z + kCarHalfLength, nearRoadEdge) << "a waiting car stays off the road";
          // Together with the check above, this leaves a band 0.4 wide for the car's front. For a
          // road edge at z = e, the waiting position must lie between e - 1.15 and e - 0.75.
          EXPECT_GT(waiting.z + kCarHalfLength, nearRoadEdge - 0.4f) << "and close to it";
          if (!challenge) {
            EXPECT_LT(path.EvaluatePosition(length - bicycleStop).z + kCarHalfLength,
                      bicycleLaneEdge)
                << "and off the bicycle lane on bicycle levels";
          }
          const engine::Vec3 joining = path.EvaluatePosition(length - carJoin);
          EXPECT_NEAR(joining.z, 0, 1e-3f) << "a car joins in the lane's middle";
          // Sampled halfway between the join point and the path's end, well inside the last leg.
          // With a join distance of 6, that is 3 before the end.
          const engine::Vec3 leg = path.EvaluateTangent(length - carJoin / 2);
          if (challenge) {
            EXPECT_NEAR(leg.z, 1, 1e-3f) << "the challenge car drives on across the road";
          } else {
            EXPECT_NEAR(leg.x, reverse ? -1 : 1, 1e-3f) << "its last leg runs with the traffic";
          }
        }
      }
    }
  }
}

TEST_F(ShippedLevelTemplates, LotsFillTheLowerHalfOfThePictureAndTheRoadCrossesTheUpperHalf) {
  // The lots carry only a view to look from, so one real camera is moved to each lot's view in
  // turn to do the projecting.
  engine::Entity* lens = runtime.CreateEntity("Lens");
  auto* camera = lens->AddComponent<engine::Camera>();
  for (const auto& [layout, templateName] : catalog->_levelTemplates) {
    SCOPED_TRACE(templateName);
    for (const ParkingLotController* lot : LotsOf(templateName)) {
      const engine::Transform& view = lot->lotCamera.Get()->transform();
      lens->transform().SetPositionAndRotation(view.Position(), view.Rotation());
      for (const auto& car : lot->_allCarsInTheLot) {
        // Viewport coordinates run from 0 to 1 with y upwards, so the lower half is y below 0.5.
        // The limits on x keep a car's position at least a twentieth of the width from either
        // side.
        const engine::Vec3 at = camera->WorldToViewportPoint(car.Get()->transform().Position());
        EXPECT_LT(at.y, 0.5f) << car.Get()->entity().Name();
        EXPECT_GT(at.y, 0.0f) << car.Get()->entity().Name();
        EXPECT_GT(at.x, 0.05f) << car.Get()->entity().Name();
        EXPECT_LT(at.x, 0.95f) << car.Get()->entity().Name();
      }
      const engine::Vec3 exit = lot->RoadJoinDetector()->transform().Position();
      // The road runs along x, so it is sampled at the exit and three units to either side; a view
      // that tilts it out of its band fails at one end.
      for (float dx : {-3.0f, 0.0f, 3.0f}) {
        const engine::Vec3 road = camera->WorldToViewportPoint(exit + engine::Vec3(dx, 0, 0));
        EXPECT_GT(road.y, 0.5f);
        EXPECT_LT(road.y, 0.75f);
      }
    }
  }
}

}  // namespace
}  // namespace vantaro::level_gen
