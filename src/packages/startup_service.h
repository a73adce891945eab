#pragma once
// One external service as start-up sees it. Each package gives the mediator one of these for
// its slot; a slot left empty is skipped and counts as ready.
#include <functional>
#include <string_view>

namespace vantaro {

// The services start-up knows, in the order it starts them. Remote configuration and analytics
// start after the dependency check succeeds; attribution starts when ads have started.
enum class StartupServiceSlot {
  Notifications,
  RemoteConfig,
  Analytics,
  InAppReview,
  Ads,
  Attribution,
  kCount
};

std::string_view StartupServiceSlotName(StartupServiceSlot slot);

class IStartupService {
 public:
  virtual ~IStartupService() = default;
  // False when the service has nothing to start in this run (its controller is missing).
  virtual bool IsPresent() const { return true; }
  // Starts the service; `onInitialized` is called once it has started, if the service reports
  // that (ads do: attribution waits for it).
  virtual void Initialize(std::function<void()> onInitialized) = 0;
  // Has left its not-initialised state.
  virtual bool IsReady() const = 0;
};

}  // namespace vantaro
