/*
 * Pins down when the runtime calls a component's callbacks, and in which order, as entities are
 * activated, ticked, destroyed, unloaded or instantiated. Probe components append a line per
 * callback to a journal owned by the fixture, and the tests compare that journal with an exact
 * expected list. Take empties the journal as it reads it, so a comparison covers only what
 * happened since the previous Take. Ref handles show when an object is really gone, as opposed to
 * merely marked for destruction.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/runtime.h"

namespace engine {
namespace {

// Records every callback it receives into a shared journal.
class Probe : public Component {
 public:
  explicit Probe(std::vector<std::string>* journal, std::string tag = "p")
      : _journal(journal), _tag(std::move(tag)) {}
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void OnDisable() override { Note("OnDisable"); }
  void Start() override { Note("Start"); }
  void FixedUpdate() override { Note("FixedUpdate"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDestroy() override { Note("OnDestroy"); }

 private:
  // Entries read tag.callback, such as p.Awake, so several probes can share one journal and still
  // be told apart.
  void Note(const char* what) { _journal->push_back(_tag + "." + what); }
  std::vector<std::string>* _journal;
  std::string _tag;
};

class LifecycleTest : public ::testing::Test {
 protected:
  std::vector<std::string> journal;  // outlives the runtime, which tears down last
  // Members are destroyed in reverse order of declaration, so the runtime goes first and a
  // callback made during its teardown still has a journal to write to.
  Runtime runtime;
  std::vector<std::string> Take() {
    auto j = journal;
    journal.clear();
    return j;
  }
};

using Journal = std::vector<std::string>;

TEST_F(LifecycleTest, ActiveEntityAwakesAtOnceAndStartsBeforeFirstUpdate) {
  Entity* e = runtime.CreateEntity("e");
  e->AddComponent<Probe>(&journal);
  EXPECT_EQ(Take(), (Journal{"p.Awake", "p.OnEnable"}));
  runtime.Tick();  // 1/60 s: no fixed step due yet
  EXPECT_EQ(Take(), (Journal{"p.Start", "p.Update", "p.LateUpdate"}));
  runtime.Tick();  // accumulated 1/30 s: one fixed step
  EXPECT_EQ(Take(), (Journal{"p.FixedUpdate", "p.Update", "p.LateUpdate"}));
}

// Neither adding the component nor a whole tick wakes it while the entity is inactive. Awake comes
// once, so the second activation gives OnEnable alone.
TEST_F(LifecycleTest, InactiveEntityAwakesAtFirstActivationOnly) {
  Entity* e = runtime.CreateEntity("e");
  e->SetActive(false);
  e->AddComponent<Probe>(&journal);
  runtime.Tick();
  EXPECT_TRUE(Take().empty());
  e->SetActive(true);
  EXPECT_EQ(Take(), (Journal{"p.Awake", "p.OnEnable"}));
  e->SetActive(false);
  e->SetActive(true);
  EXPECT_EQ(Take(), (Journal{"p.OnDisable", "p.OnEnable"}));
}

TEST_F(LifecycleTest, ParentActivationReachesChildrenAndActiveSelfIsKept) {
  Entity* parent = runtime.CreateEntity("parent");
  Entity* child = runtime.CreateEntity("child", parent);
  child->AddComponent<Probe>(&journal);
  // Drops the Awake and OnEnable from setup, so the next check sees only what the parent's change
  // causes.
  Take();
  parent->SetActive(false);
  EXPECT_TRUE(child->ActiveSelf());
  EXPECT_FALSE(child->ActiveInHierarchy());
  EXPECT_EQ(Take(), (Journal{"p.OnDisable"}));
  runtime.Tick();
  EXPECT_TRUE(Take().empty());
  parent->SetActive(true);
  EXPECT_EQ(Take(), (Journal{"p.OnEnable"}));
}

// A component turned on by an activation turns another tree on from inside that walk: both
// trees' entities are reached, each once, in hierarchy order.
class TurnsOn final : public Component {
 public:
  explicit TurnsOn(Entity* other) : _other(other) {}
  void OnEnable() override { _other->SetActive(true); }

 private:
  Entity* _other;
};

TEST_F(LifecycleTest, AnActivationStartedInsideAnotherReachesEveryEntityOfBoth) {
  Entity* left = runtime.CreateEntity("left");
  Entity* right = runtime.CreateEntity("right");
  left->SetActive(false);
  right->SetActive(false);
  Entity* leftA = runtime.CreateEntity("leftA", left);
  Entity* leftB = runtime.CreateEntity("leftB", left);
  for (const char* name : {"rightA", "rightB", "rightC"}) {
    runtime.CreateEntity(name, right)->AddComponent<Probe>(&journal, name);
  }
  // Added before leftA's own probe on purpose: its OnEnable runs first and walks the whole right
  // tree, so the three right probes come ahead of leftA and leftB in the journal.
  leftA->AddComponent<TurnsOn>(right);
  leftA->AddComponent<Probe>(&journal, "leftA");
  leftB->AddComponent<Probe>(&journal, "leftB");
  left->SetActive(true);
  EXPECT_EQ(Take(), (Journal{"rightA.Awake", "rightA.OnEnable", "rightB.Awake", "rightB.OnEnable",
                             "rightC.Awake", "rightC.OnEnable", "leftA.Awake", "leftA.OnEnable",
                             "leftB.Awake", "leftB.OnEnable"}));
}

// Being disabled holds back OnEnable and Start but not Awake, which depends on the entity being
// active.
TEST_F(LifecycleTest, DisabledComponentAwakesButStartsOnlyWhenEnabled) {
  Entity* e = runtime.CreateEntity("e");
  Probe* p = e->AddDisabledComponent<Probe>(&journal);
  EXPECT_EQ(Take(), (Journal{"p.Awake"}));
  runtime.RunFrames(3);
  EXPECT_TRUE(Take().empty());
  p->SetEnabled(true);
  EXPECT_EQ(Take(), (Journal{"p.OnEnable"}));
  runtime.Tick();
  Journal j = Take();
  // Stops the test here if nothing was recorded, since front() on an empty vector is undefined.
  ASSERT_FALSE(j.empty());
  EXPECT_EQ(j.front(), "p.Start");
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrame) {
  Entity* e = runtime.CreateEntity("e");
  e->AddComponent<Probe>(&journal);
  Ref<Entity> ref(e);
  runtime.Tick();
  Take();
  runtime.Destroy(e);
  EXPECT_TRUE(ref);  // still answers until the frame ends
  EXPECT_TRUE(e->IsDestroying());
  EXPECT_FALSE(ref.Alive());
  EXPECT_TRUE(Take().empty());  // nothing yet
  // The pending destruction already excludes the probe from this frame's calls, and OnDisable
  // precedes OnDestroy.
  runtime.Tick();               // no Update for it, then the deferred teardown
  EXPECT_EQ(Take(), (Journal{"p.OnDisable", "p.OnDestroy"}));
  EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, DestroyAfterDelayInScaledSeconds) {
  Entity* e = runtime.CreateEntity("e");
  Ref<Entity> ref(e);
  runtime.Destroy(e, 0.5f);
  // At 1/60 s a frame, 29 frames make about 0.483 s, short of the 0.5 s delay; the 30th reaches it
  // and the entity is gone by the end of that same frame.
  runtime.RunFrames(29);  // 29/60 s
  EXPECT_TRUE(ref);
  runtime.RunFrames(1);
  EXPECT_FALSE(ref);
}

// The removed component is hidden from GetComponent and FindAll straight away, while the Ref still
// reaches it until the tick completes.
TEST_F(LifecycleTest, RemovedComponentLeavesLookupsAtOnceAndIsFreedAtFrameEnd) {
  Entity* e = runtime.CreateEntity("e");
  Probe* p = e->AddComponent<Probe>(&journal);
  Ref<Probe> ref(p);
  runtime.Tick();
  Take();
  runtime.Destroy(p);
  EXPECT_EQ(e->GetComponent<Probe>(), nullptr);
  EXPECT_TRUE(runtime.FindAll<Probe>().empty());
  EXPECT_TRUE(ref);
  runtime.Tick();
  EXPECT_EQ(Take(), (Journal{"p.OnDisable", "p.OnDestroy"}));
  EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, ComponentSwapAtRunTime) {
  // A component replaced by another on the same entity during a frame.
  Entity* e = runtime.CreateEntity("car");
  Probe* lot = e->AddComponent<Probe>(&journal, "lot");
  runtime.Tick();
  Take();
  runtime.Destroy(lot);
  Probe* traffic = e->AddDisabledComponent<Probe>(&journal, "traffic");
  // The old probe still exists and was added first, yet the lookup passes over it because it is
  // being destroyed.
  EXPECT_EQ(e->GetComponent<Probe>(), traffic);
  traffic->SetEnabled(true);
  // Second tick, so 1/30 s has accumulated and one fixed step runs, after Start. The old probe
  // gets no per-frame call, only its teardown once the new one's LateUpdate is done.
  runtime.Tick();
  EXPECT_EQ(Take(),
            (Journal{"traffic.Awake", "traffic.OnEnable", "traffic.Start", "traffic.FixedUpdate",
                     "traffic.Update", "traffic.LateUpdate", "lot.OnDisable", "lot.OnDestroy"}));
}

TEST_F(LifecycleTest, DestroyingEntityDestroysChildren) {
  Entity* parent = runtime.CreateEntity("parent");
  Entity* child = runtime.CreateEntity("child", parent);
  child->AddComponent<Probe>(&journal, "child");
  Ref<Entity> childRef(child);
  runtime.Destroy(parent);
  runtime.Tick();
  EXPECT_FALSE(childRef);
  // The journal was not emptied after setup, so it holds the child's whole life. Destroyed before
  // its first tick, the child never gets Start or Update.
  EXPECT_EQ(Take(),
            (Journal{"child.Awake", "child.OnEnable", "child.OnDisable", "child.OnDestroy"}));
}

TEST_F(LifecycleTest, PersistentEntitiesSurviveSceneUnload) {
  Entity* keeper = runtime.CreateEntity("keeper");
  Entity* level = runtime.CreateEntity("level");
  Ref<Entity> keeperRef(keeper), levelRef(level);
  // Takes keeper out of the scene unloaded below; level stays in it and serves as the contrast.
  runtime.DontDestroyOnLoad(keeper);
  Scene& old = runtime.ActiveScene();
  Scene& next = runtime.CreateScene("Next");
  runtime.SetActiveScene(next);
  // No tick follows: unloading frees level at once, unlike Destroy, which waits for the end of the
  // frame.
  runtime.UnloadScene(old);
  EXPECT_TRUE(keeperRef);
  EXPECT_FALSE(levelRef);
}

TEST_F(LifecycleTest, InstantiateNamesTheCloneAndWakesTheTreeInHierarchyOrder) {
  Prefab prefab{"Car", [&](Entity& root) {
                  root.AddComponent<Probe>(&journal, "root");
                  // Created with the clone's root as parent, which is what lets Find reach it as a
                  // direct child and places its callbacks after the root's.
                  Entity* wheel = root.runtime().CreateEntity("Wheel", &root);
                  wheel->AddComponent<Probe>(&journal, "wheel");
                }};
  Entity* clone = runtime.Instantiate(prefab);
  EXPECT_EQ(clone->Name(), "Car(Clone)");
  ASSERT_NE(clone->Find("Wheel"), nullptr);
  EXPECT_EQ(Take(), (Journal{"root.Awake", "root.OnEnable", "wheel.Awake", "wheel.OnEnable"}));
}

}  // namespace
}  // namespace engine
