// The records as their files write them: every designer field under its name, keyed tables as
// [key, value] pairs, enumerations by name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/enum_names.h"
#include "engine/assets/record_registry.h"
#include "src/game/catalogs/vantaro_car_data.h"
#include "src/game/catalogs/vantaro_chest_data.h"
#include "src/game/data/enumerations.h"
#include "src/game/data/level_data.h"
#include "src/game/data/vantaro_level_data.h"
#include "src/utils/generic_dictionary.h"

namespace vantaro {
namespace {

// Uses EXPECT rather than ASSERT because a gtest ASSERT cannot be used in a function that returns
// a value. After a failed read the caller's checks still run, on whatever the record holds by
// then.
template <class R>
R Read(const char* text) {
  R record;
  engine::AssetError error;
  EXPECT_TRUE(engine::ReadRecord(engine::Json::parse(text), record, error)) << error.ToString();
  return record;
}

// Gives an empty string when the record was read and "field: problem" when it was refused. The
// refused form has at least the ": " in it, so comparing with "" is enough to tell the two apart.
template <class R>
std::string ProblemReading(const char* text) {
  R record;
  engine::AssetError error;
  if (engine::ReadRecord(engine::Json::parse(text), record, error)) return "";
  return error.field + ": " + error.problem;
}

template <class E>
void ExpectEveryNameReadsBack() {
  for (const auto& entry : engine::NamesOf<E>()) {
    // Starts at zero, which may be an enumerator itself. A failed parse could then look right, so
    // the returned flag is checked as well as the value.
    E parsed{};
    EXPECT_TRUE(engine::EnumFromString(entry.name, parsed)) << entry.name;
    EXPECT_EQ(parsed, entry.value) << entry.name;
    EXPECT_EQ(engine::EnumToString(entry.value), entry.name);
  }
}

TEST(RecordsTest, EveryEnumeratorNameReadsBackAsItsValue) {
  ExpectEveryNameReadsBack<LevelType>();
  ExpectEveryNameReadsBack<ChallengeLevelType>();
  ExpectEveryNameReadsBack<LevelSpeedMode>();
  ExpectEveryNameReadsBack<EmptySpaceDistributionType>();
  ExpectEveryNameReadsBack<ComboType>();
  ExpectEveryNameReadsBack<ChestItemType>();
}

TEST(RecordsTest, ALevelRecordReadsEveryDesignerFieldByItsName) {
  const auto level = Read<LevelData>(R"({
    "SpeedChangeMode": "SpeedChangeAtEachLotCarLeave", "LevelName": "level_3",
    "CarCount": [4, 5], "MinSpeed": 3, "MinSpeedDuration": 4, "MaxSpeed": 5.5,
    "MaxSpeedDuration": 2, "ComboFillAmountPerCarJoin": 0.25, "IsBicycle": true,
    "IsReverse": true, "IsFlipCam": true, "SpawnSequenceText": "1-0-0",
    "TrafficFlowSpeed": 4.5, "AccelerationAmount": 1.5, "MaxMovementSpeed": 7,
    "MaxMoveBackSpeed": 3.5, "CoinSpawnProbability": 0.3,
    "EmptySpaceDistribution": [[1, 0], [2, 0.5]], "CarDistribution": [[2, 0]]
  })");
  EXPECT_EQ(level.SpeedChangeMode, LevelSpeedMode::SpeedChangeAtEachLotCarLeave);
  EXPECT_EQ(level.LevelName, "level_3");
  EXPECT_EQ(level.CarCount, (std::vector<int>{4, 5}));
  EXPECT_EQ(level.MinSpeed, 3);
  EXPECT_EQ(level.MinSpeedDuration, 4);
  EXPECT_EQ(level.MaxSpeed, 5.5f);
  EXPECT_EQ(level.MaxSpeedDuration, 2);
  EXPECT_EQ(level.ComboFillAmountPerCarJoin, 0.25f);
  EXPECT_TRUE(level.IsBicycle && level.IsReverse && level.IsFlipCam);
  EXPECT_EQ(level.SpawnSequenceText, "1-0-0");
  EXPECT_EQ(level.TrafficFlowSpeed, 4.5f);
  EXPECT_EQ(level.AccelerationAmount, 1.5f);
  EXPECT_EQ(level.MaxMovementSpeed, 7);
  EXPECT_EQ(level.MaxMoveBackSpeed, 3.5f);
  // 0.3 has no exact binary form. Equality holds because the value from the text is rounded to a
  // float just as the literal 0.3f is.
  EXPECT_EQ(level.CoinSpawnProbability, 0.3f);
  EXPECT_EQ(level.EmptySpaceDistribution, (DistributionVector{{1, 0}, {2, 0.5f}}));
  EXPECT_EQ(level.CarDistribution, (DistributionVector{{2, 0}}));
}

TEST(RecordsTest, WhatALevelTakesFromItsLayoutCannotBeWrittenOnTheLevel) {
  // Loop and stop distances are fields of the layout, so the level record must report a problem
  // rather than ignore them. The wording of the problem is left open.
  EXPECT_NE(ProblemReading<LevelData>(R"({"IsLooped": true})"), "");
  EXPECT_NE(ProblemReading<LevelData>(R"({"StopDistanceBackwards": [2]})"), "");
}

TEST(RecordsTest, KeyedTablesAreListsOfPairsAndALaterRepeatWins) {
  // "a" comes first and third. It keeps its first place among the keys but takes the value of the
  // later pair, so the keys are a, b and "a" gives "t_a2".
  const auto catalog = Read<VantaroLevelData>(R"({
    "_levelTemplates": [["a", "t_a"], ["b", "t_b"], ["a", "t_a2"]],
    "_challengeLevelTypeDataDictionary": [
      ["Ambulance", {"challengeIcon": "icon", "coinRewardAmount": 250}]]
  })");
  EXPECT_EQ(catalog._levelTemplates.Keys(), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(catalog.GetTemplateNameOf("a"), "t_a2");
  EXPECT_EQ(catalog._levelTemplates.keyData.size(), 3u);  // the stored lists as written
  EXPECT_EQ(catalog.GetChallengeLevelData(ChallengeLevelType::Ambulance).coinRewardAmount, 250);
}

// The smallest record that holds a generic table, so that the table can be read through ReadRecord
// as a field.
struct Texts {
  GenericDictionary<std::string, std::string> table;
  static void Describe(engine::FieldList<Texts>& fields) { fields.Add("table", &Texts::table); }
};

TEST(RecordsTest, AGenericTableKeepsEveryPairAsWrittenAndTheFirstOfARepeatedKey) {
  // In contrast to the keyed catalog tables, where the later pair wins, a generic table answers
  // with the first: "a" gives "1", not "3". The null key stays in the list as an entry without a
  // key, so four pairs are stored while Count sees just a and b.
  const auto texts = Read<Texts>(R"({"table": [["a", "1"], [null, "2"], ["a", "3"], ["b", "4"]]})");
  EXPECT_EQ(texts.table.list.size(), 4u);
  EXPECT_FALSE(texts.table.list[1].Key.has_value());
  EXPECT_TRUE(texts.table.KeyCollision());
  EXPECT_EQ(texts.table["a"], "1");
  EXPECT_EQ(texts.table.Count(), 2);
  // A pair needs both its key and its value; a lone key is refused.
  EXPECT_NE(ProblemReading<Texts>(R"({"table": [["a"]]})"), "");
}

TEST(RecordsTest, CarCountsAreWorkedOutFromTheListOnLoad) {
  // "b" and "c" leave out UnlockByProgress, which then counts as false, so the three cars split
  // into one unlocked by progress and two by currency.
  const auto cars = Read<VantaroCarData>(R"({"_carData": [
    {"CarName": "a", "UnlockByProgress": true}, {"CarName": "b"}, {"CarName": "c"}]})");
  EXPECT_EQ(cars.UnlockByProgressCarCount(), 1);
  EXPECT_EQ(cars.UnlockByCurrencyCarCount(), 2);
  // The counts are derived from the list, so a file may not state one itself; a written count
  // could disagree with the cars.
  EXPECT_NE(ProblemReading<VantaroCarData>(R"({"_unlockByProgressCarCount": 4})"), "");
}

}  // namespace
}  // namespace vantaro
