/*
 * Checks that a template file becomes a tree of entities with components, with references between
 * them given as paths from the template's root. Tests write JSON into a temporary folder, load or
 * instantiate it by name without the extension, and then inspect the tree. The AwakeJournal and
 * ConstructedCount helpers record what components did, which shows that references are filled
 * before Awake and that a broken file constructs nothing. The later tests cover the error side: a
 * table of broken files, errors wrapped across nested files, and limits on nesting and cycles.
 */
#include <gtest/gtest.h>

#include "engine/assets/template.h"
#include "engine/core/runtime.h"
#include "tests/engine/assets/temp_assets.h"
#include "tests/engine/assets/test_components.h"

namespace engine::testing {
namespace {

using Journal = std::vector<std::string>;

// Every test gets its own folder and runtime. Members are destroyed in reverse order, so the
// runtime goes first, while the assets folder still exists.
class TemplateTest : public ::testing::Test {
 protected:
  // The journal and the counter outlive a single test, so they are reset here; entries left by an
  // earlier test would break the exact comparisons below.
  void SetUp() override {
    AwakeJournal().clear();
    ConstructedCount() = 0;
  }
  TempAssets assets;
  Runtime runtime;
};

// Shared level of nine entities, counting the root: Camera, Cars with three cars, and Paths with A
// and B. Camera and Hidden are inactive, to show that references still reach them. The component
// on the root refers to children declared after it, so its references cannot be resolved in a
// single pass from top to bottom.
constexpr const char* kLot = R"({
  "components": [{"type": "AssetsLot", "camera": "Camera", "front": "Cars/Car2",
                  "bumpable": "Cars/Car1", "cars": ["Cars/Car1", "Cars/Car2", "Cars/Hidden"],
                  "paths": ["Paths/A", "Paths/B", "", null]}],
  "children": [
    {"name": "Camera", "active": false},
    {"name": "Cars", "children": [
      {"name": "Car1", "components": [{"type": "AssetsCar", "id": 1}]},
      {"name": "Car2", "components": [{"type": "AssetsCar", "id": 2}]},
      {"name": "Hidden", "active": false, "components": [{"type": "AssetsCar", "id": 3}]}]},
    {"name": "Paths", "children": [{"name": "A"}, {"name": "B"}]}
  ]
})";

TEST_F(TemplateTest, ReferencesReachEntitiesAndComponentsInactiveOnesIncluded) {
  assets.Write("Levels/Lot.json", kLot);
  Entity* root = InstantiateTemplate("Levels/Lot");
  ASSERT_NE(root, nullptr);
  auto* lot = root->GetComponent<AssetsLot>();
  ASSERT_NE(lot, nullptr);

  // Find also reaches inactive entities, so it can serve as the expected value for Camera here.
  EXPECT_EQ(lot->camera.Get(), root->Find("Camera"));
  EXPECT_EQ(lot->front.Get(), root->Find("Cars/Car2")->GetComponent<AssetsCar>());
  ASSERT_EQ(lot->cars.size(), 3u);
  // The ids in the file are 1, 2 and 3 in the order of the cars list, so id == i + 1 proves that
  // each reference reached its own car and that the order was kept.
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(lot->cars[i]) << i;
    EXPECT_EQ(lot->cars[i]->id, i + 1);
  }
  EXPECT_EQ(lot->cars[2]->entity().Name(), "Hidden");
  ASSERT_TRUE(lot->bumpable);  // through an interface the component implements
  EXPECT_EQ(lot->bumpable->BumpId(), 1);
  const std::vector<Entity*> paths = {lot->paths[0].Get(), lot->paths[1].Get(), lot->paths[2].Get(),
                                      lot->paths[3].Get()};
  // The third path refers to the root itself, while null leaves the fourth reference empty.
  // Neither is an error, unlike a path that names no entity.
  EXPECT_EQ(paths,
            (std::vector<Entity*>{root->Find("Paths/A"), root->Find("Paths/B"), root, nullptr}));
}

