#include "src/game/cars/selected_car_visual.h"

#include <exception>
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
    KelLogger::Log(missing.what(), KelLogger::LogType::Error);
    return {};
  }
}

}  // namespace vantaro
