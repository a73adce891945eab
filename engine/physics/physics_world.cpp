// The structure of the world: bodies and colliders joining, leaving and being rebuilt.
#include "engine/physics/physics_world.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/physics/bullet_bridge.h"
#include "engine/physics/bullet_world.h"
#include "engine/physics/collider.h"
#include "engine/physics/ray_test_memo.h"
#include "engine/physics/record_poses.h"
#include "engine/physics/rigidbody.h"

namespace engine {

using physics_detail::BodyPose;
using physics_detail::BodyRecord;
using physics_detail::ColliderRecord;
using physics_detail::ObjectKind;
using physics_detail::PoseInBody;
using physics_detail::StandalonePose;
using physics_detail::ToBt;
using physics_detail::ToVec3;
using physics_detail::TransformStamp;

namespace {

// Bullet takes a mass of 0 to mean a static body, so a dynamic body set to 0 or less is given this
// mass instead.
constexpr float kMinimumMass = 1e-4f;
constexpr float kMinimumHalfExtent = 1e-4f;
constexpr float kBoxMargin = 0.04f;  // Bullet's default; shrunk for thin boxes
constexpr float kSleepLinearSpeed = 0.1f;
constexpr float kSleepAngularSpeed = 0.1f;

// Bullet damps by (1 - d) per second; drag removes 1 - e^(-drag) of the speed per second.
float DampingFromDrag(float drag) { return 1.0f - std::exp(-std::max(drag, 0.0f)); }

// A collider whose entity (or a parent) is being destroyed or deactivated is about to leave
// the world by its own callback; a body leaving first must not re-home it.
bool LeavingWorld(const Collider& collider) {
  if (collider.IsDestroying()) return true;
  for (const Entity* e = &collider.entity(); e; e = e->Parent()) {
    if (e->IsDestroying() || !e->ActiveInHierarchy()) return true;
  }
  return false;
}

}  // namespace

PhysicsWorld::PhysicsWorld(Runtime& runtime)
    : _runtime(runtime),
      _bullet(std::make_unique<physics_detail::BulletWorld>(_layers)),
      _rayMemo(std::make_unique<physics_detail::RayTestMemo>()) {
  _bullet->world.setGravity(ToBt(_gravity));
  // Awake objects get new bounds every step; static ones when they are moved.
  _bullet->world.setForceUpdateAllAabbs(false);
  // The handler holds this world's address, so the id is kept for the destructor to unsubscribe
  // with. The delta time is read on each call, so a changed fixed step counts from the next one.
  _fixedStepHook =
      runtime.Hook(Phase::FixedStep).Subscribe([this] { Step(_runtime.time().fixedDeltaTime); });
}

PhysicsWorld::~PhysicsWorld() {
  _runtime.Hook(Phase::FixedStep).UnSubscribe(_fixedStepHook);
  // The scenes go before the services, so every component has left by now; take out of Bullet
  // whatever did not, without touching its component.
  for (auto& collider : _colliders) {
    // A null object means a solid that is part of a body's shape; it leaves with that body in the
    // loop below.
    if (collider->object) _bullet->world.removeCollisionObject(collider->object.get());
  }
  for (auto& body : _bodies) RemoveFromWorld(*body);
}

void PhysicsWorld::SetGravity(const Vec3& gravity) {
  _gravity = gravity;
  _bullet->world.setGravity(ToBt(gravity));
  // Bodies carry BT_DISABLE_WORLD_GRAVITY, so the world's own value does not reach them;
  // ConfigureBody hands each one its gravity, or zero when it is kinematic or does not use
  // gravity.
  for (auto& body : _bodies) ConfigureBody(*body);
}

void PhysicsWorld::SetLayerCollision(int a, int b, bool collide) {
  if (!IsValidLayer(a) || !IsValidLayer(b)) {
    Log::Error("layer out of range (0..31): " + std::to_string(a) + ", " + std::to_string(b));
    return;
  }
  // Setting the value a pair already has must stay cheap, because RefreshFilters takes every
  // object out of Bullet and puts it back.
  if (_layers.Get(a, b) == collide) return;
  _layers.Set(a, b, collide);
  RefreshFilters();
}

bool PhysicsWorld::GetLayerCollision(int a, int b) const {
  if (!IsValidLayer(a) || !IsValidLayer(b)) return false;
  return _layers.Get(a, b);
}

// ---- bodies -----------------------------------------------------------------------------

void PhysicsWorld::AddBody(Rigidbody& rigidbody) {
  if (rigidbody._record) return;
  auto owned = std::make_unique<BodyRecord>();
  BodyRecord& body = *owned;
  body.rigidbody = &rigidbody;
  body.kinematic = rigidbody._kinematic;
  body.info.kind = ObjectKind::Body;
  // The record lives on the heap, so this pointer and the one in the component stay valid when
  // _bodies grows and moves its unique_ptrs.
  body.info.body = &body;
  body.compound = std::make_unique<btCompoundShape>();
  // Mass 1 and the empty compound only get the body constructed. ConfigureBody sets the real mass,
  // and RebuildCompound sets the real shape once a solid is adopted.
  body.body = std::make_unique<btRigidBody>(
      btRigidBody::btRigidBodyConstructionInfo(1, nullptr, body.compound.get()));
  body.body->setUserPointer(&body.info);
  body.body->setFlags(body.body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
  body.body->setSleepingThresholds(kSleepLinearSpeed, kSleepAngularSpeed);
  Entity& entity = rigidbody.entity();
  body.scale = entity.transform().LossyScale();
  body.stamp = TransformStamp(entity);
  // FindOwner accepts only a rigidbody with both fields set, so they must be in place before
  // AdoptColliders looks for owners.
  rigidbody._record = &body;
  rigidbody._world = this;
  _bodies.push_back(std::move(owned));

  ConfigureBody(body);
  const btTransform pose = BodyPose(body);
  body.body->setWorldTransform(pose);
  body.body->setInterpolationWorldTransform(pose);
  // Velocities held by the component while it had no body pass to Bullet here, and the component's
  // copies are then zeroed. A kinematic body drops them.
  if (!body.kinematic) {
    body.body->setLinearVelocity(ToBt(rigidbody._velocity));
    body.body->setAngularVelocity(ToBt(rigidbody._angularVelocity));
  }
  rigidbody._velocity = rigidbody._angularVelocity = Vec3{0, 0, 0};
  AddToWorld(body);
  AdoptColliders(body);
}

void PhysicsWorld::RemoveBody(Rigidbody& rigidbody) {
  BodyRecord* body = rigidbody._record;
  if (!body || rigidbody._world != this) return;
  RemoveFromWorld(*body);
  // The colliders are detached by hand instead of through Unplace, which would rebuild the
  // compound once for each solid of a body that is about to go.
  std::vector<ColliderRecord*> colliders = std::move(body->solids);
  colliders.insert(colliders.end(), body->triggers.begin(), body->triggers.end());
  body->solids.clear();
  body->triggers.clear();
  for (ColliderRecord* c : colliders) {
    if (c->object) RemoveFromWorld(*c);
    // With neither object nor body left, a later Unplace of this record finds nothing to undo, so
    // both Place and Unregister can follow.
    c->object.reset();
    c->body = nullptr;
    c->childIndex = -1;
  }
  while (body->compound->getNumChildShapes() > 0) {
    body->compound->removeChildShapeByIndex(body->compound->getNumChildShapes() - 1);
  }
  // This must be cleared before the colliders are placed again, or FindOwner would return the
  // record erased on the next line.
  rigidbody._record = nullptr;
  std::erase_if(_bodies, [body](const auto& b) { return b.get() == body; });
  // The colliders move to the next body above, or become static.
  for (ColliderRecord* c : colliders) {
    if (LeavingWorld(*c->collider)) {
      Unregister(*c);
    } else {
      Place(*c);
    }
  }
}

void PhysicsWorld::ApplyKinematic(Rigidbody& rigidbody) {
  BodyRecord* body = rigidbody._record;
  if (!body || body->kinematic == rigidbody._kinematic) return;
  // Bullet chooses a body's filter group from its static and kinematic flags when the body is
  // added, so the switch is made outside the world.
  RemoveFromWorld(*body);
  body->kinematic = rigidbody._kinematic;
  // Either way the body starts at rest: kinematic motion is not momentum, and a kinematic body
  // gets its velocity from its moves.
  body->body->setLinearVelocity(btVector3(0, 0, 0));
  body->body->setAngularVelocity(btVector3(0, 0, 0));
  body->body->setInterpolationWorldTransform(body->body->getWorldTransform());
  ConfigureBody(*body);
  AddToWorld(*body);
}

void PhysicsWorld::ApplyBodySettings(Rigidbody& rigidbody) {
  BodyRecord* body = rigidbody._record;
  if (!body) return;
  ConfigureBody(*body);
  // A sleeping body would not respond to its new mass, gravity or drag until something else woke
  // it.
  if (!body->kinematic) body->body->activate(true);
}

void PhysicsWorld::ConfigureBody(BodyRecord& body) {
  btRigidBody& rb = *body.body;
  const Rigidbody& settings = *body.rigidbody;
  // Both flags are cleared first so that a body switching between kinematic and dynamic keeps
  // nothing of its former kind.
  int flags = rb.getCollisionFlags() &
              ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
  if (body.kinematic) {
    rb.setMassProps(0, btVector3(0, 0, 0));
    flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
  } else {
    const btScalar mass = std::max(settings._mass, kMinimumMass);
    btVector3 inertia(0, 0, 0);
    // Without solids the inertia stays zero, which Bullet turns into a zero inverse inertia: the
    // body moves and falls, but torque does not spin it.
    if (!body.solids.empty()) rb.getCollisionShape()->calculateLocalInertia(mass, inertia);
    rb.setMassProps(mass, inertia);
  }
  rb.setCollisionFlags(flags);  // after setMassProps, which marks a massless body static
  rb.updateInertiaTensor();
  // Bullet stores gravity as a force, acceleration times mass, so this follows setMassProps.
  rb.setGravity(!body.kinematic && settings._useGravity ? ToBt(_gravity) : btVector3(0, 0, 0));
  // For example, a drag of 1 gives 1 - e^-1, about 0.63, leaving some 37% of the speed after a
  // second. Negative drag counts as 0.
  rb.setDamping(DampingFromDrag(settings._drag), DampingFromDrag(settings._angularDrag));
}

void PhysicsWorld::AddToWorld(BodyRecord& body) {
  // Bullet gives an object a broadphase handle while it is in the world, so the handle serves as
  // the membership test and a second add does nothing.
  if (body.body->getBroadphaseHandle()) return;
  _bullet->world.addRigidBody(body.body.get());
  if (body.kinematic) {
    body.body->forceActivationState(DISABLE_DEACTIVATION);
  } else {
    // A body that was kinematic still has DISABLE_DEACTIVATION, which the plain activate call
    // cannot replace, so the state is forced first; activate then resets the sleep timer.
    body.body->forceActivationState(ACTIVE_TAG);
    body.body->activate(true);
  }
  body.awake = !body.kinematic;
}

void PhysicsWorld::RemoveFromWorld(BodyRecord& body) {
  if (body.body->getBroadphaseHandle()) _bullet->world.removeRigidBody(body.body.get());
}

void PhysicsWorld::RebuildCompound(BodyRecord& body) {
  // The shape, mass and origin all change below, so the body is out of Bullet meanwhile. It goes
  // back at the end only if it was in before.
  const bool inWorld = body.body->getBroadphaseHandle() != nullptr;
  if (inWorld) RemoveFromWorld(body);
  btCompoundShape& compound = *body.compound;
  // The compound holds bare pointers to shapes the collider records own. It lets go of them before
  // BuildShape destroys and replaces those shapes.
  while (compound.getNumChildShapes() > 0) {
    compound.removeChildShapeByIndex(compound.getNumChildShapes() - 1);
  }

  const Entity& entity = body.rigidbody->entity();
  body.scale = entity.transform().LossyScale();
  // The centre of mass is the volume-weighted centre of the solid boxes.
  Vec3 weighted{0, 0, 0};
  float volume = 0;
  for (ColliderRecord* c : body.solids) {
    const Entity& own = c->collider->entity();
    c->stamp = TransformStamp(own);
    BuildShape(*c, own.transform().LossyScale());
    // The pose is first taken with a zero centre of mass, because the real one is known only after
    // this loop; the next loop subtracts it.
    c->localPose = PoseInBody(*c, body, Vec3{0, 0, 0});
    const Vec3 half = ToVec3(c->shape->getHalfExtentsWithMargin());
    // This is an eighth of the real volume, but the factor cancels in the division. A box weighing
    // 1 at x = 0 and one weighing 3 at x = 4 give a centre at 12 / 4 = 3, and their local
    // positions become -3 and 1.
    const float v = half.x * half.y * half.z;
    weighted += v * ToVec3(c->localPose.getOrigin());
    volume += v;
  }
  body.centerOfMass = volume > 0 ? weighted / volume : Vec3{0, 0, 0};
  std::uint32_t layerBits = 0;
  for (std::size_t i = 0; i < body.solids.size(); ++i) {
    ColliderRecord& c = *body.solids[i];
    c.localPose.setOrigin(c.localPose.getOrigin() - ToBt(body.centerOfMass));
    // The index is the collider's place in solids, and addChildShape below appends in the same
    // order, so it is also the compound's child index.
    c.childIndex = static_cast<int>(i);
    layerBits |= LayerBit(c.layer);
  }
  // A body of one unturned box (the common case) is that box: Bullet's box-box test is much
  // cheaper than going through a compound.
  const btQuaternion rotation =
      body.solids.empty() ? btQuaternion::getIdentity() : body.solids[0]->localPose.getRotation();
  // A quaternion and its negative are the same turn, hence the absolute value. The tolerance lets
  // a turn of up to about 0.16 degrees pass as none.
  body.singleBox = body.solids.size() == 1 && std::abs(rotation.w()) > 1 - 1e-6f;
  if (body.singleBox) {
    // The box needs no offset: with one solid the centre of mass is the box's own centre, so its
    // local origin has just become zero.
    body.body->setCollisionShape(body.solids[0]->shape.get());
  } else {
    for (ColliderRecord* c : body.solids) compound.addChildShape(c->localPose, c->shape.get());
    body.body->setCollisionShape(&compound);
  }
  body.info.layerBits = layerBits;
  // The inertia is computed from the collision shape, so this has to come after the shape is set.
  ConfigureBody(body);
  const btTransform pose = BodyPose(body);
  // The body's origin is its centre of mass, which may have moved. Setting both transforms keeps
  // Bullet from reading that shift as motion of a kinematic body.
  body.body->setWorldTransform(pose);
  body.body->setInterpolationWorldTransform(pose);
  body.stamp = TransformStamp(entity);
  if (inWorld) AddToWorld(body);
}

// ---- colliders --------------------------------------------------------------------------

void PhysicsWorld::AddCollider(Collider& collider) {
  if (collider._record) return;
  auto owned = std::make_unique<ColliderRecord>();
  ColliderRecord& record = *owned;
  record.collider = &collider;
  // Ids count up from 1, and Unregister resets the component's id to 0, so 0 stands for a collider
  // that is not registered.
  record.id = _nextColliderId++;
  record.layer = collider.entity().Layer();
  record.layers = &_layers;
  collider._record = &record;
  collider._id = record.id;
  collider._world = this;
  _colliders.push_back(std::move(owned));
  Place(record);
}

void PhysicsWorld::RemoveCollider(Collider& collider) {
  if (collider._record && collider._world == this) Unregister(*collider._record);
}

void PhysicsWorld::RebuildCollider(Collider& collider) {
  if (!collider._record || collider._world != this) return;
  // The record and its id survive, so the tracker's pairs are kept. Place looks up the owner
  // again, and a changed trigger flag moves the collider between a body's shape and an object of
  // its own.
  Unplace(*collider._record);
  Place(*collider._record);
}

void PhysicsWorld::Unregister(ColliderRecord& record) {
  _tracker.Forget(record.id);
  // Events of this step may already be queued with this id; the list notes which colliders went
  // while they were being delivered.
  if (_delivering) _leftDuringDelivery.push_back(record.id);
  Unplace(record);
  record.collider->_record = nullptr;
  record.collider->_id = 0;
  // This destroys the record, so neither the reference nor a pointer to it may be used afterwards.
  std::erase_if(_colliders, [&record](const auto& c) { return c.get() == &record; });
}

PhysicsWorld::BodyRecord* PhysicsWorld::FindOwner(const Collider& collider) const {
  // The search starts at the collider's own entity, and the nearest registered body wins. A
  // rigidbody without a record in this world is passed over and the search goes on upward.
  for (const Entity* e = &collider.entity(); e; e = e->Parent()) {
    const Rigidbody* rigidbody = e->GetComponent<Rigidbody>();
    if (rigidbody && rigidbody->_record && rigidbody->_world == this) return rigidbody->_record;
  }
  return nullptr;
}

void PhysicsWorld::AdoptColliders(BodyRecord& body) {
  _scratchColliders.clear();
  body.rigidbody->entity().GetComponentsInChildren<Collider>(_scratchColliders);
  for (Collider* collider : _scratchColliders) {
    ColliderRecord* record = collider->_record;
    // A collider below a nested body finds that nearer body as its owner, which it already has,
    // and stays where it is.
    if (!record || collider->_world != this || FindOwner(*collider) == record->body) continue;
    Unplace(*record);
    Place(*record);
  }
}

void PhysicsWorld::BuildShape(ColliderRecord& record, const Vec3& scale) {
  const ColliderBox box = record.collider->LocalBox();
  // These are the inputs the shape was made from. Place reads the trigger flag from here, so shape
  // and placement agree even if the component's field changes later.
  record.built = {box.center, box.size, scale, record.collider->isTrigger};
  // The absolute value handles mirrored scales: a size of 2 scaled by -3 gives a half extent of 3.
  // A flat axis gets the minimum instead of zero.
  const Vec3 half = glm::max(glm::abs(box.size * scale) * 0.5f, Vec3(kMinimumHalfExtent));
  record.shape = std::make_unique<btBoxShape>(ToBt(half));
  // Bullet keeps the margin inside the box; a box thinner than two margins needs a smaller one.
  record.shape->setMargin(std::min(kBoxMargin, 0.5f * std::min({half.x, half.y, half.z})));
  record.shape->setUserPointer(&record);
}

void PhysicsWorld::Place(ColliderRecord& record) {
  const Entity& entity = record.collider->entity();
  record.stamp = TransformStamp(entity);
  record.lineage = physics_detail::LineageStamp(entity);
  BuildShape(record, entity.transform().LossyScale());
  record.body = FindOwner(*record.collider);
  // Solids merge into the body's shape and have no object of their own; a trigger gets one even
  // when it has a body.
  if (record.body && !record.built.trigger) {
    record.body->solids.push_back(&record);
    RebuildCompound(*record.body);
    return;
  }
  // Static colliders and triggers are objects of their own. A body's trigger follows its
  // entity as a kinematic object, so it never pushes and is never pushed.
  record.info = {record.built.trigger ? ObjectKind::Trigger : ObjectKind::StaticSolid, record.body,
                 &record, LayerBit(record.layer)};
  record.object = std::make_unique<btCollisionObject>();
  record.object->setCollisionShape(record.shape.get());
  record.object->setUserPointer(&record.info);
  int flags =
      record.body ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
  if (record.built.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  record.object->setCollisionFlags(flags);
  record.object->setWorldTransform(StandalonePose(record));
  if (record.body) record.body->triggers.push_back(&record);
  AddToWorld(record);
}

void PhysicsWorld::Unplace(ColliderRecord& record) {
  // Whether an object exists tells the two placements apart. A record placed nowhere has neither
  // object nor body and passes through unchanged.
  if (record.object) {
    RemoveFromWorld(record);
    record.object.reset();
    if (record.body) std::erase(record.body->triggers, &record);
  } else if (record.body) {
    // The record must be off the list before the rebuild, or its shape would go straight back into
    // the compound.
    std::erase(record.body->solids, &record);
    record.childIndex = -1;
    RebuildCompound(*record.body);
  }
  record.body = nullptr;
}

void PhysicsWorld::AddToWorld(ColliderRecord& record) {
  btCollisionObject* object = record.object.get();
  if (!object || object->getBroadphaseHandle()) return;
  _bullet->world.addCollisionObject(object);
  // A static object sleeps, so sleeping bodies resting on it cost nothing; a body's trigger is
  // always awake, like the kinematic object it is.
  object->forceActivationState(record.body ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
}

void PhysicsWorld::RemoveFromWorld(ColliderRecord& record) {
  btCollisionObject* object = record.object.get();
  if (object && object->getBroadphaseHandle()) _bullet->world.removeCollisionObject(object);
}

// A new layer changes which pairs Bullet may form: the object goes out and back in, so the
// broadphase forms its pairs afresh.
void PhysicsWorld::RefreshLayer(ColliderRecord& record) {
  if (record.object) {
    record.info.layerBits = LayerBit(record.layer);
    RemoveFromWorld(record);
    AddToWorld(record);
  } else if (record.body) {
    std::uint32_t layerBits = 0;
    // A body carries the union of its solids' layers: solids on layers 3 and 5 give bits 8 + 32 =
    // 40. Ray casts reject whole bodies by this union, then check the layer of the collider they
    // hit.
    for (const ColliderRecord* c : record.body->solids) layerBits |= LayerBit(c->layer);
    record.body->info.layerBits = layerBits;
    RemoveFromWorld(*record.body);
    AddToWorld(*record.body);
  }
}

void PhysicsWorld::RefreshFilters() {
  // Bullet keeps the pairs it has already formed, so objects must leave and return for the new
  // matrix to apply. AddToWorld also wakes each dynamic body.
  for (auto& body : _bodies) {
    RemoveFromWorld(*body);
    AddToWorld(*body);
  }
  for (auto& collider : _colliders) {
    if (!collider->object) continue;
    RemoveFromWorld(*collider);
    AddToWorld(*collider);
  }
}

}  // namespace engine