TEST_F(TemplateTest, AwakeSeesReferencesAndInactiveEntitiesStayAsleep) {
  assets.Write("Levels/Lot.json", kLot);
  Entity* root = InstantiateTemplate("Levels/Lot");
  ASSERT_NE(root, nullptr);
  // Hierarchy order; the car under the inactive entity has not woken.
  EXPECT_EQ(AwakeJournal(), (Journal{"lot cars=3 1 2 3 front=2", "car 1", "car 2"}));
  // The check follows without a Tick between, so activating the entity must wake its car at once.
  root->Find("Cars/Hidden")->SetActive(true);
  EXPECT_EQ(AwakeJournal().back(), "car 3");
}

// The root has no "name" in the file; it is called after the last part of the asset name, with
// "(Clone)" added. The root's layer and tag come from the top level of the JSON, next to
// "children".
TEST_F(TemplateTest, RootIsNamedAfterTheFileAndCarriesEntityValues) {
  assets.Write("Levels/Road.json", R"({
    "layer": 3, "tag": "Level",
    "children": [{"name": "Sign", "position": [1, 2, 3], "rotation": [0, 90, 0], "scale": [2, 2, 2],
                  "components": [{"type": "AssetsCar", "enabled": false}]}]})");
  Entity* parent = runtime.CreateEntity("Holder");
  Entity* root = InstantiateTemplate("Levels/Road", parent);
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->Name(), "Road(Clone)");
  EXPECT_EQ(root->Parent(), parent);
  EXPECT_EQ(root->Layer(), 3);
  EXPECT_EQ(root->Tag(), "Level");
  Entity* sign = root->Find("Sign");
  ASSERT_NE(sign, nullptr);
  EXPECT_EQ(sign->transform().LocalPosition(), Vec3(1, 2, 3));
  // Compared with a tolerance because rotation may come back slightly rounded, while position and
  // scale must match exactly.
  EXPECT_NEAR(sign->transform().LocalEulerAngles().y, 90, 1e-3);
  EXPECT_EQ(sign->transform().LocalScale(), Vec3(2, 2, 2));
  auto* car = sign->GetComponent<AssetsCar>();
  ASSERT_NE(car, nullptr);
  EXPECT_FALSE(car->Enabled());
  EXPECT_TRUE(car->HasAwoken());  // a disabled component still awakes with its entity
}

TEST_F(TemplateTest, NestedTemplatesResolveTheirOwnReferencesInEachInstance) {
  // "Body" is resolved from the root of this template, not from the level that includes it, so
  // both instances below can use the same path and each reach their own child.
  assets.Write("Templates/Car.json", R"({
    "components": [{"type": "AssetsCar", "id": 7, "body": "Body"}],
    "children": [{"name": "Body", "position": [0, 1, 0]}]})");
  // The level's own paths may lead into a nested template, as "CarA/Body" does. The first child
  // renames its instance, and the second has no name and is found as "Car".
  assets.Write("Levels/Lot.json", R"({
    "components": [{"type": "AssetsLot", "front": "CarA", "cars": ["CarA", "Car"],
                    "paths": ["CarA/Body", "Car/Body"]}],
    "children": [
      {"name": "CarA", "template": "Templates/Car", "position": [5, 0, 0]},
      {"template": "Templates/Car", "active": false}]})");
  Entity* root = InstantiateTemplate("Levels/Lot");
  ASSERT_NE(root, nullptr);
  Entity* carA = root->Find("CarA");
  Entity* car = root->Find("Car");  // a nested root keeps its template's name unless renamed
  ASSERT_TRUE(carA && car);
  // Values written next to "template" apply to the nested root, so position and active can differ
  // for each instance.
  EXPECT_EQ(carA->transform().LocalPosition(), Vec3(5, 0, 0));
  EXPECT_FALSE(car->ActiveSelf());
  EXPECT_EQ(carA->GetComponent<AssetsCar>()->body.Get(), carA->Find("Body"));
  EXPECT_EQ(car->GetComponent<AssetsCar>()->body.Get(), car->Find("Body"));

  auto* lot = root->GetComponent<AssetsLot>();
  EXPECT_EQ(lot->front.Get(), carA->GetComponent<AssetsCar>());
  EXPECT_EQ(lot->cars[1].Get(), car->GetComponent<AssetsCar>());
  EXPECT_EQ(lot->paths[1].Get(), car->Find("Body"));
  // The lot already reads id 7 from both cars, although the inactive one has not awoken: fields
  // are filled for sleeping components too.
  EXPECT_EQ(AwakeJournal(),
            (Journal{"lot cars=2 7 7 front=7", "car 7"}));  // the inactive one sleeps
}

