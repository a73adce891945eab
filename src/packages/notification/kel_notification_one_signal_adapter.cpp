/*
 * Does its work in the constructor: it starts the push service, stops there if permission is
 * granted or was refused recently, and otherwise asks for it. The answer comes through a callback
 * that stores the time of a refusal or clears it, and RefusedRecently reads that entry at a later
 * start.
 */
#include "src/packages/notification/kel_notification_one_signal_adapter.h"

#include "engine/core/runtime.h"
#include "src/logger/kel_logger.h"
#include "src/packages/notification/sdk/local_push_service.h"
#include "src/packages/sdk/json_text.h"
#include "src/playerdata/kel_player_data_manager.h"

namespace vantaro {

KelNotificationOneSignalAdapter::KelNotificationOneSignalAdapter(engine::Runtime& runtime,
                                                                 std::string id)
    : KelNotificationAdapterBase(std::move(id)) {
  KelLogger::Log("OneSignal initialization started.", KelLogger::LogType::Debug);
  LocalPushService& push = runtime.GetService<LocalPushService>();
  // The parameter has been moved from, so the identifier is read from the base's member.
  push.Initialize(this->productId);
  if (push.PermissionGranted()) return;
  const double now = runtime.clock().WallSeconds();
  if (RefusedRecently(now)) {
    KelLogger::Log("Notification permission was refused less than a week ago; no prompt now.",
                   KelLogger::LogType::Debug);
    return;
  }
  KelLogger::Log(
      "Notification permission is not allowed for OneSignal. Opening push permission prompt.",
      KelLogger::LogType::Debug);
  // Capturing the runtime instead of this keeps the callback independent of the adapter's
  // lifetime.
  engine::Runtime* owner = &runtime;
  push.RequestPermission([owner](bool granted) {
    if (granted) {
      KelPlayerDataManager::SetStringPlayerPref(std::string(PermissionRefusedAtKey), "");
    } else {
      KelPlayerDataManager::SetStringPlayerPref(std::string(PermissionRefusedAtKey),
                                                UtcTimeString(owner->clock().WallSeconds()));
    }
  });
}

bool KelNotificationOneSignalAdapter::RefusedRecently(double now) const {
  double refusedAt = 0;
  const std::string stored = KelPlayerDataManager::GetStringPlayerPref(PermissionRefusedAtKey);
  if (stored.empty() || !ParseUtcTime(stored, refusedAt)) return false;
  // Six days (518400 s) is within the 604800 s limit, exactly seven is not. A refusal dated in the
  // future, as after the clock was set back, does not hold the prompt.
  return now - refusedAt < PromptAgainAfterRefusalSeconds && now >= refusedAt;
}

}  // namespace vantaro
