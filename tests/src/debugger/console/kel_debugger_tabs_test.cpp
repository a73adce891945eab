// The console's system and control tabs on a running game: the lines follow the game's own
// state, each control button, tapped where it shows, runs the shared debug option, and every
// label is in the shipped tables.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset_database.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_input.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "src/debugger/console/kel_debugger.h"
#include "src/debugger/console/kel_debugger_builder.h"
#include "src/debugger/console/kel_debugger_control_tab.h"
#include "src/debugger/console/kel_debugger_log_tab.h"
#include "src/debugger/console/kel_debugger_log_toggle_button.h"
#include "src/debugger/console/kel_debugger_system_info.h"
#include "src/debugger/console/kel_debugger_system_tab.h"
#include "src/debugger/console/kel_debugger_tab_manager.h"
#include "src/debugger/debug_options.h"
#include "src/game/player/economy.h"
#include "src/game/player/player_record.h"
#include "src/game/player/vantaro_player_data.h"
#include "src/localization/keyword_coverage.h"
#include "tests/src/game/progression/game_manager_scene.h"

namespace vantaro {
namespace {

// Each test starts with the console open over a game whose first level is running. The raw
// pointers own nothing: the tabs belong to `game.runtime`, so they must not be used once `game` is
// gone.
class KelDebuggerTabsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game.StartGame();
    ASSERT_TRUE(game.RunUntilStartUpEnded());
    ASSERT_TRUE(game.RunUntilALevelRuns());
    // The window size in points is handed in here, so the window line can be checked without a
    // real window: 540 × 960 points next to 1080 × 1920 pixels.
    debugger = BuildKelDebugger(game.runtime, [] { return glm::ivec2{540, 960}; });
    // Inactive entities are searched too, so a tab is found whether or not it is the one showing.
    system = game.runtime.FindFirst<KelDebuggerSystemTab>(/*includeInactive=*/true);
    control = game.runtime.FindFirst<KelDebuggerControlTab>(/*includeInactive=*/true);
    logTab = game.runtime.FindFirst<KelDebuggerLogTab>(/*includeInactive=*/true);
    // A fatal failure in SetUp makes gtest skip the test body, so the tests use these pointers
    // without checking them again.
    ASSERT_TRUE(system && control && logTab);
    player = PlayerRecord::Current();
    ASSERT_NE(player, nullptr);
    debugger->Open();
  }

  // The tick gives the newly shown tab one frame before a test reads its lines or taps its
  // buttons.
  void Open(KelDebuggerTabType type) {
    debugger->_tabManager.Get()->OpenTab(type);
    game.runtime.Tick();
  }
  // Waits in unscaled time, so the game's time scale doesn't stretch or shorten the wait. The
  // limit given to RunUntil is a second longer, so that the condition ends the run and not the
  // limit.
  void RunSeconds(double seconds) {
    const double until = game.runtime.time().unscaledTime + seconds;
    game.RunUntil([&] { return game.runtime.time().unscaledTime >= until; }, seconds + 1);
  }
  // `_values` runs parallel to KelDebuggerSystemLines(): the text at index i belongs to the label
  // at index i. An unknown label records a failure and returns an empty string, so the test goes
  // on to its other checks.
  std::string Line(std::string_view labelKeyword) const {
    const auto lines = KelDebuggerSystemLines();
    for (std::size_t i = 0; i < lines.size(); ++i) {
      if (lines[i].labelKeyword == labelKeyword) return system->_values[i].Get()->GetText();
    }
    ADD_FAILURE() << "no line " << labelKeyword;
    return {};
  }
  // Presses and releases the pointer on the button's centre, as a finger would.
  void Tap(std::string_view keyword) {
    // Buttons are found by index too, so `_buttons` has to keep the order of Controls(). The
    // ASSERT and FAIL in here leave this helper alone; the calling test carries on with the
    // failure recorded.
    const auto controls = KelDebuggerControlTab::Controls();
    for (std::size_t i = 0; i < controls.size(); ++i) {
      if (controls[i].keyword != keyword) continue;
      auto* rect =
          control->_buttons[i].button.Get()->entity().GetComponent<engine::RectTransform>();
      engine::Vec2 centre;
      ASSERT_TRUE(rect->LocalToScreen(rect->LocalRect().Center(), centre));
      engine::PointerInput& pointer = game.runtime.GetService<engine::PointerInput>();
      pointer.SetPointer(true, centre);
      // Press and release each get a frame of their own, so the interface meets both states of the
      // pointer.
      game.runtime.Tick();
      pointer.SetPointer(false, centre);
      game.runtime.Tick();
      return;
    }
    FAIL() << "no control " << keyword;
  }
  // An unknown keyword gives a default colour and records no failure, unlike Line and Tap, so
  // keywords passed here must match Controls() exactly.
  engine::Color Face(std::string_view keyword) const {
    const auto controls = KelDebuggerControlTab::Controls();
    for (std::size_t i = 0; i < controls.size(); ++i) {
      if (controls[i].keyword == keyword) return control->_buttons[i].face.Get()->GetColor();
    }
    return {};
  }

