/*
 * Shows a challenge level's kind, number and running countdown, and registers itself with the main
 * menu as the HUD for such levels. Source finds the countdown through the level in the frame
 * parameters; DoAfterOpening subscribes to it, each event rewrites the text, and StopListening
 * undoes the subscription. _listeningTo and _listenedLevel are set and cleared together, because
 * the raw event pointer may only be used while the level is alive.
 */
#include "src/game/screens/panels/challenge_level_in_game_panel.h"

#include <fmt/format.h>

#include <cmath>
#include <exception>
#include <memory>

#include "engine/assets/component_registry.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/game/catalogs/game_config.h"
#include "src/game/screens/elements/challenge_icon.h"
#include "src/game/screens/panels/main_menu_panel.h"
#include "src/gamecycle/kel_game_controller.h"
#include "src/ui_frames/kel_ui_frame_fields.h"

namespace vantaro {

static const engine::RegisterComponent<ChallengeLevelInGamePanel>
    kChallengeLevelInGamePanelComponent{"ChallengeLevelInGamePanel"};

namespace {

// The menu opens this HUD on challenge levels.
const bool kOpensOnChallengeLevels = [] {
  // Runs during static initialisation; the constant is there to give the call a place to run.
  MainMenuPanel::SetInGameParametersMaker(LevelType::Challenge, [](KelLevelBehaviourBase* level) {
    return std::make_shared<ChallengeLevelInGamePanelParameters>(level);
  });
  return true;
}();

std::string TwoDigits(int value) {
  return value > 9 ? fmt::format("{0}", value) : fmt::format("0{0}", value);
}

}  // namespace

void ChallengeLevelInGamePanel::Describe(engine::FieldList<ChallengeLevelInGamePanel>& fields) {
  KelPanelBase::Describe(fields);
  using P = ChallengeLevelInGamePanel;
  fields.Add("countdownText", &P::countdownText)
      .Add("_challengeTypeImage", &P::_challengeTypeImage)
      .Add("levelText", &P::levelText);
}

// Negative input counts as zero. Minutes are padded but not capped: 6000 seconds give 100:00.
std::string ChallengeLevelInGamePanel::FormatSeconds(int seconds) {
  if (seconds < 0) seconds = 0;
  return TwoDigits(seconds / 60) + ":" + TwoDigits(seconds % 60);
}

std::string ChallengeLevelInGamePanel::FormatRemaining(float remainingTimeInSeconds) {
  return FormatSeconds(static_cast<int>(std::ceil(remainingTimeInSeconds)));
}

// Null without parameters, when the level is gone, or when the level is of a class that does not
// count a challenge down; the cast settles the last case at run time.
ChallengeCountdownSource* ChallengeLevelInGamePanel::Source() const {
  const auto parameters = FrameParameters<ChallengeLevelInGamePanelParameters>();
  KelLevelBehaviourBase* level = parameters ? parameters->level.Get() : nullptr;
  return dynamic_cast<ChallengeCountdownSource*>(level);
}

void ChallengeLevelInGamePanel::DoBeforeOpening() {
  KelPanelBase::DoBeforeOpening();
  if (engine::Text* text = levelText.Get()) {
    text->SetKeyword("common.level", {std::to_string(KelGameController::CurrentLevelValue())});
  }
  ChallengeCountdownSource* source = Source();
  const GameConfig* config = GameConfig::Instance();
  engine::Image* image = _challengeTypeImage.Get();
  // The level number has been set by now, so it shows even when the icon cannot.
  if (!source || !config || !image) return;
  try {
    ChallengeIcon::Show(
        *image, config->LevelData().GetChallengeLevelData(source->KindOfChallenge()).challengeIcon);
  } catch (const std::exception&) {
    // The start panel has said so already; the HUD shows the countdown all the same.
  }
}

void ChallengeLevelInGamePanel::DoAfterOpening() {
  KelPanelBase::DoAfterOpening();
  // Drops a subscription left from an earlier opening before the pointer to it is overwritten.
  StopListening();
  ChallengeCountdownSource* source = Source();
  if (!source) return;
  _listeningTo = &source->ChallengeCountdown();
  // Source found a level, so the parameters cannot be null here.
  _listenedLevel = FrameParameters<ChallengeLevelInGamePanelParameters>()->level;
  _listeningTo->Subscribe(this, &ChallengeLevelInGamePanel::OnCountdownUpdated);
}

void ChallengeLevelInGamePanel::DoBeforeClosing() {
  KelPanelBase::DoBeforeClosing();
  StopListening();
}

void ChallengeLevelInGamePanel::OnDestroy() { StopListening(); }

void ChallengeLevelInGamePanel::StopListening() {
  // The event belongs to the level: a level that is gone took its subscribers with it.
  if (_listeningTo && _listenedLevel.Alive())
    _listeningTo->UnSubscribe(this, &ChallengeLevelInGamePanel::OnCountdownUpdated);
  _listeningTo = nullptr;
  _listenedLevel.Reset();
}

void ChallengeLevelInGamePanel::OnCountdownUpdated(float remainingTimeInSeconds) {
  if (engine::Text* text = countdownText.Get())
    text->SetText(FormatRemaining(remainingTimeInSeconds));
  // Rounding up keeps 00:01 on screen at 0.4 seconds; 00:00 comes with the zero event, after which
  // the panel needs no more of them.
  if (remainingTimeInSeconds == 0) StopListening();
}

}  // namespace vantaro
