/*
 * Ties three command-line options to the caller's options struct, which parsing writes into
 * directly, so the struct must outlive the parse.
 */
#include "app/remote_config_options.h"

#include "app/option_checks.h"

namespace vantaro {
namespace {

// A fetch slower than this never answers within any run; it is a typo.
constexpr double kLongestLatencySeconds = 24 * 60 * 60;

}  // namespace

void AddRemoteConfigOptions(CLI::App& app, LocalRemoteConfigOptions& options) {
  app.add_option("--remote-config", options.serverFile,
                 "JSON file of remote configuration values (an object of key to text value)")
      ->type_name("FILE")
      ->check(vantaro::app::NonEmptyCheck());
  // The callback runs only when the flag is given; otherwise `failure` keeps the caller's value.
  app.add_flag_callback(
      "--remote-config-fail", [&options] { options.failure = LocalRemoteConfigFailure::Error; },
      "make every remote configuration fetch fail with an error");
  // The help shows the latency held at this call, so set another default beforehand.
  app.add_option("--remote-config-latency", options.latencySeconds,
                 "seconds a remote configuration fetch takes (the local stand-in's network)")
      ->check(vantaro::app::NumberCheck(0, kLongestLatencySeconds))
      ->capture_default_str();
}

}  // namespace vantaro
