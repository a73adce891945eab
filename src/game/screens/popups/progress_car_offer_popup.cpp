/*
 * Offers a finished progress car and applies the player's answer once per opening. A static
 * initializer hands GameOverPanel the function that opens the popup with the car's icon, name and
 * closing callback. A reward or a refusal sets _decided, reports to analytics, changes the
 * player's record and closes the popup; DoAfterClosing then runs the callback. The ad session is
 * cancelled on closing, so its handlers and the _decided flag together keep late reports from
 * acting.
 */
#include "src/game/screens/popups/progress_car_offer_popup.h"

#include <memory>

#include "engine/assets/component_registry.h"
#include "engine/core/entity.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "src/game/player/player_record.h"
#include "src/game/player/vantaro_player_data.h"
#include "src/game/progression/vantaro_game_manager.h"
#include "src/game/screens/elements/icon_glyphs.h"
#include "src/game/screens/panels/game_over_panel.h"
#include "src/game/screens/screen_availability.h"
#include "src/packages/analytics/kel_analytics_controller.h"
#include "src/ui_frames/kel_ui_controller.h"
#include "src/ui_frames/kel_ui_frame_fields.h"

namespace vantaro {

static const engine::RegisterComponent<ProgressCarOfferPopup> kProgressCarOfferPopupComponent{
    "ProgressCarOfferPopup"};

namespace {

// The game over panel offers a complete progress car through this popup, when the game has it.
const bool kOffersProgressCars = [] {
  // Registration happens during static initialization, before any popup exists, so the opener
  // looks up the UI controller only when it is called.
  GameOverPanel::SetProgressCarOfferOpener([](const std::string& carIcon,
                                              const std::string& carName,
                                              std::function<void()> callbackOnPopupClose) {
    KelUIController* ui = KelUIController::Instance();
    // False tells the panel that nothing was opened; the callback is then never run from here, so
    // the caller has to go on by itself.
    if (!ui || !ScreenAvailability::HasPopup(FrameKeyOf<ProgressCarOfferPopup>())) return false;
    ui->OpenPopupWithParameters(std::make_shared<ProgressCarOfferPopupParameters>(
        carIcon, carName, std::move(callbackOnPopupClose)));
    return true;
  });
  return true;
}();

}  // namespace

void ProgressCarOfferPopup::Describe(engine::FieldList<ProgressCarOfferPopup>& fields) {
  KelPopupBase::Describe(fields);
  using P = ProgressCarOfferPopup;
  fields.Add("_carIcon", &P::_carIcon)
      .Add("_rewardedAdButton", &P::_rewardedAdButton)
      .Add("_noThanksButton", &P::_noThanksButton);
}

void ProgressCarOfferPopup::Initialize() {
  KelPopupBase::Initialize();
  if (engine::Button* rewarded = _rewardedAdButton.Get()) {
    rewarded->ReplaceListeners([this] { OnRewardedButtonClicked(); });
  }
  if (engine::Button* noThanks = _noThanksButton.Get()) {
    noThanks->ReplaceListeners([this] { OnNoThanksClicked(); });
  }
}

void ProgressCarOfferPopup::DoBeforeOpening() {
  KelPopupBase::DoBeforeOpening();
  // The same popup object can be opened again, so the previous decision has to be cleared or both
  // buttons would stay dead.
  _decided = false;
  if (engine::Button* rewarded = _rewardedAdButton.Get()) {
    rewarded->entity().SetActive(ScreenAvailability::RewardedAdsAvailable());
  }
  // An earlier opening may have closed while its ad had the button switched off.
  SetRewardedInteractable(true);
  const auto parameters = Parameters();
  if (engine::Image* icon = _carIcon.Get(); icon && parameters) {
    IconGlyphs::ShowIcon(*icon, parameters->CarIcon());
  }
}

void ProgressCarOfferPopup::DoBeforeClosing() {
  _ad.Cancel();
  KelPopupBase::DoBeforeClosing();
}

void ProgressCarOfferPopup::DoAfterClosing() {
  KelPopupBase::DoAfterClosing();
  _ad.Cancel();
  const auto parameters = Parameters();
  // The callback runs last, after the base class has finished closing and the ad is cancelled.
  // Both the parameters and the callback may be empty.
  if (parameters && parameters->CallbackOnPopupClose()) parameters->CallbackOnPopupClose()();
}

void ProgressCarOfferPopup::SetRewardedInteractable(bool on) {
  if (engine::Button* rewarded = _rewardedAdButton.Get()) rewarded->SetInteractable(on);
}

void ProgressCarOfferPopup::OnRewardedButtonClicked() {
  // Presses count only in the Open state, so a tap during the opening or closing transition starts
  // no ad.
  if (_decided || State() != FrameState::Open) return;
  // The handlers hold a Ref and test it, because an ad can report after the popup object is gone.
  engine::Ref<ProgressCarOfferPopup> self = this;
  _ad.Start(RewardedAdReason, {.started =
                                   [self] {
                                     if (self) self->SetRewardedInteractable(false);
                                   },
                               .rewarded =
                                   [self] {
                                     if (self) self->OnRewardEarned();
                                   },
                               .ended =
                                   [self] {
                                     if (self) self->SetRewardedInteractable(true);
                                   }});
}

void ProgressCarOfferPopup::OnRewardEarned() {
  if (_decided || !IsShown()) return;
  // Set before the record is touched, so a second reward or a tap on the other button finds the
  // decision made and returns.
  _decided = true;
  const auto parameters = Parameters();
  AnalyticsEvents::SendProgressCarOfferResult(parameters ? parameters->CarName() : "", true);
  if (VantaroPlayerData* player = PlayerRecord::Current()) {
    // An empty name means no car was unlocked, and the selected car then stays as it was.
    const std::string name = player->UnlockCarInProgressAndSwitchToNext();
    // The won car is the one in use at once.
    if (!name.empty()) player->SetNameOfSelectedLotCar(name);
  }
  if (VantaroGameManager* manager = VantaroGameManager::Instance()) manager->ChangeCarVisuals();
  ClosePopup();
}

void ProgressCarOfferPopup::OnNoThanksClicked() {
  if (_decided || State() != FrameState::Open) return;
  _decided = true;
  // Cancelled before the car is skipped, so an ad still under way cannot reward a player who has
  // already refused.
  _ad.Cancel();
  const auto parameters = Parameters();
  AnalyticsEvents::SendProgressCarOfferResult(parameters ? parameters->CarName() : "", false);
  if (VantaroPlayerData* player = PlayerRecord::Current()) {
    player->SkipCarInProgressAndSwitchToNext();
  }
  ClosePopup();
}

void ProgressCarOfferPopup::ClosePopup() {
  KelUIController* ui = KelUIController::Instance();
  // CloseCurrentPopup acts on whichever popup is current, so it is used only when that is this
  // one; otherwise the popup closes itself and leaves the other alone.
  if (ui && ui->CurrentPopup() == this) {
    ui->CloseCurrentPopup();
  } else {
    Close();
  }
}

}  // namespace vantaro
