#include "src/game/actors/siren_behaviour.h"

#include "engine/assets/component_registry.h"
#include "engine/assets/field_list.h"

namespace vantaro {

static const engine::RegisterComponent<SirenBehaviour> kSirenBehaviourComponent{"SirenBehaviour"};

void SirenBehaviour::Describe(engine::FieldList<SirenBehaviour>& fields) {
  fields.Add("firstLight", &SirenBehaviour::firstLight)
      .Add("secondLight", &SirenBehaviour::secondLight)
      .Add("sirenIntervalTime", &SirenBehaviour::sirenIntervalTime);
}

void SirenBehaviour::Start() {
  _started = true;
  StartFlashing();
}

// Deactivating the entity stops the sequence; it starts afresh when the siren is switched on
// again (a finale's lights).
void SirenBehaviour::OnEnable() {
  if (_started) StartFlashing();
}

void SirenBehaviour::StartFlashing() {
  if (_flashing.IsRunning()) return;
  _flashing = StartCoroutine(Flash());
}

void SirenBehaviour::Show(bool firstOn) {
  _firstOn = firstOn;
  if (engine::Entity* first = firstLight.Get()) first->SetActive(firstOn);
  if (engine::Entity* second = secondLight.Get()) second->SetActive(!firstOn);
}

engine::Routine SirenBehaviour::Flash() {
  bool firstOn = true;
  while (true) {
    Show(firstOn);
    // No interval flashes once a frame, the shortest wait there is.
    if (sirenIntervalTime > 0) {
      co_await engine::WaitForSeconds{sirenIntervalTime};
    } else {
      co_await engine::NextFrame{};
    }
    firstOn = !firstOn;
  }
}

}  // namespace vantaro
