/*
 * Checks how level indices are mapped to themes, and layouts to environments. Make fills a catalog
 * from short rows, Initialize orders the themes and adds up their lengths, and the lookups then
 * walk that cycle of levels. ApplyEnvironmentChangeLevels rewrites the lengths afterwards, so the
 * lookups and the total have to follow it together. Level indices here start at 0, and a refused
 * rewrite must leave both lengths and total as they were.
 */
#include "src/game/progression/vantaro_unlockables_controller.h"

#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/runtime.h"
#include "tests/engine/prefs/prefs_test_support.h"
#include "tests/src/game/data/held_record.h"

namespace vantaro {
namespace {

struct ThemeRow {
  std::string key;
  int levelCount;
  int order;
};

class UnlockablesControllerTest : public ::testing::Test {
 protected:
  // Initialize is left to the caller, so a test can still add layout lists first or expect
  // Initialize itself to throw.
  VantaroUnlockablesController& Make(const std::vector<ThemeRow>& themes) {
    auto* controller =
        runtime.CreateEntity("Unlockables")->AddComponent<VantaroUnlockablesController>();
    // The catalog has to be in place before the loop, which fills it through ThemeSetData().
    controller->themeSetData = testing::Held<VantaroThemeCatalog>();
    for (const ThemeRow& row : themes) {
      VantaroThemeData theme;
      theme.name = row.key;
      theme.levelCount = row.levelCount;
      theme.order = row.order;
      // Themes get scenery for the default environment and no other. The environment lookup test
      // depends on this when it expects nothing for loop.
      theme.environmentSet.Set("default", "env_" + row.key);
      controller->ThemeSetData().vantaroThemeDictionary.Set(row.key, theme);
    }
    return *controller;
  }

  // Lengths are listed in play order, not in catalog order, so they can be compared directly with
  // the steps between change levels.
  std::vector<int> Lengths(const VantaroUnlockablesController& controller) {
    std::vector<int> lengths;
    for (const std::string& key : controller.OrderedThemeList()) {
      lengths.push_back(controller.ThemeSetData().vantaroThemeDictionary[key].levelCount);
    }
    return lengths;
  }

  // Holds the three results of one lookup: the theme, how many of its levels come before this one,
  // and the index at which it starts in the cycle. PrintTo lets GoogleTest show them by name when
  // a comparison fails.
  struct Placement {
    std::string theme;
    int played;
    int first;
    bool operator==(const Placement&) const = default;
    friend void PrintTo(const Placement& p, std::ostream* out) {
      *out << p.theme << " played " << p.played << " first " << p.first;
    }
  };
  Placement At(const VantaroUnlockablesController& controller, int playerLevel) {
    Placement placement;
    // The lookup writes played and first through its reference parameters, which hold no value
    // until then.
    placement.theme = controller.GetCurrentThemeKey(playerLevel, placement.played, placement.first);
    return placement;
  }

