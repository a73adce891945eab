/*
 * Builds materials from specs and keeps one for each name, so that users of a name share it. Find
 * goes through the current runtime's service, while MakeOwn bypasses the store.
 */
#include "src/game/behaviours/shared_materials.h"

#include "engine/assets/field_list.h"

namespace vantaro {

void MaterialSpec::Describe(engine::FieldList<MaterialSpec>& fields) {
  fields.Add("name", &MaterialSpec::name)
      .Add("color", &MaterialSpec::color)
      .Add("emissionColor", &MaterialSpec::emissionColor)
      .Add("transparent", &MaterialSpec::transparent);
}

static engine::MaterialPtr Make(const MaterialSpec& spec) {
  engine::MaterialPtr material = engine::MakeMaterial(spec.name, spec.color);
  material->emissionColor = spec.emissionColor;
  material->transparent = spec.transparent;
  return material;
}

engine::MaterialPtr SharedMaterials::Get(const MaterialSpec& spec) {
  // Without a name there is no key to share under, so each call makes a new material.
  if (spec.name.empty()) return Make(spec);
  auto it = _byName.find(spec.name);
  if (it != _byName.end()) return it->second;
  // The first spec stored under a name wins; a later one with another color gets the stored
  // material.
  return _byName.emplace(spec.name, Make(spec)).first->second;
}

engine::MaterialPtr SharedMaterials::MakeOwn(const MaterialSpec& spec) { return Make(spec); }

engine::MaterialPtr SharedMaterials::Find(const MaterialSpec& spec) {
  return engine::Runtime::Current().GetService<SharedMaterials>().Get(spec);
}

}  // namespace vantaro
