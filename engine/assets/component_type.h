#pragma once
// What the template loader knows of a registered component class.
#include <memory>
#include <string>
#include <typeindex>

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
// once per reference while a template loads, without making a component.
template <class C>
bool Implements(const ComponentType& type) {
  try {
    type.throwPointer();
  } catch (C*) {
    return true;
  } catch (...) {
  }
  return false;
}

}  // namespace engine
