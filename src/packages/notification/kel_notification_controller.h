#pragma once
// Push notifications: registers with the push service at start-up (the first service the
// start-up mediator starts) and offers the permission prompt while notifications are not
// allowed. The game sends and schedules nothing itself.
#include <memory>

#include "src/packages/notification/kel_notification_adapter_base.h"
#include "src/utils/singleton_component.h"

namespace vantaro {

class KelNotificationController : public SingletonComponent<KelNotificationController> {
 public:
  void Initialize();
  bool IsInitialized() const { return _notificationAdapter != nullptr; }

 private:
  std::unique_ptr<KelNotificationAdapterBase> _notificationAdapter;
};

}  // namespace vantaro
