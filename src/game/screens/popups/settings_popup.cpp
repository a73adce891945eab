/*
 * Connects the settings buttons and keeps the two switches in step with what is stored. Vibration
 * is read from and written to a player preference here, while sound is held by SoundController and
 * only displayed. Both views are refreshed before each opening, so changes made elsewhere show up.
 * The language button steps through the supported languages, and the close button goes through the
 * UI controller when there is one.
 */
#include "src/game/screens/popups/settings_popup.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/assets/component_registry.h"
#include "engine/core/entity.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "src/game/feedback/sound_controller.h"
#include "src/game/screens/privacy_policy.h"
#include "src/localization/kel_localization_controller.h"
#include "src/packages/remoteconfig/remote_data_access_controller.h"
#include "src/playerdata/kel_player_data_manager.h"
#include "src/ui_frames/kel_ui_controller.h"
#include "src/ui_frames/kel_ui_frame_fields.h"

namespace vantaro {

static const engine::RegisterComponent<SettingsPopup> kSettingsPopupComponent{"SettingsPopup"};

namespace {
// Unset references are skipped, so a layout may leave out a part without breaking the rest.
void ShowPart(const engine::Ref<engine::Entity>& entity, bool shown) {
  if (engine::Entity* e = entity.Get()) e->SetActive(shown);
}
// Exactly one of the two images is active at a time. The text gets a localization keyword and not
// a finished word.
void ShowSwitch(bool on, const engine::Ref<engine::Entity>& onImage,
                const engine::Ref<engine::Entity>& offImage,
                const engine::Ref<engine::Text>& text) {
  ShowPart(onImage, on);
  ShowPart(offImage, !on);
  if (engine::Text* t = text.Get()) t->SetKeyword(on ? "common.on" : "common.off");
}
}  // namespace

void SettingsPopup::Describe(engine::FieldList<SettingsPopup>& fields) {
  KelPopupBase::Describe(fields);
  using P = SettingsPopup;
  fields.Add("vibrationButton", &P::vibrationButton)
      .Add("_vibrationOffImage", &P::_vibrationOffImage)
      .Add("_vibrationOnImage", &P::_vibrationOnImage)
      .Add("_vibrationEnabledText", &P::_vibrationEnabledText)
      .Add("soundsButton", &P::soundsButton)
      .Add("_soundsButtonArea", &P::_soundsButtonArea)
      .Add("_soundsOffImage", &P::_soundsOffImage)
      .Add("_soundsOnImage", &P::_soundsOnImage)
      .Add("_soundsEnabledText", &P::_soundsEnabledText)
      .Add("languageButton", &P::languageButton)
      .Add("privacyPolicyButton", &P::privacyPolicyButton)
      .Add("closeButton", &P::closeButton);
}

void SettingsPopup::Initialize() {
  const RemoteDataAccessController* remote = RemoteDataAccessController::Instance();
  // Decided once, at initialization: a remote value that changes later does not show or hide the
  // row. Without the remote controller the row is hidden.
  ShowPart(_soundsButtonArea, remote && remote->GetSoundOnOff());
  auto connect = [](const engine::Ref<engine::Button>& button, std::function<void()> handler) {
    if (engine::Button* b = button.Get()) b->ReplaceListeners(std::move(handler));
  };
  // The argument reads backwards: false is the real press that flips the switch, and true, passed
  // by DoBeforeOpening, only redraws it.
  connect(vibrationButton, [this] { OnVibrationButtonClicked(false); });
  connect(soundsButton, [this] { OnToggleSoundButtonClicked(); });
  connect(languageButton, [this] { OnLanguageButtonClicked(); });
  connect(privacyPolicyButton, [this] { OnPrivacyPolicyButtonClicked(); });
  connect(closeButton, [this] { OnCloseButtonClicked(); });
  KelPopupBase::Initialize();
}

void SettingsPopup::DoBeforeOpening() {
  OnVibrationButtonClicked(true);
  RefreshSoundView();
  KelPopupBase::DoBeforeOpening();
}

void SettingsPopup::OnVibrationButtonClicked(bool clicked) {
  // A player who has never touched the switch counts as having vibration on, so the first press
  // stores false.
  bool enabled = KelPlayerDataManager::GetBooleanPlayerPref(VibrationEnabled, true);
  if (!clicked) {
    enabled = !enabled;
    KelPlayerDataManager::SetBooleanPlayerPref(VibrationEnabled, enabled);
  }
  ShowSwitch(enabled, _vibrationOnImage, _vibrationOffImage, _vibrationEnabledText);
}

void SettingsPopup::RefreshSoundView() {
  const SoundController* sound = SoundController::Instance();
  // Without a sound controller the switch shows off.
  ShowSwitch(sound && sound->SoundsEnabled(), _soundsOnImage, _soundsOffImage, _soundsEnabledText);
}

void SettingsPopup::OnToggleSoundButtonClicked() {
  if (SoundController* sound = SoundController::Instance())
    sound->ToggleSounds(!sound->SoundsEnabled());
  // The view is read back from the controller instead of assuming the toggle worked, so it shows
  // the state that really holds.
  RefreshSoundView();
}

void SettingsPopup::OnPrivacyPolicyButtonClicked() { PrivacyPolicy::Open(); }

void SettingsPopup::OnLanguageButtonClicked() {
  KelLocalizationController* localization = KelLocalizationController::Instance();
  // An empty list must stop here, since the wrap below would otherwise dereference the end
  // iterator.
  if (!localization || localization->SupportedLanguages().empty()) return;
  const std::vector<std::string>& languages = localization->SupportedLanguages();
  const auto current =
      std::find(languages.begin(), languages.end(), localization->SelectedLanguage());
  // Wraps around at the end. With three languages, index 0 goes to 1 and index 2 goes back to 0; a
  // selected language that is not in the list also leads to index 0. With one language the choice
  // stays the same.
  const auto next = current == languages.end() || current + 1 == languages.end() ? languages.begin()
                                                                                 : current + 1;
  localization->ChoosePlayerLanguage(*next);
}

void SettingsPopup::OnCloseButtonClicked() {
  if (KelUIController* controller = KelUIController::Instance()) {
    controller->CloseCurrentPopup();
  } else {
    Close();
  }
}

}  // namespace vantaro
