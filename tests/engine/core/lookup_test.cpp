#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/runtime.h"

namespace engine {
namespace {

// Not a Component itself, so searching by it has to find components through an interface they also
// implement.
struct ICrashable {
  virtual ~ICrashable() = default;
};

class Car : public Component, public ICrashable {};
class SportsCar : public Car {};
class Cyclist : public Component, public ICrashable {};
class Lot : public Component {};
class Barrier final : public Component {};
class Sign final : public Component {};

// T may be an interface unrelated to Component, so the entity is reached with a dynamic_cast. Each
// pointer must be non-null and belong to a component. An entity appears once for every match on
// it.
template <class T>
std::vector<std::string> Names(const std::vector<T*>& found) {
  std::vector<std::string> names;
  for (T* t : found) names.push_back(dynamic_cast<Component*>(t)->entity().Name());
  return names;
}
using NameList = std::vector<std::string>;

// Level            (Lot)
//   Lot            (Lot)
//     Car1         (Car)
//     Car2         (Car)      inactive
//   Road
//     Traffic      (Cyclist, SportsCar)
// UI               inactive
//   Panel          (Car)
// and, in a scene loaded later, Late (Car); in the persistent scene, Keeper (Car).
// Built out of hierarchy order on purpose, so creation order and hierarchy order differ.
class LookupTest : public ::testing::Test {
 protected:
  // Declared first because the entities below are created from it, in the order they are listed.
  Runtime runtime;
  Entity* level = runtime.CreateEntity("Level");
  Entity* road = runtime.CreateEntity("Road", level);
  Entity* traffic = runtime.CreateEntity("Traffic", road);
  Entity* lot = runtime.CreateEntity("Lot", level);
  Entity* car2 = runtime.CreateEntity("Car2", lot);
  Entity* car1 = runtime.CreateEntity("Car1", lot);
  Entity* ui = runtime.CreateEntity("UI");
  Entity* panel = runtime.CreateEntity("Panel", ui);
  Entity* keeper = runtime.CreateEntity("Keeper");

