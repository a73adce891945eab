/*
 * Checks what the static preference calls do with no store behind them, and how nested scopes
 * redirect them to a store and back. The current store is shared by the whole process, so each
 * test has to leave it null for the next.
 */
#include "engine/prefs/preferences.h"

#include <gtest/gtest.h>

#include "tests/engine/prefs/prefs_test_support.h"

namespace engine {
namespace {

TEST(PreferencesTest, WithoutAStoreReadsGiveDefaultsAndLostWritesAreReportedOnce) {
  ASSERT_EQ(Preferences::Current(), nullptr);
  Preferences::SetCurrent(nullptr);  // forget a report made by an earlier test
  testing::LoggedErrors errors;
  EXPECT_FALSE(Preferences::Set("coins", 5));
  EXPECT_FALSE(Preferences::Set("keys", 2));
  // Two lost writes but one message: the first failure uses up the report.
  EXPECT_EQ(errors.Messages().size(), 1u);
  EXPECT_EQ(Preferences::GetInt("coins", 1), 1);
  EXPECT_EQ(Preferences::GetFloat("volume", 0.5f), 0.5f);
  EXPECT_EQ(Preferences::GetString("name", "guest"), "guest");
}

TEST(PreferencesTest, AScopedStoreIsCurrentUntilTheScopeEnds) {
  auto outer = PreferenceStore::OpenInMemory();
  auto inner = PreferenceStore::OpenInMemory();
  {
    ScopedCurrentPreferences outerScope(*outer);
    {
      ScopedCurrentPreferences innerScope(*inner);
      EXPECT_TRUE(Preferences::Set("coins", 5));
    }
    EXPECT_EQ(Preferences::Current(), outer.get());
    EXPECT_EQ(Preferences::GetInt("coins", 0), 0);
  }
  EXPECT_EQ(Preferences::Current(), nullptr);
  // Reading the store directly shows that the write landed in it and outlived its scope.
  EXPECT_EQ(inner->GetInt("coins", 0), 5);
}

}  // namespace
}  // namespace engine
