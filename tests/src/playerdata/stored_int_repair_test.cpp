/*
 * Checks, case by case, how a stored level number is read and repaired. Reading already yields a
 * playable level before any repair, and the repair then stores that same number as an int. Each
 * case goes through read, repair, read again and a second repair, with the store and the warnings
 * examined in between.
 */
#include "src/playerdata/stored_int_repair.h"

#include <gtest/gtest.h>

#include <climits>
#include <limits>
#include <optional>
#include <string>

#include "engine/prefs/preferences.h"
#include "src/gamecycle/kel_game_controller.h"
#include "tests/src/gamecycle/gamecycle_test_support.h"

namespace vantaro {
namespace {

using engine::PreferenceValue;

// Whatever the store holds under the level number, the game reads a level it can play, and
// the repair at start leaves that number stored as an int, keeping an unreadable value aside
// rather than losing it.
TEST(StoredIntRepairTest, TheLevelNumberReadsInRangeAndIsRepairedWithoutLosingAnything) {
  const StoredIntRule& rule = KelGameController::LevelNumberRule;
  struct Case {
    const char* what;
    std::optional<PreferenceValue> stored;  // none: absent
    int reads;
    bool repaired;
    std::optional<PreferenceValue> keptAside;
  };
  // Numbers outside the range move to its nearest end, so 0 and -5 read as 1. Text may have spaces
  // around it and a sign, and a float loses its fraction, so 12.75 reads as 12. Text "12" counts
  // as repaired although its value is fine, because the entry must end up an int.
  const Case cases[] = {
      {"absent", std::nullopt, 1, false, std::nullopt},
      {"in range", PreferenceValue(12), 12, false, std::nullopt},
      {"zero", PreferenceValue(0), 1, true, std::nullopt},
      {"negative", PreferenceValue(-5), 1, true, std::nullopt},
      {"the lowest int", PreferenceValue(INT_MIN), 1, true, std::nullopt},
      {"huge", PreferenceValue(INT_MAX), KelGameController::MostLevelNumber, true, std::nullopt},
      {"as text", PreferenceValue(std::string(" 12 ")), 12, true, std::nullopt},
      {"as text, signed", PreferenceValue(std::string("+7")), 7, true, std::nullopt},
      {"as text, out of range", PreferenceValue(std::string("-3")), 1, true, std::nullopt},
      {"as a float", PreferenceValue(12.75f), 12, true, std::nullopt},
      {"as a huge float", PreferenceValue(3e38f), KelGameController::MostLevelNumber, true,
       std::nullopt},
      {"unreadable text", PreferenceValue(std::string("twelve")), 1, true,
       PreferenceValue(std::string("twelve"))},
      {"empty text", PreferenceValue(std::string("")), 1, true, PreferenceValue(std::string(""))},
      {"an endless float", PreferenceValue(std::numeric_limits<float>::infinity()), 1, true,
       PreferenceValue(std::numeric_limits<float>::infinity())},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Store and log are new for each case, otherwise a kept-aside entry or a warning from one case
    // would show up in the next.
    testing::ScratchPreferences prefs;
    testing::LoggedMessages log;
    if (c.stored) prefs.Store().Set(rule.key, *c.stored);
    EXPECT_EQ(KelGameController::StoredLevelValue(), c.reads);
    EXPECT_EQ(StoredIntRepair::Repair(rule), c.repaired);
    // The repair must not change what the game reads, only how it is stored.
    EXPECT_EQ(KelGameController::StoredLevelValue(), c.reads);
    if (c.stored) {
      EXPECT_EQ(prefs.Store().Find(rule.key), PreferenceValue(c.reads));
    }
    // The unreadable value is kept under the rule's key plus a suffix, so it never collides with
    // the level entry itself.
    const std::string aside =
        std::string(rule.key) + std::string(StoredIntRepair::kUnreadableSuffix);
    if (c.keptAside) {
      EXPECT_EQ(prefs.Store().Find(aside), c.keptAside);
    } else {
      EXPECT_FALSE(prefs.Store().HasKey(aside));
    }
    const auto warnings = log.Texts(engine::LogKind::Warning);
    // A repair gives exactly one warning, and an entry left alone gives none. The size is asserted
    // because warnings[0] is read next.
    ASSERT_EQ(warnings.size(), c.repaired ? 1u : 0u);
    if (c.repaired) {
      EXPECT_NE(warnings[0].find("'currentLevel'"), std::string::npos) << warnings[0];
      EXPECT_NE(warnings[0].find("now holds " + std::to_string(c.reads)), std::string::npos)
          << warnings[0];
    }
    EXPECT_FALSE(StoredIntRepair::Repair(rule)) << "a repaired entry needs no second repair";
  }
}

}  // namespace
}  // namespace vantaro
