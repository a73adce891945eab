#pragma once
// The adapter over an IRemoteConfigService: the local stand-in, or any SDK wrapped to that
// interface.
#include <memory>

#include "engine/core/runtime.h"
#include "src/packages/remoteconfig/kel_remote_config_adapter_base.h"
#include "src/packages/remoteconfig/sdk/remote_config_service.h"

namespace vantaro {

class KelRemoteConfigServiceAdapter final : public KelRemoteConfigAdapterBase {
 public:
  explicit KelRemoteConfigServiceAdapter(std::unique_ptr<IRemoteConfigService> service);

  // The adapter over the local stand-in, set up from the runtime's LocalRemoteConfigSettings.
  static std::unique_ptr<KelRemoteConfigServiceAdapter> MakeLocal(engine::Runtime& runtime);

  void SetDefaults(const RemoteConfigDefaults& defaults,
                   std::function<void()> onCompleted) override;
  void Fetch(double cacheLifetimeSeconds, RemoteConfigCompletion onCompleted) override;
  void Activate(std::function<void()> onCompleted) override;
  RemoteConfigFetchInfo FetchInfo() const override { return _service->Info(); }

  std::string GetStringValue(std::string_view key) const override;
  bool GetBoolValue(std::string_view key) const override;
  std::int64_t GetLongValue(std::string_view key) const override;
  double GetDoubleValue(std::string_view key) const override;

  IRemoteConfigService& service() { return *_service; }

 private:
  std::unique_ptr<IRemoteConfigService> _service;
};

}  // namespace vantaro
