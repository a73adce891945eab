/*
 * Fills the card shown before a challenge level with the kind's task, icon and coin reward, then
 * passes control on once it has closed. DoBeforeOpening reads the kind from the frame parameters
 * and the reward and icon from the game config. The play button only closes the panel;
 * DoAfterClosing then runs the callback carried by the parameters.
 */
#include "src/game/screens/panels/challenge_level_start_panel.h"

#include <fmt/format.h>

#include <exception>

#include "engine/assets/component_registry.h"
#include "engine/core/entity.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/game/catalogs/game_config.h"
#include "src/game/screens/elements/challenge_icon.h"
#include "src/ui_frames/kel_ui_frame_fields.h"
#include "src/utils/component_extensions.h"

namespace vantaro {

static const engine::RegisterComponent<ChallengeLevelStartPanel> kChallengeLevelStartPanelComponent{
    "ChallengeLevelStartPanel"};

namespace {

struct ChallengeTask {
  ChallengeLevelType type;
  const char* keyword;
};

// TaskKeyword searches this table and returns an empty keyword for a kind without a row, so a new
// kind needs its own row here.
constexpr ChallengeTask kTasks[] = {
    {ChallengeLevelType::Police, "challenge_start.task_police"},
    {ChallengeLevelType::FireTruck, "challenge_start.task_fire_truck"},
    {ChallengeLevelType::Ambulance, "challenge_start.task_ambulance"},
};

}  // namespace

void ChallengeLevelStartPanel::Describe(engine::FieldList<ChallengeLevelStartPanel>& fields) {
  KelPanelBase::Describe(fields);
  using P = ChallengeLevelStartPanel;
  fields.Add("_challengeTypeImage", &P::_challengeTypeImage)
      .Add("_coinAmountText", &P::_coinAmountText)
      .Add("_playButton", &P::_playButton)
      .Add("_challengeTaskText", &P::_challengeTaskText);
}

std::string ChallengeLevelStartPanel::RewardText(int coinRewardAmount) {
  return fmt::format("+{0}", coinRewardAmount);
}

std::string ChallengeLevelStartPanel::TaskKeyword(ChallengeLevelType type) {
  for (const ChallengeTask& task : kTasks) {
    if (task.type == type) return task.keyword;
  }
  return "";
}

void ChallengeLevelStartPanel::Initialize() {
  KelPanelBase::Initialize();
  // Replacing the listeners keeps a repeated Initialize from stacking a second handler.
  if (engine::Button* play = _playButton.Get())
    play->ReplaceListeners([this] { OnPlayButtonClicked(); });
}

void ChallengeLevelStartPanel::OnPlayButtonClicked() {
  // Taps while the panel is still opening or already closing are ignored.
  if (State() == FrameState::Open) Close();
}

void ChallengeLevelStartPanel::DoBeforeOpening() {
  KelPanelBase::DoBeforeOpening();
  const auto parameters = FrameParameters<ChallengeLevelStartPanelParameters>();
  const GameConfig* config = GameConfig::Instance();
  if (!parameters || !config) return;
  const ChallengeLevelType type = parameters->ChallengeLevelType;
  // The task comes from the table above and not from the config, so it is set outside the try and
  // shows even when the lookup below fails.
  if (engine::Text* task = _challengeTaskText.Get()) task->SetKeyword(TaskKeyword(type));
  try {
    // One lookup serves both the icon and the coins; if it throws, neither is touched, the error
    // is logged and the panel opens all the same.
    const ChallengeLevelTypeData& data = config->LevelData().GetChallengeLevelData(type);
    if (engine::Image* image = _challengeTypeImage.Get())
      ChallengeIcon::Show(*image, data.challengeIcon);
    if (engine::Text* coins = _coinAmountText.Get())
      coins->SetText(RewardText(data.coinRewardAmount));
  } catch (const std::exception& e) {
    ComponentExtensions::KelLog(*this, fmt::format("no challenge data to show: {}", e.what()),
                                KelLogger::LogType::Error);
  }
}

// The request for the main menu is made while this panel is still current; the controller
// serves it right after.
void ChallengeLevelStartPanel::DoAfterClosing() {
  const auto parameters = FrameParameters<ChallengeLevelStartPanelParameters>();
  // Calling an empty std::function throws, so it is checked as well as the parameters.
  if (parameters && parameters->doAfterClosing) parameters->doAfterClosing();
  KelPanelBase::DoAfterClosing();
}

}  // namespace vantaro