// Both instances come from one template, so references have to be bound anew for each tree and not
// stored in the shared template.
TEST_F(TemplateTest, EachInstanceReferencesItsOwnTree) {
  assets.Write("Levels/Lot.json", kLot);
  Entity* first = InstantiateTemplate("Levels/Lot");
  Entity* second = InstantiateTemplate("Levels/Lot");
  ASSERT_TRUE(first && second && first != second);
  EXPECT_EQ(second->GetComponent<AssetsLot>()->camera.Get(), second->Find("Camera"));
  EXPECT_EQ(first->GetComponent<AssetsLot>()->camera.Get(), first->Find("Camera"));
}

TEST_F(TemplateTest, ReferencesEmptyOnceTheirTargetIsDestroyed) {
  assets.Write("Levels/Lot.json", kLot);
  Entity* root = InstantiateTemplate("Levels/Lot");
  auto* lot = root->GetComponent<AssetsLot>();
  runtime.Destroy(root->Find("Cars/Car1"));
  // The references are checked after a frame has passed, so the test pins their state after Tick
  // and not directly after Destroy.
  runtime.Tick();
  // Car1 was the target of both cars[0] and bumpable, so both become empty, also the one held
  // through an interface. The list keeps its slot, and its neighbour stays valid.
  EXPECT_FALSE(lot->cars[0]);
  EXPECT_FALSE(lot->bumpable);
  EXPECT_TRUE(lot->cars[1]);
}

TEST_F(TemplateTest, FieldValuesOfEveryShape) {
  // The spawn field below names this template, which must exist when the level is loaded. An empty
  // object is a valid template with just a root.
  assets.Write("Templates/Spawn.json", "{}");
  assets.Write("Levels/Values.json", R"({
    "components": [{"type": "AssetsLot", "priority": -4, "small": -128, "speed": 3, "looped": true,
      "label": "north", "mode": "Crashed", "kind": 1, "offset": [1, -2, 0.5], "turn": [0, 0, 90],
      "tint": "#FF800040", "distances": [0.5, 1, 1.5],
      "spacing": {"gap": 0.25, "marker": "Marker"}, "spawn": "Templates/Spawn"}],
    "children": [{"name": "Marker"}]})");
  Entity* root = InstantiateTemplate("Levels/Values");
  ASSERT_NE(root, nullptr);
  const auto& lot = *root->GetComponent<AssetsLot>();
  // Some values sit on an edge: -128 is the lowest that small accepts, 3 is a whole number read
  // into a float, and mode is given by name but kind by number.
  EXPECT_EQ(lot.priority, -4);
  EXPECT_EQ(lot.small, -128);
  EXPECT_EQ(lot.speed, 3.0f);
  EXPECT_TRUE(lot.looped);
  EXPECT_EQ(lot.label, "north");
  EXPECT_EQ(lot.mode, DriveMode::Crashed);
  EXPECT_EQ(lot.kind, SmallKind::On);
  EXPECT_EQ(lot.offset, Vec3(1, -2, 0.5f));
  // turn is written as Euler degrees but held as a quaternion, so it is converted back and
  // compared with a tolerance.
  EXPECT_NEAR(EulerDegreesFromQuat(lot.turn).z, 90, 1e-3);
  // The colour string holds two hex digits per channel, with alpha last: in #FF800040 green is 80,
  // which is 128 of 255, and alpha is 40, which is 64 of 255.
  EXPECT_NEAR(lot.tint.g, 128 / 255.0f, 1e-6);
  EXPECT_NEAR(lot.tint.a, 64 / 255.0f, 1e-6);
  EXPECT_EQ(lot.distances, (std::array<float, 3>{0.5f, 1, 1.5f}));
  EXPECT_EQ(lot.spacing.gap, 0.25f);
  // A reference inside a nested record is resolved from the template's root too, as for a field
  // directly on the component.
  EXPECT_EQ(lot.spacing.marker.Get(), root->Find("Marker"));
  ASSERT_TRUE(lot.spawn);
  EXPECT_EQ(lot.spawn.Name(), "Templates/Spawn");
  EXPECT_EQ(lot.spawn->RootName(), "Spawn");
}

