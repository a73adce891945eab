/*
 * Passes each request on to the owned IRemoteConfigService and reads typed values from it. Fetch
 * hands the task outcome through to its caller, while SetDefaults and Activate drop it, so their
 * callers learn that the step ended but not whether it succeeded. Values are looked up in the
 * service on each call, and nothing is cached here.
 */
#include "src/packages/remoteconfig/kel_remote_config_service_adapter.h"

#include <utility>

#include "src/packages/remoteconfig/sdk/local_remote_config_service.h"
#include "src/packages/sdk/main_thread_dispatcher.h"

namespace vantaro {

KelRemoteConfigServiceAdapter::KelRemoteConfigServiceAdapter(
    std::unique_ptr<IRemoteConfigService> service)
    : _service(std::move(service)) {}

std::unique_ptr<KelRemoteConfigServiceAdapter> KelRemoteConfigServiceAdapter::MakeLocal(
    engine::Runtime& runtime) {
  // Options and dispatcher are taken from the runtime when this runs, which for the controller is
  // the first use of its adapter.
  return std::make_unique<KelRemoteConfigServiceAdapter>(std::make_unique<LocalRemoteConfigService>(
      runtime.GetService<LocalRemoteConfigSettings>().options,
      runtime.GetService<MainThreadDispatcher>()));
}

void KelRemoteConfigServiceAdapter::SetDefaults(const RemoteConfigDefaults& defaults,
                                                std::function<void()> onCompleted) {
  // The callback is moved into the lambda because it has to outlive this call. It must hold a
  // callable, since calling an empty std::function throws.
  _service->SetDefaultsAsync(
      defaults, [onCompleted = std::move(onCompleted)](RemoteConfigTaskOutcome) { onCompleted(); });
}

void KelRemoteConfigServiceAdapter::Fetch(double cacheLifetimeSeconds,
                                          RemoteConfigCompletion onCompleted) {
  _service->FetchAsync(cacheLifetimeSeconds, std::move(onCompleted));
}

void KelRemoteConfigServiceAdapter::Activate(std::function<void()> onCompleted) {
  _service->ActivateAsync(
      [onCompleted = std::move(onCompleted)](RemoteConfigTaskOutcome) { onCompleted(); });
}

std::string KelRemoteConfigServiceAdapter::GetStringValue(std::string_view key) const {
  return _service->GetValue(key).StringValue();
}
bool KelRemoteConfigServiceAdapter::GetBoolValue(std::string_view key) const {
  return _service->GetValue(key).BooleanValue();
}
std::int64_t KelRemoteConfigServiceAdapter::GetLongValue(std::string_view key) const {
  return _service->GetValue(key).LongValue();
}
double KelRemoteConfigServiceAdapter::GetDoubleValue(std::string_view key) const {
  return _service->GetValue(key).DoubleValue();
}

}  // namespace vantaro
