/*
 * Checks how plain records and enums are read from JSON, both from asset files through the
 * AssetDatabase and directly through ReadRecord. Each struct lists its fields in a static
 * Describe, and the RegisterRecord objects tie two of them to the type name their files must
 * carry. The first test loads a catalog with nested lists, enum keys, a post-load hook and a
 * reference to a second record file. The others run tables of small JSON texts and compare the
 * outcome and, on failure, what AssetError holds.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/assets/record_registry.h"
#include "tests/engine/assets/temp_assets.h"
#include "tests/engine/assets/test_components.h"

namespace engine::testing {
namespace {

// Stored as its list of pairs, indexed once loaded; a repeated key keeps the first and is noted.
struct KeyedTable {
  // The stored form, in file order and with repeats; index is derived from it and is not a JSON
  // field.
  std::vector<std::pair<std::string, int>> list;
  std::map<std::string, int> index;
  bool keyCollision = false;
  // Clearing first makes a second run give the same result as the first; otherwise emplace would
  // meet its own earlier entries and report collisions.
  void OnAfterLoad() {
    index.clear();
    keyCollision = false;
    // emplace leaves an existing key alone and returns false in second, so the first value wins.
    // With b=1, a=2, b=3 the third insert fails, which sets keyCollision and leaves b at 1.
    for (const auto& [key, value] : list) keyCollision |= !index.emplace(key, value).second;
  }
  // Whole maps the struct to the bare JSON array, not to an object with a "list" key, so an object
  // given here fails with "expected an array".
  static void Describe(FieldList<KeyedTable>& fields) { fields.Whole(&KeyedTable::list); }
};

struct LevelRecord {
  std::string LevelName;
  std::vector<int> CarCount;
  DriveMode SpeedChangeMode = DriveMode::Queue;
  std::vector<Vec2> EmptySpaceDistribution;
  float MinSpeed = 2;
  static void Describe(FieldList<LevelRecord>& fields) {
    fields.Add("LevelName", &LevelRecord::LevelName)
        .Add("CarCount", &LevelRecord::CarCount)
        .Add("SpeedChangeMode", &LevelRecord::SpeedChangeMode)
        .Add("EmptySpaceDistribution", &LevelRecord::EmptySpaceDistribution)
        .Add("MinSpeed", &LevelRecord::MinSpeed);
  }
};

struct Catalog {
  // Pairs in a vector, not a map, so that file order and repeated keys such as the two "Small"
  // rows survive.
  std::vector<std::pair<std::string, std::vector<LevelRecord>>> _levelData;
  std::vector<std::pair<DriveMode, int>> _rewards;
  KeyedTable _names;
  Asset<LevelRecord> _fallback;
  static void Describe(FieldList<Catalog>& fields) {
    fields.Add("_levelData", &Catalog::_levelData)
        .Add("_rewards", &Catalog::_rewards)
        .Add("_names", &Catalog::_names)
        .Add("_fallback", &Catalog::_fallback);
  }
};

// The string must match the "type" in the JSON file; error messages quote it too.
static const RegisterRecord<LevelRecord> kLevelRecord{"AssetsLevelRecord"};
static const RegisterRecord<Catalog> kCatalog{"AssetsCatalog"};

TEST(RecordTest, TablesKeepTheirStoredOrderAndRepeatedKeys) {
  TempAssets assets;
  // Loading the catalog also resolves _fallback, so this file must exist by then; a missing one
  // fails the whole load.
  assets.Write("Records/Fallback.json", R"({"type": "AssetsLevelRecord", "LevelName": "level_0"})");
  assets.Write("Records/Catalog.json", R"({
    "type": "AssetsCatalog",
    "_levelData": [
      ["Small", [{"LevelName": "level_1", "CarCount": [3, 4], "SpeedChangeMode": "Exit",
                  "EmptySpaceDistribution": [[1, 0.5], [2, 1]]}]],
      ["Large", []],
      ["Small", [{"LevelName": "level_9"}]]],
    "_rewards": [["Crashed", 10], [0, 20]],
    "_names": [["b", 1], ["a", 2], ["b", 3]],
    "_fallback": "Records/Fallback"
  })");
  Asset<Catalog> catalog = AssetDatabase::Load<Catalog>("Records/Catalog");
  ASSERT_TRUE(catalog);

  const auto& levels = catalog->_levelData;
  ASSERT_EQ(levels.size(), 3u);
  EXPECT_EQ(levels[0].first, "Small");
  EXPECT_EQ(levels[1].first, "Large");
  EXPECT_EQ(levels[2].first, "Small");
  const LevelRecord& first = levels[0].second.at(0);
  EXPECT_EQ(first.LevelName, "level_1");
  EXPECT_EQ(first.CarCount, (std::vector<int>{3, 4}));
  EXPECT_EQ(first.SpeedChangeMode, DriveMode::Exit);
  EXPECT_EQ(first.EmptySpaceDistribution, (std::vector<Vec2>{{1, 0.5f}, {2, 1}}));
  EXPECT_EQ(levels[2].second.at(0).MinSpeed, 2);  // absent fields keep the class's default

  // Enum keys follow the same rules as enum fields: "Crashed" is read by name, and 0 by number as
  // Queue.
  EXPECT_EQ(catalog->_rewards, (std::vector<std::pair<DriveMode, int>>{{DriveMode::Crashed, 10},
                                                                       {DriveMode::Queue, 20}}));

  EXPECT_EQ(catalog->_names.list,
            (std::vector<std::pair<std::string, int>>{{"b", 1}, {"a", 2}, {"b", 3}}));
  EXPECT_TRUE(catalog->_names.keyCollision);
  EXPECT_EQ(catalog->_names.index.at("b"), 1);

  ASSERT_TRUE(catalog->_fallback);
  EXPECT_EQ(catalog->_fallback->LevelName, "level_0");
}

struct ModeHolder {
  DriveMode mode = DriveMode::Queue;
  SmallKind kind = SmallKind::Off;
  static void Describe(FieldList<ModeHolder>& fields) {
    fields.Add("mode", &ModeHolder::mode).Add("kind", &ModeHolder::kind);
  }
};

TEST(RecordTest, EnumsReadByNameOrDeclaredNumber) {
  struct Case {
    const char* json;
    bool ok;
    DriveMode mode;
    const char* problem;
  };
  // Names are case-sensitive, and a number must be a declared one: 3 fails although it lies
  // between 1 and 4. 1.0 fails although it equals Exit's number, because it is not a JSON integer.
  // For kind, -1 is reported against the range of the underlying type, not against the declared
  // names.
  const Case cases[] = {
      {R"({"mode": "Exit"})", true, DriveMode::Exit, ""},
      {R"({"mode": 4})", true, DriveMode::Crashed, ""},
      {R"({"mode": 0})", true, DriveMode::Queue, ""},
      {R"({"mode": "exit"})", false, {}, "\"exit\" is not one of Queue (0), Exit (1), Crashed (4)"},
      {R"({"mode": 3})", false, {}, "3 is not one of"},
      {R"({"mode": -1})", false, {}, "-1 is not one of"},
      {R"({"mode": 1.0})", false, {}, "expected a name or number"},
      {R"({"mode": true})", false, {}, "expected a name or number"},
      {R"({"kind": -1})", false, {}, "out of range (0..255)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    ModeHolder holder;
    AssetError error;
    EXPECT_EQ(ReadRecord(Json::parse(c.json), holder, error), c.ok);
    if (c.ok) {
      EXPECT_EQ(holder.mode, c.mode);
    } else {
      EXPECT_NE(error.problem.find(c.problem), std::string::npos) << error.problem;
    }
  }
  EXPECT_EQ(EnumToString(DriveMode::Crashed), "Crashed");
  // A value with no declared name prints as its number.
  EXPECT_EQ(EnumToString(static_cast<DriveMode>(2)), "2");
}

TEST(RecordTest, RecordFilesNameTheirTypeAndCannotReferenceEntities) {
  TempAssets assets;
  struct Case {
    const char* json;
    const char* field;
    const char* problem;
  };
  const Case cases[] = {
      {R"({"LevelName": "x"})", "type", "names its type"},
      {R"({"type": "AssetsLevelRecord"})", "type",
       "holds a AssetsLevelRecord, not a AssetsCatalog"},
      {R"({"type": "AssetsCatalog", "_levelData": [["Small"]]})", "_levelData[0]",
       "expected a [key, value] pair"},
      {R"({"type": "AssetsCatalog", "_names": {"a": 1}})", "_names", "expected an array"},
      {R"({"type": "AssetsCatalog", "_fallback": "Records/Nope"})", "_fallback",
       "no such AssetsLevelRecord"},
      {R"([1, 2])", "", "expected an object with a \"type\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    // Every row rewrites the same file and expects its own error, so a failed load must not be
    // remembered for the next one.
    assets.Write("Records/Catalog.json", c.json);
    AssetError error;
    EXPECT_FALSE(AssetDatabase::TryLoad<Catalog>("Records/Catalog", error));
    EXPECT_EQ(error.file, "Records/Catalog.json");
    EXPECT_EQ(error.field, c.field);
    EXPECT_NE(error.problem.find(c.problem), std::string::npos) << error.problem;
  }

  // Read directly, a record has no entity tree around it in which "Lot" could be looked up, so the
  // marker reference is refused.
  Spacing spacing;
  AssetError error;
  EXPECT_FALSE(ReadRecord(Json::parse(R"({"marker": "Lot"})"), spacing, error));
  EXPECT_EQ(error.field, "marker");
  EXPECT_EQ(error.problem, "only a template's fields can reference entities");
}

}  // namespace
}  // namespace engine::testing