TEST_F(TemplateTest, ParsedOnceAndCached) {
  assets.Write("Levels/Lot.json", kLot);
  // Held across the second load, so an equal pointer below means the same object and not a new one
  // at a reused address.
  auto first = AssetDatabase::Load<Template>("Levels/Lot");
  // If the second load read the file again, it would fail on this text.
  assets.Write("Levels/Lot.json", "not json any more");
  auto again = AssetDatabase::Load<Template>("Levels/Lot");
  EXPECT_TRUE(again);
  EXPECT_EQ(first.Get(), again.Get());
  // Counts the root as well as the eight entities below it, inactive ones included.
  EXPECT_EQ(first->EntityCount(), 9);
}

// One broken file per case: the load fails with exactly where and what, and instantiating
// it builds nothing at all.
struct BrokenCase {
  const char* label;
  const char* json;  // Levels/Bad.json
  // Slash-separated path that starts with the file's name, as in "Bad/Lot". A child without a name
  // is given by its index, "Bad/children[0]", and an unnamed nested template by its template's
  // name, "Bad/Ok". It stays empty when the JSON cannot be parsed, since no entity is known then.
  const char* entity;
  // For component fields this is the type and field name, with an index for list elements, as in
  // "AssetsLot.paths[1]". For the component's own keys, type and enabled, it is "components[0]"
  // and the key. For entity values it is the bare key.
  const char* field;
  const char* problem;  // a part of the message
  const char* file = "Levels/Bad.json";
};

// Range rows use the first value past the limit: 128 for small, 256 for kind, 32 for layer. Most
// rows have a single fault, so the expected place is unambiguous. To add a row, give the innermost
// entity and field at fault, and enough of the message to tell it from similar ones.
const BrokenCase kBroken[] = {
    {"unknown type", R"({"components": [{"type": "Nope"}]})", "Bad", "components[0].type",
     "unknown component type \"Nope\""},
    {"unknown field", R"({"components": [{"type": "AssetsLot", "speeed": 1}]})", "Bad",
     "AssetsLot.speeed", "unknown field"},
    {"unknown path",
     R"({"children": [{"name": "Lot", "components": [{"type": "AssetsLot", "paths": ["Lot", "Nowhere"]}]}]})",
     "Bad/Lot", "AssetsLot.paths[1]", "no entity at path \"Nowhere\""},
    {"no such component there",
     R"({"components": [{"type": "AssetsLot", "front": "Cam"}], "children": [{"name": "Cam"}]})",
     "Bad", "AssetsLot.front", "has no AssetsCar"},
    {"unknown asset", R"({"components": [{"type": "AssetsLot", "spawn": "Templates/Missing"}]})",
     "Bad", "AssetsLot.spawn", "no such template \"Templates/Missing\""},
    {"string for an int", R"({"components": [{"type": "AssetsLot", "priority": "high"}]})", "Bad",
     "AssetsLot.priority", "expected a whole number"},
    {"fraction for an int", R"({"components": [{"type": "AssetsLot", "priority": 2.5}]})", "Bad",
     "AssetsLot.priority", "expected a whole number"},
    {"int out of range", R"({"components": [{"type": "AssetsLot", "small": 128}]})", "Bad",
     "AssetsLot.small", "out of range (-128..127)"},
    {"number for a bool", R"({"components": [{"type": "AssetsLot", "looped": 1}]})", "Bad",
     "AssetsLot.looped", "expected true or false"},
    {"fixed array too short", R"({"components": [{"type": "AssetsLot", "distances": [1, 2]}]})",
     "Bad", "AssetsLot.distances", "expected an array of 3"},
    {"vector too short", R"({"components": [{"type": "AssetsLot", "offset": [1, 2]}]})", "Bad",
     "AssetsLot.offset", "expected an array of 3 numbers"},
    {"string in a vector", R"({"components": [{"type": "AssetsLot", "offset": [1, "2", 3]}]})",
     "Bad", "AssetsLot.offset[1]", "expected a number"},
    {"unknown enum name", R"({"components": [{"type": "AssetsLot", "mode": "Sideways"}]})", "Bad",
     "AssetsLot.mode", "\"Sideways\" is not one of Queue (0), Exit (1), Crashed (4)"},
    {"undeclared enum number", R"({"components": [{"type": "AssetsLot", "mode": 2}]})", "Bad",
     "AssetsLot.mode", "2 is not one of"},
    {"enum number past its type", R"({"components": [{"type": "AssetsLot", "kind": 256}]})", "Bad",
     "AssetsLot.kind", "out of range (0..255)"},
    {"bad field in a record",
     R"({"components": [{"type": "AssetsLot", "spacing": {"gap": "wide"}}]})", "Bad",
     "AssetsLot.spacing.gap", "expected a number"},
    {"bad colour", R"({"components": [{"type": "AssetsLot", "tint": "#12345"}]})", "Bad",
     "AssetsLot.tint", "expected [r, g, b]"},
    {"enabled not a bool", R"({"components": [{"type": "AssetsCar", "enabled": "no"}]})", "Bad",
     "components[0].enabled", "expected true or false"},
    {"layer out of range", R"({"children": [{"name": "Lot", "layer": 32}]})", "Bad/Lot", "layer",
     "out of range (0..31)"},
    {"misspelt entity key", R"({"children": [{"name": "Lot", "postion": [0, 0, 0]}]})", "Bad/Lot",
     "postion", "unknown key"},
    {"child without a name", R"({"children": [{"active": true}]})", "Bad/children[0]", "name",
     "needs a name"},
    {"unknown nested template",
     R"({"children": [{"name": "Lot", "template": "Templates/Missing"}]})", "Bad/Lot", "template",
     "no such template"},
    {"nested template with children",
     R"({"children": [{"template": "Templates/Ok", "children": []}]})", "Bad/Ok", "children",
     "a nested template takes no children"},
    {"transform of the wrong type", R"({"rotation": {"y": 90}})", "Bad", "rotation",
     "expected an array of 3 numbers"},
    {"invalid JSON", R"({"children": [})", "", "", "invalid JSON"},
};

