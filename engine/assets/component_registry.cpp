/*
 * Keeps one program-wide list of component types and finds them by registered name or by C++ type.
 * RegisterComponent objects fill it through Add. Lookups scan in registration order and return a
 * pointer into the list, or null when nothing matches.
 */
#include "engine/assets/component_registry.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <deque>

namespace engine {
namespace {

// Components write "type" and "enabled" beside their fields.
constexpr std::string_view kReservedKeys[] = {"type", "enabled"};

std::deque<ComponentType>& Types() {
  static std::deque<ComponentType> types;  // a deque keeps the pointers Find hands out
  return types;
}

}  // namespace

void ComponentRegistry::Add(ComponentType type) {
  if (const ComponentType* existing = Find(type.name)) {
    if (existing->type == type.type) return;
    std::fprintf(stderr, "two component classes are registered as \"%s\"\n", type.name.c_str());
    std::abort();
  }
  // FieldTable::Parse skips the keys its caller reserves, so a field under such a name would never
  // be read.
  for (const auto& field : type.fields().Fields()) {
    if (std::find(std::begin(kReservedKeys), std::end(kReservedKeys), field->Name()) !=
        std::end(kReservedKeys)) {
      std::fprintf(stderr, "component \"%s\" cannot name a field \"%s\"\n", type.name.c_str(),
                   field->Name().c_str());
      std::abort();
    }
  }
  Types().push_back(std::move(type));
}

const ComponentType* ComponentRegistry::Find(std::string_view name) {
  for (const auto& type : Types()) {
    if (type.name == name) return &type;
  }
  return nullptr;
}

const ComponentType* ComponentRegistry::Find(std::type_index index) {
  for (const auto& type : Types()) {
    if (type.type == index) return &type;
  }
  return nullptr;
}

std::vector<std::string> ComponentRegistry::Names() {
  std::vector<std::string> names;
  for (const auto& type : Types()) names.push_back(type.name);
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace engine
