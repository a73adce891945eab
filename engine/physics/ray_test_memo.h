#pragma once
// Bullet's test of one ray against one box, remembered (internal to engine/physics). The lot
// cars' following probes ask the same question step after step while a queue stands still;
// the answer depends only on the ray, the box's pose and its size, so a remembered answer is
// exactly the one Bullet would give again.
#include <btBulletDynamicsCommon.h>

#include <array>
#include <cstdint>

namespace engine::physics_detail {

class RayTestMemo {
 public:
  // Reports to `callback` what btCollisionWorld::rayTestSingle would report for the object.
  void Test(const btTransform& from, const btTransform& to, const btCollisionObject& object,
            btCollisionWorld::RayResultCallback& callback);

  std::uint64_t Answered() const { return _answered; }
  std::uint64_t Remembered() const { return _remembered; }

 private:
  // Everything the answer depends on: both ends of the ray, the box's frame, its size.
  struct Key {
    float values[3 + 3 + 12 + 4];
    bool operator==(const Key& other) const;
  };
  struct Answer {
    bool valid = false;
    bool hit = false;
    float fraction = 1;
    btVector3 normal{0, 0, 0};
    Key key{};
  };
  static constexpr std::size_t kSlots = 256;  // direct-mapped

  std::array<Answer, kSlots> _answers{};
  std::uint64_t _answered = 0;
  std::uint64_t _remembered = 0;
};

}  // namespace engine::physics_detail
