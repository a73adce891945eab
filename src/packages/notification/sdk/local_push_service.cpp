/*
 * Keeps the permission as a stored boolean and answers a request from one of two sources, the
 * run's preset answer or a popup. Both routes go through Record before the caller hears of it, so
 * PermissionGranted() already agrees with the answer inside the callback.
 */
#include "src/packages/notification/sdk/local_push_service.h"

#include "src/logger/kel_logger.h"
#include "src/packages/notification/sdk/permission_popup.h"
#include "src/packages/sdk/local_services_settings.h"
#include "src/packages/sdk/main_thread_dispatcher.h"
#include "src/playerdata/kel_player_data_manager.h"

namespace vantaro {

void LocalPushService::Initialize(std::string_view appId) {
  if (appId.empty()) {
    KelLogger::Log("Push service started without an application id", KelLogger::LogType::Warning);
  }
  _initialized = true;
}

bool LocalPushService::PermissionGranted() const {
  return KelPlayerDataManager::GetBooleanPlayerPref(PlatformPermissionKey, false);
}

void LocalPushService::Record(bool granted) {
  KelPlayerDataManager::SetBooleanPlayerPref(PlatformPermissionKey, granted);
}

void LocalPushService::RequestPermission(std::function<void(bool granted)> answered) {
  // Counts requests, including those settled by the preset answer or made while a popup is open.
  ++_promptCount;
  const std::optional<NotificationsPermissionAnswer> given =
      _runtime.GetService<LocalServicesSettings>().notificationsPermission;
  if (given) {
    const bool granted = *given == NotificationsPermissionAnswer::Granted;
    // Posted instead of called directly, so the answer reaches the caller after RequestPermission
    // has returned.
    _runtime.GetService<MainThreadDispatcher>().Post(0, [this, granted, answered] {
      Record(granted);
      if (answered) answered(granted);
    });
    return;
  }
  if (_popup) return;  // one prompt at a time
  _popup = PermissionPopup::Show(_runtime, [this, answered](bool granted) {
    Record(granted);
    if (answered) answered(granted);
  });
}

}  // namespace vantaro
