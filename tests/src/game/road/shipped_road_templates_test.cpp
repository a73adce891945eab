// The road's shipped riders: the traffic car, the three collectables and the cyclist, used the
// way a level uses them.
#include <gtest/gtest.h>

#include <filesystem>
#include <utility>
#include <vector>

#include "engine/assets/asset_database.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "src/game/catalogs/game_config.h"
#include "src/game/collectables/collectable_item.h"
#include "src/game/road/bicycle_traffic_controller.h"
#include "src/game/road/traffic_controller.h"
#include "src/packages/remoteconfig/remote_data_access_controller.h"
#include "tests/src/game/road/road_scene.h"

namespace vantaro {
namespace {

// Loads the templates from the source tree's assets folder, so a change to a shipped file can fail
// these tests. The constructor sets the root before the test body runs, which Shipped depends on
// to find its names.
class ShippedRoadTemplatesTest : public testing::RoadScene {
 protected:
  ShippedRoadTemplatesTest() {
    engine::AssetDatabase::SetRoot(std::filesystem::path(VANTARO_SOURCE_DIR) / "assets");
  }
  static engine::Asset<engine::Template> Shipped(const char* name) {
    auto asset = engine::AssetDatabase::Load<engine::Template>(name);
    // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
    // returns a value.
    EXPECT_TRUE(asset) << name;
    return asset;
  }
};

TEST_F(ShippedRoadTemplatesTest, TrafficAndItemsFillARoadAndItemsRideWithoutBodies) {
  runtime.CreateEntity("GameConfig")->AddComponent<GameConfig>();
  auto* road = runtime.CreateEntity("Road")->AddComponent<TrafficController>();
  road->carTemplates = {Shipped("Templates/Cars/TrafficCar")};
  road->collectableCoinTemplate = Shipped("Templates/Collectables/Coin");
  road->_collectableComboItemTemplate = Shipped("Templates/Collectables/ComboItem");
  road->collectableKeyTemplate = Shipped("Templates/Collectables/Key");
  road->trafficPath = Road(30);
  road->generateTrafficByDistribution = true;
  LevelData level;
  level.TrafficFlowSpeed = 4;
  // Runs of one car and gaps of one slot, so cars and places for items alternate along the road.
  level.CarDistribution = {{1, 0}};
  level.EmptySpaceDistribution = {{1, 0}};
  const RemoteDataAccessController builtIn;
  road->Initialize(level, false, false, LevelType::Default, TrafficTuning::FromRemote(builtIn, 2));
  Seconds(5);
  // Held by handle, since an item may be gone by the time the distances are compared.
  std::vector<std::pair<engine::Ref<CollectableItem>, float>> items;  // and where each was
  for (int i = 0; i < road->entity().ChildCount(); ++i) {
    engine::Entity* child = road->entity().Child(i);
    // A child that is not a traffic car has to be an item; any other kind stops the test below.
    if (child->GetComponent<TrafficCarBehaviour>()) continue;
    auto* item = child->GetComponent<CollectableItem>();
    ASSERT_TRUE(item) << child->Name();
    EXPECT_TRUE(item->IsRiding()) << child->Name();
    EXPECT_FALSE(child->GetComponent<engine::Rigidbody>() ||
                 child->GetComponent<engine::BoxCollider>())
        << child->Name() << ": the road's ride moves and collects it";
    items.emplace_back(item, item->transform().Position().z);
  }
  EXPECT_GE(items.size(), 5u) << "prefilled coins, combo items and the key";
  // Equal counts mean that the ride carries no item beyond those found among the road's children.
  EXPECT_EQ(road->ItemRide().ItemCount(), static_cast<int>(items.size()));
  EXPECT_TRUE(road->KeySpawned());
  EXPECT_NEAR(road->SlotLength(), 1.5f, 1e-4);
  // Half a second at 2 is 1 unit, measured on z because the road runs straight along it. An item
  // still at the old speed of 4 would have moved 2.
  road->ChangeTrafficFlowSpeed(2);
  Seconds(0.5);
  for (const auto& [item, before] : items) {
    // Items that reached the end of the road during the half second are left out.
    if (item && item->IsRiding()) {
      EXPECT_NEAR(item->transform().Position().z - before, 1, 1e-3) << "at the road's new speed";
    }
  }
}

TEST_F(ShippedRoadTemplatesTest, TheCyclistRidesALaneAndFallsWhenHit) {
  auto* lane = runtime.CreateEntity("Lane")->AddComponent<BicycleTrafficController>();
  lane->cyclistTemplates = {Shipped("Templates/Cyclists/Cyclist")};
  lane->cyclistFollowDistance = 1;
  lane->bicyclePath = Road(20);
  lane->bicycleDistribution = {{1, 0}};
  lane->emptySpaceDistribution = {{1, 0}};
  lane->Initialize(4, LevelData{});
  ASSERT_FALSE(lane->CyclistsOnTheRoad().empty());
  // The length comes from the shipped collision box. With the follow distance of 1 it makes a slot
  // of 2.2.
  EXPECT_NEAR(lane->BicycleDimensions().z, 1.2f, 1e-4);
  CyclistBehaviour* cyclist = lane->CyclistsOnTheRoad().front().Get();
  // A copy, not a reference, so that it keeps the rotation from before the ride.
  const engine::Quat wheelBefore = cyclist->rideAnimation.front()->transform().LocalRotation();
  Seconds(0.5);
  EXPECT_NE(cyclist->rideAnimation.front()->transform().LocalRotation(), wheelBefore)
      << "the wheels turn while it rides";
  const float heightBefore = cyclist->transform().Position().y;
  // The hit comes from one unit to the +x side, so the cyclist must fly towards -x. The lane lies
  // at x = 0, which is why the last check can compare x with a fixed -0.5.
  cyclist->OnCrashed(cyclist->transform().Position() + engine::Vec3(1, 0, 0), 1.35f);
  Seconds(1.5);
  // The half unit of slack allows for a body that lies differently from how it rode, yet still
  // fails one that keeps rising or hangs in the air.
  EXPECT_LT(cyclist->transform().Position().y, heightBefore + 0.5f) << "gravity brings it down";
  EXPECT_LT(cyclist->transform().Position().x, -0.5f) << "thrown away from the hit";
}

}  // namespace
}  // namespace vantaro
