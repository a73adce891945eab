// The level number set through the debug options is the level the game manager plays next.
#include <gtest/gtest.h>

#include "src/debugger/debug_options.h"
#include "tests/src/game/progression/game_manager_scene.h"

namespace vantaro {
namespace {

TEST(DebugOptionsLevelNumberTest, LevelNumberSevenMakesTheNextLevelLevelSeven) {
  testing::GameManagerScene game;
  game.StartGame();
  ASSERT_TRUE(game.RunUntilStartUpEnded());
  ASSERT_TRUE(game.RunUntilALevelRuns());
  ASSERT_EQ(game.loads.back(), "level_1");
  DebugOptions options;

  options.SetLevelNumber(7);
  game.PlayCurrentLevel(false);  // the game manager loads the next level after this one ends
  ASSERT_TRUE(game.RunUntil([&game] { return game.loads.size() == 2; }, 3));

  EXPECT_EQ(game.loads.back(), "level_7");
  EXPECT_EQ(options.LevelNumber(), 7);
}

}  // namespace
}  // namespace vantaro
