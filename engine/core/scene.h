#pragma once
// A loaded set of root entities. The runtime keeps a persistent scene for entities that
// survive level loads.
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Entity;

class Scene {
 public:
  explicit Scene(std::string name, bool persistent = false)
      : _name(std::move(name)), _persistent(persistent) {}
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  ~Scene();

  const std::string& Name() const { return _name; }
  bool IsPersistent() const { return _persistent; }
  int RootCount() const { return static_cast<int>(_roots.size()); }
  Entity* Root(int index) const { return _roots[index].get(); }
  Entity* FindRoot(const std::string& name) const;

 private:
  friend class Runtime;
  friend class Entity;
  void AddRoot(std::unique_ptr<Entity> root);
  std::unique_ptr<Entity> ReleaseRoot(Entity* root);

  std::string _name;
  bool _persistent;
  std::vector<std::unique_ptr<Entity>> _roots;
};

}  // namespace engine
