/*
 * Makes materials from recipes and hands out one per name. Find goes through the current runtime's
 * service to Get, which consults the name map, while MakeOwn skips the map altogether.
 */
#include "src/game/effects/shared_materials.h"

#include "engine/assets/field_list.h"

namespace vantaro {

void MaterialSpec::Describe(engine::FieldList<MaterialSpec>& fields) {
  fields.Add("name", &MaterialSpec::name)
      .Add("color", &MaterialSpec::color)
      .Add("emissionColor", &MaterialSpec::emissionColor)
      .Add("transparent", &MaterialSpec::transparent)
      .Add("castsShadows", &MaterialSpec::castsShadows);
}

static engine::MaterialPtr Make(const MaterialSpec& recipe) {
  engine::MaterialPtr material = engine::MakeMaterial(recipe.name, recipe.color);
  material->emissionColor = recipe.emissionColor;
  material->transparent = recipe.transparent;
  material->castsShadows = recipe.castsShadows;
  return material;
}

// The name alone is the key, so the first recipe wins: a later one with the same name but another
// colour gets the first one's material unchanged. Nameless recipes are never stored.
engine::MaterialPtr SharedMaterials::Get(const MaterialSpec& recipe) {
  if (recipe.name.empty()) return Make(recipe);
  auto it = _byName.find(recipe.name);
  if (it != _byName.end()) return it->second;
  return _byName.emplace(recipe.name, Make(recipe)).first->second;
}

engine::MaterialPtr SharedMaterials::MakeOwn(const MaterialSpec& recipe) { return Make(recipe); }

engine::MaterialPtr SharedMaterials::Find(const MaterialSpec& recipe) {
  return engine::Runtime::Current().GetService<SharedMaterials>().Get(recipe);
}

}  // namespace vantaro
