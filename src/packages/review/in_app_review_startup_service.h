#pragma once
// In-app review's place in start-up: initialised, never waited for.
#include "src/packages/startup_service.h"

namespace vantaro {

class InAppReviewStartupService final : public IStartupService {
 public:
  bool IsPresent() const override;
  void Initialize(std::function<void()> onInitialized) override;
  bool IsReady() const override;
};

}  // namespace vantaro
