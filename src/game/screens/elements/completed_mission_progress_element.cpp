/*
 * Shows progress through a run of claimed missions as a text, a fill and the coins it brings.
 * Initialize paints all three and skips a widget that is not set. PlayFilledBar calls it with 0
 * and then sends the coins flying from the bar's own rectangle.
 */
#include "src/game/screens/elements/completed_mission_progress_element.h"

#include <algorithm>
#include <string>

#include "engine/assets/component_registry.h"
#include "engine/assets/field_list.h"
#include "engine/core/entity.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "src/game/screens/elements/mission_texts.h"
#include "src/game/screens/elements/prize_coin_flight.h"
#include "src/missions/player_mission_data.h"

namespace vantaro {

static const engine::RegisterComponent<CompletedMissionProgressElement>
    kCompletedMissionProgressElementComponent{"CompletedMissionProgressElement"};

void CompletedMissionProgressElement::Describe(
    engine::FieldList<CompletedMissionProgressElement>& fields) {
  using E = CompletedMissionProgressElement;
  fields.Add("_descriptionText", &E::_descriptionText)
      .Add("_rewardCoinAmountText", &E::_rewardCoinAmountText)
      .Add("_fillImage", &E::_fillImage)
      .Add("_coinImage", &E::_coinImage)
      .Add("_coinTarget", &E::_coinTarget);
}

void CompletedMissionProgressElement::Initialize(int currentProgress, int rewardCoinAmount) {
  constexpr int kLength = PlayerMissionData::CompletedMissionBarLength;
  // Text and fill both use the clamped value, so they agree: with a length of 10, a progress of 7
  // fills 0.7, while 12 shows as 10 with a full bar.
  const int shown = std::clamp(currentProgress, 0, kLength);
  if (engine::Text* text = _descriptionText.Get()) {
    text->SetKeyword(MissionTexts::CompletedBar, {std::to_string(shown)});
  }
  if (engine::Text* reward = _rewardCoinAmountText.Get()) {
    reward->SetText(std::to_string(rewardCoinAmount));
  }
  if (engine::Image* fill = _fillImage.Get()) {
    // Both sides are cast because an integer division would give 0 until the bar is full.
    fill->SetFillAmount(static_cast<float>(shown) / static_cast<float>(kLength));
  }
}

void CompletedMissionProgressElement::PlayFilledBar(int coins, int rewardCoinAmount) {
  Initialize(0, rewardCoinAmount);
  // Without a rectangle to start from, the bar is still reset but no coins fly.
  if (engine::RectTransform* rect = engine::RectTransform::Of(entity())) {
    PrizeCoinFlight::Play(_coinImage, *rect, _coinTarget.Get(), coins);
  }
}

}  // namespace vantaro
