/*
 * Binds three options directly to the caller's object, which must therefore live until parsing is
 * over. An option that is not given leaves its field as it was.
 */
#include "app/remote_config_options.h"

namespace vantaro {

void AddRemoteConfigOptions(CLI::App& app, LocalRemoteConfigOptions& options) {
  app.add_option("--remote-config", options.serverFile,
                 "JSON file of remote configuration values (an object of key to text value)")
      ->type_name("FILE");
  // The field is an enum, so a callback sets it where a plain flag would need a bool.
  app.add_flag_callback(
      "--remote-config-fail", [&options] { options.failure = LocalRemoteConfigFailure::Error; },
      "make every remote configuration fetch fail with an error");
  // The help shows the value the field holds at this point as the default.
  app.add_option("--remote-config-latency", options.latencySeconds,
                 "seconds a remote configuration fetch takes (the local stand-in's network)")
      ->check(CLI::NonNegativeNumber)
      ->capture_default_str();
}

}  // namespace vantaro
