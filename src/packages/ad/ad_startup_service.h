#pragma once
// Ads' place in start-up: the ad controller, started with the continuation that starts
// attribution, ready once it has left its not-initialised mode.
#include "src/packages/startup_service.h"

namespace vantaro {

class AdStartupService final : public IStartupService {
 public:
  bool IsPresent() const override;
  void Initialize(std::function<void()> onInitialized) override;
  bool IsReady() const override;
};

}  // namespace vantaro
