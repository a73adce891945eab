#pragma once
// A view cone on the ground: `_rayCount` rays fanned over `fovAngle` degrees about the vertical
// from the detector's forward, each `farDistance` long. A ray ends at the first static object it
// meets; every detectable it passes before that is seen. The cone is drawn as a fan whose
// edge follows where the rays ended (one mesh, changed in place every frame).
//
//   detector->Initialize();
//   detector->TargetDetected.Subscribe(...);  // once when a detectable comes into view
//   detector->TargetLost.Subscribe(...);      // once when it leaves or is hidden
//
// Nothing in the game initialises a detector: a level template that wants one running from
// the start sets `initializeAtStart`.
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/entity.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/render/mesh.h"
#include "src/game/effects/shared_materials.h"
#include "src/game/patrolling/kel_field_of_view_detectable_behaviour.h"

namespace engine {
class MeshRenderer;
template <class T>
class FieldList;
}  // namespace engine

namespace vantaro {

class KelFieldOfViewDetectorBehaviour : public engine::Component {
 public:
  static void Describe(engine::FieldList<KelFieldOfViewDetectorBehaviour>& fields);

  engine::Event<KelFieldOfViewDetectableBehaviour*> TargetDetected;
  engine::Event<KelFieldOfViewDetectableBehaviour*> TargetLost;

  // Designer fields.
  engine::Ref<engine::Entity>
      selfMeshFilter;  // where the fan is drawn; the detector's own entity when empty
  MaterialSpec fanMaterial;
  float farDistance = 4;
  float fovAngle = 60;  // degrees
  int _rayCount = 24;
  bool initializeAtStart = false;

  void Initialize();
  void ToggleDetectedObject(KelFieldOfViewDetectableBehaviour* detectable, bool isEnabled);
  bool IsAwareOf(const KelFieldOfViewDetectableBehaviour* detectable) const;

  // Read access.
  bool IsInitialized() const { return _initialized; }
  const std::vector<engine::Ref<KelFieldOfViewDetectableBehaviour>>& DetectedTargets() const {
    return _detectedTargets;
  }
  const engine::Mesh* FanMesh() const { return _mesh.get(); }
  // One frame of looking, as every frame does once initialised.
  void Look();

 protected:
  void Start() override;
  void Update() override;

 private:
  engine::Vec3 CastRay(const engine::Vec3& direction,
                       std::vector<KelFieldOfViewDetectableBehaviour*>& seen);
  void BuildFanIndices();

  float _angleStep = 0;
  bool _initialized = false;
  std::shared_ptr<engine::Mesh> _mesh;
  engine::Ref<engine::MeshRenderer> _renderer;
  std::vector<engine::Ref<KelFieldOfViewDetectableBehaviour>> _awarenessList;
  std::vector<engine::Ref<KelFieldOfViewDetectableBehaviour>> _detectedTargets;
  std::vector<KelFieldOfViewDetectableBehaviour*> _seenThisFrame;
};

}  // namespace vantaro
