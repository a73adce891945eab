// The difficulty curve tunes each record by the first entry of the level order that plays it:
// stages add up, the flow speed follows its ramp, speed modes go round in the order records are
// first played, records played before the curve begins are left alone, and a second run changes
// nothing.
#include "tools/level_gen/difficulty_curve.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vantaro::level_gen {
namespace {

using engine::Json;

// Keys in extra replace the defaults or are added to them, so a test spells out only what sets its
// record apart.
Json Record(const std::string& name, Json extra = Json::object()) {
  Json record = {{"SpeedChangeMode", "Default"},
                 {"LevelName", name},
                 {"CarCount", {3}},
                 {"SpawnSequenceText", "1-0-0-0-0"},
                 {"TrafficFlowSpeed", 3.5}};
  record.update(extra);
  return record;
}

Json Catalog(Json levels) {
  // Keyed tables are lists of [key, value] pairs.
  const Json road = Json::array({"road", {{"Levels", std::move(levels)}}});
  // The explicit array matters: a braced list holding a single [string, value] pair would
  // otherwise be read as an object.
  return {{"type", "VantaroLevelData"}, {"_levelData", Json::array({road})}};
}

// Index 0 picks the only layout pair, and index 1 its value, past the key.
const Json& Level(const Json& catalog, size_t i) {
  return catalog["_levelData"][0][1]["Levels"][i];
}

// Entries 1..12: "early" first at 2, "mid" at 5 and again at 12, "late" at 9 and "bike" at 10.
const std::vector<std::string> kOrder = {"x", "early", "x",    "x",    "mid", "x",
                                         "x", "x",     "late", "bike", "x",   "mid"};

// The ramp rises from 3.0 to 5.0 between entries 3 and 9. At entry 5 it is two sixths of the way,
// 3.0 + 2.0 / 3, which is kept as 3.67; at entry 9 it has reached 5.0. Entry 9 also lies past both
// stages, so "late" takes its car count from the second and its spawn text from the first.
TEST(DifficultyCurveTest, EachRecordTakesTheStagesUpToItsFirstEntry) {
  Json catalog = Catalog({Record("early"), Record("mid"), Record("late"), Record("unplayed")});
  const Json curve = {
      {"layouts",
       {{{"layout", "road"},
         {"stages",
          {{{"from", 3}, {"SpawnSequenceText", "1-0-1"}, {"CarCount", {4}}},
           {{"from", 8}, {"CarCount", {6}}}}},
         {"TrafficFlowSpeed", {{"from", 3}, {"to", 9}, {"start", 3.0}, {"end", 5.0}}}}}}};
  std::string error;
  ASSERT_TRUE(ApplyDifficultyCurve(curve, kOrder, catalog, error)) << error;
  EXPECT_EQ(Level(catalog, 0), Record("early")) << "played before the curve begins";
  EXPECT_EQ(Level(catalog, 1)["SpawnSequenceText"], "1-0-1");
  EXPECT_EQ(Level(catalog, 1)["CarCount"], Json({4})) << "tuned by its first entry, 5, not 12";
  EXPECT_DOUBLE_EQ(Level(catalog, 1)["TrafficFlowSpeed"].get<double>(), 3.67)
      << "a third of the ramp";
  EXPECT_EQ(Level(catalog, 2)["SpawnSequenceText"], "1-0-1") << "an earlier stage's field stays";
  EXPECT_EQ(Level(catalog, 2)["CarCount"], Json({6}));
  EXPECT_DOUBLE_EQ(Level(catalog, 2)["TrafficFlowSpeed"].get<double>(), 5.0);
  // The order never plays this record, so it has no first entry to tune it by.
  EXPECT_EQ(Level(catalog, 3), Record("unplayed"));
}

TEST(DifficultyCurveTest, SpeedModesGoRoundThePlainRecordsAndSwingAboutTheFlowSpeed) {
  // The records are listed in the reverse of the order they are first played in, so handing out
  // modes in catalog order would give "late" the first mode and fail.
  Json catalog = Catalog({Record("bike", {{"IsBicycle", true}}), Record("late"), Record("mid"),
                          Record("early", {{"SpeedChangeMode", "InstantSpeedChange"}})});
  const Json curve = {
      {"layouts",
       {{{"layout", {"road"}},
         {"stages", {{{"from", 2}}}},
         {"TrafficFlowSpeed", {{"from", 2}, {"to", 12}, {"start", 4.0}, {"end", 4.0}}},
         {"speedModes",
          {{"from", 4},
           {"cycle", {"SpeedChangeWithAcceleration", "SpeedChangeAtEachLotCarLeave"}},
           {"spread", 1.5},
           {"MinSpeedDuration", 3},
           {"MaxSpeedDuration", 2}}}}}}};
  std::string error;
  ASSERT_TRUE(ApplyDifficultyCurve(curve, kOrder, catalog, error)) << error;
  // Kept to compare with the result of the second run below.
  const Json once = catalog;
  EXPECT_EQ(Level(catalog, 0)["SpeedChangeMode"], "Default") << "a bicycle level keeps its own";
  EXPECT_EQ(Level(catalog, 2)["SpeedChangeMode"], "SpeedChangeWithAcceleration")
      << "mid, first at 5";
  EXPECT_EQ(Level(catalog, 1)["SpeedChangeMode"], "SpeedChangeAtEachLotCarLeave")
      << "late, first at 9";
  EXPECT_EQ(Level(catalog, 3)["SpeedChangeMode"], "InstantSpeedChange")
      << "first at 2, before the modes";
  // The flow speed is a flat 4.0 and the spread 1.5, so the limits are 2.5 and 5.5. The record
  // that keeps its own InstantSpeedChange gets them too, although it is played before the modes
  // begin.
  for (const size_t i : {1u, 2u, 3u}) {
    EXPECT_DOUBLE_EQ(Level(catalog, i)["MinSpeed"].get<double>(), 2.5) << i;
    EXPECT_DOUBLE_EQ(Level(catalog, i)["MaxSpeed"].get<double>(), 5.5) << i;
    EXPECT_EQ(Level(catalog, i)["MinSpeedDuration"], 3) << i;
  }
  EXPECT_FALSE(Level(catalog, 0).contains("MinSpeed"));
  // By now the tuned records hold modes and limits from the first run, and these must not be taken
  // for settings of their own or widened again.
  ASSERT_TRUE(ApplyDifficultyCurve(curve, kOrder, catalog, error)) << error;
  EXPECT_EQ(catalog, once) << "a second run changes nothing";
}

TEST(DifficultyCurveTest, AMalformedCurveOrAnUnknownLayoutIsNamed) {
  // One entry of the curve's "layouts" list, and a piece of the message it must cause.
  struct Case {
    Json layout;
    const char* says;
  };
  // Two stages starting at 5 show that each must start later than the one before. The ramp from 5
  // to 5 has no length, and it gives no start or end speed either.
  const Case cases[] = {
      {{{"layout", "road"}, {"stages", {{{"from", 5}}, {{"from", 5}}}}}, "after the last stage"},
      {{{"layout", "road"}, {"stages", {{{"CarCount", {2}}}}}}, "needs a \"from\""},
      {{{"layout", "road"}, {"stages", {{{"from", 1}, {"LevelName", "other"}}}}}, "cannot rename"},
      {{{"layout", "road"},
        {"stages", {{{"from", 1}}}},
        {"TrafficFlowSpeed", {{"from", 5}, {"to", 5}}}},
       "\"TrafficFlowSpeed\" needs"},
      {{{"layout", "lane"}, {"stages", {{{"from", 1}}}}}, "lane: the catalog has no such layout"},
  };
  for (const Case& c : cases) {
    Json catalog = Catalog({Record("mid")});
    std::string error;
    EXPECT_FALSE(ApplyDifficultyCurve({{"layouts", {c.layout}}}, kOrder, catalog, error)) << c.says;
    // Only a fragment is looked for, so the rest of the wording can change freely.
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
  }
}

TEST(DifficultyCurveTest, TheLevelOrderIsTheGameScenesLevelList) {
  const Json scene = {
      {"children",
       {{{"name", "Cycle"},
         {"components", {{{"type", "KelGameController"}, {"_levelList", {"a", "b", "a"}}}}}}}}};
  // The repeated "a" must survive, since an entry's number is its position in this list.
  EXPECT_EQ(LevelOrderOf(scene), (std::vector<std::string>{"a", "b", "a"}));
  // A scene without children gives an empty order instead of an error.
  EXPECT_TRUE(LevelOrderOf(Json::object()).empty());
}

}  // namespace
}  // namespace vantaro::level_gen
