/*
 * Drives two equal kinematic bodies through the same poses in one Bullet world and requires equal
 * velocities after each step. One carries a BodyRecord through its user pointer and the other has
 * none, so the record is the only difference between them.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "engine/physics/bullet_world.h"

namespace engine::physics_detail {
namespace {

// Compares the three coordinates and leaves out the fourth scalar that btVector3 stores. Comparing
// bytes also tells 0 from -0, which == would not.
bool SameBits(const btVector3& a, const btVector3& b) {
  return std::memcmp(&a[0], &b[0], 3 * sizeof(btScalar)) == 0;
}

std::unique_ptr<btRigidBody> KinematicBox(btCollisionShape& shape) {
  auto body =
      std::make_unique<btRigidBody>(btRigidBody::btRigidBodyConstructionInfo(0, nullptr, &shape));
  body->setCollisionFlags(body->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
  return body;
}

// A kinematic body of ours gets its velocities bit for bit as Bullet's own step gives them to
// a twin without our records: sliding, turning, turning the same way again, stopping.
TEST(KinematicStateTest, VelocitiesAreBulletsOwnBitForBit) {
  LayerMatrix layers;
  BulletWorld bullet(layers);
  btBoxShape shape(btVector3(0.5f, 0.4f, 1));
  BodyRecord record;
  record.info.kind = ObjectKind::Body;
  record.info.body = &record;
  auto ours = KinematicBox(shape);
  ours->setUserPointer(&record.info);
  auto twin = KinematicBox(shape);
  for (btRigidBody* body : {ours.get(), twin.get()}) {
    bullet.world.addRigidBody(body);
    // Done after adding, because Bullet puts a body flagged static, as mass 0 makes it, to sleep
    // when it is added, and a sleeping body gets no kinematic velocity.
    body->forceActivationState(DISABLE_DEACTIVATION);
  }
  const btQuaternion little(btVector3(0, 1, 0), 0.05f);
  const struct Move {
    btVector3 by;
    btQuaternion turn;
  } moves[] = {
      {{0.1f, 0, 0}, btQuaternion::getIdentity()},
      {{0.1f, 0, 0}, btQuaternion::getIdentity()},
      {{0.1f, 0, 0.03f}, little},
      {{0.1f, 0, 0.03f}, little},
      {{0.1f, 0, 0.03f}, little},
      {{0, 0, 0}, btQuaternion::getIdentity()},
      {{0, 0, 0}, btQuaternion::getIdentity()},
      {{-0.2f, 0.1f, 0}, little.inverse()},
  };
  btTransform pose = btTransform::getIdentity();
  for (std::size_t i = 0; i < std::size(moves); ++i) {
    pose.setOrigin(pose.getOrigin() + moves[i].by);
    pose.setRotation(moves[i].turn * pose.getRotation());
    ours->setWorldTransform(pose);
    twin->setWorldTransform(pose);
    // With 0 as the substep limit Bullet takes the whole time as one step, so each move is exactly
    // one step.
    bullet.world.stepSimulation(1.0f / 50, 0);
    EXPECT_TRUE(SameBits(ours->getLinearVelocity(), twin->getLinearVelocity())) << "move " << i;
    EXPECT_TRUE(SameBits(ours->getAngularVelocity(), twin->getAngularVelocity())) << "move " << i;
    EXPECT_TRUE(
        SameBits(ours->getInterpolationLinearVelocity(), twin->getInterpolationLinearVelocity()))
        << "move " << i;
    EXPECT_TRUE(
        SameBits(ours->getInterpolationAngularVelocity(), twin->getInterpolationAngularVelocity()))
        << "move " << i;
  }
  // The last move is about 0.22 long, or 11 a second at 1/50 s. Without this check two bodies
  // stuck at zero would pass.
  EXPECT_GT(ours->getLinearVelocity().length(), 1);  // it did move
  // The bodies are destroyed before the world, which does not own them and would be left holding
  // dangling pointers.
  for (btRigidBody* body : {ours.get(), twin.get()}) bullet.world.removeRigidBody(body);
}

}  // namespace
}  // namespace engine::physics_detail
