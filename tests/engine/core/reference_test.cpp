#include "engine/core/object.h"

#include <gtest/gtest.h>

#include "engine/core/runtime.h"

namespace engine {
namespace {

struct ICrashable {
  virtual ~ICrashable() = default;
  virtual void Crash() = 0;
};

class TrafficCar : public Component, public ICrashable {
 public:
  void Crash() override { ++crashes; }
  int crashes = 0;
};

TEST(ReferenceTest, EmptyFromTheEndOfTheFrameOfDestruction) {
  Runtime runtime;
  auto* car = runtime.CreateEntity("car")->AddComponent<TrafficCar>();
  Ref<TrafficCar> ref(car);
  Ref<Component> base(ref);  // converted references share the target's life
  ASSERT_TRUE(ref.Alive());
  runtime.Destroy(&car->entity());
  EXPECT_EQ(ref.Get(), car);  // still answers until the frame ends
  EXPECT_FALSE(ref.Alive());  // but is no longer for new work
  runtime.Tick();
  EXPECT_FALSE(ref);
  EXPECT_EQ(ref.Get(), nullptr);
  EXPECT_EQ(ref.operator->(), nullptr);
  EXPECT_FALSE(base);
  // A new object, even one placed in the freed memory, is not the old target.
  auto* next = runtime.CreateEntity("next")->AddComponent<TrafficCar>();
  EXPECT_FALSE(ref);
  EXPECT_FALSE(ref == next);
}

TEST(ReferenceTest, ReferenceToAnInterfaceFollowsTheObjectBehindIt) {
  Runtime runtime;
  auto* car = runtime.CreateEntity("car")->AddComponent<TrafficCar>();
  Ref<ICrashable> crashable(static_cast<ICrashable*>(car));
  ASSERT_TRUE(crashable);
  crashable->Crash();
  EXPECT_EQ(car->crashes, 1);
  EXPECT_TRUE(crashable == static_cast<ICrashable*>(car));
  runtime.Destroy(car);
  runtime.Tick();
  EXPECT_FALSE(crashable);
  EXPECT_EQ(crashable.Get(), nullptr);
}

TEST(ReferenceTest, InterfaceOfAPlainObjectCannotBeHeldWeakly) {
  struct Plain : ICrashable {
    void Crash() override {}
  } plain;
  // Nothing tells when a plain object dies, so the reference stays empty rather than dangle.
  EXPECT_FALSE(Ref<ICrashable>(&plain));
}

}  // namespace
}  // namespace engine
