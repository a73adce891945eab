#include "src/game/road/traffic_gap_rule.h"

namespace vantaro {

namespace {
// r <= chance, except that a chance of 0 never comes up (the draw can be exactly 0).
bool Happens(float r, float chance) { return chance > 0 && r <= chance; }
}  // namespace

GapItem ChooseGapSlotItem(const SlotRuns::Slot& slot, const GapKeyState& keys,
                          const GapItemChances& chances, float r) {
  if (slot.filler) return GapItem::None;
  if (GapSlotTakesADraw(slot)) {
    // The third gap's key does not wait for the early key to be armed.
    if (keys.spaceCount == kSpawnKeyIn && !keys.keySpawned && slot.IsLastOfRun()) {
      return GapItem::Key;
    }
    const int length = slot.runLength;
    if (length >= 1 && length <= static_cast<int>(chances.comboItemByGapLength.size())) {
      const float comboChance = chances.comboItemByGapLength[static_cast<size_t>(length - 1)];
      return Happens(r, comboChance) ? GapItem::ComboItem : GapItem::Coin;
    }
    return Happens(r, chances.coinSpawnProbability) ? GapItem::Coin : GapItem::None;
  }
  const bool earlyKey =
      keys.canSpawnKey && !keys.keySpawned && keys.spaceCount >= keys.keySpawnSpaceNumber;
  return earlyKey ? GapItem::Key : GapItem::None;
}

}  // namespace vantaro
