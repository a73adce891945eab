#pragma once
// The remote configuration controller's view of a service: one operation per request. One
// adapter per service SDK implements it; the controller never sees the SDK itself.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "src/packages/remoteconfig/sdk/remote_config_service.h"

namespace vantaro {

class KelRemoteConfigAdapterBase {
 public:
  virtual ~KelRemoteConfigAdapterBase() = default;

  // Completions run on the main thread, in a later frame.
  virtual void SetDefaults(const RemoteConfigDefaults& defaults,
                           std::function<void()> onCompleted) = 0;
  virtual void Fetch(double cacheLifetimeSeconds, RemoteConfigCompletion onCompleted) = 0;
  virtual void Activate(std::function<void()> onCompleted) = 0;

  virtual RemoteConfigFetchInfo FetchInfo() const = 0;

  virtual std::string GetStringValue(std::string_view key) const = 0;
  virtual bool GetBoolValue(std::string_view key) const = 0;
  virtual std::int64_t GetLongValue(std::string_view key) const = 0;
  virtual double GetDoubleValue(std::string_view key) const = 0;
};

}  // namespace vantaro
