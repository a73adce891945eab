#pragma once
// Carries every pickup of one road. One cursor moves them all at the road's speed, one pass
// places and spins them, and after each physics step the lot cars' collectors that touch one of
// them collect it, with a distance test before the box test. An item that reaches the road's
// despawner, or the end of an open road, leaves the level. The items need no cart, body or
// trigger of their own.
//
//   auto* ride = roadEntity.AddComponent<RoadItemRide>();
//   ride->Follow(path, destroyerBox, RoadItemRide::UpdateMethod::PhysicsStep);
//   ride->speed = 5;                 // every item on the road, at once
//   ride->Carry(*coin, /*distance=*/12);
//
// Items that leave (collected or at the end) are kept inactive as spares of their kind, and
// TakeSpare gives one back to be carried again, so a busy road makes no new item:
//
//   engine::Entity* root = ride->TakeSpare(asset.Get());
//   if (!root) root = ride->MadeSpareable(asset->Instantiate(...), asset.Get());
//
// The path's shape is read at Follow and at Resample (call it after changing the waypoints);
// moving the path's entity is followed by itself.
#include <array>
#include <bit>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "src/game/cars/dolly_cart_custom.h"
#include "src/game/collectables/collectable_item.h"

namespace engine {
class BoxCollider;
class SplinePath;
class Transform;
}  // namespace engine

namespace vantaro {

class RoadItemRide final : public engine::Component {
 public:
  using UpdateMethod = dolly_cart::UpdateMethod;

  float speed = 0;  // units a second along the path

  // The road the items ride, the despawner's box at its end (may be null) and the step that
  // moves them (the road's cars' own, so items keep their place between cars).
  void Follow(engine::SplinePath* path, engine::BoxCollider* despawnZone, UpdateMethod method);
  // Reads the path's shape again.
  void Resample();
  // Puts the item on the road `distance` along it (clamped to an open path, wrapped around a
  // looped one), where it shows at once and spins from now on. Without a path it stays put.
  void Carry(CollectableItem& item, float distance);
  // The items riding now (neither collected nor gone).
  int ItemCount() const;
  // How far along the path the item rides now; none when it does not ride here.
  std::optional<float> DistanceAlong(const CollectableItem& item) const;

  // A spare item of `kind`, active again and not collected, or null. It shows where it was
  // until it is carried.
  engine::Entity* TakeSpare(const void* kind);
  // The new item's entity, which comes back to this ride as a spare of `kind` when it leaves.
  engine::Entity* MadeSpareable(engine::Entity* root, const void* kind);
  // Called by an item that leaves: it is kept, inactive.
  void KeepSpare(CollectableItem& item);
  int SpareCount() const { return static_cast<int>(_spares.size()); }

  // One step of `seconds`: the items move and spin, the touched ones are collected, the ones
  // at the road's end leave.
  void Advance(float seconds);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void LateUpdate() override;

 private:
  struct Rider {
    engine::Ref<CollectableItem> item;
    unsigned carried = 0;           // the item's count of carries when this ride began
    double offset = 0;              // its distance along the path, less the cursor
    float height = 0;               // its world height, kept as it rides
    engine::Quat base{1, 0, 0, 0};  // its rotation, less the spin it had when it came
    engine::Vec3 scaledCenter{0, 0, 0};
    engine::Vec3 scaledHalfSize{0, 0, 0};
    float reach = 0;  // the radius of a sphere about its position that holds its box
    engine::Vec3 placedAt{0, 0, 0};
    engine::Quat placedRotation{1, 0, 0, 0};  // in the world, or in the path's space:
    bool placedRotationInPathSpace = false;   // ... then turned by _pathRotation
    // A child of the path's entity (as a road's items are) is placed in its parent's space,
    // with no conversion from the world's.
    bool inPathSpace = false;
    float localHeight = 0;
    engine::Quat localBase{1, 0, 0, 0};
  };
  struct Sample {
    engine::Vec3 position{0, 0, 0};   // in the world
    engine::Vec3 local{0, 0, 0};      // in the path's own space
    engine::Vec3 direction{0, 0, 1};  // towards the next sample, in the world
  };

  friend class CollectableItem;  // tells the ride when it leaves
  void ItemLeft() { --_ridingCount; }
  // The rider's item while this ride of it lasts, else null.
  static CollectableItem* Riding(const Rider& rider);
  void OnFixedStep();
  void DropGone();
  void Truncate(size_t count);  // keeps the first `count` riders and their spots
  static engine::Vec4 SpotOf(const Rider& rider);
  // Where the path is `distance` along it, and which way it runs there.
  Sample At(double distance, bool& pastTheEnd) const;
  bool PathMoved() const;
  engine::Quat Spin() const;
  // The spin of one step applied to a base rotation, kept for the next rider with the same base
  // (bit for bit): the items of one road come from a few templates.
  class SpinMemo {
   public:
    const engine::Quat& Spun(const engine::Quat& spin, const engine::Quat& base) {
      if (!_known || std::bit_cast<QuatBits>(base) != std::bit_cast<QuatBits>(_base)) {
        _base = base;
        _spun = spin * base;
        _known = true;
      }
      return _spun;
    }

   private:
    using QuatBits = std::array<std::uint32_t, 4>;
    bool _known = false;
    engine::Quat _base{1, 0, 0, 0};
    engine::Quat _spun{1, 0, 0, 0};
  };
  void Place(Rider& rider, const Sample& at, const engine::Quat& spin, SpinMemo& memo) const;
  engine::Quat PlacedRotation(const Rider& rider) const;  // in the world
  PickupBox BoxOf(const Rider& rider) const;
  void CollectTouched(const engine::Vec3& lowest, const engine::Vec3& highest, float itemReach);
  void DespawnArrived();

  // The despawner's box in the world, made again only when the box or a transform from its own
  // up to the root has changed (or moved under another parent): a road's end stands still.
  class KeptZoneBox {
   public:
    const PickupBox& Of(const engine::BoxCollider& zone);

   private:
    static constexpr size_t kMostLevels = 8;
    struct Stamp {
      const engine::Transform* transform = nullptr;
      unsigned version = 0;
      bool operator==(const Stamp&) const = default;
    };
    const engine::BoxCollider* _zone = nullptr;
    engine::Vec3 _center{0, 0, 0};
    engine::Vec3 _size{0, 0, 0};
    std::array<Stamp, kMostLevels> _chain{};
    size_t _levels = 0;  // none kept
    PickupBox _box;
  };

  engine::Ref<engine::SplinePath> _path;
  engine::Ref<engine::BoxCollider> _despawnZone;
  KeptZoneBox _zoneBox;
  UpdateMethod _updateMethod = UpdateMethod::PhysicsStep;
  engine::SubscriptionId _fixedStepHook = 0;
  bool _hooked = false;

  std::vector<Rider> _riders;
  // In step with _riders: each one's placedAt and reach, packed for the distance tests that rule
  // out nearly every item.
  std::vector<engine::Vec4> _spots;
  int _ridingCount = 0;  // of the riders, those whose ride lasts
  std::vector<engine::Ref<CollectableItem>> _spares;
  std::vector<Sample> _samples;  // world points along the path, kSampleSpacing apart
  float _sampleSpacing = 1;
  float _pathLength = 0;
  bool _looped = false;
  unsigned _sampledPathVersion = 0;
  engine::Quat _pathRotation{1, 0, 0, 0};  // of the path's entity in the world, when sampled
  double _cursor = 0;
  float _spinSeconds = 0;  // into the current turn
};

}  // namespace vantaro
