// One physics step: pick up the game's changes, step Bullet, write poses back, collect the
// touching pairs.
#include <btBulletDynamicsCommon.h>

#include "engine/core/log.h"
#include "engine/physics/bullet_bridge.h"
#include "engine/physics/bullet_world.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/record_poses.h"
#include "engine/physics/rigidbody.h"

namespace engine {

using physics_detail::BodyPose;
using physics_detail::BodyRecord;
using physics_detail::ColliderAt;
using physics_detail::ColliderRecord;
using physics_detail::InfoOf;
using physics_detail::NearlyEqual;
using physics_detail::ObjectInfo;
using physics_detail::ObjectKind;
using physics_detail::PoseInBody;
using physics_detail::StandalonePose;
using physics_detail::ToBt;
using physics_detail::ToQuat;
using physics_detail::ToVec3;
using physics_detail::TransformStamp;

namespace {

// Points closer than this count as touching (Bullet keeps points a little apart too).
constexpr float kTouchDistance = 0.01f;

bool SamePose(const btTransform& a, const btTransform& b) {
  return NearlyEqual(ToVec3(a.getOrigin()), ToVec3(b.getOrigin())) &&
         std::abs(a.getRotation().dot(b.getRotation())) > 1 - 1e-7f;
}

}  // namespace

void PhysicsWorld::Step(float seconds) {
  if (_delivering) {
    Log::Error("PhysicsWorld::Step called from a physics callback; ignored");
    return;
  }
  PickUpChanges();
  for (auto& body : _bodies) {
    if (!body->kinematic) body->velocityBeforeStep = ToVec3(body->body->getLinearVelocity());
  }
  _bullet->world.stepSimulation(seconds, 0);  // exactly one step of `seconds`
  WriteBackPoses();
  GatherTouchingPairs();
  DeliverEvents();
}

void PhysicsWorld::SyncTransforms() {
  PickUpChanges();
  _bullet->world.updateAabbs();
}

void PhysicsWorld::PickUpChanges() {
  for (std::size_t i = 0; i < _bodies.size(); ++i) SyncBody(*_bodies[i]);
  for (std::size_t i = 0; i < _colliders.size(); ++i) SyncCollider(*_colliders[i]);
}

void PhysicsWorld::SyncBody(BodyRecord& body) {
  const Entity& entity = body.rigidbody->entity();
  const std::uint64_t stamp = TransformStamp(entity);
  if (stamp == body.stamp) return;
  body.stamp = stamp;
  const Transform& t = entity.transform();
  if (!NearlyEqual(t.LossyScale(), body.scale)) {
    RebuildCompound(body);  // new box sizes; places the body too
    return;
  }
  btRigidBody& rb = *body.body;
  const btTransform pose = BodyPose(body);
  // A kinematic body travels to its target during the step (Bullet derives its velocity from
  // the move); a dynamic one is teleported and keeps its velocity.
  rb.setWorldTransform(pose);
  if (!body.kinematic) {
    rb.setInterpolationWorldTransform(pose);
    rb.activate(true);
  }
}

void PhysicsWorld::SyncCollider(ColliderRecord& record) {
  const Collider& collider = *record.collider;
  const Entity& entity = collider.entity();
  if (entity.Layer() != record.layer) {
    record.layer = entity.Layer();
    RefreshLayer(record);
  }
  const ColliderBox box = collider.LocalBox();
  // A solid collider on its body's own entity moves with the body and belongs to it whatever
  // its parents do; its scale is the body's, which SyncBody has just looked at.
  if (record.body && !record.object && &entity == &record.body->rigidbody->entity()) {
    if (box.center != record.built.center || box.size != record.built.size ||
        collider.isTrigger != record.built.trigger) {
      Unplace(record);
      Place(record);
    }
    return;
  }
  const std::uint64_t stamp = TransformStamp(entity);
  const bool moved = stamp != record.stamp;
  const Vec3 scale = moved ? entity.transform().LossyScale() : record.built.scale;
  // Moved under another parent, it may belong to another body now.
  bool reparented = false;
  if (moved) {
    const std::uint64_t lineage = physics_detail::LineageStamp(entity);
    if (lineage != record.lineage) {
      record.lineage = lineage;
      reparented = FindOwner(collider) != record.body;
    }
  }
  if (reparented || box.center != record.built.center || box.size != record.built.size ||
      collider.isTrigger != record.built.trigger || !NearlyEqual(scale, record.built.scale)) {
    Unplace(record);
    Place(record);
    return;
  }
  if (!moved) return;
  record.stamp = stamp;
  if (record.object) {
    record.object->setWorldTransform(StandalonePose(record));
    if (!record.body) _bullet->world.updateSingleAabb(record.object.get());
    return;
  }
  BodyRecord* body = record.body;
  if (!body) return;
  // A child entity moved under its body: move the compound child.
  const btTransform pose = PoseInBody(record, *body, body->centerOfMass);
  if (SamePose(pose, record.localPose)) return;
  if (body->singleBox) {  // it may need the compound now
    RebuildCompound(*body);
    return;
  }
  record.localPose = pose;
  body->compound->updateChildTransform(record.childIndex, pose);
  body->body->activate(true);
}

void PhysicsWorld::WriteBackPoses() {
  for (auto& owned : _bodies) {
    BodyRecord& body = *owned;
    btRigidBody& rb = *body.body;
    if (body.kinematic) {
      body.velocityBeforeStep = ToVec3(rb.getLinearVelocity());
      continue;
    }
    // A body that just fell asleep still moved in this step.
    const bool awake = rb.isActive();
    if (!awake && !body.awake) continue;
    body.awake = awake;
    const btTransform& pose = rb.getWorldTransform();
    const Quat rotation = ToQuat(pose.getRotation());
    Transform& t = body.rigidbody->entity().transform();
    t.SetPosition(ToVec3(pose.getOrigin()) - rotation * body.centerOfMass);
    t.SetRotation(rotation);
    body.stamp = TransformStamp(body.rigidbody->entity());
  }
}

void PhysicsWorld::GatherTouchingPairs() {
  _tracker.BeginStep();
  btCollisionDispatcher& dispatcher = _bullet->dispatcher;
  const int manifolds = dispatcher.getNumManifolds();
  for (int i = 0; i < manifolds; ++i) {
    const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(i);
    const int points = manifold->getNumContacts();
    if (points == 0) continue;
    const ObjectInfo* a = InfoOf(manifold->getBody0());
    const ObjectInfo* b = InfoOf(manifold->getBody1());
    if (!a || !b) continue;
    const bool trigger = a->kind == ObjectKind::Trigger || b->kind == ObjectKind::Trigger;
    for (int j = 0; j < points; ++j) {
      const btManifoldPoint& p = manifold->getContactPoint(j);
      if (p.getDistance() > kTouchDistance) continue;
      ColliderRecord* ca = ColliderAt(*a, p.m_index0);
      ColliderRecord* cb = ColliderAt(*b, p.m_index1);
      if (!ca || !cb) continue;
      if (trigger) {  // a trigger's callbacks carry no points
        _tracker.AddPoint(*ca, *cb, trigger, ContactPoint{});
        continue;
      }
      // Bullet's normal is on B, pointing towards A.
      const ContactPoint contact{ToVec3((p.getPositionWorldOnA() + p.getPositionWorldOnB()) * 0.5f),
                                 ToVec3(p.m_normalWorldOnB), p.getDistance()};
      _tracker.AddPoint(*ca, *cb, trigger, contact);
    }
  }
  _events.clear();
  _tracker.EndStep(_events);
}

}  // namespace engine
