/*
 * Turns a parsed template into live entities. InstantiateTemplate picks the runtime, Instantiate
 * wraps Build in a prefab for it, and Build goes over the flat entity list twice, first creating
 * entities and components, then writing their fields. The template is only read, so one copy
 * serves many instances.
 */
#include "engine/assets/template.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace engine {

Entity* Template::Instantiate(Runtime& runtime, Entity* parent) const {
  // Instantiate keeps the root inactive while Build runs and wakes the tree afterwards.
  const Prefab prefab{_rootName, [this](Entity& root) { Build(root); }, _entities.front().active};
  return runtime.Instantiate(prefab, parent);
}

void Template::Build(Entity& root) const {
  Runtime& runtime = root.runtime();
  std::vector<Entity*> built(_entities.size(), nullptr);
  for (std::size_t i = 0; i < _entities.size(); ++i) {
    const EntityDef& def = _entities[i];
    // Parents come before their children in the list, so built[def.parent] is already filled. The
    // root's parent is -1 and must not be used as an index.
    Entity* entity = i == 0 ? &root : runtime.CreateEntity(def.name, built[def.parent]);
    built[i] = entity;
    // The root's flag travels in the prefab instead, because the runtime holds the root inactive
    // during Build.
    if (i > 0) entity->SetActive(def.active);
    entity->SetLayer(def.layer);
    if (!def.tag.empty()) entity->SetTag(def.tag);
    Transform& transform = entity->transform();
    transform.SetLocalPosition(def.position);
    transform.SetLocalRotation(def.rotation);
    transform.SetLocalScale(def.scale);
    for (const ComponentDef& component : *def.components) {
      entity->AddComponent(component.type->create(), component.enabled);
    }
  }
  // Every component exists before any field is written, so references reach all of them.
  for (std::size_t i = 0; i < _entities.size(); ++i) {
    const EntityDef& def = _entities[i];
    const Binder binder(built, def.bindBase);
    const auto& components = built[i]->Components();
    for (std::size_t k = 0; k < def.components->size(); ++k) {
      const ComponentDef& component = (*def.components)[k];
      // Pairs by position: this relies on Components() keeping the order in which the first pass
      // added them.
      void* object = component.type->asObject(components[k].get());
      for (const auto& value : component.fields) value->ApplyTo(object, binder);
    }
  }
}

namespace {

Runtime& RuntimeFor(Entity* parent) { return parent ? parent->runtime() : Runtime::Current(); }

}  // namespace

Entity* InstantiateTemplate(std::string_view name, Entity* parent) {
  return InstantiateTemplate(AssetDatabase::Load<Template>(name), parent);
}

Entity* InstantiateTemplate(const Asset<Template>& asset, Entity* parent) {
  if (!asset) return nullptr;
  return asset->Instantiate(RuntimeFor(parent), parent);
}

}  // namespace engine
