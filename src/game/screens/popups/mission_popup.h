#pragma once
// The player's three missions, each with its progress and prize, and the bar of claimed
// missions. Opened from the main menu's missions button and by the level every fourth level.
// A prize is claimed when its button says so (pressed, or its rewarded ad watched): the claim
// pays at once and the row shows the mission that takes the slot; the coins then fly to the
// counter. Closing drops the rewarded ads its buttons started.
#include <array>
#include <vector>

#include "engine/core/object.h"
#include "src/ui_frames/kel_popup_base.h"

namespace engine {
class Button;
template <class T>
class FieldList;
}  // namespace engine

namespace vantaro {

class CompletedMissionProgressElement;
class MissionElement;

class MissionPopup : public KelPopupBase {
 public:
  // Designer-set.
  engine::Ref<CompletedMissionProgressElement> _completedMissionProgressElement;
  std::vector<engine::Ref<MissionElement>> _missionElements;  // one a slot, in slot order
  engine::Ref<engine::Button> _closeButton;

  static void Describe(engine::FieldList<MissionPopup>& fields);

  void Initialize() override;
  void OnPrizeButtonElementClicked(int claimedMissionId);

 protected:
  void DoBeforeOpening() override;
  void DoBeforeClosing() override;

 private:
  void Refresh();
  void FillRow(MissionElement& row, int missionId, int progress);
  void RefreshCompletedBar();
};

}  // namespace vantaro
