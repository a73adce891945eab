#pragma once
// Sound and vibration switches ("ON"/"OFF"), the language (its button shows the language's own
// name; a tap goes on to the next language of the tables, kept for the next start) and the
// privacy policy. The sound row shows only
// when the remote sound switch allows sound at all. The privacy address is a setting of the
// build, opened in the platform's browser through PrivacyPolicy.
#include "engine/core/object.h"
#include "src/ui_frames/kel_popup_base.h"

namespace engine {
class Button;
class Entity;
class Text;
template <class T>
class FieldList;
}  // namespace engine

namespace vantaro {

class SettingsPopup : public KelPopupBase {
 public:
  static constexpr const char* VibrationEnabled = "VibrationEnabled";

  // Designer-set.
  engine::Ref<engine::Button> vibrationButton;
  engine::Ref<engine::Entity> _vibrationOffImage;
  engine::Ref<engine::Entity> _vibrationOnImage;
  engine::Ref<engine::Text> _vibrationEnabledText;
  engine::Ref<engine::Button> soundsButton;
  engine::Ref<engine::Entity> _soundsButtonArea;
  engine::Ref<engine::Entity> _soundsOffImage;
  engine::Ref<engine::Entity> _soundsOnImage;
  engine::Ref<engine::Text> _soundsEnabledText;
  engine::Ref<engine::Button> languageButton;  // optional
  engine::Ref<engine::Button> privacyPolicyButton;
  engine::Ref<engine::Button> closeButton;

  static void Describe(engine::FieldList<SettingsPopup>& fields);

  void Initialize() override;

  void OnCloseButtonClicked();
  void OnPrivacyPolicyButtonClicked();
  void OnLanguageButtonClicked();
  void OnToggleSoundButtonClicked();
  // With clicked false the switch flips and is stored; with true the view only shows it.
  void OnVibrationButtonClicked(bool clicked);

 protected:
  void DoBeforeOpening() override;

 private:
  void RefreshSoundView();
};

}  // namespace vantaro