TEST_F(TemplateTest, BrokenTemplatesFailWithOneErrorAndBuildNothing) {
  // Needed by the row that gives a nested template children: without this file, that row would
  // fail on "template" before showing the intended error.
  assets.Write("Templates/Ok.json", "{}");
  for (const BrokenCase& c : kBroken) {
    SCOPED_TRACE(c.label);
    // The same name is loaded for every row, which works only as long as a failed load is not
    // cached.
    assets.Write("Levels/Bad.json", c.json);
    AssetError error;
    EXPECT_FALSE(AssetDatabase::TryLoad<Template>("Levels/Bad", error));
    EXPECT_EQ(error.file, c.file);
    EXPECT_EQ(error.entity, c.entity);
    EXPECT_EQ(error.field, c.field);
    EXPECT_NE(error.problem.find(c.problem), std::string::npos) << error.problem;

    // Counted before the attempt, so that a root left behind by a half-built tree would show up as
    // a difference.
    const int roots = runtime.ActiveScene().RootCount();
    EXPECT_EQ(InstantiateTemplate("Levels/Bad"), nullptr);
    EXPECT_EQ(runtime.ActiveScene().RootCount(), roots);
  }
  // Checked once after the loop, since the totals cover all rows. Zero constructed components
  // means that files are checked in full before anything is built, also where the broken part is
  // in a child.
  EXPECT_EQ(ConstructedCount(), 0);
  EXPECT_EQ(runtime.LiveComponentCount(), 0);
  EXPECT_TRUE(AwakeJournal().empty());
}

TEST_F(TemplateTest, ErrorInsideANestedTemplateNamesBothFiles) {
  assets.Write("Templates/Car.json", R"({"components": [{"type": "AssetsCar", "id": "seven"}]})");
  assets.Write("Levels/Lot.json",
               R"({"children": [{"name": "CarA", "template": "Templates/Car"}]})");
  AssetError error;
  EXPECT_FALSE(AssetDatabase::TryLoad<Template>("Levels/Lot", error));
  // Compares the whole text, to pin how errors nest: the outer file, entity and field come first,
  // then the inner error in the same form. Each file names entities from its own root, so the
  // outer one says "Lot/CarA" and the inner one "Car".
  EXPECT_EQ(
      error.ToString(),
      "Levels/Lot.json: entity \"Lot/CarA\": field \"template\": cannot load \"Templates/Car\": "
      "Templates/Car.json: entity \"Car\": field \"AssetsCar.id\": expected a whole number, got the "
      "string \"seven\"");
}

