/*
 * Drives the game controller through loading, starting, completing and disposing of levels, with a
 * template loader that builds entities in memory instead of reading assets. The test level and the
 * handlers on the controller's events write into one shared journal, so a single comparison proves
 * the order of calls and events across both. Level progress goes through the stored "currentLevel"
 * preference, which the controller reads back. Delayed events are reached by ticking the runtime
 * until engine time has passed the point in question.
 */
#include "src/gamecycle/kel_game_controller.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "src/playerdata/kel_player_data_manager.h"
#include "tests/src/gamecycle/gamecycle_test_support.h"

namespace vantaro {
namespace {

using Journal = std::vector<std::string>;

// A level that notes what the cycle does to it.
class JournalLevel : public KelLevelBehaviourBase {
 public:
  // The level does not own the journal, which must outlive it; the fixture ensures that by the
  // order of its members.
  explicit JournalLevel(Journal* journal) : _journal(journal) {}
  void Initialize() override {
    // The entry is written before the base call, so it comes ahead of whatever events the base
    // raises in turn.
    _journal->push_back("level.Initialize");
    KelLevelBehaviourBase::Initialize();
  }
  void StartLevel() override {
    _journal->push_back("level.StartLevel");
    KelLevelBehaviourBase::StartLevel();
  }
  void DoBeforeDispose() override { _journal->push_back("level.DoBeforeDispose"); }

 private:
  Journal* _journal;
};

class KelGameControllerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    controller = runtime.CreateEntity("GameController")->AddComponent<KelGameController>();
    // Stands in for the asset loader and covers three outcomes: no entity at all for
    // "Levels/Missing", an entity without a level component for "Levels/Scenery", and an entity
    // with a JournalLevel for every other name.
    controller->SetTemplateLoader([this](const std::string& name, engine::Entity* parent) {
      loadedNames.push_back(name);
      // The cast keeps both return statements of the lambda at the same type; a bare nullptr would
      // make the return type deduction fail.
      if (name == "Levels/Missing") return static_cast<engine::Entity*>(nullptr);
      const bool withLevel = name != "Levels/Scenery";
      return runtime.Instantiate(engine::Prefab{name,
                                                [this, withLevel](engine::Entity& root) {
                                                  if (withLevel) {
                                                    root.AddComponent<JournalLevel>(&journal);
                                                  }
                                                }},
                                 parent);
    });
  }

  // Loads a level and notes the controller's events from then on.
  KelLevelBehaviourBase* Load(const std::string& templateName = "Layout_1") {
    // The tests pass the bare template name; the controller puts "Levels/" in front, so the loader
    // above sees "Levels/Layout_1".
    controller->LoadNextLevel(templateName, "layout", "Level_1");
    return controller->CurrentLevel();
  }
  void JournalControllerEvents() {
    // Drops what an earlier load wrote, so that expected journals hold only what happens after
    // this call.
    journal.clear();
    controller->CurrentLevelAssigned.Subscribe(
        [this](KelLevelBehaviourBase* l) { journal.push_back(l ? "assigned" : "assigned none"); });
    controller->LevelInitialized.Subscribe(
        [this](KelLevelBehaviourBase*) { journal.push_back("LevelInitialized"); });
    controller->LevelStarted.Subscribe(
        [this](KelLevelBehaviourBase*) { journal.push_back("LevelStarted"); });
    controller->LevelDisposed.Subscribe([this] { journal.push_back("LevelDisposed"); });
  }
  // Needs a level that already exists. Load returns one that has been initialised, so of these two
  // events only Started can still follow in a test that calls this after loading.
  void JournalLevelEvents(KelLevelBehaviourBase* level) {
    level->Initialized.Subscribe([this] { journal.push_back("level.Initialized"); });
    level->Started.Subscribe([this] { journal.push_back("level.Started"); });
  }

  // Members are destroyed in reverse order, so the journal, the name list and the scratch
  // preferences outlive the runtime, whose entities and loader refer to them.
  Journal journal;
  Journal loadedNames;
  testing::ScratchPreferences prefs;
  engine::Runtime runtime;
  KelGameController* controller = nullptr;
};

