/*
 * Turns the ad switches of the command line into the settings that the runtime's ad services read.
 * The options are bound to an AdOptions while the parser is set up, filled in by the parse, and
 * copied into the runtime by ApplyAdOptions, which therefore has to come after the parse. The
 * local network is also given a function that builds house ads from the car catalog and the
 * current player's record.
 */
#include "app/ad_options.h"

#include <algorithm>
#include <cctype>

#include "app/option_checks.h"
#include "engine/core/runtime.h"
#include "src/game/catalogs/game_config.h"
#include "src/game/player/player_record.h"
#include "src/game/player/vantaro_player_data.h"
#include "src/game/screens/elements/icon_glyphs.h"
#include "src/packages/ad/kel_ad_controller.h"

namespace vantaro::app {
namespace {

// An ad load slower than this never answers within any run; it is a typo.
constexpr double kLongestAdLatencySeconds = 24 * 60 * 60;

}  // namespace

// The parser keeps references to the fields, so `options` must outlive the parse. The values it
// holds now are the defaults that the help shows.
void AddAdOptions(CLI::App& app, AdOptions& options) {
  app.add_flag("--no-ads", options.adsRemoved,
               "every ad format off, as for a player who paid to remove ads");
  app.add_option("--ads-latency", options.network.latencySeconds,
                 "seconds an ad load takes (the local ad network)")
      ->check(NumberCheck(0, kLongestAdLatencySeconds))
      ->capture_default_str();
  app.add_flag("--ads-fail", options.network.failEveryLoad, "make every ad load fail");
  app.add_option("--ads-no-fill-rate", options.network.noFillRate,
                 "the share of ad loads that find no ad, 0 to 1")
      ->check(NumberCheck(0, 1))
      ->capture_default_str();
}

void ApplyAdOptions(engine::Runtime& runtime, const AdOptions& options, std::uint64_t seed) {
  runtime.GetService<KelAdSettings>().adsRemoved = options.adsRemoved;
  LocalAdNetworkSettings& network = runtime.GetService<LocalAdNetworkSettings>();
  network.options = options.network;
  // Set after the struct is copied in, because that copy would overwrite the seed.
  network.options.seed = seed;
  // The function is handed over, not its result, so a call sees the cars owned at that moment.
  network.houseAds = &HouseAdsForCars;
}

std::string CarDisplayName(const std::string& carName) {
  std::string name;
  for (std::size_t i = 0; i < carName.size(); ++i) {
    const char c = carName[i];
    if (c == '_') break;  // the variant number
    // isupper is undefined for a negative char, hence the cast. In "RoundyCar_01" the space goes
    // in before the C at index 6, and the underscore ends the name.
    if (i > 0 && std::isupper(static_cast<unsigned char>(c))) name += ' ';
    name += c;
  }
  return name;
}

std::vector<HouseAdCreative> HouseAdsForCars() {
  std::vector<HouseAdCreative> ads;
  const GameConfig* config = GameConfig::Instance();
  if (!config) return ads;
  // The cars the player does not have yet; every car once all are owned.
  const VantaroPlayerData* player = PlayerRecord::Current();
  const auto& cars = config->CarData().Cars();
  const bool ownsEveryCar =
      player && std::all_of(cars.begin(), cars.end(), [player](const CarData& car) {
        return player->IsCarUnlocked(car.CarName);
      });
  for (const CarData& car : cars) {
    // Without a player record no car is skipped.
    if (player && !ownsEveryCar && player->IsCarUnlocked(car.CarName)) continue;
    const std::string name = CarDisplayName(car.CarName);
    ads.push_back({"Drive the " + name,
                   car.UnlockByProgress ? "Win levels to unlock it" : "Unlock it in the shop",
                   IconGlyphs::GlyphOf(car.CarIcon)});
  }
  return ads;
}

}  // namespace vantaro::app
