#pragma once
// Base of the runtime's services (physics world, tween manager, UI event system...), made on
// first use by Runtime::GetService and destroyed after the scenes.
namespace engine {

class Service {
 public:
  virtual ~Service() = default;
};

}  // namespace engine
