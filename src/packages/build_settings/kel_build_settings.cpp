/*
 * Supplies the build's settings to services that ask for them, falling back to an empty record
 * when the scene has no holder or the holder has no record. The privacy policy address takes the
 * other direction and is pushed out on waking.
 */
#include "src/packages/build_settings/kel_build_settings.h"

#include "engine/assets/component_registry.h"
#include "engine/assets/field_list.h"
#include "engine/assets/record_registry.h"
#include "src/game/screens/privacy_policy.h"
#include "src/logger/kel_logger.h"

namespace vantaro {

static const engine::RegisterRecord<BuildSettings> kRecord{"BuildSettings"};
static const engine::RegisterComponent<KelBuildSettings> kKelBuildSettingsComponent{
    "KelBuildSettings"};

void KelBuildSettings::Describe(engine::FieldList<KelBuildSettings>& fields) {
  fields.Add("settings", &KelBuildSettings::settings);
}

const BuildSettings& KelBuildSettings::Current() {
  // A function static, so a caller may keep the returned reference after the call.
  static const BuildSettings kNone;
  const KelBuildSettings* holder = Instance();
  if (holder && holder->settings) return *holder->settings;
  static bool warned = false;
  if (!warned) {
    warned = true;
    KelLogger::Log("No build settings in this run; services start without their keys",
                   KelLogger::LogType::Warning);
  }
  return kNone;
}

void KelBuildSettings::Awake() {
  // Without a record or an address, PrivacyPolicy keeps what it already has.
  if (settings && !settings->privacyPolicyAddress.empty()) {
    PrivacyPolicy::SetAddress(settings->privacyPolicyAddress);
  }
}

}  // namespace vantaro