  testing::GameManagerScene game;
  KelDebugger* debugger = nullptr;
  KelDebuggerSystemTab* system = nullptr;
  KelDebuggerControlTab* control = nullptr;
  KelDebuggerLogTab* logTab = nullptr;
  VantaroPlayerData* player = nullptr;
};

TEST_F(KelDebuggerTabsTest, TheSystemTabShowsTheLevelAndCoinsAndFollowsAChangeWithinHalfASecond) {
  Economy(*player).Credit(Currency::Coins, 40, EconomyReason::LevelEnd);
  Open(KelDebuggerTabType::SystemInfo);
  // Ten characters are the length of "1  level_1", so whatever the line says after the level's
  // name is left open.
  EXPECT_EQ(Line("debugger.info.level").substr(0, 10), "1  level_1");
  EXPECT_EQ(Line("debugger.info.coins"), std::to_string(player->MoneyAmount()));
  EXPECT_EQ(Line("debugger.info.window"), "540 \u00d7 960 pt, 1080 \u00d7 1920 px");

  const int before = player->MoneyAmount();
  // This change comes while the tab is already open, so the new text can only appear through the
  // tab's own refresh.
  Economy(*player).Credit(Currency::Coins, 25, EconomyReason::LevelEnd);
  game.PlayCurrentLevel(true);
  // The first level was load one; a second entry in `loads` means the next level has been loaded.
  ASSERT_TRUE(game.RunUntil([this] { return game.loads.size() == 2; }, 3));
  // The tenth of a second on top makes sure that a whole refresh interval has passed.
  RunSeconds(KelDebuggerSystemTab::RefreshSeconds + 0.1);

  EXPECT_EQ(Line("debugger.info.coins"), std::to_string(before + 25));
  EXPECT_EQ(Line("debugger.info.level").substr(0, 10), "2  level_2");
  EXPECT_NE(Line("debugger.info.fps"), "\u2013") << "measured once the tab has been shown a while";
}

TEST_F(KelDebuggerTabsTest, TheCoinAndKeyButtonsCreditThroughTheEconomyWithTheDebugReason) {
  Open(KelDebuggerTabType::Control);
  const int coins = player->MoneyAmount();
  const int keys = player->GetKeyCount();

  Tap("debugger.add_coins");
  Tap("debugger.add_key");

  EXPECT_EQ(player->GetMoneyAmount(), coins + DebugOptions::AddedCoins) << "stored at once";
  EXPECT_EQ(player->GetKeyCount(), keys + DebugOptions::AddedKeys);
  // The amounts alone would also match if the coins were written directly. The log line shows that
  // the credit went through the economy under the debug reason.
  EXPECT_GE(
      game.LineOf(fmt::format("Economy: +{} coins for debug options", DebugOptions::AddedCoins)),
      0);
  EXPECT_GE(game.LineOf("keys for debug options"), 0);
  EXPECT_NE(Face("debugger.add_key"), Face("debugger.add_coins"))
      << "the last button pressed shows how it went, the others are back to idle";
}

