#pragma once
// Templates: entity trees written as JSON, read and checked once, then instantiated cheaply
// as often as needed.
//
//   {
//     "layer": 0,
//     "components": [{"type": "VantaroLevelBehaviour", "parkingLotControllers": ["Lot1"]}],
//     "children": [
//       {"name": "Lot1", "template": "Templates/Lot", "position": [0, 0, 4], "active": false},
//       {"name": "Camera", "position": [0, 12, -8], "rotation": [55, 0, 0], "scale": [1, 1, 1],
//        "tag": "MainCamera", "components": [{"type": "Camera", "enabled": false}]}
//     ]
//   }
//
// An entity: "name" (the root takes the file's name), "active", "layer" (0..31), "tag",
// "position", "rotation" (Euler degrees), "scale", "components" (each a "type", an optional
// "enabled" and the designer fields), "children". An entity written as "template" is that
// template's tree, with its root's name, active flag, layer, tag and transform overridable.
// References name entities by path from the template root ("Lot1/Path"; "" is the root),
// components by the path of their entity (the first component of the field's class there).
//
// Anything unknown or of the wrong shape fails the whole template with one error naming the
// file, the entity and the field; nothing is built then.
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/assets/asset_database.h"
#include "engine/assets/component_type.h"
#include "engine/assets/field_table.h"
#include "engine/core/math.h"

namespace engine {

class Entity;
class Runtime;

class Template {
 public:
  const std::string& Name() const { return _name; }          // "Levels/Level1"
  const std::string& RootName() const { return _rootName; }  // "Level1"
  // Entities of one instance, nested templates included.
  int EntityCount() const { return static_cast<int>(_entities.size()); }

  // Builds the tree under `parent` (a root of the active scene when null) as
  // "<RootName>(Clone)"; references are in place before the first Awake, which runs (for the
  // active entities) before this returns.
  Entity* Instantiate(Runtime& runtime, Entity* parent = nullptr) const;

  // Reads and checks a template; null with `error` filled.
  static std::shared_ptr<Template> Parse(const std::string& name, const std::string& file,
                                         const Json& json, AssetError& error);
  // The asset kind's loader.
  static std::shared_ptr<Template> Load(const AssetSource& source, AssetError& error);

 private:
  friend class TemplateParser;
  Template() = default;

  struct ComponentDef {
    const ComponentType* type = nullptr;
    bool enabled = true;
    FieldValues fields;
  };
  struct EntityDef {
    std::string name;
    bool active = true;
    int layer = 0;
    std::string tag;
    Vec3 position{0, 0, 0};
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1, 1, 1};
    int parent = -1;   // index in _entities
    int bindBase = 0;  // where the indices of its components' references count from
    const std::vector<ComponentDef>* components = nullptr;  // owned by the file that wrote it
  };

  void Build(Entity& root) const;

  std::string _name;
  std::string _rootName;
  std::vector<EntityDef> _entities;  // depth first, nested templates expanded in place
  std::deque<std::vector<ComponentDef>> _components;  // this file's; stable addresses
  std::vector<Asset<Template>> _nested;               // keeps their components alive
};

// Loads (once) and instantiates a template by name; null, with the error logged, when it
// cannot be loaded. The runtime is the parent's, or the current one.
Entity* InstantiateTemplate(std::string_view name, Entity* parent = nullptr);
Entity* InstantiateTemplate(const Asset<Template>& asset, Entity* parent = nullptr);

}  // namespace engine
