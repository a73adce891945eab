// The lot's combo: how each combo type fills and fires it, the drain, the button, the colour
// cycle, no fill while it runs, the end of the level, and a remote combo time it cannot use.
#include "src/game/lot/car_join_combo_behaviour.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "src/game/collectables/collectable_collector_behaviour.h"
#include "src/game/player/player_record.h"
#include "src/game/player/vantaro_player_data.h"
#include "tests/src/game/game_scene.h"
#include "tests/src/game/remote_values.h"
#include "tests/src/gamecycle/gamecycle_test_support.h"
#include "tests/src/packages/log_capture.h"

namespace vantaro::testing {
namespace {

// The HUD's combo slots as the combo drives them.
class FakeGauge final : public ComboGauge {
 public:
  void Hide() override { hidden = true; }
  // Keeps the click handler so that a test can press the button by calling it, and the stored
  // count the combo passed in.
  void Initialize(std::function<void()> click, int progress) override {
    onClick = std::move(click);
    initializedWith = progress;
  }
  void SetProgress(float p) override { progress.push_back(p); }
  void ResetProgress() override { ++resets; }

  bool hidden = false;
  // Stays at -1 until Initialize is called, so it cannot be mistaken for a stored count of zero.
  int initializedWith = -1;
  std::function<void()> onClick;
  std::vector<float> progress;
  int resets = 0;
};

const engine::Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1};

// One combo wired to the fake gauge and a fresh player. The player record is handed over and the
// gauge attached before the first frame runs, so both are in place when the combo starts. The
// start and end events are only counted, which lets a test tell one raise from two.
class CarJoinComboTest : public GameScene {
 protected:
  CarJoinComboTest() {
    PlayerRecord::HandOver(runtime, player);
    combo = runtime.CreateEntity("RoadJoin")->AddComponent<CarJoinComboBehaviour>();
    combo->comboColors = {kRed, kGreen, kBlue};
    combo->UseGauge(gauge);
    combo->ComboStarted.Subscribe(combo, [this](const std::vector<engine::Color>&) { ++started; });
    combo->ComboEnded.Subscribe(combo, [this] { ++ended; });
    Frames(1);
  }
  // The event is static, so the item reaches the combo without any collector in the scene. The
  // argument is the share of the bar the item fills, with 1 for a whole bar.
  static void PickUpComboItem(float fill = 1) {
    CollectableCollectorBehaviour::CollectedComboItem.Raise(fill, {});
  }
  void PressButton() {
    // Calling an empty std::function would throw, so a combo that never set up its button shows as
    // a plain failure here.
    ASSERT_TRUE(gauge->onClick);
    gauge->onClick();
  }