  engine::Runtime runtime;
};

// The rows are given as c, a, b, so catalog order and play order differ. The total is 8 + 10 + 10
// = 28.
TEST_F(UnlockablesControllerTest, ThemesAreOrderedByTheirOrderNotTheCatalogOrder) {
  auto& controller = Make({{"c", 10, 2}, {"a", 8, 0}, {"b", 10, 1}});
  controller.Initialize();
  EXPECT_EQ(controller.OrderedThemeList(), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(controller.AccumulatedLevelCount(), 28);
}

// Two themes need exactly the orders 0 and 1. The first catalog uses 0 twice, and the second
// leaves out 1 and uses 2.
TEST_F(UnlockablesControllerTest, AnOrderUsedTwiceOrOutOfRangeIsRefused) {
  EXPECT_THROW(Make({{"a", 8, 0}, {"b", 10, 0}}).Initialize(), std::invalid_argument);
  EXPECT_THROW(Make({{"a", 8, 0}, {"b", 10, 2}}).Initialize(), std::invalid_argument);
}

TEST_F(UnlockablesControllerTest, LevelIndicesFindTheirThemeAndWrapAfterTheLast) {
  auto& controller = Make({{"a", 8, 0}, {"b", 10, 1}, {"c", 10, 2}});
  controller.Initialize();
  // The themes start at 0, 8 and 18 and the cycle is 28 long. Index 37 becomes 37 - 28 = 9, which
  // is the second level of b: 1 played, first 8. The start is given within the cycle, so it stays
  // 8 and does not become 36.
  const std::pair<int, Placement> cases[] = {
      {0, {"a", 0, 0}},   {7, {"a", 7, 0}},  {8, {"b", 0, 8}},
      {27, {"c", 9, 18}}, {28, {"a", 0, 0}}, {37, {"b", 1, 8}},
  };
  for (const auto& [level, placement] : cases) EXPECT_EQ(At(controller, level), placement) << level;
  // Index 27 is the last level of c, the last theme, so the next theme wraps to a.
  EXPECT_EQ(controller.GetNextThemeKey(27), "a");
  EXPECT_EQ(controller.GetNextThemeKey(9), "c");
}

TEST_F(UnlockablesControllerTest, ChangeLevelsGiveEachThemeItsStepAndLaterThemesTheLastStep) {
  auto& controller = Make({{"missouri_theme", 1, 0},
                           {"City", 1, 1},
                           {"t2", 1, 2},
                           {"t3", 1, 3},
                           {"t4", 1, 4},
                           {"t5", 1, 5},
                           {"t6", 1, 6}});
  controller.Initialize();
  // Five change levels serve seven themes. The steps are 8, 10, 10, 15 and 15, and t5 and t6 take
  // the last step, 15, in place of their old length of 1.
  ASSERT_TRUE(controller.ApplyEnvironmentChangeLevels({8, 18, 28, 43, 58}));
  EXPECT_EQ(Lengths(controller), (std::vector<int>{8, 10, 10, 15, 15, 15, 15}));
}

TEST_F(UnlockablesControllerTest, AfterARewriteEveryLevelFindsAThemeAndTheCycleFollowsTheNewTotal) {
  // The designer total is 3; the new lengths add up to 28, so level 27 must still have a theme
  // and level 28 start the cycle again.
  auto& controller = Make({{"a", 1, 0}, {"b", 1, 1}, {"c", 1, 2}});
  controller.Initialize();
  ASSERT_TRUE(controller.ApplyEnvironmentChangeLevels({8, 18, 28}));
  EXPECT_EQ(controller.AccumulatedLevelCount(), 28);
  EXPECT_EQ(At(controller, 27), (Placement{"c", 9, 18}));
  EXPECT_EQ(At(controller, 28), (Placement{"a", 0, 0}));
  // On the second cycle 45 - 28 = 17, which is 9 levels into b. With the old total of 3 it would
  // wrap far too early.
  EXPECT_EQ(At(controller, 45), (Placement{"b", 9, 8}));
}

TEST_F(UnlockablesControllerTest, UnusableChangeLevelsAreRefusedWithAnErrorAndChangeNothing) {
  auto& controller = Make({{"a", 8, 0}, {"b", 10, 1}, {"c", 10, 2}});
  controller.Initialize();
  // In order: an empty list, a single value, a repeated value, a falling one, and lists that start
  // at zero or below. Usable lists have at least two values, start above 0 and rise strictly.
  const std::vector<std::vector<int>> refused = {
      {}, {20}, {8, 8, 28}, {18, 8, 28}, {0, 10}, {-5, 10},
  };
  for (const auto& levels : refused) {
    // A new collector for each list keeps the counts apart, so one error per refusal can be
    // checked.
    engine::testing::LoggedErrors errors;
    EXPECT_FALSE(controller.ApplyEnvironmentChangeLevels(levels));
    EXPECT_EQ(errors.Messages().size(), 1u);
    EXPECT_EQ(Lengths(controller), (std::vector<int>{8, 10, 10}));
    EXPECT_EQ(controller.AccumulatedLevelCount(), 28);
  }
}

TEST_F(UnlockablesControllerTest, NoThemeAtAllIsAnErrorNotAWrongTheme) {
  // One theme with no levels makes the total 0, so index 0 belongs to no theme and there is no
  // cycle to wrap into. Throwing keeps a caller from going on with an arbitrary key.
  auto& controller = Make({{"a", 0, 0}});
  controller.Initialize();
  int played = 0, first = 0;
  EXPECT_THROW(controller.GetCurrentThemeKey(0, played, first), std::out_of_range);
  EXPECT_THROW(controller.GetNextThemeKey(-1), std::out_of_range);
}

TEST_F(UnlockablesControllerTest, LayoutsMapToTheirEnvironmentAndEnvironmentsToTheirScenery) {
  auto& controller = Make({{"a", 8, 0}, {"b", 10, 1}});
  // Layout names are comma-separated under their environment. twin_lots_layout is put in both
  // lists on purpose, to settle which one wins.
  controller.ThemeSetData().levelLayoutsDictionary.Set("default",
                                                       "single_lot_layout,twin_lots_layout");
  controller.ThemeSetData().levelLayoutsDictionary.Set("loop", "loop_layout,twin_lots_layout");
  controller.Initialize();
  std::string environment;
  ASSERT_TRUE(controller.TryGetLayoutNameOf("single_lot_layout", environment));
  EXPECT_EQ(environment, "default");
  ASSERT_TRUE(controller.TryGetLayoutNameOf("twin_lots_layout", environment));
  EXPECT_EQ(environment, "loop");  // a later list wins
  EXPECT_FALSE(controller.TryGetLayoutNameOf("bonus_layout", environment));

  using Environments = std::vector<std::pair<std::string, std::string>>;
  // Pairs hold the theme key and then its scenery, in theme order. loop has layouts but no theme
  // has scenery for it, so its list is empty and no error is raised.
  EXPECT_EQ(controller.ForeachEnvironmentOf("default"),
            (Environments{{"a", "env_a"}, {"b", "env_b"}}));
  EXPECT_TRUE(controller.ForeachEnvironmentOf("loop").empty());
}

TEST_F(UnlockablesControllerTest, InitializeKeepsTheControllerAcrossLevelLoads) {
  auto& controller = Make({{"a", 8, 0}});
  controller.Initialize();
  // Being in the persistent scene is what lets the controller outlive the scene of a level that is
  // unloaded.
  EXPECT_EQ(controller.entity().GetScene(), &runtime.PersistentScene());
}

}  // namespace
}  // namespace vantaro
