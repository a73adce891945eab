#pragma once
// A game scene with roads: templates written inline as JSON, straight paths of a given length,
// and the simple riders (cyclists, traffic cars, collectables) the road tests spawn.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <map>
#include <string>

#include "engine/assets/asset.h"
#include "engine/assets/template.h"
#include "engine/physics/physics_world.h"
#include "tests/src/game/game_scene.h"

namespace vantaro::testing {

class RoadScene : public GameScene {
 protected:
  // Fails the test (and returns an empty handle) when the JSON is not a valid template.
  static engine::Asset<engine::Template> MakeTemplate(const std::string& name,
                                                      const std::string& json) {
    engine::AssetError error;
    auto parsed = engine::Template::Parse(name, name + ".json", engine::Json::parse(json), error);
    EXPECT_TRUE(parsed) << error.ToString();
    return engine::Asset<engine::Template>(name, parsed);
  }

  // A cyclist whose collision box is `length` long, kinematic until it crashes.
  static engine::Asset<engine::Template> CyclistTemplate(float length) {
    return MakeTemplate(fmt::format("Cyclist{0}", length), fmt::format(R"({{
      "components": [
        {{"type": "CyclistBehaviour", "selfRigidbody": ""}},
        {{"type": "Rigidbody", "isKinematic": true}},
        {{"type": "BoxCollider", "size": [0.4, 1.2, {0}], "center": [0, 0.6, 0]}}
      ]}})",
                                                                       length));
  }

  // A traffic car 1.5 long, painted "Paint/Traffic", its cart moving in the physics step.
  static engine::Asset<engine::Template> TrafficCarTemplate(float length = 1.5f) {
    return MakeTemplate(fmt::format("TrafficCar{0}", length), fmt::format(R"({{
      "layer": 7,
      "components": [
        {{"type": "Rigidbody", "isKinematic": true}},
        {{"type": "BoxCollider", "size": [0.8, 0.6, {0}], "center": [0, 0.35, 0]}},
        {{"type": "DollyCartCustom", "m_UpdateMethod": "PhysicsStep"}},
        {{"type": "TrafficCarBehaviour", "MeshParent": "MeshParent", "dolly": "",
          "selfRigidbody": ""}}
      ],
      "children": [{{"name": "MeshParent", "children": [{{"name": "Model", "components": [
        {{"type": "SpawnableLotCarVisual", "_bodyRenderer": "MeshParent/Model"}},
        {{"type": "ProceduralMesh",
          "materials": [{{"name": "Paint/Traffic", "color": [0.9, 0.9, 0.9, 1]}}],
          "parts": [{{"shape": "Box", "size": [0.8, 0.5, {0}]}}]}}]}}]}}]
      }})",
                                                                          length));
  }

  // A collectable: a trigger box on a kinematic body, named after what it is.
  // "Coin", "ComboItem" or "Key": the item behaviour with a small pickup box.
  static engine::Asset<engine::Template> ItemTemplate(const std::string& name) {
    static const std::map<std::string, std::string> kTypes{
        {"Coin", "CollectableCoinBehaviour"},
        {"ComboItem", "CollectableComboItemBehaviour"},
        {"Key", "CollectableKeyBehaviour"}};
    return MakeTemplate(name,
                        R"({"components": [{"type": ")" + kTypes.at(name) +
                            R"(", "pickupCenter": [0, 0, 0], "pickupSize": [0.6, 0.6, 0.6]}]})");
  }

  // Straight along +z from the origin.
  engine::SplinePath* Road(float length, const std::string& name = "Road") {
    return MakePath(name, {0, 0, 0}, {0, 0, length});
  }

  engine::PhysicsWorld& physics = runtime.GetService<engine::PhysicsWorld>();
};

}  // namespace vantaro::testing
