// Components are called every frame only where their class has something to do, in creation
// order, whatever the classes around them leave empty.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/runtime.h"

namespace engine {
namespace {

using Journal = std::vector<std::string>;

class Tagged : public Component {
 public:
  Tagged(Journal* log, std::string name) : journal(log), tag(std::move(name)) {}
  void Note(const char* call) { journal->push_back(tag + "." + call); }
  Journal* journal;
  std::string tag;
};

class Quiet : public Tagged {  // no per-frame call of its own
 public:
  using Tagged::Tagged;
};
class Updates : public Tagged {
 public:
  using Tagged::Tagged;
  void Update() override { Note("Update"); }
};
class LateOnly : public Tagged {
 public:
  using Tagged::Tagged;
  void LateUpdate() override { Note("LateUpdate"); }
};
class UpdatesBelowQuiet : public Quiet {
 public:
  using Quiet::Quiet;
  void FixedUpdate() override { Note("FixedUpdate"); }
  void Update() override { Note("Update"); }
};
class InheritsUpdate : public Updates {
 public:
  using Updates::Updates;
};

class PerFrameCallsTest : public ::testing::Test {
 protected:
  Journal journal;
  Runtime runtime;

  template <class T>
  T* Add(const std::string& tag) {
    return runtime.CreateEntity(tag)->AddComponent<T>(&journal, tag);
  }
  Journal Frame() {
    journal.clear();
    runtime.Tick();
    return journal;
  }
};

TEST_F(PerFrameCallsTest, OnlyClassesWithTheCallGetItInCreationOrder) {
  runtime.time().targetFrameRate = 50;  // one fixed step a frame
  Add<Quiet>("q1");
  Updates* u1 = Add<Updates>("u1");
  Add<UpdatesBelowQuiet>("d1");
  Add<Quiet>("q2");
  Add<LateOnly>("l1");
  Add<InheritsUpdate>("i1");
  Add<Updates>("u2");
  const Journal steady = {"d1.FixedUpdate", "u1.Update", "d1.Update",
                          "i1.Update",      "u2.Update", "l1.LateUpdate"};
  EXPECT_EQ(Frame(), steady);
  EXPECT_EQ(Frame(), steady);

  // Added after their classes were found empty or busy, and one taken off.
  Add<Quiet>("q3");
  Add<UpdatesBelowQuiet>("d2");
  runtime.Destroy(u1->entity().GetComponent<Updates>());
  const Journal later = {"d1.FixedUpdate", "d2.FixedUpdate", "d1.Update",    "i1.Update",
                         "u2.Update",      "d2.Update",      "l1.LateUpdate"};
  EXPECT_EQ(Frame(), later);
}

// A component switched on or off by another's Update during the frame: one later in creation
// order is called (or not) this very frame, one earlier waits for the next.
class Switches : public Tagged {
 public:
  using Tagged::Tagged;
  void Update() override {
    Note("Update");
    for (auto [target, on] : switches) target->SetEnabled(on);
    switches.clear();
  }
  std::vector<std::pair<Component*, bool>> switches;
};

TEST_F(PerFrameCallsTest, SwitchedDuringAFrameCountsFromItsPlace) {
  Updates* before = Add<Updates>("before");
  Switches* switcher = Add<Switches>("s");
  Updates* after = Add<Updates>("after");
  Updates* last = Add<Updates>("last");
  Frame();
  const struct {
    const char* what;
    std::vector<std::pair<Component*, bool>> switches;
    Journal thisFrame, nextFrame;
  } cases[] = {
      {"both off",
       {{before, false}, {after, false}},
       {"before.Update", "s.Update", "last.Update"},
       {"s.Update", "last.Update"}},
      {"both on again",
       {{before, true}, {after, true}},
       {"s.Update", "after.Update", "last.Update"},
       {"before.Update", "s.Update", "after.Update", "last.Update"}},
      {"off and on at once",
       {{after, false}, {last, false}, {after, true}},
       {"before.Update", "s.Update", "after.Update"},
       {"before.Update", "s.Update", "after.Update"}},
  };
  for (const auto& k : cases) {
    switcher->switches = k.switches;
    EXPECT_EQ(Frame(), k.thisFrame) << k.what;
    EXPECT_EQ(Frame(), k.nextFrame) << k.what;
  }
}

// Unloading a scene from an Update frees its components at once; the rest of the frame's
// calls must go on over the components still there.
class UnloadsScene : public Tagged {
 public:
  UnloadsScene(Journal* log, std::string name, Scene* unloaded)
      : Tagged(log, std::move(name)), scene(unloaded) {}
  void Update() override {
    Note("Update");
    if (scene) runtime().UnloadScene(*scene);
    scene = nullptr;
  }
  Scene* scene;
};

TEST_F(PerFrameCallsTest, UnloadingASceneFromAnUpdateLeavesTheOthersCalled) {
  Scene& level = runtime.CreateScene("Level");
  runtime.CreateEntity("unloader")->AddComponent<UnloadsScene>(&journal, "x", &level);
  runtime.SetActiveScene(level);
  for (const char* tag : {"a", "b", "c"}) Add<Updates>(tag);
  runtime.SetActiveScene(*runtime.Scenes().front());
  Add<Updates>("after");
  EXPECT_EQ(Frame(), (Journal{"x.Update", "after.Update"}));
  EXPECT_EQ(Frame(), (Journal{"x.Update", "after.Update"}));
}

}  // namespace
}  // namespace engine
