#pragma once
// Analytics' place in start-up: the controller, ready once it has initialised.
#include "src/packages/startup_service.h"

namespace vantaro {

class AnalyticsStartupService final : public IStartupService {
 public:
  bool IsPresent() const override;
  void Initialize(std::function<void()> onInitialized) override;
  bool IsReady() const override;
};

}  // namespace vantaro
