// What a lot car does on contact: crashing into traffic, pushing through it in combo mode,
// ignoring a car that is merging.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/entity.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "src/game/cars/traffic_car_behaviour.h"
#include "src/game/lot/lot_car_behaviour.h"
#include "tests/src/game/lot_scene.h"

namespace vantaro {
namespace {

using testing::LotScene;

// Something crashable that writes down how it was hit.
class CrashProbe : public engine::Component, public ICrashable, public IDespawnable {
 public:
  engine::Event<ICrashable*> crashedEvent;
  engine::Event<ICrashable*>& CrashedEvent() override { return crashedEvent; }
  std::string Type() const override { return "probe"; }
  bool HasCrashed() const override { return hits > 0; }
  void OnCrashed(const engine::Vec3& point, float force) override {
    ++hits;
    lastPoint = point;
    lastForce = force;
  }
  void Despawn() override {}
  int hits = 0;
  engine::Vec3 lastPoint{0};
  float lastForce = 0;
};

struct CrashReport {
  IDespawnable* other = nullptr;
  LotCarBehaviour* car = nullptr;
  engine::Vec3 point{0};
  bool completeLevel = false;
  std::string type;
};

class LotCarContactTest : public LotScene {
 protected:
  // A kinematic box across the exit lane at z, carrying a crash probe.
  CrashProbe* MakeProbe(float z) {
    engine::Entity* e = runtime.CreateEntity("Probe");
    e->transform().SetPosition({0, 0, z});
    auto* body = e->AddComponent<engine::Rigidbody>();
    body->SetIsKinematic(true);
    e->AddComponent<engine::BoxCollider>()->SetSize({3, 1, 0.8f});
    return e->AddComponent<CrashProbe>();
  }
  // One car driving out under a held press.
  LotCarBehaviour* DriveOneCarOut() {
    LotCarBehaviour* car = MakeCar("Car", 0, 1);
    StartLot();
    MakeInput("Hold");
    EXPECT_TRUE(RunUntil([&] { return input->ActiveSubInput() != nullptr; }, 5));
    Press();
    car->Crashed.Subscribe([this](IDespawnable* other, LotCarBehaviour* c, engine::Vec3 point,
                                  bool complete, const std::string& type) {
      reports.push_back({other, c, point, complete, type});
    });
    return car;
  }
  std::vector<CrashReport> reports;
};

class ContactForceTest : public LotCarContactTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ContactForceTest, ComboDecidesTheForceAndWhetherTheLotCarCrashes) {
  const bool inCombo = GetParam();
  CrashProbe* probe = MakeProbe(9.4f);
  LotCarBehaviour* car = DriveOneCarOut();
  if (inCombo) combo->Start();
  ASSERT_TRUE(RunUntil([&] { return probe->hits > 0; }, 5));
  EXPECT_FLOAT_EQ(probe->lastForce, inCombo ? 3.0f : 1.35f);
  EXPECT_EQ(car->crashed, !inCombo);
  ASSERT_EQ(reports.size(), inCombo ? 0u : 1u);
  if (!inCombo) {
    EXPECT_EQ(reports[0].type, "probe");
    EXPECT_EQ(reports[0].point, probe->lastPoint);
  }
}

INSTANTIATE_TEST_SUITE_P(Modes, ContactForceTest, ::testing::Bool(),
                         [](const auto& instance) { return instance.param ? "Combo" : "Plain"; });

TEST_F(LotCarContactTest, TrafficOutsideComboCrashesBothAndFailsTheLevel) {
  TrafficCarBehaviour* traffic = MakeStandingTraffic(9.4f);
  LotCarBehaviour* car = DriveOneCarOut();
  std::vector<ICrashable*> trafficCrashes;
  traffic->Crashed.Subscribe([&](ICrashable* c) { trafficCrashes.push_back(c); });
  ASSERT_TRUE(RunUntil([&] { return car->crashed; }, 5));
  ASSERT_EQ(reports.size(), 1u);
  const CrashReport& r = reports[0];
  EXPECT_EQ(r.car, car);
  EXPECT_EQ(r.other, static_cast<IDespawnable*>(traffic));
  EXPECT_TRUE(r.completeLevel);
  EXPECT_EQ(r.type, "traffic_car");
  EXPECT_EQ(trafficCrashes, std::vector<ICrashable*>{traffic});
  // Both are thrown from the crash point, the traffic car with three times the lift.
  auto away = [&](const CarBaseBehaviour* c) {
    return glm::normalize(c->transform().Position() - r.point);
  };
  const engine::Vec3 trafficKick = (engine::kUp * 3.0f + away(traffic)) * 1.35f;
  const engine::Vec3 carKick = (engine::kUp + away(car)) * 1.35f;
  EXPECT_NEAR(glm::length(traffic->selfRigidbody->Velocity() - trafficKick), 0, 1e-3);
  // The lot car was already in physics and touching, so its kick adds to what it had.
  EXPECT_NEAR(car->selfRigidbody->Velocity().y, carKick.y, 0.3f);
  EXPECT_GT(glm::dot(car->selfRigidbody->Velocity(), away(car)), 0);
  EXPECT_FALSE(traffic->selfRigidbody->IsKinematic());
  EXPECT_FALSE(traffic->dolly->Enabled());
  EXPECT_FALSE(car->dolly->Enabled());
  // A crashed car is done: it never merges, however far it is thrown.
  Seconds(2);
  EXPECT_NE(car->entity().GetComponent<LotCarBehaviour>(), nullptr);
  EXPECT_EQ(reports.size(), 1u);
}

TEST_F(LotCarContactTest, InComboTheTrafficCarIsThrownAndTheLotCarCarriesOn) {
  TrafficCarBehaviour* traffic = MakeStandingTraffic(9.4f);
  LotCarBehaviour* car = DriveOneCarOut();
  combo->Start();
  ASSERT_TRUE(RunUntil([&] { return traffic->HasCrashed(); }, 5));
  EXPECT_FALSE(car->crashed);
  EXPECT_TRUE(reports.empty());
  EXPECT_TRUE(car->dolly->Enabled());
  EXPECT_GT(traffic->selfRigidbody->Velocity().y, 3 * 3.0f - 1.0f);  // 3 x force up, less its tilt
  const float z = Z(car);
  Frames(5);
  EXPECT_GT(Z(car), z);
}

TEST_F(LotCarContactTest, AHitAlreadyCrashedThingIsIgnored) {
  CrashProbe* probe = MakeProbe(9.4f);
  probe->hits = 1;  // crashed before the car arrives
  LotCarBehaviour* car = DriveOneCarOut();
  ASSERT_TRUE(RunUntil([&] { return car->joiningTheRoad; }, 5));  // it drove through
  EXPECT_FALSE(car->crashed);
  EXPECT_EQ(probe->hits, 1);
}

TEST_F(LotCarContactTest, ACarMergingIsNotCrashedIntoByTheCarBehindIt) {
  LotCarBehaviour* front = MakeCar("Front", 0, 2);
  LotCarBehaviour* back = MakeCar("Back", -3, 1);
  StartLot();
  MakeInput("Hold");
  ASSERT_TRUE(RunUntil([&] { return input->ActiveSubInput() != nullptr; }, 5));
  Press();
  int crashes = 0;
  back->Crashed.Subscribe(
      [&](IDespawnable*, LotCarBehaviour*, engine::Vec3, bool, const std::string&) { ++crashes; });
  // As the front car starts merging the back car is put right into its tail.
  RoadJoinDetector::CarJoiningTheRoad.Subscribe(back, [&](LotCarBehaviour* merging) {
    if (merging != front) return;
    back->dolly->SetCartPosition(front->CurrentDollyPosition() + 3 - 1.3f);
  });
  ASSERT_TRUE(RunUntil([&] { return front->joiningTheRoad; }, 5));
  ASSERT_NE(front->entity().GetComponent<TrafficCarBehaviour>(), nullptr);  // traffic to be
  Seconds(0.3);
  EXPECT_EQ(crashes, 0);
  EXPECT_FALSE(back->crashed);
  EXPECT_FALSE(front->crashed);
}

}  // namespace
}  // namespace vantaro
