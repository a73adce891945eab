/*
 * Checks that a merge reaches the installed haptic player as the Success preset, and that it stops
 * doing so once the stored vibration preference is off. The scratch store starts without that
 * preference, so the first part also shows that vibration is on by default.
 */
#include "src/game/feedback/kel_haptic_controller.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/prefs/preferences.h"
#include "src/playerdata/kel_player_data_manager.h"
#include "tests/engine/prefs/prefs_test_support.h"

namespace vantaro {
namespace {

class KelHapticControllerTest : public ::testing::Test {
 protected:
  // The player is set through a static call and captures this fixture, so it must be removed
  // before `felt` is destroyed.
  void TearDown() override { KelHapticController::SetHapticPlayer(nullptr); }
  void Listen() {
    KelHapticController::SetHapticPlayer([this](HapticPreset p) { felt.push_back(p); });
  }

  engine::testing::ScratchDirectory dir;
  std::unique_ptr<engine::PreferenceStore> store =
      engine::PreferenceStore::OpenInDirectory(dir.Path());
  engine::ScopedCurrentPreferences currentStore{*store};
  std::vector<HapticPreset> felt;
};

TEST_F(KelHapticControllerTest, AMergePlaysTheSuccessPresetWhileVibrationIsOn) {
  KelHapticController::DoCarJoinedRoadHaptic();  // no player yet: a headless run
  Listen();
  KelHapticController::DoCarJoinedRoadHaptic();
  EXPECT_EQ(felt, std::vector<HapticPreset>{HapticPreset::Success});

  KelPlayerDataManager::SetBooleanPlayerPref(KelHapticController::VibrationEnabledPrefKey, false);
  KelHapticController::DoCarJoinedRoadHaptic();
  // The size is still 1 from the earlier merge, so the second one added nothing.
  EXPECT_EQ(felt.size(), 1u) << "the vibration switch is off";
}

}  // namespace
}  // namespace vantaro
