/*
 * Fills the closed chests one after another by choosing, for each, which weighted draw of
 * ChestData to call, and turns the entry it gets back into a prize. While a car can be won, draws
 * come from the full car table until one lands on a car; from then on the chests are filled from
 * entries without cars. Exceptions from the tables end here, as a problem text or a null pointer.
 */
#include "src/game/catalogs/chest_draw.h"

#include <algorithm>
#include <exception>

namespace vantaro {
namespace {

bool HoldsACar(const std::vector<ChestEntry>& table) {
  for (const ChestEntry& entry : table) {
    if (entry.ItemType == ChestItemType::Car) return true;
  }
  return false;
}

bool HoldsOnlyCars(const std::vector<ChestEntry>& table) {
  return std::ranges::all_of(
      table, [](const ChestEntry& entry) { return entry.ItemType == ChestItemType::Car; });
}

// While a car can be won, the table with a car gives the other chests what it offers besides
// cars; a table of nothing but cars leaves them to the table without cars.
const ChestEntry& PrizeOtherThanACar(const ChestData& chestData, bool carCanBeWon) {
  if (carCanBeWon && !HoldsOnlyCars(chestData._possibleRewardsWithCar)) {
    return chestData.GetRandomNonCarEntryFromCarDropTable();
  }
  return chestData.GetRandomCoinEntryFromNoCarDropTable();
}

ChestPrize CoinPrize(const ChestEntry& entry) { return {ChestItemType::Coin, entry.Amount, {}}; }

}  // namespace

ChestDraw DrawChests(const ChestData& chestData, int closedChests, const std::string& carToWin) {
  ChestDraw draw;
  const bool carCanBeWon = !carToWin.empty();
  if (HoldsACar(chestData._possibleRewardsWithoutCar)) {
    draw.warning =
        "Wut? The chest table without cars holds a car; its car entries are passed over.";
  }
  try {
    bool carPlaced = false;
    for (int i = 0; i < closedChests; ++i) {
      // If the first chest draws coins and the second the car, the third goes to
      // PrizeOtherThanACar. When no draw lands on a car, no chest holds one.
      if (carCanBeWon && !carPlaced) {
        const ChestEntry& entry = chestData.GetRandomEntryFromCarDropTable();
        if (entry.ItemType == ChestItemType::Car) {
          carPlaced = true;
          draw.prizes.push_back({ChestItemType::Car, 0, carToWin});
        } else {
          draw.prizes.push_back(CoinPrize(entry));
        }
        continue;
      }
      draw.prizes.push_back(CoinPrize(PrizeOtherThanACar(chestData, carCanBeWon)));
    }
  } catch (const std::exception& e) {
    // A throw can come after some chests were already filled, so the partial list is dropped.
    draw.prizes.clear();
    draw.problem = e.what();
  }
  return draw;
}

const ChestEntry* BestPrizeOf(const ChestData& chestData, bool carCanBeWon) {
  try {
    // The address is that of an entry inside chestData's own table, so it holds only while that
    // table lives unchanged.
    return carCanBeWon ? &chestData.GetRarestEntryFromCarDropTable()
                       : &chestData.GetRarestEntryFromNoCarDropTable();
  } catch (const std::exception&) {
    return nullptr;
  }
}

}  // namespace vantaro
