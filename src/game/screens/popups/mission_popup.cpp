/*
 * Shows the stored missions in the popup's rows and turns a press on a prize button into a claim.
 * Opening redraws every row and the completed bar from storage through Refresh. A claim goes
 * through MissionController first, and its result decides what is redrawn: the claimed row alone,
 * the whole popup when nothing was paid, or the bar's filled animation. Closing cancels the
 * rewarded ads of the rows before the base class goes on.
 */
#include "src/game/screens/popups/mission_popup.h"

#include "engine/assets/component_registry.h"
#include "engine/core/entity.h"
#include "engine/ui/button.h"
#include "src/game/screens/elements/completed_mission_progress_element.h"
#include "src/game/screens/elements/mission_element.h"
#include "src/game/screens/elements/prize_button_element.h"
#include "src/missions/mission_controller.h"
#include "src/missions/player_mission_data.h"
#include "src/ui_frames/kel_ui_controller.h"
#include "src/ui_frames/kel_ui_frame_fields.h"

namespace vantaro {

static const engine::RegisterComponent<MissionPopup> kMissionPopupComponent{"MissionPopup"};

void MissionPopup::Describe(engine::FieldList<MissionPopup>& fields) {
  KelPopupBase::Describe(fields);
  fields.Add("_completedMissionProgressElement", &MissionPopup::_completedMissionProgressElement)
      .Add("_missionElements", &MissionPopup::_missionElements)
      .Add("_closeButton", &MissionPopup::_closeButton);
}

void MissionPopup::Initialize() {
  if (engine::Button* close = _closeButton.Get()) {
    close->ReplaceListeners([this] {
      if (KelUIController* ui = KelUIController::Instance()) {
        ui->CloseCurrentPopup();
      } else {
        Close();
      }
    });
  }
  // The event belongs to the class and not to one button, so the handler has to find the row by
  // mission id and ignore reports that come while this popup is not shown.
  PrizeButtonElement::Clicked.Subscribe(this, &MissionPopup::OnPrizeButtonElementClicked);
  KelPopupBase::Initialize();
}

void MissionPopup::DoBeforeOpening() {
  KelPopupBase::DoBeforeOpening();
  Refresh();
}

void MissionPopup::Refresh() {
  const auto missions = MissionController::GetActiveMissionData();
  for (std::size_t slot = 0; slot < _missionElements.size(); ++slot) {
    MissionElement* row = _missionElements[slot].Get();
    if (!row) continue;
    // Rows beyond the stored missions still get a default instance, so they are rewritten too and
    // keep nothing from an earlier opening; with two missions and three rows, slot 2 takes this
    // path.
    const MissionDataInstance mission =
        slot < missions.size() ? missions[slot] : MissionDataInstance{};
    FillRow(*row, mission.MissionId, mission.CurrentProgress);
  }
  RefreshCompletedBar();
}

void MissionPopup::DoBeforeClosing() {
  for (const auto& row : _missionElements) {
    if (PrizeButtonElement* prize = row ? row->PrizeButton() : nullptr) prize->CancelRewardedAd();
  }
  KelPopupBase::DoBeforeClosing();
}

void MissionPopup::FillRow(MissionElement& row, int missionId, int progress) {
  // An empty slot or an absent catalog leads to a default MissionData and an empty description, so
  // the row is initialized either way.
  const MissionDataCatalog* catalog =
      missionId == PlayerMissionData::EmptySlot ? nullptr : MissionController::Catalog();
  const MissionData mission = catalog ? catalog->GetMissionDataOfId(missionId) : MissionData{};
  row.Initialize(missionId, catalog ? catalog->GetDescriptionOf(mission.MissionTypeCode) : "",
                 progress, mission.Goal, mission.MissionTypeCode, mission.RewardCoinAmount);
}

void MissionPopup::RefreshCompletedBar() {
  CompletedMissionProgressElement* bar = _completedMissionProgressElement.Get();
  const MissionDataCatalog* catalog = MissionController::Catalog();
  if (!bar || !catalog) return;
  bar->Initialize(PlayerMissionData::Load().GetCompletedMissionProgress(),
                  catalog->RewardCoinAmountOfCompletedMissionProgress());
}

void MissionPopup::OnPrizeButtonElementClicked(int claimedMissionId) {
  if (!IsShown()) return;
  MissionElement* row = nullptr;
  for (const auto& candidate : _missionElements) {
    if (candidate && candidate->MissionId() == claimedMissionId) row = candidate.Get();
  }
  // The claim is made even when no row carries the id; the row only decides what is drawn
  // afterwards.
  const std::optional<MissionRules::Claim> claim =
      MissionController::OnMissionRewardClaimed(claimedMissionId);
  if (row && claim) {
    if (PrizeButtonElement* prize = row->PrizeButton()) prize->PlayCoinFlyIn(claim->prizeCoins);
    // The slot's next mission starts at progress 0. Only this row is rewritten, so the other rows
    // are left as they are.
    FillRow(*row, claim->newMissionId, 0);
  } else if (row) {
    // Nothing was paid: the rows show the missions as they are stored.
    Refresh();
    return;
  }
  if (claim && claim->completedBarFilled) {
    const MissionDataCatalog* catalog = MissionController::Catalog();
    if (CompletedMissionProgressElement* bar = _completedMissionProgressElement.Get()) {
      bar->PlayFilledBar(claim->completedBarPrizeCoins,
                         catalog ? catalog->RewardCoinAmountOfCompletedMissionProgress() : 0);
    }
    // Leaving here keeps RefreshCompletedBar from initializing the bar again right after its
    // filled animation was started.
    return;
  }
  RefreshCompletedBar();
}

}  // namespace vantaro
