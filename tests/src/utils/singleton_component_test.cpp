/*
 * Tests how a component class finds its single instance in the current runtime. Instance searches
 * when it has nothing cached, answers null for none or for several, and remembers a lone result.
 * The tests add, destroy and replace components and nest runtimes to check when that cached result
 * is kept and when it must be dropped.
 */
#include "src/utils/singleton_component.h"

#include <gtest/gtest.h>

#include "engine/core/runtime.h"

namespace vantaro {
namespace {

class SoundController : public SingletonComponent<SoundController> {};

class SingletonComponentTest : public ::testing::Test {
 protected:
  engine::Runtime runtime;
  SoundController* Add(const char* name, bool active = true) {
    engine::Entity* e = runtime.CreateEntity(name);
    e->SetActive(active);
    return e->AddComponent<SoundController>();
  }
};

TEST_F(SingletonComponentTest, NoneGivesNullAndALaterOneIsFound) {
  EXPECT_EQ(SoundController::Instance(), nullptr);
  SoundController* sound = Add("sound");
  EXPECT_EQ(SoundController::Instance(), sound);
}

TEST_F(SingletonComponentTest, TheOnlyOneIsFoundEvenInactiveAndInAnotherScene) {
  runtime.SetActiveScene(runtime.CreateScene("Level"));
  SoundController* sound = Add("sound", /*active=*/false);
  EXPECT_EQ(SoundController::Instance(), sound);
}

TEST_F(SingletonComponentTest, TwoGiveNullAndNothingIsCached) {
  SoundController* first = Add("first");
  SoundController* second = Add("second");
  EXPECT_EQ(SoundController::Instance(), nullptr);
  // No Tick follows, so the component must stop counting as soon as its destruction is requested.
  runtime.Destroy(second);
  EXPECT_EQ(SoundController::Instance(), first);  // searched again, now alone
}

TEST_F(SingletonComponentTest, CachedInstanceStaysCachedWhenAnotherAppears) {
  SoundController* first = Add("first");
  ASSERT_EQ(SoundController::Instance(), first);
  Add("second");
  // A new search would now find two and give null, so getting the first one back shows that the
  // cached instance is used without searching.
  EXPECT_EQ(SoundController::Instance(), first);
}

TEST_F(SingletonComponentTest, DestroyedInstanceIsForgotten) {
  SoundController* old = Add("old");
  ASSERT_EQ(SoundController::Instance(), old);
  runtime.Destroy(&old->entity());
  // Destruction requested: the old one no longer answers, and a replacement made in the same
  // frame is found.
  EXPECT_EQ(SoundController::Instance(), nullptr);
  SoundController* replacement = Add("replacement");
  EXPECT_EQ(SoundController::Instance(), replacement);
  // The tick passes the frame in which the old entity was to be destroyed, and this must not clear
  // the cached replacement.
  runtime.Tick();
  EXPECT_EQ(SoundController::Instance(), replacement);
  runtime.Destroy(replacement);
  runtime.Tick();
  EXPECT_EQ(SoundController::Instance(), nullptr);
}

TEST_F(SingletonComponentTest, AnswersForTheCurrentRuntimeOnly) {
  SoundController* outer = Add("sound");
  ASSERT_EQ(SoundController::Instance(), outer);
  {
    engine::Runtime inner;  // current while it lives
    // The outer instance is cached and still alive here, so the cache must also take account of
    // which runtime is current.
    EXPECT_EQ(SoundController::Instance(), nullptr);
  }
  EXPECT_EQ(SoundController::Instance(), outer);
}

}  // namespace
}  // namespace vantaro