  void SetUp() override {
    // Moves Lot ahead of Road, and the next line moves Car1 ahead of Car2, giving the order drawn
    // above.
    lot->SetSiblingIndex(0);
    car1->SetSiblingIndex(0);
    keeper->AddComponent<Car>();
    runtime.DontDestroyOnLoad(keeper);
    // New entities go to the active scene, so Late lands in Extra. The fixture leaves Extra
    // active, which matters to tests that look for the first scene.
    runtime.SetActiveScene(runtime.CreateScene("Extra"));
    runtime.CreateEntity("Late")->AddComponent<Car>();
    traffic->AddComponent<Cyclist>();
    traffic->AddComponent<SportsCar>();
    car2->AddComponent<Car>();
    car1->AddComponent<Car>();
    panel->AddComponent<Car>();
    level->AddComponent<Lot>();
    lot->AddComponent<Lot>();
    // Switched off only after the components are added, so those have already woken.
    car2->SetActive(false);
    ui->SetActive(false);
  }
};

TEST_F(LookupTest, FindAllWalksScenesInHierarchyOrder) {
  // Keeper was created before Late but comes last, because the persistent scene is walked after
  // the others.
  EXPECT_EQ(Names(runtime.FindAll<Car>()), (NameList{"Car1", "Traffic", "Late", "Keeper"}));
  EXPECT_EQ(Names(runtime.FindAll<Car>(/*includeInactive=*/true)),
            (NameList{"Car1", "Car2", "Traffic", "Panel", "Late", "Keeper"}));
  // Traffic appears twice because both its Cyclist and its SportsCar implement the interface.
  EXPECT_EQ(Names(runtime.FindAll<ICrashable>()),
            (NameList{"Car1", "Traffic", "Traffic", "Late", "Keeper"}));
  EXPECT_EQ(runtime.FindFirst<Car>(true), car1->GetComponent<Car>());
  EXPECT_EQ(runtime.FindFirst<Cyclist>(), traffic->GetComponent<Cyclist>());
}

TEST_F(LookupTest, FindAllSkipsWhatIsBeingDestroyed) {
  // Takes Traffic, its child, along with it. No Tick is needed, and asking for inactive entities
  // does not bring back ones being destroyed.
  runtime.Destroy(road);
  EXPECT_EQ(Names(runtime.FindAll<Car>()), (NameList{"Car1", "Late", "Keeper"}));
  EXPECT_EQ(runtime.FindFirst<Cyclist>(true), nullptr);
}

TEST_F(LookupTest, GetComponentByClassOrInterfaceTakesTheFirstInOrder) {
  // The cast gives the address of the interface part inside the Cyclist, which was added before
  // the SportsCar and so is found first.
  EXPECT_EQ(traffic->GetComponent<ICrashable>(),
            static_cast<ICrashable*>(traffic->GetComponent<Cyclist>()));
  EXPECT_NE(traffic->GetComponent<Car>(), nullptr);  // a subclass answers for its base
  EXPECT_EQ(traffic->GetComponent<Car>(), traffic->GetComponent<SportsCar>());
  EXPECT_EQ(car1->GetComponent<Lot>(), nullptr);
  std::vector<ICrashable*> all;
  traffic->GetComponents(all);
  EXPECT_EQ(all.size(), 2u);
}

TEST_F(LookupTest, GetComponentInParentStartsWithItselfAndSkipsInactiveUnlessAsked) {
  Car* car = car1->GetComponent<Car>();
  EXPECT_EQ(car->GetComponentInParent<Car>(), car);
  EXPECT_EQ(car->GetComponentInParent<Lot>(), lot->GetComponent<Lot>());
  // Road has no Lot, so the search climbs past it to Level.
  EXPECT_EQ(traffic->GetComponentInParent<Lot>(), level->GetComponent<Lot>());
  EXPECT_EQ(car2->GetComponentInParent<Car>(), nullptr);  // itself inactive, no Car above
  EXPECT_EQ(car2->GetComponentInParent<Car>(true), car2->GetComponent<Car>());
  // Panel's own flag is on; it counts as inactive because its parent UI is off.
  EXPECT_EQ(panel->GetComponentInParent<Car>(), nullptr);
  EXPECT_EQ(level->GetComponentInChildren<Car>(), car1->GetComponent<Car>());
  EXPECT_EQ(ui->GetComponentInChildren<Car>(), nullptr);
  EXPECT_EQ(ui->GetComponentInChildren<Car>(true), panel->GetComponent<Car>());
}

TEST_F(LookupTest, FindByNameAndPath) {
  EXPECT_EQ(level->Find("Lot"), lot);
  EXPECT_EQ(level->Find("Lot/Car2"), car2);  // inactive ones included
  EXPECT_EQ(level->Find("Road/Traffic"), traffic);
  EXPECT_EQ(level->Find("Car1"), nullptr);  // not a direct child
  EXPECT_EQ(level->Find("Lot/Nope"), nullptr);
  EXPECT_EQ(level->Find("Lot/Car1/Deeper"), nullptr);
  EXPECT_EQ(level->FindDescendant("Traffic"), traffic);
  EXPECT_EQ(runtime.Scenes().front()->FindRoot("UI"), ui);
  EXPECT_EQ(car2->Path(), "Level/Lot/Car2");
}

TEST_F(LookupTest, ExactTypeRegistryFollowsAddAndDestroy) {
  auto exactCars = [&] {
    std::vector<Component*> cars = runtime.OfExactType<Car>();
    std::vector<Car*> typed;
    // A static_cast is enough here, since every component in this list is exactly a Car.
    for (Component* c : cars) typed.push_back(static_cast<Car*>(c));
    return Names(typed);
  };
  // Creation order; the SportsCar is not an exact Car.
  EXPECT_EQ(exactCars(), (NameList{"Keeper", "Late", "Car2", "Car1", "Panel"}));
  EXPECT_EQ(runtime.OfExactType<SportsCar>().size(), 1u);
  EXPECT_EQ(runtime.OfExactType<Cyclist>().size(), 1u);

  runtime.Destroy(car2->GetComponent<Car>());
  // Removes Panel's Car as well, because destroying an entity reaches its children.
  runtime.Destroy(ui);
  EXPECT_EQ(exactCars(), (NameList{"Keeper", "Late", "Car1"}));  // at once, not at frame end
  road->AddComponent<Car>();
  // Road stands above Car1 in the tree's levels but was given its Car last, so it goes to the end.
  EXPECT_EQ(exactCars(), (NameList{"Keeper", "Late", "Car1", "Road"}));
  // Freeing the destroyed components at the end of the frame must not disturb the order of those
  // that remain.
  runtime.Tick();
  EXPECT_EQ(exactCars(), (NameList{"Keeper", "Late", "Car1", "Road"}));
}

// A final class is told by its exact type, through the registry of the entity's own runtime;
// one being destroyed is no longer registered and still answers until the frame ends.
TEST(FinalClassLookupTest, FinalComponentsAreFoundInEachRuntimeAndWhileTheyAreDestroyed) {
  Runtime first;
  Runtime second;
  Entity* gate = first.CreateEntity("Gate");
  auto* sign = gate->AddComponent<Sign>();
  auto* barrier = gate->AddComponent<Barrier>();
  Entity* other = second.CreateEntity("OtherGate");
  auto* otherBarrier = other->AddComponent<Barrier>();
  EXPECT_EQ(gate->GetComponent<Barrier>(), barrier);
  EXPECT_EQ(gate->GetComponent<Sign>(), sign);
  EXPECT_EQ(other->GetComponent<Barrier>(), otherBarrier);
  EXPECT_EQ(other->GetComponent<Sign>(), nullptr);
  EXPECT_EQ(first.FindFirst<Barrier>(), barrier);

  first.Destroy(gate);
  EXPECT_TRUE(first.OfExactType<Barrier>().empty());  // off the registry at once
  EXPECT_EQ(gate->GetComponent<Barrier>(), barrier);
  EXPECT_EQ(gate->GetComponent<Sign>(), sign);
  std::vector<Barrier*> barriers;
  gate->GetComponents(barriers);
  EXPECT_EQ(barriers, std::vector<Barrier*>{barrier});
}

// Runtimes made one after the other, most likely at the same address: each finds its own.
TEST(FinalClassLookupTest, ARuntimeMadeAfterAnotherEndedFindsItsOwnComponents) {
  for (int round = 0; round < 3; ++round) {
    Runtime runtime;
    Entity* gate = runtime.CreateEntity("Gate");
    EXPECT_EQ(gate->GetComponent<Barrier>(), nullptr) << round;
    auto* barrier = gate->AddComponent<Barrier>();
    EXPECT_EQ(gate->GetComponent<Barrier>(), barrier) << round;
    EXPECT_EQ(gate->GetComponent<Sign>(), nullptr) << round;
  }
}

}  // namespace
}  // namespace engine
