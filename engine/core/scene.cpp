/*
 * Owns the scene's root entities: adding a root points it at this scene, and releasing one clears
 * that pointer and hands ownership to the caller.
 */
#include "engine/core/scene.h"

#include <algorithm>

#include "engine/core/entity.h"

namespace engine {

Scene::~Scene() = default;

Entity* Scene::FindRoot(const std::string& name) const {
  for (auto& r : _roots) {
    if (r->Name() == name) return r.get();
  }
  return nullptr;
}

void Scene::AddRoot(std::unique_ptr<Entity> root) {
  root->_scene = this;
  _roots.push_back(std::move(root));
}

std::unique_ptr<Entity> Scene::ReleaseRoot(Entity* root) {
  auto it = std::find_if(_roots.begin(), _roots.end(), [&](auto& r) { return r.get() == root; });
  if (it == _roots.end()) return nullptr;
  // Moved out first, since erasing the slot would otherwise destroy the entity.
  std::unique_ptr<Entity> owned = std::move(*it);
  _roots.erase(it);
  owned->_scene = nullptr;
  return owned;
}

}  // namespace engine
