/*
 * Maps the start-up interface onto the notification controller, looked up anew at each call:
 * present means the controller exists, ready means it holds an adapter.
 */
#include "src/packages/notification/notification_startup_service.h"

#include "src/packages/notification/kel_notification_controller.h"

namespace vantaro {

bool NotificationStartupService::IsPresent() const { return KelNotificationController::Instance(); }

void NotificationStartupService::Initialize(std::function<void()> onInitialized) {
  if (KelNotificationController* notifications = KelNotificationController::Instance()) {
    notifications->Initialize();
  }
  // Runs without a controller too, so whatever waits on it can continue.
  if (onInitialized) onInitialized();
}

bool NotificationStartupService::IsReady() const {
  const KelNotificationController* notifications = KelNotificationController::Instance();
  return notifications && notifications->IsInitialized();
}

}  // namespace vantaro
