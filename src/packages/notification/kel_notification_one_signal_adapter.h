#pragma once
// Starts the push service and, while the player has not allowed notifications, offers the
// permission prompt, without waiting for the answer. After a refusal the prompt waits a week
// (the refusal's UTC time is kept in the store): asking at every start would only nag.
#include <string>
#include <string_view>

#include "src/packages/notification/kel_notification_adapter_base.h"

namespace engine {
class Runtime;
}

namespace vantaro {

class KelNotificationOneSignalAdapter final : public KelNotificationAdapterBase {
 public:
  static constexpr std::string_view PermissionRefusedAtKey =
      "kel_notification_permission_refused_at";
  static constexpr double PromptAgainAfterRefusalSeconds = 7 * 24 * 3600;

  KelNotificationOneSignalAdapter(engine::Runtime& runtime, std::string productId);

 private:
  // True while the last refusal is less than a week old.
  bool RefusedRecently(double now) const;
};

}  // namespace vantaro
