#pragma once
// What the template loader knows of a registered component class.
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>

#include "engine/assets/field_table.h"

namespace engine {

class Component;

struct ComponentType {
  std::string name;
  std::type_index type;
  std::unique_ptr<Component> (*create)();
  void* (*asObject)(Component*);  // the component as its registered class, for its fields
  const FieldTable& (*fields)();
  void (*throwPointer)();  // throws a null pointer of the class, so Implements can test bases
};

// Whether components of `type` are C (the class itself, a base class or an interface). Asked
// once per reference while a template loads, without making a component. The answer is found
// by a throw (costly: thousands of instructions) once per pair of classes and kept.
template <class C>
bool Implements(const ComponentType& type) {
  thread_local std::unordered_map<std::type_index, bool> known;
  if (auto it = known.find(type.type); it != known.end()) return it->second;
  bool is = false;
  try {
    type.throwPointer();
  } catch (C*) {
    is = true;
  } catch (...) {
  }
  known.emplace(type.type, is);
  return is;
}

}  // namespace engine
