#pragma once
// The command-line options of the ads:
//   --no-ads                 every ad format off (the settings of a player who paid)
//   --ads-latency SECONDS    how long the local ad network takes to load an ad (1)
//   --ads-fail               every ad load fails, as offline
//   --ads-no-fill-rate P     the share of loads that find no ad, 0 to 1 (0)
// After parsing, hand them to the runtime before the game starts:
//   ApplyAdOptions(runtime, options, seed);
#include <CLI/CLI.hpp>

#include <cstdint>
#include <string>
#include <vector>

#include "src/packages/ad/sdk/local_ad_network.h"

namespace engine {
class Runtime;
}

namespace vantaro::app {

struct AdOptions {
  bool adsRemoved = false;
  LocalAdNetworkOptions network;
};

void AddAdOptions(CLI::App& app, AdOptions& options);
// The run's ad settings and the local network's options, with its house ads for the game's
// own cars; the network's draws are seeded from the run's seed.
void ApplyAdOptions(engine::Runtime& runtime, const AdOptions& options, std::uint64_t seed);

// A house ad for each car of the catalog the player does not own yet (every car once all are
// owned), in catalog order; none without a catalog.
std::vector<HouseAdCreative> HouseAdsForCars();
// "RoundyCar_01" -> "Roundy Car".
std::string CarDisplayName(const std::string& carName);

}  // namespace vantaro::app
