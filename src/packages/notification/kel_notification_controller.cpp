/*
 * Creates the push adapter on the first Initialize and keeps it, which is what counts as being
 * initialized; the adapter's constructor does the starting, so a repeated call warns and returns
 * rather than starting the push service twice.
 */
#include "src/packages/notification/kel_notification_controller.h"

#include "engine/assets/component_registry.h"
#include "src/logger/kel_logger.h"
#include "src/packages/build_settings/kel_build_settings.h"
#include "src/packages/notification/kel_notification_one_signal_adapter.h"

namespace vantaro {

static const engine::RegisterComponent<KelNotificationController>
    kKelNotificationControllerComponent{"KelNotificationController"};

void KelNotificationController::Initialize() {
  if (_notificationAdapter) {
    KelLogger::Log("KelNotificationController is already initialized", KelLogger::LogType::Warning);
    return;
  }
  _notificationAdapter = std::make_unique<KelNotificationOneSignalAdapter>(
      runtime(), KelBuildSettings::Current().notificationAppId);
}

}  // namespace vantaro
