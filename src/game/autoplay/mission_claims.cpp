#include "src/game/autoplay/mission_claims.h"

#include <vector>

#include "engine/core/entity.h"
#include "engine/ui/button.h"
#include "src/game/autoplay/screen_rules.h"
#include "src/game/screens/elements/prize_button_element.h"
#include "src/game/screens/panels/main_menu_panel.h"
#include "src/game/screens/popups/mission_popup.h"
#include "src/ui_frames/kel_ui_frame_base.h"

namespace vantaro::autoplay {

std::optional<engine::Vec2> MissionClaimTouchPoint(const KelUIFrameBase& frame,
                                                   engine::EventSystem& events) {
  if (const auto* menu = dynamic_cast<const MainMenuPanel*>(&frame)) {
    const engine::Entity* badge = menu->_missionBadge.Get();
    engine::Button* missions = menu->_missionButton.Get();
    if (!badge || !badge->ActiveInHierarchy() || !missions) return std::nullopt;
    return ButtonTouchPoint(*missions, events);
  }
  if (!dynamic_cast<const MissionPopup*>(&frame)) return std::nullopt;
  std::vector<PrizeButtonElement*> prizes;
  frame.entity().GetComponentsInChildren(prizes, /*includeInactive=*/false);
  for (PrizeButtonElement* prize : prizes) {
    engine::Button* button = prize->_selfButton.Get();
    if (!prize->CanBeCollected() || !button) continue;
    if (std::optional<engine::Vec2> point = ButtonTouchPoint(*button, events)) return point;
  }
  return std::nullopt;
}

}  // namespace vantaro::autoplay