  // Declared ahead of the player because members are built in order and destroyed in reverse: the
  // scratch preferences are there before the player data and outlive it.
  ScratchPreferences prefs;
  std::shared_ptr<VantaroPlayerData> player = std::make_shared<VantaroPlayerData>(
      std::vector<std::string>{}, [] { return std::vector<std::string>{}; });
  std::shared_ptr<FakeGauge> gauge = std::make_shared<FakeGauge>();
  CarJoinComboBehaviour* combo = nullptr;
  int started = 0;
  int ended = 0;
};

// The first four fields describe the run, the last three what must hold after it. The name also
// becomes part of the test's name, so it has to be unique and made of letters and digits.
struct ItemCase {
  const char* name;
  ComboType type;
  float fillPerItem;
  int items;
  bool starts;
  int storedProgress;
  bool gaugeHidden;
};

class ComboItemsTest : public CarJoinComboTest, public ::testing::WithParamInterface<ItemCase> {};

TEST_P(ComboItemsTest, CollectedItemsFillTheBarOrTheStoredCountByType) {
  const ItemCase& c = GetParam();
  combo->Initialize(c.type);
  for (int i = 0; i < c.items; ++i) PickUpComboItem(c.fillPerItem);
  EXPECT_EQ(combo->ComboIsActive(), c.starts);
  EXPECT_EQ(started, c.starts ? 1 : 0);
  EXPECT_EQ(player->GetComboProgress(), c.storedProgress);
  EXPECT_EQ(gauge->hidden, c.gaugeHidden);
}

// CollectItem starts at one whole item, so half an item leaves it waiting. The button type only
// stores its items: three of them give a count of 3 and no combo until the button is pressed.
INSTANTIATE_TEST_SUITE_P(
    Types, ComboItemsTest,
    ::testing::Values(
        ItemCase{"OffIgnoresItems", ComboType::Off, 1, 3, false, 0, true},
        ItemCase{"EnterRoadIgnoresItems", ComboType::EnterRoad, 1, 3, false, 0, true},
        ItemCase{"OneFullItemStartsCollectItem", ComboType::CollectItem, 1, 1, true, 0, true},
        ItemCase{"HalfAnItemDoesNot", ComboType::CollectItem, 0.5f, 1, false, 0, true},
        ItemCase{"ButtonComboStoresItems", ComboType::CollectItemAndClickButton, 1, 3, false, 3,
                 false}),
    [](const auto& info) { return std::string(info.param.name); });

// Three quarters fill the bar to 0.75. One second of draining at a quarter a second takes it to
// 0.5, and two more quarters then reach the full bar that starts the combo.
TEST_F(CarJoinComboTest, FourQuickJoinsOfAQuarterStartEnterRoadAndTheBarLosesAQuarterASecond) {
  combo->Initialize(ComboType::EnterRoad);
  for (int i = 0; i < 3; ++i) combo->ComboScoreEarned(0.25f);
  EXPECT_FALSE(combo->ComboIsActive());
  EXPECT_FLOAT_EQ(combo->CurrentComboValue(), 0.75f);
  Seconds(1);
  EXPECT_NEAR(combo->CurrentComboValue(), 0.5f, 0.011f)
      << "a full bar empties in DefaultEmptyTime (4 s)";
  EXPECT_TRUE(combo->BarShown() || !combo->comboFillElement) << "no bar entity in this scene";
  combo->ComboScoreEarned(0.25f);
  combo->ComboScoreEarned(0.25f);
  EXPECT_TRUE(combo->ComboIsActive());
  EXPECT_FLOAT_EQ(combo->ComboCountdownTime(), 1000) << "the built-in combo time";
}

// Two items are stored beforehand and a press with them must neither start the combo nor use them
// up. The third item makes the next press count, and that press spends all three.
TEST_F(CarJoinComboTest, TheButtonFiresOnlyFromThreeStoredItemsAndCountsDownOnTheHud) {
  player->IncreaseComboProgress(2);
  combo->Initialize(ComboType::CollectItemAndClickButton);
  EXPECT_EQ(gauge->initializedWith, 2);
  PressButton();
  EXPECT_FALSE(combo->ComboIsActive()) << "two stored items are not enough";
  EXPECT_EQ(player->GetComboProgress(), 2);
  PickUpComboItem();
  PressButton();
  EXPECT_TRUE(combo->ComboIsActive());
  EXPECT_EQ(player->GetComboProgress(), 0);
  Frames(3);
  ASSERT_FALSE(gauge->progress.empty()) << "the countdown shows on the HUD";
  EXPECT_LT(gauge->progress.back(), 1.0f);
  EXPECT_GT(gauge->progress.back(), 0.99f) << "1000 s to empty";
}

TEST_F(CarJoinComboTest, ItemsDuringAComboAddNeitherFillNorStoredProgress) {
  for (ComboType type : {ComboType::CollectItem, ComboType::CollectItemAndClickButton}) {
    SCOPED_TRACE(static_cast<int>(type));
    // The fixture is shared by both rounds, so the stored count is set to zero before each type is
    // set up.
    player->ResetComboProgress();
    combo->Initialize(type);
    if (type == ComboType::CollectItem) {
      PickUpComboItem();
    } else {
      for (int i = 0; i < 3; ++i) PickUpComboItem();
      PressButton();
    }
    ASSERT_TRUE(combo->ComboIsActive());
    Frames(2);
    // No frame runs between this reading and the next, so the drain cannot change the value and a
    // difference could only come from the item.
    const float value = combo->CurrentComboValue();
    PickUpComboItem();
    EXPECT_FLOAT_EQ(combo->CurrentComboValue(), value);
    EXPECT_EQ(player->GetComboProgress(), 0);
    combo->TurnOffCombo();
  }
}

TEST_F(CarJoinComboTest, TheBarCyclesThroughThreeColoursAndBackInTwoAndAQuarterSeconds) {
  combo->Initialize(ComboType::CollectItem);
  PickUpComboItem();
  // Within two frames' worth of a step (a looping sequence restarts on the frame after its end).
  const auto near = [](const engine::Color& a, const engine::Color& b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 0.15f;
  };
  EXPECT_TRUE(near(combo->BarColor(), kRed));
  Seconds(0.75);
  EXPECT_TRUE(near(combo->BarColor(), kGreen));
  Seconds(0.75);
  EXPECT_TRUE(near(combo->BarColor(), kBlue));
  Seconds(0.75);
  EXPECT_TRUE(near(combo->BarColor(), kRed)) << "one full cycle in 2.25 s";
  Seconds(0.75);
  EXPECT_TRUE(near(combo->BarColor(), kGreen)) << "and round again";
}

// With a remote time of 2 s the combo must still run at 1.9 s and be over at 2.1 s. Its end is
// raised once and puts back both the default drain time and the default colour of the bar.
TEST_F(CarJoinComboTest, ACombosBarDrainsInTheRemoteTimeAndItsEndRestoresTheDefaults) {
  RemoteValues remote(runtime, R"({"combo_cooldown_time": "2"})");
  combo->Initialize(ComboType::CollectItem);
  PickUpComboItem();
  EXPECT_FLOAT_EQ(combo->ComboCountdownTime(), 2);
  Seconds(1.9);
  EXPECT_TRUE(combo->ComboIsActive());
  Seconds(0.2);
  EXPECT_FALSE(combo->ComboIsActive());
  EXPECT_EQ(ended, 1);
  EXPECT_FLOAT_EQ(combo->ComboCountdownTime(), combo->DefaultEmptyTime);
  EXPECT_EQ(combo->BarColor(), combo->comboBarDefaultColor);
}

// Three stored items would be enough for the button to fire, so it is the turning off that blocks
// it here. The second part turns off a combo that is already running and expects it to stay active
// without raising its end.
TEST_F(CarJoinComboTest, TurnedOffAtTheLevelsEndItStaysAsItWasAndTheButtonDoesNothing) {
  player->IncreaseComboProgress(3);
  combo->Initialize(ComboType::CollectItemAndClickButton);
  combo->TurnOffCombo();
  PressButton();
  PickUpComboItem();
  EXPECT_FALSE(combo->ComboIsActive());
  EXPECT_EQ(player->GetComboProgress(), 3) << "kept for the next level";

  combo->Initialize(ComboType::CollectItem);
  PickUpComboItem();
  ASSERT_TRUE(combo->ComboIsActive());
  combo->TurnOffCombo();
  Seconds(5);
  EXPECT_TRUE(combo->ComboIsActive()) << "no end is raised";
  EXPECT_EQ(ended, 0);
}

// The number is cast because no named type has it. Such a value has to be refused with
// std::out_of_range and not treated as a combo that is off.
TEST_F(CarJoinComboTest, AnUnknownComboTypeIsRefused) {
  EXPECT_THROW(combo->Initialize(static_cast<ComboType>(4)), std::out_of_range);
}

// The parameter is the raw text of the remote value and is placed between quotes in the JSON, so
// "-3" gives {"combo_cooldown_time": "-3"}.
class ComboTimeTest : public CarJoinComboTest, public ::testing::WithParamInterface<const char*> {};

// A combo time not above 0 would divide the bar by zero or drain it backwards.
TEST_P(ComboTimeTest, ARemoteComboTimeNotAboveZeroIsRefusedWithAWarningAndTheDefaultKept) {
  LogCapture log;  // the value is refused as it arrives
  RemoteValues remote(runtime, std::string(R"({"combo_cooldown_time": ")") + GetParam() + "\"}");
  combo->Initialize(ComboType::CollectItem);
  PickUpComboItem();
  EXPECT_FLOAT_EQ(combo->ComboCountdownTime(), 1000);
  const LogCapture::Line* warning = log.Find("combo_cooldown_time");
  ASSERT_NE(warning, nullptr);
  EXPECT_EQ(warning->kind, engine::LogKind::Warning);
  // At the built-in 1000 s one second takes only 0.001 off the bar, so it must still be above
  // 0.99.
  Seconds(1);
  EXPECT_TRUE(combo->ComboIsActive());
  EXPECT_GT(combo->CurrentComboValue(), 0.99f);
}

// Zero is the edge of the refused range and -3 lies inside it.
INSTANTIATE_TEST_SUITE_P(Values, ComboTimeTest, ::testing::Values("0", "-3"));

}  // namespace
}  // namespace vantaro::testing
