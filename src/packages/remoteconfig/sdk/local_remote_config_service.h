#pragma once
// The remote configuration service played locally. Its "server" is a JSON file holding one
// object of key -> text value; each fetch reads it again, after a simulated network latency.
// Without a file the server has nothing new, so every fetch succeeds and the defaults stay.
// A fetch can be made to fail (an error, or throttling) to exercise the game's retry and its
// start-up time limit. Completions go through the MainThreadDispatcher.
#include <memory>
#include <optional>
#include <string>

#include "engine/core/runtime.h"
#include "src/packages/remoteconfig/sdk/remote_config_service.h"

namespace vantaro {

class MainThreadDispatcher;

enum class LocalRemoteConfigFailure { None, Error, Throttled };

// Filled by the app from its command line (--remote-config FILE, --remote-config-fail,
// --remote-config-latency SECONDS).
struct LocalRemoteConfigOptions {
  std::string serverFile;  // empty: no server values
  LocalRemoteConfigFailure failure = LocalRemoteConfigFailure::None;
  double latencySeconds = 0.3;  // of a fetch; defaults and activation answer in the next frame
};

// The options a runtime's stand-in starts from; the app sets them before the game starts:
//   runtime.GetService<LocalRemoteConfigSettings>().options = options;
struct LocalRemoteConfigSettings final : engine::Service {
  explicit LocalRemoteConfigSettings(engine::Runtime&) {}
  LocalRemoteConfigOptions options;
};

class LocalRemoteConfigService final : public IRemoteConfigService {
 public:
  LocalRemoteConfigService(LocalRemoteConfigOptions options, MainThreadDispatcher& dispatcher);
  ~LocalRemoteConfigService() override;

  void SetDefaultsAsync(const RemoteConfigDefaults& defaults, RemoteConfigCompletion done) override;
  void FetchAsync(double cacheLifetimeSeconds, RemoteConfigCompletion done) override;
  void ActivateAsync(RemoteConfigCompletion done) override;
  RemoteConfigFetchInfo Info() const override { return _info; }
  RemoteConfigValue GetValue(std::string_view key) const override;

  // Applies to fetches started from now on.
  void SetFailure(LocalRemoteConfigFailure failure) { _options.failure = failure; }
  void SetLatency(double seconds) { _options.latencySeconds = seconds; }
  int FetchCount() const { return _fetchCount; }

  // How long a throttled service refuses to fetch.
  static constexpr double kThrottleSeconds = 60;

 private:
  // Completes a fetch: reads the server, or fails as told.
  RemoteConfigTaskOutcome FinishFetch(LocalRemoteConfigFailure failure);
  bool ReadServer(RemoteConfigDefaults& values) const;
  void Later(double delaySeconds, std::function<void()> work);

  LocalRemoteConfigOptions _options;
  MainThreadDispatcher& _dispatcher;
  // Posted work outlives nothing: it checks this token before touching the service.
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);

  RemoteConfigDefaults _defaults;
  std::optional<RemoteConfigDefaults> _fetched;  // not yet activated
  RemoteConfigDefaults _active;
  RemoteConfigFetchInfo _info;
  int _fetchCount = 0;
};

}  // namespace vantaro
