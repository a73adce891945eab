/*
 * Puts the icon of the lost challenge on top of the shared fail panel. Both the kind and the
 * failed level come from the frame parameters: DoBeforeOpening turns the kind into an icon through
 * the game config and then hands over to LevelFailPanel, while ParametersLevel supplies the level.
 */
#include "src/game/screens/panels/challenge_level_fail_panel.h"

#include <fmt/format.h>

#include <exception>

#include "engine/assets/component_registry.h"
#include "engine/ui/image.h"
#include "src/game/catalogs/game_config.h"
#include "src/game/screens/elements/challenge_icon.h"
#include "src/game/screens/panels/level_fail_panel_fields.h"
#include "src/utils/component_extensions.h"

namespace vantaro {

static const engine::RegisterComponent<ChallengeLevelFailPanel> kChallengeLevelFailPanelComponent{
    "ChallengeLevelFailPanel"};

void ChallengeLevelFailPanel::Describe(engine::FieldList<ChallengeLevelFailPanel>& fields) {
  LevelFailPanel::Describe(fields);
  fields.Add("_challengeTypeImage", &ChallengeLevelFailPanel::_challengeTypeImage)
      .Add("_tryAgainButtonFillImage", &ChallengeLevelFailPanel::_tryAgainButtonFillImage);
}

// Null when the panel has no parameters or the level's reference is empty.
KelLevelBehaviourBase* ChallengeLevelFailPanel::ParametersLevel() const {
  const auto parameters = FrameParameters<ChallengeLevelFailPanelParameters>();
  return parameters ? parameters->level.Get() : nullptr;
}

void ChallengeLevelFailPanel::DoBeforeOpening() {
  const auto parameters = FrameParameters<ChallengeLevelFailPanelParameters>();
  const GameConfig* config = GameConfig::Instance();
  if (engine::Image* image = _challengeTypeImage.Get(); image && parameters && config) {
    // A failed lookup is only logged: the panel still opens without a fresh icon, and the base
    // step below still runs.
    try {
      ChallengeIcon::Show(
          *image,
          config->LevelData().GetChallengeLevelData(parameters->ChallengeLevelType).challengeIcon);
    } catch (const std::exception& e) {
      ComponentExtensions::KelLog(*this, fmt::format("no challenge icon to show: {}", e.what()),
                                  KelLogger::LogType::Error);
    }
  }
  LevelFailPanel::DoBeforeOpening();
}

}  // namespace vantaro
