#pragma once
// Component classes by the name templates write in "type", with a factory and the designer
// fields. One line beside each class registers it (in its .cpp):
//
//   static const engine::RegisterComponent<LotCarBehaviour>
//   kLotCarBehaviourComponent{"LotCarBehaviour"};
//
// and the class lists its fields (see engine/assets/field_list.h).
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/assets/component_type.h"
#include "engine/assets/field_list.h"
#include "engine/core/component.h"

namespace engine {

class ComponentRegistry {
 public:
  // A second class under a taken name is a programming error and stops the program; the
  // same class registered again is ignored.
  static void Add(ComponentType type);
  static const ComponentType* Find(std::string_view name);
  static const ComponentType* Find(std::type_index type);
  static std::vector<std::string> Names();
};

template <class T>
struct RegisterComponent {
  static_assert(std::is_base_of_v<Component, T>, "only components register here");
  static_assert(std::is_default_constructible_v<T>, "templates build components without arguments");
  explicit RegisterComponent(std::string name) {
    ComponentRegistry::Add({std::move(name), typeid(T),
                            [] { return std::unique_ptr<Component>(std::make_unique<T>()); },
                            [](Component* c) -> void* { return static_cast<T*>(c); }, &FieldsOf<T>,
                            [] { throw static_cast<T*>(nullptr); }});
  }
};

}  // namespace engine
