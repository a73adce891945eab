/*
 * Draws weighted random entries from the chest tables and finds the rarest ones. Each draw gathers
 * pointers to the entries it allows; DrawFrom sums their weights and picks a number up to that
 * sum, and EntryAtDraw walks the running sum to the entry it hits. The pointers lead into the
 * vectors of ChestData, so a returned reference holds only while those vectors stay unchanged.
 */
#include "src/game/catalogs/vantaro_chest_data.h"

#include <stdexcept>

#include "engine/assets/record_registry.h"
#include "engine/core/random.h"

namespace vantaro {

static const engine::RegisterRecord<VantaroChestData> kVantaroChestDataRecord{"VantaroChestData"};
namespace {

using Table = std::vector<const ChestEntry*>;

Table AllOf(const std::vector<ChestEntry>& entries) {
  Table table;
  for (const ChestEntry& entry : entries) table.push_back(&entry);
  return table;
}

const ChestEntry& DrawFrom(const Table& table) {
  float total = 0;
  // Adds the weights in the same order as EntryAtDraw, so a draw equal to the total still reaches
  // the last entry despite float rounding.
  for (const ChestEntry* entry : table) total += entry->Chance;
  const float draw = engine::GlobalRandom().Range(0.0f, total);
  if (const ChestEntry* entry = ChestData::EntryAtDraw(table, draw)) return *entry;
  // An empty table ends here, as there is no entry to land on.
  throw std::runtime_error("Something went wrong while selecting random entry from chest data.");
}

const ChestEntry& RarestOf(const std::vector<ChestEntry>& entries) {
  if (entries.empty()) throw std::out_of_range("The chest table has no entry.");
  const ChestEntry* rarest = &entries.front();
  for (const ChestEntry& entry : entries) {
    // The strict comparison keeps the earlier of equal weights: 5, 2, 2 gives the second entry.
    if (entry.Chance < rarest->Chance) rarest = &entry;
  }
  return *rarest;
}

}  // namespace

const ChestEntry* ChestData::EntryAtDraw(const Table& table, float draw) {
  float runningSum = 0;
  for (const ChestEntry* entry : table) {
    runningSum += entry->Chance;
    // With weights 50, 30 and 20, a draw of 60 passes 50 and stops at 80, the second entry; a draw
    // of exactly 50 takes the first.
    if (draw <= runningSum) return entry;
  }
  return nullptr;
}

const ChestEntry& ChestData::GetRandomEntryFromCarDropTable() const {
  return DrawFrom(AllOf(_possibleRewardsWithCar));
}

const ChestEntry& ChestData::GetRandomEntryFromNoCarDropTable() const {
  return DrawFrom(AllOf(_possibleRewardsWithoutCar));
}

const ChestEntry& ChestData::GetRandomNonCarEntryFromCarDropTable() const {
  // Drawing among the other prizes directly gives each the chance that drawing again until
  // no car comes up would, without a loop that a table of cars alone never leaves.
  Table others;
  // Leaving the cars out shrinks the total as well: with a car of weight 10 and coins of 30 and
  // 60, the coin entries get one third and two thirds.
  for (const ChestEntry& entry : _possibleRewardsWithCar) {
    if (entry.ItemType != ChestItemType::Car) others.push_back(&entry);
  }
  if (others.empty()) {
    throw std::runtime_error("There is no prize other than a car in the chest table with a car.");
  }
  return DrawFrom(others);
}

const ChestEntry& ChestData::GetRandomCoinEntryFromNoCarDropTable() const {
  Table coins;
  for (const ChestEntry& entry : _possibleRewardsWithoutCar) {
    if (entry.ItemType == ChestItemType::Coin) coins.push_back(&entry);
  }
  if (coins.empty()) {
    throw std::runtime_error("There is no coin prize in the chest table without cars.");
  }
  return DrawFrom(coins);
}

const ChestEntry& ChestData::GetRarestEntryFromCarDropTable() const {
  return RarestOf(_possibleRewardsWithCar);
}

const ChestEntry& ChestData::GetRarestEntryFromNoCarDropTable() const {
  return RarestOf(_possibleRewardsWithoutCar);
}

}  // namespace vantaro
