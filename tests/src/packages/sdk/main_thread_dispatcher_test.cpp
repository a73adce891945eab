/*
 * Checks when posted work runs: at the start of a frame, before components update, once its delay
 * has passed. The callbacks write a name and the frame number to a journal, and the tests compare
 * the order of its entries. The dispatcher is a service of the runtime, so only ticks make it run.
 */
#include "src/packages/sdk/main_thread_dispatcher.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/entity.h"
#include "engine/core/time.h"

namespace vantaro {
namespace {

// Notes each Update, so a journal shows whether work ran before the frame's game code.
class UpdateNoter : public engine::Component {
 public:
  explicit UpdateNoter(std::vector<std::string>* journal) : _journal(journal) {}

 protected:
  void Update() override {
    _journal->push_back("Update@" + std::to_string(engine::Time::FrameCount()));
  }

 private:
  std::vector<std::string>* _journal;
};

class MainThreadDispatcherTest : public ::testing::Test {
 protected:
  void Note(std::string what) {
    journal.push_back(what + "@" + std::to_string(engine::Time::FrameCount()));
  }
  engine::Runtime runtime;
  // Must be declared after runtime, since members are built in order of declaration.
  MainThreadDispatcher& dispatcher = runtime.GetService<MainThreadDispatcher>();
  std::vector<std::string> journal;
};

TEST_F(MainThreadDispatcherTest, WorkRunsAtTheStartOfTheFirstFrameItIsDue) {
  runtime.CreateEntity("noter")->AddComponent<UpdateNoter>(&journal);
  // 60 frames a second: 0.05 s is due in frame 3, 0 in frame 1.
  dispatcher.Post(0.05, [&] { Note("late"); });
  dispatcher.Post(0, [&] { Note("first"); });
  // Equal deadlines run in the order of posting.
  dispatcher.Post(0, [&] { Note("second"); });
  runtime.RunFrames(3);
  EXPECT_EQ(journal, (std::vector<std::string>{"first@1", "second@1", "Update@1", "Update@2",
                                               "late@3", "Update@3"}));
  EXPECT_EQ(dispatcher.PendingCount(), 0);
}

TEST_F(MainThreadDispatcherTest, WorkPostedByWorkWaitsForTheNextFrame) {
  dispatcher.Post(0, [&] {
    Note("outer");
    // Due at once, yet held until frame 2, so work that posts itself again cannot keep a frame
    // from ending.
    dispatcher.Post(0, [&] { Note("inner"); });
  });
  runtime.RunFrames(2);
  EXPECT_EQ(journal, (std::vector<std::string>{"outer@1", "inner@2"}));
}

TEST_F(MainThreadDispatcherTest, EarlierDeadlinesRunFirstWithinAFrame) {
  dispatcher.Post(0.02, [&] { Note("b"); });
  dispatcher.Post(0.01, [&] { Note("a"); });
  // Jumps a second ahead so that both are overdue in a single tick; at 60 frames a second 0.01 s
  // would fall in frame 1 and 0.02 s in frame 2.
  static_cast<engine::SimulatedClock&>(runtime.clock()).Advance(1);
  runtime.Tick();
  EXPECT_EQ(journal, (std::vector<std::string>{"a@1", "b@1"}));
}

}  // namespace
}  // namespace vantaro
