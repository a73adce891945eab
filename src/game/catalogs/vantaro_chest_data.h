#pragma once
// The chest prize tables (the record "VantaroChestData"). A prize is drawn with a chance
// proportional to its weight.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/assets/field_list.h"

namespace vantaro {

enum class ChestItemType : std::int32_t { Car = 0, Coin = 1 };

inline std::span<const engine::EnumName<ChestItemType>> EnumNames(ChestItemType) {
  static constexpr engine::EnumName<ChestItemType> kNames[] = {
      {"Car", ChestItemType::Car},
      {"Coin", ChestItemType::Coin},
  };
  return kNames;
}

struct ChestEntry {
  ChestItemType ItemType = ChestItemType::Car;
  float Chance = 0;  // a relative weight
  int Amount = 0;    // coins of a coin prize
  bool operator==(const ChestEntry&) const = default;

  static void Describe(engine::FieldList<ChestEntry>& fields) {
    fields.Add("ItemType", &ChestEntry::ItemType)
        .Add("Chance", &ChestEntry::Chance)
        .Add("Amount", &ChestEntry::Amount);
  }
};

struct ChestData {
  std::vector<ChestEntry> _possibleRewardsWithCar;     // while a car can still be won
  std::vector<ChestEntry> _possibleRewardsWithoutCar;  // once it cannot

  // Weighted draws. A table that yields nothing throws std::runtime_error("Something went
  // wrong while selecting random entry from chest data.").
  const ChestEntry& GetRandomEntryFromCarDropTable() const;
  const ChestEntry& GetRandomEntryFromNoCarDropTable() const;
  // A draw from the table with a car among its prizes other than cars, with their weights: what
  // the chest panel needs once its car chest is placed. A table with nothing but cars throws
  // std::runtime_error("There is no prize other than a car in the chest table with a car.").
  const ChestEntry& GetRandomNonCarEntryFromCarDropTable() const;
  // A draw among the coin prizes of the table without cars (a car there is out of place). A
  // table without a coin prize throws std::runtime_error.
  const ChestEntry& GetRandomCoinEntryFromNoCarDropTable() const;

  // The first entry of the smallest weight; an empty table throws std::out_of_range.
  const ChestEntry& GetRarestEntryFromCarDropTable() const;
  const ChestEntry& GetRarestEntryFromNoCarDropTable() const;

  // The entry a draw of `draw` in [0, total weight] lands on: the first whose running sum of
  // weights reaches it. Null when none does.
  static const ChestEntry* EntryAtDraw(const std::vector<const ChestEntry*>& table, float draw);

  static void Describe(engine::FieldList<ChestData>& fields) {
    fields.Add("_possibleRewardsWithCar", &ChestData::_possibleRewardsWithCar)
        .Add("_possibleRewardsWithoutCar", &ChestData::_possibleRewardsWithoutCar);
  }
};

struct VantaroChestData {
  vantaro::ChestData _chestData;
  std::string _coinSprite;  // image shown for coin prizes

  const vantaro::ChestData& ChestData() const { return _chestData; }
  const std::string& CoinSprite() const { return _coinSprite; }

  static void Describe(engine::FieldList<VantaroChestData>& fields) {
    fields.Add("_chestData", &VantaroChestData::_chestData)
        .Add("_coinSprite", &VantaroChestData::_coinSprite);
  }
};

}  // namespace vantaro
