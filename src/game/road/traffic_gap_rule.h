#pragma once
// What an empty traffic slot carries. Only the end slots of a gap are drawn for: short gaps
// (1 to 3 slots) get a combo item or a coin, longer ones a coin by the level's coin chance. The
// key goes to the last slot of the third gap unless one was placed already; on levels where the
// early key is armed it may come sooner, in a middle slot of a gap from its chosen gap on.
#include <array>

#include "src/game/road/traffic_slot_runs.h"

namespace vantaro {

enum class GapItem { None, Coin, ComboItem, Key };

// The ordinal of the gap whose last slot receives the key.
inline constexpr int kSpawnKeyIn = 3;

struct GapKeyState {
  int spaceCount = 0;  // gaps drawn so far, this one included
  bool keySpawned = false;
  bool canSpawnKey = false;     // the early key is armed
  int keySpawnSpaceNumber = 0;  // the first gap the early key may come in
};

struct GapItemChances {
  std::array<float, 3> comboItemByGapLength{0, 0, 0};  // gaps of 1, 2 and 3 slots
  float coinSpawnProbability = 0;                      // longer gaps
};

// True for the slots the rule draws for (the first and the last of a gap).
inline bool GapSlotTakesADraw(const SlotRuns::Slot& slot) {
  return !slot.filler && (slot.IsFirstOfRun() || slot.IsLastOfRun());
}

// The item for one empty slot; `r` is the uniform draw in [0, 1] made for the slots that take
// one, and an item comes when r <= its chance. A chance of 0 never comes up, not even for a
// draw of exactly 0. A filler slot carries nothing.
GapItem ChooseGapSlotItem(const SlotRuns::Slot& slot, const GapKeyState& keys,
                          const GapItemChances& chances, float r);

}  // namespace vantaro
