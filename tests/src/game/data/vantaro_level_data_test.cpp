/*
 * Checks the level catalog on a small hand-made set of two layouts, and the rule that decides when
 * a level record counts as initialised. The fixture links layouts, levels, templates and challenge
 * data by name, and the tests look them up in both directions. A level is handed out together with
 * the distances, loop flag and camera of its layout. Lookups that miss throw std::invalid_argument
 * with the name asked for.
 */
#include "src/game/data/vantaro_level_data.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace vantaro {
namespace {

// Builds a record with just enough set to be told apart: a name, a car count per lot and a flow
// speed.
LevelData Level(const std::string& name, std::vector<int> carCount = {3}) {
  LevelData level;
  level.LevelName = name;
  level.CarCount = std::move(carCount);
  level.TrafficFlowSpeed = 4;
  return level;
}

class VantaroLevelDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LayoutLevelDataList loop;
    loop.Levels = {Level("loop_1"), Level("shared")};
    // The six distance lists of this layout hold six different values, so a list that ends up
    // under the wrong accessor shows at once.
    loop.StopDistanceBackwards = {2.5f};
    loop.StopDistanceBackwardsBicycle = {3.5f};
    loop.StopDistanceBackwardsReverse = {2.0f};
    loop.StopDistanceBackwardsBicycleReverse = {3.0f};
    loop.RoadJoinDistanceBackwards = {1.0f};
    loop.RoadJoinDistanceBackwardsReverse = {0.5f};
    loop.IsLooped = true;
    loop.ReverseLevelCameraOverridePosition = {0, 14, -9};
    loop.ReverseLevelCameraOverrideRotation = {55, 0, 0};
    LayoutLevelDataList large;
    // "shared" is in both layouts on purpose, with one lot there and two here, to settle which
    // layout a repeated level belongs to.
    large.Levels = {Level("shared", {4, 4}), Level("large_1", {5, 6})};
    // The order of these calls matters: "loop" goes in first and is therefore the layout that a
    // lookup of "shared" must find.
    catalog._levelData.Set("loop", loop);
    catalog._levelData.Set("large_lots", large);
    catalog._levelTemplates.Set("loop", "loop_road");
    catalog._levelTemplates.Set("large_lots", "two_lots");
    catalog._challengeLevelTypeDataDictionary.Set(ChallengeLevelType::Police, {"police_icon", 150});
  }

  VantaroLevelData catalog;
};

TEST_F(VantaroLevelDataTest, EveryLookupMissNamesWhatWasAskedFor) {
  struct Case {
    // Each lookup is wrapped in a function so that it runs inside the try block and not while the
    // table is being built.
    std::function<void()> lookup;
    const char* message;
  };
  // The layout is checked before the level, so an unknown layout is reported even though "loop_1"
  // exists elsewhere. "large_1" exists too, but in the other layout, which does not help. A
  // template that no layout uses gets the same wording as an unknown level, with the template's
  // name in the level's place.
  const Case cases[] = {
      {[&] { catalog.GetLevelData("unknown", "loop_1"); }, "Unknown layout type = 'unknown'"},
      {[&] { catalog.GetLevelData("loop", "large_1"); },
       "Layout type = 'loop' does not contain large_1 level."},
      {[&] { catalog.GetLevelData("loop", "Loop_1"); },  // names match exactly
       "Layout type = 'loop' does not contain Loop_1 level."},
      {[&] { catalog.GetTemplateNameOf("unknown"); },
       "No level template name is given for layout type = 'unknown'"},
      {[&] { catalog.GetLayoutNameOf("level_9"); }, "Unknown layout type for level = 'level_9'"},
      {[&] { catalog.GetLayoutNameOfTemplate("bonus_lot"); },
       "Unknown layout type for level = 'bonus_lot'"},
      {[&] { catalog.GetChallengeLevelData(ChallengeLevelType::FireTruck); },
       "Unknown challenge type = 'FireTruck'"},
  };
  for (const Case& c : cases) {
    try {
      c.lookup();
      ADD_FAILURE() << "found: " << c.message;
    } catch (const std::invalid_argument& error) {
      // The whole text is compared, including the enumerator's name in the challenge message.
      EXPECT_STREQ(error.what(), c.message);
    }
  }
}

TEST_F(VantaroLevelDataTest, ALevelComesWithItsLayoutsDistancesLoopAndCamera) {
  // The stored level has none of these values itself; they are set on the layout, and GetLevelData
  // adds them to the level it returns. That is why they are read through accessors here, unlike
  // LevelName.
  const LevelData level = catalog.GetLevelData("loop", "loop_1");
  EXPECT_EQ(level.LevelName, "loop_1");
  EXPECT_EQ(level.StopDistanceBackwards(), std::vector<float>{2.5f});
  EXPECT_EQ(level.StopDistanceBackwardsBicycle(), std::vector<float>{3.5f});
  EXPECT_EQ(level.StopDistanceBackwardsReverse(), std::vector<float>{2.0f});
  EXPECT_EQ(level.StopDistanceBackwardsBicycleReverse(), std::vector<float>{3.0f});
  EXPECT_EQ(level.RoadJoinDistanceBackwards(), std::vector<float>{1.0f});
  EXPECT_EQ(level.RoadJoinDistanceBackwardsReverse(), std::vector<float>{0.5f});
  EXPECT_TRUE(level.IsLooped());
  EXPECT_EQ(level.ReverseLevelCameraOverridePosition(), engine::Vec3(0, 14, -9));
  EXPECT_EQ(level.ReverseLevelCameraOverrideRotation(), engine::Vec3(55, 0, 0));
}

