#pragma once
// Attribution's place in start-up: started once ads have, ready once it has initialised.
#include "src/packages/startup_service.h"

namespace vantaro {

class AttributionStartupService final : public IStartupService {
 public:
  bool IsPresent() const override;
  void Initialize(std::function<void()> onInitialized) override;
  bool IsReady() const override;
};

}  // namespace vantaro
