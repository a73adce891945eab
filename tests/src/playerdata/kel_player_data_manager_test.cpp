/*
 * Checks the typed preference accessors against a store opened in a scratch directory. The fixture
 * makes that store the current one, so the static accessors work on it while a test can also read
 * and write it directly. Between them the tests cover defaults, bools kept as integers, reads of
 * the wrong type, and callbacks around an access.
 */
#include "src/playerdata/kel_player_data_manager.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/prefs/preferences.h"
#include "tests/engine/prefs/prefs_test_support.h"

namespace vantaro {
namespace {

// Only the four value types exist; a double or a C string must not slip through as another.
static_assert(PlayerPrefValue<bool> && PlayerPrefValue<int> && PlayerPrefValue<float> &&
              PlayerPrefValue<std::string>);
// In C++ a const char* turns into a bool and a double into an int or float without a cast, so
// these types have to be refused by name.
static_assert(!PlayerPrefValue<double> && !PlayerPrefValue<long> && !PlayerPrefValue<const char*> &&
              !PlayerPrefValue<unsigned>);

class KelPlayerDataManagerTest : public ::testing::Test {
 protected:
  // The order of these members matters: the store opens in dir, and current refers to the store.
  // They are destroyed in reverse, so the store stops being current before it goes, and the
  // directory goes last.
  engine::testing::ScratchDirectory dir;
  std::unique_ptr<engine::PreferenceStore> store =
      engine::PreferenceStore::OpenInDirectory(dir.Path());
  engine::ScopedCurrentPreferences current{*store};
};

TEST_F(KelPlayerDataManagerTest, AFreshStoreGivesTheDefaults) {
  EXPECT_EQ(KelPlayerDataManager::GetIntPlayerPref("currentLevel", 1), 1);
  EXPECT_EQ(KelPlayerDataManager::GetBooleanPlayerPref("soundOn", true), true);
  EXPECT_EQ(KelPlayerDataManager::GetFloatPlayerPref("volume", 0.75f), 0.75f);
  EXPECT_EQ(KelPlayerDataManager::GetStringPlayerPref("playerName"), "");
  EXPECT_EQ(KelPlayerDataManager::GetStringPlayerPref("playerName", "guest"), "guest");
}

TEST_F(KelPlayerDataManagerTest, BooleansAreTheIntegersOneAndZero) {
  KelPlayerDataManager::SetBooleanPlayerPref("soundOn", true);
  // The default 7 is neither 1 nor 0, so the result can only come from what was stored.
  EXPECT_EQ(KelPlayerDataManager::GetIntPlayerPref("soundOn", 7), 1);
  EXPECT_EQ(store->Find("soundOn"), engine::PreferenceValue(1));
  KelPlayerDataManager::SetBooleanPlayerPref("soundOn", false);
  EXPECT_EQ(KelPlayerDataManager::GetIntPlayerPref("soundOn", 7), 0);

  struct Case {
    int stored;
    bool read;
  };
  for (const Case c : {Case{0, false}, Case{1, true}, Case{-1, true}, Case{7, true}}) {
    SCOPED_TRACE(c.stored);
    KelPlayerDataManager::SetIntPlayerPref("flag", c.stored);
    // The default passed is the opposite of the expected answer, so a read that fell back on it
    // would fail. The non-zero integers -1 and 7 read as true, not just 1.
    EXPECT_EQ(KelPlayerDataManager::GetBooleanPlayerPref("flag", !c.read), c.read);
  }
}

TEST_F(KelPlayerDataManagerTest, EachTypeReadsBackAndKeepsToItsKind) {
  KelPlayerDataManager::SetIntPlayerPref("coins", 250);
  KelPlayerDataManager::SetFloatPlayerPref("volume", 0.3f);
  KelPlayerDataManager::SetStringPlayerPref("playerName", "Ann");
  EXPECT_EQ(KelPlayerDataManager::GetIntPlayerPref("coins", 0), 250);
  EXPECT_EQ(KelPlayerDataManager::GetFloatPlayerPref("volume", 0.0f), 0.3f);
  EXPECT_EQ(KelPlayerDataManager::GetStringPlayerPref("playerName"), "Ann");
  // The stored 0.3 is not converted to 0: a value of another kind counts as absent and gives the
  // default.
  EXPECT_EQ(KelPlayerDataManager::GetIntPlayerPref("volume", -1), -1);
  EXPECT_EQ(KelPlayerDataManager::GetStringPlayerPref("coins", "none"), "none");
  EXPECT_EQ(KelPlayerDataManager::GetBooleanPlayerPref("playerName", false), false);
}

// The callbacks bracket the store access: what the first sets up, the access sees; what the
// access did, the second sees.
TEST_F(KelPlayerDataManagerTest, CallbacksRunJustBeforeAndAfterTheStoreAccess) {
  std::vector<int> seen;
  KelPlayerDataManager::SetIntPlayerPref(
      "coins", 5, [&] { seen.push_back(store->GetInt("coins", -1)); },
      [&] { seen.push_back(store->GetInt("coins", -1)); });
  // -1 is the default for a missing key, so the first callback ran before the write, and the
  // second already saw 5.
  EXPECT_EQ(seen, (std::vector<int>{-1, 5}));

  const int read = KelPlayerDataManager::GetIntPlayerPref(
      "coins", 0, [&] { store->SetInt("coins", 9); }, [&] { store->SetInt("coins", 11); });
  // The read sees the 9 written just before it, while the 11 written afterwards comes too late for
  // the result and only stays in the store.
  EXPECT_EQ(read, 9);
  EXPECT_EQ(store->GetInt("coins", 0), 11);
}

}  // namespace
}  // namespace vantaro
