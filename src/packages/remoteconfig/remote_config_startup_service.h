#pragma once
// Remote configuration's place in start-up: started through the remote data access (which
// follows its updates), ready once the remote component says its start-up work is over.
#include "src/packages/startup_service.h"

namespace vantaro {

class RemoteConfigStartupService final : public IStartupService {
 public:
  bool IsPresent() const override;
  void Initialize(std::function<void()> onInitialized) override;
  bool IsReady() const override;
};

}  // namespace vantaro
