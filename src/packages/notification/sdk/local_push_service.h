#pragma once
// The push notification service played locally: initialised with the application's
// identifier, it knows whether the platform lets the game notify (kept in the store, as the
// platform keeps it across starts) and can prompt for that permission. The prompt is drawn in
// the window; a run told the answer beforehand (--notifications-permission) gets it without a
// prompt, in the next frame.
#include <functional>
#include <string_view>

#include "engine/core/object.h"
#include "engine/core/runtime.h"

namespace vantaro {

class PermissionPopup;

class LocalPushService final : public engine::Service {
 public:
  // Where this stand-in keeps the platform's permission (an integer 1 or 0).
  static constexpr std::string_view PlatformPermissionKey = "platform_notification_permission";

  explicit LocalPushService(engine::Runtime& runtime) : _runtime(runtime) {}

  void Initialize(std::string_view appId);
  bool IsInitialized() const { return _initialized; }
  bool PermissionGranted() const;
  // Shows the prompt (or takes the answer given beforehand); `answered` gets the answer.
  void RequestPermission(std::function<void(bool granted)> answered);

  PermissionPopup* ShownPopup() const { return _popup.Get(); }
  int PromptCount() const { return _promptCount; }

 private:
  void Record(bool granted);

  engine::Runtime& _runtime;
  engine::Ref<PermissionPopup> _popup;
  bool _initialized = false;
  int _promptCount = 0;
};

}  // namespace vantaro
