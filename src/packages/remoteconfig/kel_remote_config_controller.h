#pragma once
// Wraps the remote configuration service for the game: registers the built-in defaults, fetches
// once at start-up with one retry, activates what came, and tells which values are in force.
// Values fetched after start-up has ended are ignored: a run never changes its tuning midway.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/core/routine.h"
#include "src/packages/remoteconfig/kel_remote_config_adapter_base.h"
#include "src/utils/singleton_component.h"

namespace vantaro {

enum class KelRemoteConfigControllerState {
  NotInitialized = 0,
  UsingLocalValues = 1,
  UsingRemoteValues = 2
};

class KelRemoteConfigController : public SingletonComponent<KelRemoteConfigController> {
 public:
  // Replaces the adapter; call before Initialize. Without one, the local stand-in is used.
  void SetAdapter(std::unique_ptr<KelRemoteConfigAdapterBase> adapter);

  // Starts the first attempt; later calls are ignored.
  void Initialize();
  // One attempt: defaults, then a fetch without cache, then the fetch handler.
  void InitializeAdapter();

  // The service's active values (the registered default for a key it did not receive).
  std::string GetStringValue(std::string_view key) const;
  bool GetBoolValue(std::string_view key) const;
  int GetIntValue(std::string_view key) const;      // the service's 64-bit value, narrowed
  float GetFloatValue(std::string_view key) const;  // the service's double, narrowed

  engine::Event<> ValuesUpdated;
  // Start-up work is over: values activated, or the attempts used up.
  bool Initialized() const { return _initialized; }
  KelRemoteConfigControllerState CurrentState() const { return _currentState; }
  int InitializationTrials() const { return _initializationTrials; }

  static constexpr std::string_view kFetchedInAcceptableTimeEvent =
      "FetchedRemoteInAcceptableTime.";

 protected:
  void Awake() override;

 private:
  void OnFetchCompleted(RemoteConfigTaskOutcome outcome);
  void OnActivated();
  void OnFetchFailedWithError();
  engine::Routine RetryInitializationRoutine();
  KelRemoteConfigAdapterBase& adapter();

  int _initializationTrials = 0;
  int _maxTrialForRemoteInitializationEvent = 2;
  engine::RoutineHandle _retryInitializationRoutine;
  bool _initialized = false;
  KelRemoteConfigControllerState _currentState = KelRemoteConfigControllerState::NotInitialized;
  std::unique_ptr<KelRemoteConfigAdapterBase> _adapter;
};

}  // namespace vantaro
