#include "src/game/cars/selected_car_visual.h"

#include <fmt/format.h>

#include <exception>
#include <set>
#include <string>

#include "engine/assets/asset_database.h"
#include "src/game/catalogs/game_config.h"
#include "src/game/player/vantaro_player_data.h"
#include "src/logger/kel_logger.h"
#include "src/playerdata/kel_player_data_manager.h"

namespace vantaro {

engine::Asset<engine::Template> SelectedCarVisual() {
  const std::string carName =
      KelPlayerDataManager::GetStringPlayerPref(VantaroPlayerData::SelectedCarKey);
  const GameConfig* config = GameConfig::Instance();
  if (carName.empty() || !config) return {};
  try {
    return engine::AssetDatabase::Load<engine::Template>(config->CarData().GetTemplate(carName));
  } catch (const std::exception& missing) {
    // A stored car this build does not know (one taken out, a hand-edited store) keeps its
    // value, as a later build may know it again; lots and roads show their own cars. Told once
    // per car, not at every level.
    static std::set<std::string> told;
    if (told.insert(carName).second) {
      LogWarning(
          fmt::format("The selected car \"{}\" is not known ({}): lots and roads keep "
                      "their own cars",
                      carName, missing.what()));
    }
    return {};
  }
}

}  // namespace vantaro
