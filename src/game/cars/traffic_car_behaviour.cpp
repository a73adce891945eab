#include "src/game/cars/traffic_car_behaviour.h"

#include "engine/assets/component_registry.h"
#include "engine/core/entity.h"
#include "engine/core/runtime.h"
#include "engine/physics/collision.h"
#include "src/game/cars/wreck_behaviour.h"

namespace vantaro {

static const engine::RegisterComponent<TrafficCarBehaviour> kTrafficCarBehaviourComponent{
    "TrafficCarBehaviour"};

void TrafficCarBehaviour::Describe(engine::FieldList<TrafficCarBehaviour>& fields) {
  CarBaseBehaviour::Describe(fields);
  fields.Add("selfRigidbody", &TrafficCarBehaviour::selfRigidbody);
}

void TrafficCarBehaviour::Initialize(engine::SplinePath* pathToFollow, float carSpeed) {
  SaveBaseMaterial();
  InitializeAgain(pathToFollow, carSpeed);
}

void TrafficCarBehaviour::InitializeAgain(engine::SplinePath* pathToFollow, float carSpeed) {
  _path = pathToFollow;
  DollyCartCustom* cart = dolly.Get();
  if (!cart) cart = GetComponent<DollyCartCustom>();
  if (!cart) {
    cart = entity().AddComponent<DollyCartCustom>();
    cart->m_UpdateMethod = DollyCartCustom::UpdateMethod::PhysicsStep;
  }
  dolly = cart;
  cart->m_Speed = carSpeed;
  cart->SetPath(pathToFollow);
}

void TrafficCarBehaviour::Despawn() {
  const bool kept = Spareable();
  Despawned.Raise(this);
  if (kept && _keeperComponent && _keeper->KeepSpare(*this)) return;
  runtime().Destroy(&entity());
}

void TrafficCarBehaviour::KeepWith(TrafficCarKeeper* keeper,
                                   const engine::Component& keeperComponent) {
  _keeper = keeper;
  _keeperComponent = const_cast<engine::Component*>(&keeperComponent);
}

bool TrafficCarBehaviour::Spareable() const {
  return _keeper && _keeperComponent && !crashed && !wasALotCat && !IsDestroying();
}

void TrafficCarBehaviour::PutAway() {
  if (IsAngry()) {
    StopCoroutine(_angryRoutine);
    ToggleLights(false);  // where the flashing ends
  }
  entity().SetActive(false);
}

void TrafficCarBehaviour::SaveBaseMaterial() {
  // The renderer's own copy, so a later change to the shared paint leaves the saved one alone.
  engine::MeshRenderer* renderer = BodyRenderer();
  if (!renderer || bodyMaterialIndex < 0 || bodyMaterialIndex >= renderer->MaterialCount()) return;
  renderer->GetMaterial(bodyMaterialIndex);
  _baseBodyMaterial = renderer->SharedMaterial(bodyMaterialIndex);
}

// A merged car rides in physics, so that its contacts with the kinematic traffic register for
// ramming during a combo. Nothing under the road holds a dynamic car up, though, and its cart
// drives only x and z: with gravity, or with what a touch left in its velocity, it would sink
// below the road while the cart drives it on, and pass under the despawner at the road's end.
// So it rides weightless, held at the road's height, until a crash throws it.
void TrafficCarBehaviour::JoinTrafficFromLot(DollyCartCustom* cart) {
  SetEnabled(true);
  wasALotCat = true;
  dolly = cart;
  if (engine::Rigidbody* body = selfRigidbody.Get()) {
    body->SetIsKinematic(false);
    body->SetUseGravity(false);
  }
  HoldOnRoad();
}

bool TrafficCarBehaviour::RidesInPhysics() const {
  const DollyCartCustom* cart = dolly.Get();
  const engine::Rigidbody* body = selfRigidbody.Get();
  return wasALotCat && !crashed && cart && cart->Enabled() && cart->Path() && body &&
         !body->IsKinematic();
}

void TrafficCarBehaviour::HoldOnRoad() {
  if (!RidesInPhysics()) return;
  engine::Rigidbody& body = *selfRigidbody.Get();
  body.SetVelocity(engine::Vec3{0});
  body.SetAngularVelocity(engine::Vec3{0});
  const DollyCartCustom& cart = *dolly.Get();
  const float roadHeight = cart.PointOnPath().y;
  engine::Transform& t = transform();
  const engine::Vec3 at = t.Position();
  if (at.y != roadHeight) t.SetPosition({at.x, roadHeight, at.z});
}

void TrafficCarBehaviour::FixedUpdate() { HoldOnRoad(); }

void TrafficCarBehaviour::OnCrashed(const engine::Vec3& crashWorldPosition,
                                    float crashForceApplied) {
  if (DollyCartCustom* cart = dolly.Get()) cart->Toggle(false);
  crashed = true;
  WreckBehaviour::Mark(entity());
  if (engine::Rigidbody* body = selfRigidbody.Get()) {
    body->SetIsKinematic(false);
    body->SetUseGravity(true);  // a merged car rode weightless
    const engine::Vec3 away = transform().Position() - crashWorldPosition;
    const float distance = glm::length(away);
    const engine::Vec3 unit = distance <= 1e-5f ? engine::Vec3{0} : away / distance;
    body->AddForce((engine::kUp * 3.0f + unit) * crashForceApplied,
                   engine::ForceMode::VelocityChange);
  }
  Crashed.Raise(this);
}

// Ramming during a combo: only a merged car does it, and only to traffic ahead of it.
void TrafficCarBehaviour::OnCollisionEnter(const engine::Collision& collision) {
  if (crashed || !wasALotCat || !collision.entity) return;
  if (!_lotComboActive) return;
  const engine::Vec3 toOther = collision.entity->transform().Position() - transform().Position();
  if (glm::dot(toOther, transform().Forward()) < 0) return;
  auto* other = collision.entity->GetComponent<TrafficCarBehaviour>();
  if (!other || collision.ContactCount() == 0) return;
  other->OnCrashed(collision.GetContact(0).point, _crashForce);
}

void MoveOntoRoad(CarBaseBehaviour& car, engine::SplinePath& road) {
  DollyCartCustom* cart = car.dolly.Get();
  if (!cart) return;
  const float pathUnits = road.FindClosestPoint(car.transform().Position(), 0, -1, 64);
  cart->m_Path = &road;
  cart->SetCartPosition(road.FromPathUnits(pathUnits, cart->m_PositionUnits));
}

}  // namespace vantaro