TEST_F(KelGameControllerTest, TheLevelNumberIsReadFromTheStoreOnEveryAccess) {
  // With nothing stored the level number is 1, which also means that the first level is not
  // completed yet.
  EXPECT_EQ(KelGameController::CurrentLevelValue(), 1);
  EXPECT_FALSE(KelGameController::IsFirstLevelCompleted());
  KelPlayerDataManager::SetIntPlayerPref("currentLevel", 4);
  EXPECT_EQ(KelGameController::CurrentLevelValue(), 4);
  EXPECT_TRUE(KelGameController::IsFirstLevelCompleted());
}

TEST_F(KelGameControllerTest, LoadingInstantiatesTheTemplateAndInitialisesTheLevelAtOnce) {
  JournalControllerEvents();
  KelLevelBehaviourBase* level = Load("Layout_3");
  EXPECT_EQ(loadedNames, (Journal{"Levels/Layout_3"}));
  ASSERT_NE(level, nullptr);
  EXPECT_TRUE(level->isInitialized());
  EXPECT_EQ(controller->CurrentLevelName(), "Level_1");
  EXPECT_EQ(controller->CurrentLevelLayout(), "layout");
  // The level is announced as current before it initialises, so a handler of CurrentLevelAssigned
  // must not expect an initialised level.
  EXPECT_EQ(journal, (Journal{"assigned", "level.Initialize", "LevelInitialized"}));
}

TEST_F(KelGameControllerTest, LevelStartedFollowsTheLevelsOwnStarted) {
  KelLevelBehaviourBase* level = Load();
  JournalControllerEvents();
  JournalLevelEvents(level);
  controller->StartLevel();
  EXPECT_EQ(journal, (Journal{"level.StartLevel", "level.Started", "LevelStarted"}));
}

TEST_F(KelGameControllerTest, CompletionStoresTheNextLevelBeforeAnyOtherHandlerOnlyOnSuccess) {
  struct Case {
    bool success;
    int storedAfter;
  };
  // Both cases start from a stored 2: success moves it to 3, failure leaves it at 2 so that the
  // same level comes again.
  for (const Case c : {Case{true, 3}, Case{false, 2}}) {
    SCOPED_TRACE(c.success);
    KelPlayerDataManager::SetIntPlayerPref("currentLevel", 2);
    // As the game manager does: it subscribes as soon as the level reports initialised, which
    // happens inside the load.
    int seenByLaterHandler = 0;
    const engine::SubscriptionId id =
        controller->LevelInitialized.Subscribe([&](KelLevelBehaviourBase* initialized) {
          // Even a handler attached this early reads the new number, so the controller has to hook
          // up its own store before it raises LevelInitialized.
          initialized->Completed.Subscribe(
              [&](bool) { seenByLaterHandler = KelGameController::CurrentLevelValue(); });
        });
    KelLevelBehaviourBase* level = Load();
    // The handler captures a local of this loop pass by reference, so it has to be gone before the
    // next pass loads a level.
    controller->LevelInitialized.UnSubscribe(id);
    level->Complete(c.success);
    EXPECT_EQ(seenByLaterHandler, c.storedAfter);
    EXPECT_EQ(KelGameController::CurrentLevelValue(), c.storedAfter);
    controller->DisposeLevel();
  }
}

TEST_F(KelGameControllerTest, LevelEndedComesOneSecondLaterAndSurvivesTheLevelsDisposal) {
  for (const bool success : {true, false}) {
    SCOPED_TRACE(success);
    KelLevelBehaviourBase* level = Load();
    struct Ended {
      KelLevelBehaviourBase* level;
      bool success;
      double at;
    };
    std::vector<Ended> ended;
    const engine::SubscriptionId id =
        controller->LevelEnded.Subscribe([&](KelLevelBehaviourBase* current, bool s) {
          ended.push_back({current, s, engine::Time::Seconds()});
        });
    const double completedAt = engine::Time::Seconds();
    // The delayed event belongs to the controller and not to the level, so disposing of the level
    // below must not cancel it.
    level->Complete(success);
    // The way the game goes on: the level is disposed of and the next one loaded at once.
    controller->DisposeLevel();
    KelLevelBehaviourBase* next = Load("Layout_2");

    while (engine::Time::Seconds() < completedAt + 0.9) runtime.Tick();
    // The two limits of 0.9 and 1.1 seconds bracket the delay: nothing may have come before the
    // first, exactly one event by the second.
    EXPECT_TRUE(ended.empty());
    while (engine::Time::Seconds() < completedAt + 1.1) runtime.Tick();
    ASSERT_EQ(ended.size(), 1u);
    // The event carries the level that is current when it is raised, here the newly loaded one,
    // not the level that was completed.
    EXPECT_EQ(ended[0].level, next);
    EXPECT_EQ(ended[0].success, success);
    EXPECT_GE(ended[0].at, completedAt + 1.0);
    controller->LevelEnded.UnSubscribe(id);
    controller->DisposeLevel();
  }
}

