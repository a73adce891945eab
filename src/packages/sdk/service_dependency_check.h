#pragma once
// The platform's check (and repair) of the libraries that remote configuration and analytics
// need. The result comes later, on the main thread.
#include <functional>
#include <memory>
#include <string_view>

namespace vantaro {

class MainThreadDispatcher;

enum class DependencyStatus {
  Available,
  UnavailableDisabled,
  UnavailableInvalid,
  UnavailableMissing,
  UnavailablePermission,
  UnavailableUpdateRequired,
  UnavailableUpdating,
  UnavailableOther,
};

std::string_view DependencyStatusName(DependencyStatus status);

class IServiceDependencyCheck {
 public:
  virtual ~IServiceDependencyCheck() = default;
  virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> onChecked) = 0;
};

// Local runs bring every library along: the check answers Available in the next frame.
class LocalServiceDependencyCheck final : public IServiceDependencyCheck {
 public:
  explicit LocalServiceDependencyCheck(MainThreadDispatcher& dispatcher)
      : _dispatcher(dispatcher) {}
  void CheckAndFixDependencies(std::function<void(DependencyStatus)> onChecked) override;

 private:
  MainThreadDispatcher& _dispatcher;
};

}  // namespace vantaro
