#pragma once
// Push notifications' place in start-up: the first service started, never waited for.
#include "src/packages/startup_service.h"

namespace vantaro {

class NotificationStartupService final : public IStartupService {
 public:
  bool IsPresent() const override;
  void Initialize(std::function<void()> onInitialized) override;
  bool IsReady() const override;
};

}  // namespace vantaro
