#pragma once
// A tree built in code or from a template file; Runtime::Instantiate makes it as
// "<name>(Clone)".
#include <functional>
#include <string>

namespace engine {

class Entity;

struct Prefab {
  std::string name;
  std::function<void(Entity& root)> build;
  bool rootActive = true;
};

}  // namespace engine
