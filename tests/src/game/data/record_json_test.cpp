/*
 * Checks the JSON reading of game records through from_json and LoadRecord, and the mapping
 * between enumerators and their names. The tests build small records from inline text, then look
 * at the fields or at the text of the exception. Bad input is expected to raise
 * std::invalid_argument with a message that leads to the mistake: the record and field for bad
 * JSON content, the file name for a file that cannot be loaded.
 */
#include "src/game/data/record_json.h"

#include <gtest/gtest.h>

#include <string>

#include "src/game/catalogs/vantaro_chest_data.h"
#include "src/game/data/enumerations.h"
#include "src/game/data/level_data.h"
#include "src/game/data/vantaro_level_data.h"
#include "tests/engine/prefs/prefs_test_support.h"

namespace vantaro {
namespace {

template <class E>
void ExpectEveryNameReadsBack() {
  // Walks the same table that ToName and ParseName are checked against, so a new entry is covered
  // without touching the test, while a name listed for two values fails in one direction.
  for (const auto& entry : EnumNames<E>::kEntries) {
    EXPECT_EQ(ToName(entry.value), entry.name);
    EXPECT_EQ(ParseName<E>(entry.name), entry.value);
  }
}

TEST(RecordJsonTest, EveryEnumeratorNameReadsBackAsItsValue) {
  ExpectEveryNameReadsBack<LevelType>();
  ExpectEveryNameReadsBack<ChallengeLevelType>();
  ExpectEveryNameReadsBack<LevelSpeedMode>();
  ExpectEveryNameReadsBack<EmptySpaceDistributionType>();
  ExpectEveryNameReadsBack<ComboType>();
  ExpectEveryNameReadsBack<ChestItemType>();
  // 9 has no name in ComboType, so ToName falls back to the decimal number instead of failing.
  EXPECT_EQ(ToName(static_cast<ComboType>(9)), "9");
}

TEST(RecordJsonTest, ALevelRecordReadsEveryDesignerField) {
  const auto json = nlohmann::json::parse(R"({
    "SpeedChangeMode": "SpeedChangeAtEachLotCarLeave", "LevelName": "level_3",
    "CarCount": [4, 5], "MinSpeed": 3, "MaxSpeed": 5.5, "IsReverse": true,
    "SpawnSequenceText": "1-0-0", "EmptySpaceDistribution": [[1, 0], [2, 0.5]]
  })");
  LevelData level;
  from_json(json, level);
  EXPECT_EQ(level.SpeedChangeMode, LevelSpeedMode::SpeedChangeAtEachLotCarLeave);
  EXPECT_EQ(level.LevelName, "level_3");
  EXPECT_EQ(level.CarCount, (std::vector<int>{4, 5}));
  EXPECT_EQ(level.MaxSpeed, 5.5f);
  EXPECT_TRUE(level.IsReverse);
  EXPECT_EQ(level.EmptySpaceDistribution, (DistributionVector{{1, 0}, {2, 0.5f}}));
  EXPECT_EQ(level.MaxMovementSpeed, 0);  // left out: the default
}

TEST(RecordJsonTest, MistakesAreRefusedNamingTheRecordAndTheField) {
  struct Case {
    const char* json;
    const char* message;
  };
  // Messages are compared whole, so wording is part of the contract. The path runs from record to
  // field to zero-based index: in [3, 2.5] the second element is at fault and is reported as [1].
  // An enumeration given as a number is refused even where that number might match a value.
  const Case cases[] = {
      {R"({"LevelNme": "a"})", "LevelData has no field 'LevelNme'"},
      {R"({"CarCount": [3, 2.5]})", "LevelData.CarCount: [1]: expected a whole number"},
      {R"({"CarCount": 3})", "LevelData.CarCount: expected an array"},
      {R"({"IsBicycle": 1})", "LevelData.IsBicycle: expected true or false"},
      {R"({"SpeedChangeMode": "Fast"})",
       "LevelData.SpeedChangeMode: LevelSpeedMode has no value named 'Fast'"},
      {R"({"SpeedChangeMode": 1})", "LevelData.SpeedChangeMode: expected the name of a value"},
      {R"({"EmptySpaceDistribution": [[1, 0, 0]]})",
       "LevelData.EmptySpaceDistribution: [0]: expected an array of 2 numbers"},
      {R"([1])", "LevelData: expected an object"},
  };
  for (const Case& c : cases) {
    LevelData level;
    try {
      from_json(nlohmann::json::parse(c.json), level);
      // Reached when nothing was thrown. ADD_FAILURE lets the loop go on, so one run reports each
      // case that was wrongly accepted.
      ADD_FAILURE() << c.json;
    } catch (const std::invalid_argument& error) {
      EXPECT_STREQ(error.what(), c.message);
    }
  }
}

TEST(RecordJsonTest, KeyedTablesReadTheirStoredForm) {
  VantaroLevelData catalog;
  // The stored form keeps keys and values in two parallel lists joined by position: "b" is second
  // in keyData, so it gets "t_b", second in valueData.
  from_json(nlohmann::json::parse(R"({
    "_levelTemplates": {"keyData": ["a", "b"], "valueData": ["t_a", "t_b"]},
    "_challengeLevelTypeDataDictionary": {
      "keyData": ["Ambulance"], "valueData": [{"challengeIcon": "icon", "coinRewardAmount": 250}]}
  })"),
            catalog);
  EXPECT_EQ(catalog.GetTemplateNameOf("b"), "t_b");
  EXPECT_EQ(catalog.GetChallengeLevelData(ChallengeLevelType::Ambulance).coinRewardAmount, 250);

  GenericDictionary<std::string, int> table;
  from_json(nlohmann::json::parse(R"({"list": [
    {"Key": "a", "Value": 1}, {"Key": null, "Value": 2}, {"Value": 3}, {"Key": "a", "Value": 4}
  ]})"),
            table);
  // The four entries stay in the list as stored, but lookup works on usable keys. The null key and
  // the missing key do not count, and the second "a" collides with the first, so "a" gives 1, not
  // 4, and Count is 1.
  EXPECT_EQ(table.list.size(), 4u);
  EXPECT_TRUE(table.KeyCollision());
  EXPECT_EQ(table["a"], 1);
  EXPECT_EQ(table.Count(), 1);
}

TEST(RecordJsonTest, AFileThatCannotBeLoadedIsNamed) {
  engine::testing::ScratchDirectory dir;
  // Three ways to fail: Broken is valid JSON that does not fit the record, NotJson does not parse,
  // and Missing is never written to the directory.
  engine::testing::WriteBytes(dir.Path() / "Broken.json", R"({"_chestData": {"x": 1}})");
  engine::testing::WriteBytes(dir.Path() / "NotJson.json", "{");
  for (const char* name : {"Broken", "NotJson", "Missing"}) {
    try {
      LoadRecord<VantaroChestData>(dir.Path(), name);
      ADD_FAILURE() << name;
    } catch (const std::invalid_argument& error) {
      // Looks just for the file name with its extension, so the remaining text is free to differ
      // between the three failures.
      EXPECT_NE(std::string(error.what()).find(std::string(name) + ".json"), std::string::npos)
          << error.what();
    }
  }
}

}  // namespace
}  // namespace vantaro
