/*
 * Ties the start-up slot to the two singletons behind remote configuration: both must exist for it
 * to be present, the access controller starts the work and the config controller tells when it is
 * over.
 */
#include "src/packages/remoteconfig/remote_config_startup_service.h"

#include "src/packages/remoteconfig/kel_remote_config_controller.h"
#include "src/packages/remoteconfig/remote_data_access_controller.h"

namespace vantaro {

bool RemoteConfigStartupService::IsPresent() const {
  return RemoteDataAccessController::Instance() && KelRemoteConfigController::Instance();
}

// The callback is not called; the mediator passes none for this slot and polls IsReady instead.
void RemoteConfigStartupService::Initialize(std::function<void()> /*onInitialized*/) {
  if (RemoteDataAccessController* access = RemoteDataAccessController::Instance()) {
    access->Initialize();
  }
}

bool RemoteConfigStartupService::IsReady() const {
  const KelRemoteConfigController* remote = KelRemoteConfigController::Instance();
  return remote && remote->Initialized();
}

}  // namespace vantaro
