#pragma once
// The platform's notification permission prompt as this build draws it: a card near the top
// of the screen, over everything, with "Allow" and "Don't Allow". Like the rating prompt it
// covers only itself.
#include <functional>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Runtime;
}

namespace vantaro {

class PermissionPopup : public engine::Component {
 public:
  static constexpr const char* kEntityName = "NotificationPermissionPopup";

  static PermissionPopup* Show(engine::Runtime& runtime,
                               std::function<void(bool granted)> answered);

  void Answer(bool granted);

 private:
  std::function<void(bool)> _answered;
  bool _done = false;
};

}  // namespace vantaro