TEST_F(KelDebuggerTabsTest, AButtonWhoseActionRefusesTurnsRedAndChangesNothing) {
  Open(KelDebuggerTabType::Control);
  Tap("debugger.add_coins");
  // The success colour is read from the button itself, so the test keeps no colour values of its
  // own. The coins are counted after this credit, and the refused actions must leave that amount
  // as it is.
  const engine::Color done = Face("debugger.add_coins");
  const int coins = player->GetMoneyAmount();

  // This scene's levels are bare ones, and it has no ad network: both refuse, and say so.
  for (std::string_view refused : {"debugger.win_level", "debugger.ads_off"}) {
    Tap(refused);
    EXPECT_NE(Face(refused), done) << refused;
  }
  EXPECT_GE(game.LineOf("no running level to win"), 0);
  EXPECT_EQ(player->GetMoneyAmount(), coins);
  // Still one load: the refused win did not move the game on to another level.
  EXPECT_EQ(game.loads.size(), 1u);
}

TEST_F(KelDebuggerTabsTest, ClearLogEmptiesTheLogTabAndItsCountersThenKeepsListening) {
  // Written to the engine's log and not handed to the tab, so the row also proves that the tab is
  // listening. The last warning of the test proves that clearing did not end that.
  engine::Log::Warning("before the clear");
  ASSERT_GT(logTab->RowCount(KelDebuggerLogKind::Warning), 0);
  Open(KelDebuggerTabType::Control);

  Tap("debugger.clear_log");

  EXPECT_EQ(logTab->RowCount(KelDebuggerLogKind::Warning), 0);
  EXPECT_EQ(logTab->_warningToggleButton.Get()->logAmountText.Get()->GetText(), "0");
  engine::Log::Warning("after the clear");
  EXPECT_EQ(logTab->RowCount(KelDebuggerLogKind::Warning), 1);
}

// The console's words are looked up like every other: each label the two tabs name is in the
// shipped tables (which `vantaro validate` holds to the same keywords in every language).
TEST(KelDebuggerTabWordsTest, EveryLabelOfTheSystemAndControlTabsIsInTheShippedTables) {
  // Puts the asset root back when the test ends, also when the ASSERT below leaves early. `before`
  // is initialised ahead of the constructor's body, so it holds the old root and not the one set
  // there.
  struct ShippedAssets {
    std::filesystem::path before = engine::AssetDatabase::Root();
    ShippedAssets() {
      engine::AssetDatabase::SetRoot(std::filesystem::path(VANTARO_SOURCE_DIR) / "assets");
    }
    ~ShippedAssets() { engine::AssetDatabase::SetRoot(before); }
  } shipped;
  engine::AssetError error;
  const auto set =
      engine::AssetDatabase::TryLoad<KeywordDictionarySet>(kKeywordDictionarySetName, error);
  ASSERT_TRUE(set) << error.problem;
  std::vector<KeywordUse> uses;
  for (const KelDebuggerSystemLine& line : KelDebuggerSystemLines())
    uses.push_back({std::string(line.labelKeyword), "system tab", ""});
  for (const KelDebuggerControl& control : KelDebuggerControlTab::Controls()) {
    uses.push_back({std::string(control.keyword), "control tab", ""});
    // An empty `onKeyword` means the control names no second label, so there is nothing to look
    // up.
    if (!control.onKeyword.empty())
      uses.push_back({std::string(control.onKeyword), "control tab", ""});
  }
  // Each problem becomes its own failure, so one run lists all the missing words together.
  for (const engine::AssetError& problem : CheckKeywordCoverage(*set, uses))
    ADD_FAILURE() << problem.file << ": " << problem.problem;
}

}  // namespace
}  // namespace vantaro
