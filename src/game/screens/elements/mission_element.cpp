/*
 * Fills one mission row from the values it is given and passes the prize state on to its button.
 * Initialize does all the work and can be called again to reuse the row. It keeps the mission's id
 * and reward for later reading, and skips any text or button that is not set.
 */
#include "src/game/screens/elements/mission_element.h"

#include <fmt/format.h>

#include <string>

#include "engine/assets/component_registry.h"
#include "engine/assets/field_list.h"
#include "engine/core/entity.h"
#include "engine/ui/text.h"
#include "src/game/screens/elements/mission_texts.h"
#include "src/game/screens/elements/prize_button_element.h"
#include "src/missions/player_mission_data.h"

namespace vantaro {

static const engine::RegisterComponent<MissionElement> kMissionElementComponent{"MissionElement"};

void MissionElement::Describe(engine::FieldList<MissionElement>& fields) {
  fields.Add("_prizeButtonElement", &MissionElement::_prizeButtonElement)
      .Add("_descriptionText", &MissionElement::_descriptionText)
      .Add("_goalText", &MissionElement::_goalText);
}

void MissionElement::Initialize(int missionId, const std::string& description, int currentProgress,
                                int goalProgress, MissionTypeCode missionTypeCode, int coinReward) {
  _missionId = missionId;
  _coinReward = coinReward;
  // The remaining steps run for an empty slot too; the row is merely hidden.
  entity().SetActive(missionId != PlayerMissionData::EmptySlot);
  const bool isRewarded = missionTypeCode == MissionTypeCode::WatchRewarded;
  if (engine::Text* goal = _goalText.Get()) {
    goal->entity().SetActive(!isRewarded);
    goal->SetText(fmt::format(fmt::runtime(MissionTexts::Goal), currentProgress, goalProgress));
  }
  if (engine::Text* text = _descriptionText.Get()) {
    text->SetKeyword(description, {std::to_string(goalProgress)});
  }
  if (PrizeButtonElement* prize = _prizeButtonElement.Get()) {
    // The prize is ready at 5 of 5, but not at 0 of 0, which the first test alone would accept.
    prize->Initialize(currentProgress >= goalProgress && goalProgress > 0, isRewarded, coinReward,
                      missionId);
  }
}

}  // namespace vantaro
