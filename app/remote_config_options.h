#pragma once
// The command-line options of the local remote configuration service:
//   --remote-config FILE   the server's values, a JSON object of key -> text value
//   --remote-config-fail   every fetch fails with an error
//   --remote-config-latency SECONDS   how long a fetch takes (the stand-in's network; 0.3)
// After parsing, hand the options to the runtime before the game starts:
//   runtime.GetService<vantaro::LocalRemoteConfigSettings>().options = options;
#include <CLI/CLI.hpp>

#include "src/packages/remoteconfig/sdk/local_remote_config_service.h"

namespace vantaro {

void AddRemoteConfigOptions(CLI::App& app, LocalRemoteConfigOptions& options);

}  // namespace vantaro
