#pragma once
// The flashing lights on a police car, a fire truck or an ambulance: the first light on and
// the second off, then the other way round, every `sirenIntervalTime` seconds, for as long as
// the siren's entity is active. It starts by itself.
#include "engine/core/component.h"
#include "engine/core/entity.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace engine {
template <class T>
class FieldList;
}

namespace vantaro {

class SirenBehaviour : public engine::Component {
 public:
  static void Describe(engine::FieldList<SirenBehaviour>& fields);

  // Designer fields.
  engine::Ref<engine::Entity> firstLight;
  engine::Ref<engine::Entity> secondLight;
  float sirenIntervalTime = 0.25f;

  // Which light is on now: true for the first.
  bool IsFirstLightOn() const { return _firstOn; }

 protected:
  void Start() override;
  void OnEnable() override;

 private:
  void StartFlashing();
  engine::Routine Flash();
  void Show(bool firstOn);

  engine::RoutineHandle _flashing;
  bool _firstOn = true;
  bool _started = false;
};

}  // namespace vantaro
