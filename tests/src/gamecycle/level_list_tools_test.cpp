/*
 * Checks the helpers that turn level file names into the ordered list the controller plays, and
 * those that report on that list. File names are filtered by prefix, sorted by the number read
 * from each name and stripped of their extension; the controller then adopts the result unless it
 * is empty. The reporting helpers are checked by the exact text of their log messages, so a change
 * of wording breaks these tests.
 */
#include "src/gamecycle/level_list_tools.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/runtime.h"
#include "src/gamecycle/kel_game_controller.h"
#include "tests/src/gamecycle/gamecycle_test_support.h"

namespace vantaro::LevelListTools {
namespace {

using Names = std::vector<std::string>;

TEST(LevelListToolsTest, TheLevelNumberLiesBetweenTheLastUnderscoreAndTheNextDot) {
  struct Case {
    const char* file;
    std::optional<int> number;
  };
  // Only the dot after the last underscore ends the number, so "a.b_9.json" gives 9 and
  // "Level_5.tar.gz" gives 5. Without an underscore, or with nothing or a non-digit after it,
  // there is no number.
  const Case cases[] = {
      {"Level_12.json", 12},
      {"Bonus_Level_3.json", 3},
      {"Level_7", 7},
      {"Level_5.tar.gz", 5},
      {"a.b_9.json", 9},
      {"Level.json", std::nullopt},
      {"Level_.json", std::nullopt},
      {"Level_x2.json", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    EXPECT_EQ(LevelNumberOf(c.file), c.number);
  }
}

TEST(LevelListToolsTest, BuildingSortsStablyByLevelNumberAndDropsTheExtension) {
  const Names files = {"Level_10.json", "Level_2.json", "Bonus_2.json", "Intro.json",
                       "Level_1.json"};
  struct Case {
    const char* what;
    Names prefixes;
    Names list;
  };
  // Numbers are compared as numbers, so 10 follows 2, and a name without one, like Intro, goes
  // last. In the case of prefixes in turn, the files are gathered as Bonus_2, Level_10, Level_2,
  // Level_1, and the stable sort keeps Bonus_2 ahead of Level_2.
  const Case cases[] = {
      {"every file", {}, {"Level_1", "Level_2", "Bonus_2", "Level_10", "Intro"}},
      {"one prefix", {"Level_"}, {"Level_1", "Level_2", "Level_10"}},
      // Ties keep the prefix order; a file matching two prefixes is taken once.
      {"prefixes in turn",
       {"Bonus_", "Level_", "L"},
       {"Level_1", "Bonus_2", "Level_2", "Level_10"}},
      {"no match", {"Challenge_"}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(BuildLevelList(files, c.prefixes), c.list);
  }
}

TEST(LevelListToolsTest, TheControllerKeepsItsListWhenNoFileMatches) {
  engine::Runtime runtime;
  auto* controller = runtime.CreateEntity("cycle")->AddComponent<KelGameController>();
  controller->_levelList = {"Level_1"};
  controller->prefixOfLevelsToLoad = {"Challenge_"};
  // No file starts with "Challenge_", and the empty result must not wipe the list that is already
  // there.
  controller->BuildLevelListFromFiles({"Level_2.json"});
  EXPECT_EQ(controller->LevelList(), (Names{"Level_1"}));
  // No prefixes means no filter, so both files are taken and sorted by number.
  controller->prefixOfLevelsToLoad = {};
  controller->BuildLevelListFromFiles({"Level_3.json", "Level_2.json"});
  EXPECT_EQ(controller->LevelList(), (Names{"Level_2", "Level_3"}));

  controller->commaSeparatedLevelsNameList = "Level_5,Level_4";
  // A list written by hand keeps its own order, 5 before 4, and replaces the list built from
  // files.
  controller->AddCommaSeparatedLevelsToList();
  EXPECT_EQ(controller->LevelList(), (Names{"Level_5", "Level_4"}));
}

TEST(LevelListToolsTest, TheCheckNamesEveryListedLevelWithoutATemplate) {
  const Names files = {"Level_1.json", "Level_2.json", "Level_3.json"};
  {
    testing::LoggedMessages log;
    // The missing names come back in the order they were listed, not sorted, and together in a
    // single error message.
    EXPECT_EQ(EnsureEveryLevelListedIsInTheBuild("Level_3,Level_9,Level_1,Level_7", files),
              (Names{"Level_9", "Level_7"}));
    EXPECT_EQ(log.Texts(engine::LogKind::Info),
              (Names{"Search completed for 4 level names in 3 levels in resources."}));
    EXPECT_EQ(log.Texts(engine::LogKind::Error),
              (Names{"Missing levels found: \n-Level_9\n-Level_7"}));
  }
  {
    testing::LoggedMessages log;
    EXPECT_TRUE(EnsureEveryLevelListedIsInTheBuild("Level_2,Level_1", files).empty());
    EXPECT_EQ(log.Texts(engine::LogKind::Info),
              (Names{"Search completed for 2 level names in 3 levels in resources.",
                     "Search successful! No missing levels found!"}));
    EXPECT_TRUE(log.Texts(engine::LogKind::Error).empty());
  }
}

TEST(LevelListToolsTest, ThePrintListsEveryTemplate) {
  testing::LoggedMessages log;
  PrintLevelsListInTheBuild({"Level_1.json", "Level_2.json"});
  EXPECT_EQ(log.Texts(engine::LogKind::Info),
            (Names{"Levels included in the game (2 in total): \n-Level_1\n-Level_2"}));
}

TEST(LevelListToolsTest, TheFolderListingTakesVisibleFilesByName) {
  engine::testing::ScratchDirectory dir;
  for (const char* name : {"Level_2.json", "Level_1.json", ".hidden", "notes.txt"}) {
    std::ofstream(dir.Path() / name) << "{}";
  }
  // A folder is not a level even if its name ends in a number, so it must stay out of the listing,
  // as must the hidden file and the one that is not .json.
  std::filesystem::create_directory(dir.Path() / "Nested_3");
  EXPECT_EQ(ListLevelTemplateFiles(dir.Path()), (Names{"Level_1.json", "Level_2.json"}));
  // A folder that does not exist gives nullopt, which a caller can tell apart from a folder
  // without levels.
  EXPECT_EQ(ListLevelTemplateFiles(dir.Path() / "absent"), std::nullopt);
}

}  // namespace
}  // namespace vantaro::LevelListTools