TEST_F(KelGameControllerTest, ASecondCompleteDoesNothing) {
  KelLevelBehaviourBase* level = Load();
  int completedRaised = 0, endedRaised = 0;
  level->Completed.Subscribe([&](bool) { ++completedRaised; });
  controller->LevelEnded.Subscribe([&](KelLevelBehaviourBase*, bool) { ++endedRaised; });
  level->Complete(true);
  level->Complete(true);
  level->Complete(false);
  // Runs past the one-second delay, so a second LevelEnded from the repeated calls would have
  // arrived by now.
  runtime.RunFrames(120);
  EXPECT_EQ(completedRaised, 1);
  EXPECT_EQ(endedRaised, 1);
  // Only the first call counted: 1 became 2, where two counted successes would have given 3.
  EXPECT_EQ(KelGameController::CurrentLevelValue(), 2);
}

TEST_F(KelGameControllerTest, DisposingPreparesAndDestroysTheLevelThenReports) {
  // The Ref turns false once the level is destroyed, which a raw pointer could not show.
  engine::Ref<KelLevelBehaviourBase> level = Load();
  JournalControllerEvents();
  controller->DisposeLevel();
  EXPECT_EQ(journal, (Journal{"level.DoBeforeDispose", "assigned none", "LevelDisposed"}));
  EXPECT_EQ(controller->CurrentLevel(), nullptr);
  runtime.Tick();
  EXPECT_FALSE(level);

  journal.clear();
  controller->DisposeLevel();  // nothing loaded: only the report
  EXPECT_EQ(journal, (Journal{"LevelDisposed"}));
}

TEST_F(KelGameControllerTest, ATemplateThatCannotMakeALevelLogsItsNameAndLeavesNone) {
  // The two names fail in different ways, one without an entity and one with an entity that has no
  // level, yet each must give exactly one error with the quoted template path.
  for (const char* name : {"Missing", "Scenery"}) {
    SCOPED_TRACE(name);
    testing::LoggedMessages log;
    EXPECT_EQ(Load(name), nullptr);
    const std::vector<std::string> errors = log.Texts(engine::LogKind::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(std::string("'Levels/") + name + "'"), std::string::npos);
    // The tick lets the destruction of the unusable Scenery entity take effect before the scene's
    // roots are counted.
    runtime.Tick();
    EXPECT_EQ(runtime.ActiveScene().RootCount(), 1);  // the controller alone: nothing left over
  }
}

TEST_F(KelGameControllerTest, TheRemoteLevelOrderReplacesTheListUnlessIgnored) {
  controller->_levelList = {"Level_1", "Level_2"};
  {
    controller->_ignoreRemoteLevelOrder = true;
    testing::LoggedMessages log;
    controller->UpdateLevelList({"Level_9"});
    EXPECT_EQ(controller->LevelList(), (Journal{"Level_1", "Level_2"}));
    EXPECT_TRUE(log.All().empty());
  }
  {
    controller->_ignoreRemoteLevelOrder = false;
    testing::LoggedMessages log;
    // The remote list replaces the old one as a whole, in its own order; nothing is merged or
    // sorted.
    controller->UpdateLevelList({"Level_9", "Level_8"});
    EXPECT_EQ(controller->LevelList(), (Journal{"Level_9", "Level_8"}));
    ASSERT_EQ(log.Texts(engine::LogKind::Debug).size(), 1u);
    EXPECT_TRUE(
        log.Texts(engine::LogKind::Debug)[0].starts_with("REMOTETEST: Updating level list? "));
  }
  {
    // The ignore flag is still off from the block above, so it is the emptiness of the list that
    // makes the controller keep the old one and log an error.
    testing::LoggedMessages log;
    controller->UpdateLevelList({});  // nothing could be played from it
    EXPECT_EQ(controller->LevelList(), (Journal{"Level_9", "Level_8"}));
    EXPECT_EQ(log.Texts(engine::LogKind::Error).size(), 1u);
  }
}

}  // namespace
}  // namespace vantaro
