/*
 * Checks which item each slot of a road gap receives and which combo chance a level uses. LayGap
 * asks ChooseGapSlotItem about one slot after another, with the same draw for the whole gap, and
 * carries the key state forward so that a placed key affects later slots. ComboChanceIndex turns a
 * level into a position in a list of percentages, and ComboItemSpawnChance returns that entry as a
 * fraction, or 0 where combo items are not placed.
 */
#include "src/game/road/traffic_gap_rule.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "src/game/road/traffic_combo_chance.h"

namespace vantaro {
namespace {

// The items of a whole gap, one letter a slot: c coin, x combo item, k key, . nothing.
std::string LayGap(int length, const GapKeyState& keys, const GapItemChances& chances, float r) {
  std::string laid;
  // A working copy, as the key flag changes while the gap is laid.
  GapKeyState state = keys;
  for (int s = 0; s < length; ++s) {
    switch (ChooseGapSlotItem({SlotRuns::Turn::Empty, s, length}, state, chances, r)) {
      case GapItem::Coin:
        laid += 'c';
        break;
      case GapItem::ComboItem:
        laid += 'x';
        break;
      case GapItem::Key:
        laid += 'k';
        // The rule only reads the state, so the caller has to record the key. In the "ckc" row
        // this is what tells the last slot that the key is already out.
        state.keySpawned = true;
        break;
      case GapItem::None:
        laid += '.';
        break;
    }
  }
  return laid;
}

TEST(TrafficGapRuleTest, EndSlotsGetItemsAndTheKeyComesOnceInTheThirdGapOrEarlier) {
  // The three combo chances belong to gaps of 1, 2 and 3 slots; the last number is the coin chance
  // for longer gaps. A draw equal to the chance still counts as a hit, as 0.4 does for a double
  // gap, yet a chance of 0 is missed even by a draw of 0.
  const GapItemChances defaults{{1.0f, 0.4f, 0.1f}, 0.5f};  // the remote defaults
  const GapItemChances enterRoad{{0, 0, 0}, 0.5f};          // no combo items to collect
  struct Case {
    const char* what;
    int length;
    GapKeyState keys;
    GapItemChances chances;
    float r;
    const char* laid;
  };
  // The key state reads: number of this gap, key already out, early key armed, gap from which the
  // early key is due. An early key goes into the second slot ("ck.c"), the regular one into the
  // last slot of the third gap ("c.k"). In a third gap of one slot the key displaces the combo
  // item that its chance of 1.0 would otherwise bring.
  const Case cases[] = {
      {"single gap, sure combo item", 1, {1}, defaults, 0.99f, "x"},
      {"double gap, draw above its chance", 2, {1}, defaults, 0.5f, "cc"},
      {"double gap, draw within its chance", 2, {1}, defaults, 0.4f, "xx"},
      {"EnterRoad: coins only, even for a draw of 0", 3, {1}, enterRoad, 0, "c.c"},
      {"long gap, coin chance met", 5, {1}, defaults, 0.5f, "c...c"},
      {"long gap, coin chance missed", 5, {1}, defaults, 0.6f, "....."},
      {"no coin chance, draw of 0", 4, {1}, {{1, 1, 1}, 0}, 0, "...."},
      {"third gap of 3, early key armed for it", 3, {3, false, true, 3}, defaults, 0.5f, "ckc"},
      {"third gap of 3, no early key (odd level)", 3, {3, false, false, 2}, defaults, 0.5f, "c.k"},
      {"third gap of 1 takes the key", 1, {3}, defaults, 0.5f, "k"},
      {"third gap with the key already out", 3, {3, true, true, 1}, defaults, 0.05f, "x.x"},
      {"early key not yet due", 4, {1, false, true, 2}, defaults, 0.5f, "c..c"},
      {"early key from its gap on", 4, {5, false, true, 2}, defaults, 0.5f, "ck.c"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LayGap(c.length, c.keys, c.chances, c.r), c.laid) << c.what;
  }
  // As an ordinary slot this would take the key, being a third gap of length 1; the filler mark
  // alone keeps it bare.
  const SlotRuns::Slot filler{SlotRuns::Turn::Empty, 0, 1, /*filler=*/true};
  EXPECT_EQ(ChooseGapSlotItem(filler, {3}, defaults, 0), GapItem::None);
}

TEST(TrafficComboChanceTest, TheListEntryMovesWithTheLevelAndNegativeIntervalsStayInside) {
  struct Case {
    int level;
    int interval;
    int count;
    int index;
  };
  // The level is reduced by the interval first and by the list size second: 27 mod 20 is 7, and 7
  // mod 5 is 2. An interval of 0 skips the first step, a negative one works by its size (13 and -5
  // leave 3), and a negative level wraps upwards, so -7 in 5 gives 3.
  for (const Case& c :
       {Case{27, 20, 5, 2}, Case{27, 0, 5, 2}, Case{27, -20, 5, 2}, Case{27, 20, 3, 1},
        Case{13, -5, 4, 3}, Case{-7, 0, 5, 3}, Case{1, 1, 5, 0}}) {
    EXPECT_EQ(ComboChanceIndex(c.level, c.interval, c.count), c.index)
        << c.level << " mod " << c.interval << " in " << c.count;
  }
  // The smallest int, written as a difference because its digits alone do not fit an int. Its
  // absolute value does not fit either, so the modulo must not rely on negating it.
  EXPECT_EQ(NonNegativeModulo(-2147483647 - 1, -2147483647 - 1), 0);
}

TEST(TrafficComboChanceTest, OnlyCollectingCombosOnTheMainRoadPlaceComboItems) {
  const std::vector<float> five{0, 10, 20, 30, 40};
  // Level 27 with interval 20 picks index 2 of five, and the 20 percent there becomes 0.2. Modes 2
  // and 3 place combo items, 0 and 1 do not, and 4 is rejected with an exception.
  EXPECT_FLOAT_EQ(ComboItemSpawnChance(five, 2, 27, 20, false), 0.2f);
  EXPECT_FLOAT_EQ(ComboItemSpawnChance(five, 3, 27, 20, false), 0.2f);
  EXPECT_EQ(ComboItemSpawnChance(five, 3, 27, 20, /*isSideRoad=*/true), 0);
  EXPECT_EQ(ComboItemSpawnChance(five, 0, 27, 20, false), 0) << "Off";
  EXPECT_EQ(ComboItemSpawnChance(five, 1, 27, 20, false), 0) << "EnterRoad";
  EXPECT_EQ(ComboItemSpawnChance({}, 3, 27, 20, false), 0);
  EXPECT_THROW(ComboItemSpawnChance(five, 4, 27, 20, false), std::out_of_range);
}

}  // namespace
}  // namespace vantaro
