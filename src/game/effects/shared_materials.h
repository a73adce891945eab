#pragma once
// Materials written in templates by name and colour, and shared by name within a run: every car
// painted "Paint/Red" holds the same material, so painting that material paints them all, and a
// renderer that wants its own colour swaps its slot for another material.
#include <map>
#include <string>

#include "engine/core/math.h"
#include "engine/core/runtime.h"
#include "engine/render/material.h"

namespace engine {
template <class T>
class FieldList;
}

namespace vantaro {

struct MaterialSpec {
  std::string name;  // the key it is shared under
  engine::Color color = engine::Color::White();
  engine::Color emissionColor = engine::Color::Black();
  bool transparent = false;
  bool castsShadows = true;

  static void Describe(engine::FieldList<MaterialSpec>& fields);
};

class SharedMaterials final : public engine::Service {
 public:
  explicit SharedMaterials(engine::Runtime&) {}

  // The run's material of that name, made from the recipe the first time it is asked for; a
  // nameless recipe always gets a material of its own.
  engine::MaterialPtr Get(const MaterialSpec& recipe);
  // The current runtime's.
  static engine::MaterialPtr Find(const MaterialSpec& recipe);
  // A material of the recipe that nobody else holds (one whose colour its owner animates).
  static engine::MaterialPtr MakeOwn(const MaterialSpec& recipe);

 private:
  std::map<std::string, engine::MaterialPtr, std::less<>> _byName;
};

}  // namespace vantaro