TEST_F(VantaroLevelDataTest, TheLevelHandedOutIsACopy) {
  LevelData level = catalog.GetLevelData("large_lots", "large_1");
  // The change is made to the returned level, and a second lookup must still give 5 and 6. Callers
  // can adjust a level without altering the catalog.
  level.CarCount = {9};
  EXPECT_EQ(catalog.GetLevelData("large_lots", "large_1").CarCount, (std::vector<int>{5, 6}));
}

TEST_F(VantaroLevelDataTest, ALevelInTwoLayoutsBelongsToTheFirstInCatalogOrder) {
  // Found in both layouts, with "loop" first. "large_1" shows that the search goes on to later
  // layouts when the first has no match.
  EXPECT_EQ(catalog.GetLayoutNameOf("shared"), "loop");
  EXPECT_EQ(catalog.GetLayoutNameOf("large_1"), "large_lots");
  EXPECT_EQ(catalog.GetTemplateNameOf("large_lots"), "two_lots");
  EXPECT_EQ(catalog.GetLayoutNameOfTemplate("two_lots"), "large_lots");
  EXPECT_EQ(catalog.GetChallengeLevelData(ChallengeLevelType::Police).coinRewardAmount, 150);
}

TEST_F(VantaroLevelDataTest, LargeLayoutsGetTheCarCountInEveryLot) {
  // Replaces the numbers but keeps one per lot: 5 and 6 become 7 and 7. This changes the catalog
  // itself, so lookups made afterwards see it, while the single lot of "loop" keeps its 3.
  catalog.SetCarCountOfLargeLayouts(7);
  EXPECT_EQ(catalog.GetLevelData("large_lots", "shared").CarCount, (std::vector<int>{7, 7}));
  EXPECT_EQ(catalog.GetLevelData("large_lots", "large_1").CarCount, (std::vector<int>{7, 7}));
  EXPECT_EQ(catalog.GetLevelData("loop", "loop_1").CarCount, std::vector<int>{3});
}

TEST(LevelDataTest, OnlyTheTuningValuesMakeARecordInitialised) {
  EXPECT_TRUE(LevelData().IsUnInitialized());

  LevelData flagsOnly;
  // None of these is enough to count as set up: the three flags, a stop distance and a camera
  // position all leave the record uninitialised.
  flagsOnly.IsBicycle = flagsOnly.IsReverse = flagsOnly.IsFlipCam = true;
  flagsOnly.SetStopDistanceBackwards({2});
  flagsOnly.SetReverseLevelCameraOverridePosition({1, 2, 3});
  EXPECT_TRUE(flagsOnly.IsUnInitialized());

  // Each entry sets one value and nothing else. IsLooped is among them although it comes from the
  // layout, so a looped layout alone makes its levels count as initialised, unlike the stop
  // distances above.
  const std::vector<std::pair<const char*, std::function<void(LevelData&)>>> setters = {
      {"SpeedChangeMode",
       [](LevelData& l) { l.SpeedChangeMode = LevelSpeedMode::InstantSpeedChange; }},
      {"LevelName", [](LevelData& l) { l.LevelName = "a"; }},
      {"CarCount", [](LevelData& l) { l.CarCount = {1}; }},
      {"MinSpeed", [](LevelData& l) { l.MinSpeed = 1; }},
      {"MinSpeedDuration", [](LevelData& l) { l.MinSpeedDuration = 1; }},
      {"MaxSpeed", [](LevelData& l) { l.MaxSpeed = 1; }},
      {"MaxSpeedDuration", [](LevelData& l) { l.MaxSpeedDuration = 1; }},
      {"ComboFillAmountPerCarJoin", [](LevelData& l) { l.ComboFillAmountPerCarJoin = 0.1f; }},
      {"IsLooped", [](LevelData& l) { l.SetIsLooped(true); }},
      {"SpawnSequenceText", [](LevelData& l) { l.SpawnSequenceText = "1-0"; }},
      {"TrafficFlowSpeed", [](LevelData& l) { l.TrafficFlowSpeed = 1; }},
      {"AccelerationAmount", [](LevelData& l) { l.AccelerationAmount = 1; }},
      {"MaxMovementSpeed", [](LevelData& l) { l.MaxMovementSpeed = 1; }},
      {"MaxMoveBackSpeed", [](LevelData& l) { l.MaxMoveBackSpeed = 1; }},
      {"CoinSpawnProbability", [](LevelData& l) { l.CoinSpawnProbability = 0.5f; }},
      {"EmptySpaceDistribution",
       [](LevelData& l) {
         l.EmptySpaceDistribution = {{1, 0}};
       }},
      {"CarDistribution",
       [](LevelData& l) {
         l.CarDistribution = {{1, 0}};
       }},
  };
  for (const auto& [field, set] : setters) {
    // Starts from an untouched record for each setter, so that one field alone has to tip the
    // result. Sharing a record would let the first setter hide a failure in the later ones.
    LevelData level;
    set(level);
    EXPECT_TRUE(level.IsInitialized()) << field;
  }
}

}  // namespace
}  // namespace vantaro
