#pragma once
// The one holder of the build's settings record in the game scene. Services read their keys
// through it when they start; it hands the privacy policy its address when it wakes.
//
//   const BuildSettings& settings = KelBuildSettings::Current();
//   StartSdk(settings.attributionAppToken);  // never logged
#include "engine/assets/asset.h"
#include "src/packages/build_settings/build_settings.h"
#include "src/utils/singleton_component.h"

namespace engine {
template <class T>
class FieldList;
}

namespace vantaro {

class KelBuildSettings : public SingletonComponent<KelBuildSettings> {
 public:
  // Designer-set: "Records/BuildSettings".
  engine::Asset<BuildSettings> settings;

  static void Describe(engine::FieldList<KelBuildSettings>& fields);

  // The holder's record; without a holder or a record, empty settings (each service then
  // starts without its key and says so), with one warning per run that names no value.
  static const BuildSettings& Current();

 protected:
  void Awake() override;
};

}  // namespace vantaro
