/*
 * Casts a fan of rays from the entity every frame, tracks which detectables they meet and shapes a
 * mesh to where they end. Initialize has to run first, since it fixes the ray count and allocates
 * the mesh that Look writes into. CastRay collects what one ray sees and raises TargetDetected for
 * newcomers; after the last ray, Look drops the targets that went unseen and raises TargetLost.
 * The awareness list is separate: ToggleDetectedObject changes it, and looking does not read it.
 */
#include "src/game/patrolling/kel_field_of_view_detector_behaviour.h"

#include <algorithm>

#include "engine/assets/component_registry.h"
#include "engine/assets/field_list.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"

namespace vantaro {

static const engine::RegisterComponent<KelFieldOfViewDetectorBehaviour>
    kKelFieldOfViewDetectorBehaviourComponent{"KelFieldOfViewDetectorBehaviour"};

void KelFieldOfViewDetectorBehaviour::Describe(
    engine::FieldList<KelFieldOfViewDetectorBehaviour>& fields) {
  using D = KelFieldOfViewDetectorBehaviour;
  fields.Add("selfMeshFilter", &D::selfMeshFilter)
      .Add("fanMaterial", &D::fanMaterial)
      .Add("farDistance", &D::farDistance)
      .Add("fovAngle", &D::fovAngle)
      .Add("_rayCount", &D::_rayCount)
      .Add("initializeAtStart", &D::initializeAtStart);
}

namespace {

template <class T>
bool Contains(const std::vector<engine::Ref<T>>& list, const T* item) {
  return std::any_of(list.begin(), list.end(),
                     [item](const engine::Ref<T>& r) { return r.Get() == item; });
}

}  // namespace

void KelFieldOfViewDetectorBehaviour::Start() {
  // An Initialize call made before Start is not repeated, which would build a second mesh.
  if (initializeAtStart && !_initialized) Initialize();
}

void KelFieldOfViewDetectorBehaviour::Initialize() {
  // At least one, because the count is a divisor here and in Look.
  _rayCount = std::max(_rayCount, 1);
  // 60 degrees and 24 rays give a step of 2.5 degrees.
  _angleStep = fovAngle / static_cast<float>(_rayCount);
  _mesh = std::make_shared<engine::Mesh>();
  _mesh->name = "FieldOfView";
  // One vertex for the apex and `_rayCount` + 1 for the rim, as both edges of the cone get a ray:
  // 26 vertices for a count of 24.
  _mesh->positions.assign(static_cast<size_t>(_rayCount) + 2, engine::Vec3{0});
  _mesh->normals.assign(_mesh->positions.size(), engine::kUp);
  _mesh->uvs.assign(_mesh->positions.size(), engine::Vec2{0});
  BuildFanIndices();
  engine::Entity* fan = selfMeshFilter.Get();
  if (!fan) fan = &entity();
  engine::MeshRenderer* renderer = fan->GetComponent<engine::MeshRenderer>();
  if (!renderer) renderer = fan->AddComponent<engine::MeshRenderer>();
  renderer->SetMesh(_mesh);
  renderer->SetSharedMaterials({SharedMaterials::Find(fanMaterial)});
  _renderer = renderer;
  _initialized = true;
}

// A fan round vertex 0: (0, j - 1, j) for j = 2 .. rayCount + 1, facing up.
void KelFieldOfViewDetectorBehaviour::BuildFanIndices() {
  _mesh->indices.clear();
  // A count of 24 gives 24 triangles, from (0, 1, 2) to (0, 24, 25), so 72 indices.
  for (int j = 2; j <= _rayCount + 1; ++j) {
    _mesh->indices.push_back(0);
    _mesh->indices.push_back(static_cast<std::uint32_t>(j - 1));
    _mesh->indices.push_back(static_cast<std::uint32_t>(j));
  }
  _mesh->subMeshes = {{0, static_cast<int>(_mesh->indices.size())}};
}

void KelFieldOfViewDetectorBehaviour::Update() {
  if (_initialized) Look();
}

void KelFieldOfViewDetectorBehaviour::Look() {
  if (!_initialized) return;
  const engine::Transform& t = transform();
  const engine::Vec3 forward = t.Forward();
  _seenThisFrame.clear();
  // Starts one step early so that j can serve as both ray number and vertex index: with 60 degrees
  // and a step of 2.5 this is -32.5, so j = 1 points to -30 and j = 25 to +30.
  const float first = -fovAngle / 2 - _angleStep;
  for (int j = 1; j <= _rayCount + 1; ++j) {
    const engine::Vec3 direction =
        engine::QuatAngleAxis(first + static_cast<float>(j) * _angleStep, engine::kUp) * forward;
    const engine::Vec3 end = CastRay(direction, _seenThisFrame);
    // Rays are cast in world space, but the vertices are kept in the detector's local space, with
    // the apex at its origin.
    _mesh->positions[static_cast<size_t>(j)] = t.InverseTransformPoint(end);
    _mesh->uvs[static_cast<size_t>(j)] = {static_cast<float>(j - 1) / static_cast<float>(_rayCount),
                                          1};
  }
  _mesh->positions[0] = engine::Vec3{0};
  ++_mesh->revision;

  for (auto it = _detectedTargets.begin(); it != _detectedTargets.end();) {
    KelFieldOfViewDetectableBehaviour* target = it->Get();
    // Erased before the event goes out, so a handler reading DetectedTargets no longer finds the
    // target. One that was destroyed meanwhile is dropped without an event.
    if (target &&
        std::find(_seenThisFrame.begin(), _seenThisFrame.end(), target) != _seenThisFrame.end()) {
      ++it;
      continue;
    }
    it = _detectedTargets.erase(it);
    if (target) TargetLost.Raise(target);
  }
}

// Walks the ray's hits nearest first: a wall ends the ray there, so what stands behind it is
// not seen and what stands in front of it is.
engine::Vec3 KelFieldOfViewDetectorBehaviour::CastRay(
    const engine::Vec3& direction, std::vector<KelFieldOfViewDetectableBehaviour*>& seen) {
  const engine::Vec3 origin = transform().Position();
  for (const engine::RaycastHit& hit : engine::Physics::RaycastAll(
           origin, direction, farDistance, engine::Physics::kAllLayers, &entity())) {
    auto* detectable =
        hit.entity ? hit.entity->GetComponent<KelFieldOfViewDetectableBehaviour>() : nullptr;
    // Handled before the wall test below, so a detectable without a rigidbody is seen and also
    // ends the ray.
    if (detectable) {
      // Neighbouring rays often meet the same detectable; it is listed once per pass.
      if (std::find(seen.begin(), seen.end(), detectable) == seen.end()) seen.push_back(detectable);
      if (!Contains(_detectedTargets, detectable)) {
        // Added before the raise, so later rays of this pass do not report it again.
        _detectedTargets.emplace_back(detectable);
        TargetDetected.Raise(detectable);
      }
    }
    // A collider without a body stands still: a wall, a building.
    if (!hit.rigidbody) return hit.point;
  }
  // No static hit: the rim lies at full distance, even if the ray passed through moving bodies.
  return origin + direction * farDistance;
}

void KelFieldOfViewDetectorBehaviour::ToggleDetectedObject(
    KelFieldOfViewDetectableBehaviour* detectable, bool /*isEnabled*/) {
  if (!detectable) return;
  // Each call flips the membership: the first adds the detectable, the next removes it.
  const auto at = std::find_if(_awarenessList.begin(), _awarenessList.end(),
                               [detectable](const auto& r) { return r.Get() == detectable; });
  if (at == _awarenessList.end()) {
    _awarenessList.emplace_back(detectable);
  } else {
    _awarenessList.erase(at);
  }
}

bool KelFieldOfViewDetectorBehaviour::IsAwareOf(
    const KelFieldOfViewDetectableBehaviour* detectable) const {
  return Contains(_awarenessList, detectable);
}

}  // namespace vantaro