// Neither file includes itself directly, so the loop shows only once the second one asks for the
// first again. The message lists the names in the order they were loaded and ends with the
// repeated one.
TEST_F(TemplateTest, TemplatesThatIncludeThemselvesFail) {
  assets.Write("Templates/A.json", R"({"children": [{"template": "Templates/B"}]})");
  assets.Write("Templates/B.json", R"({"children": [{"template": "Templates/A"}]})");
  AssetError error;
  EXPECT_FALSE(AssetDatabase::TryLoad<Template>("Templates/A", error));
  EXPECT_NE(error.ToString().find(
                "template includes itself: \"Templates/A\" -> \"Templates/B\" -> \"Templates/A\""),
            std::string::npos)
      << error.ToString();
}

// Each row is a set of templates nesting one another, "Templates/T0" loaded first: a chain too
// deep, or one that comes back to a name already being loaded, fails by name before the next
// file is read (a chain of thousands would otherwise exhaust the stack).
TEST_F(TemplateTest, NestingIsBoundedAndCyclesAreFoundByName) {
  // Builds templates T0 to T(length - 1), each nesting the next. The final one nests the template
  // numbered last, or nothing if last is negative: chain(2, 0) gives T0 -> T1 -> T0, and chain(5,
  // 3) runs from T0 to T4 and then back to T3.
  const auto chain = [](int length, int last) {
    AssetDatabase::MemoryFiles files;
    for (int i = 0; i < length; ++i) {
      // For chain(5, 3), i = 3 gives 4, and i = 4 has no successor, so it gives 3.
      const int next = i + 1 < length ? i + 1 : last;
      files["Templates/T" + std::to_string(i) + ".json"] =
          next < 0
              ? "{}"
              : R"({"children": [{"template": "Templates/T)" + std::to_string(next) + R"("}]})";
    }
    return files;
  };
  // The first two rows stand on either side of the limit: kMaxNesting templates in a row load, and
  // one more fails. In the last row the reported cycle starts at T3, the first name that repeats,
  // and leaves out T0 to T2, which only lead to it.
  const struct {
    const char* label;
    AssetDatabase::MemoryFiles files;
    const char* problem;  // empty: loads
  } cases[] = {
      {"a chain as deep as allowed", chain(AssetDatabase::kMaxNesting, -1), ""},
      {"one deeper", chain(AssetDatabase::kMaxNesting + 1, -1),
       "assets nest deeper than 32: \"Templates/T0\" -> \"Templates/T1\" -> "},
      {"ten thousand deep", chain(10000, -1), "assets nest deeper than 32"},
      {"itself", chain(1, 0), "template includes itself: \"Templates/T0\" -> \"Templates/T0\""},
      {"through another", chain(2, 0),
       "template includes itself: \"Templates/T0\" -> \"Templates/T1\" -> \"Templates/T0\""},
      {"a cycle deeper down", chain(5, 3),
       "template includes itself: \"Templates/T3\" -> \"Templates/T4\" -> \"Templates/T3\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    // Replaces the root with files held in memory, so a chain of ten thousand needs no disk. All
    // rows reuse the name T0, and the first one loads it successfully, so setting a new root must
    // also drop what was loaded from the old one.
    AssetDatabase::SetMemoryRoot(c.files);
    AssetError error;
    const bool loaded = static_cast<bool>(AssetDatabase::TryLoad<Template>("Templates/T0", error));
    EXPECT_EQ(loaded, std::string(c.problem).empty()) << error.ToString();
    // Searches the full text and not just error.problem, because a failure deep in a chain may be
    // wrapped by the templates around it.
    EXPECT_NE(error.ToString().find(c.problem), std::string::npos) << error.ToString();
  }
}

}  // namespace
}  // namespace engine::testing
