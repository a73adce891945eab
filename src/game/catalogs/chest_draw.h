#pragma once
// What the closed chests of the chest panel hold: one prize per chest, drawn from the chest
// tables by their weights. While a locked coin car can still be won, the table with a car is
// used and at most one chest holds that car; the others hold what that table offers besides
// cars. Without a car to win, every chest holds a coin prize of the table without cars.
//
// Only the prizes a chest may hold are ever drawn among, so a table of nothing but cars, or a
// car in the table without cars, never keeps the draw going: the chests that the table with a
// car cannot fill come from the table without cars, and a car entry where none belongs is
// passed over and reported.
//
//   const ChestDraw draw = DrawChests(chestData, /*closedChests=*/4, lockedCarName);
//   if (draw.problem.empty()) ... draw.prizes[i].coins ...
#include <string>
#include <vector>

#include "src/game/catalogs/vantaro_chest_data.h"

namespace vantaro {

struct ChestPrize {
  ChestItemType type = ChestItemType::Coin;
  int coins = 0;        // a coin prize's amount
  std::string carName;  // the car of a car prize
  bool operator==(const ChestPrize&) const = default;
};

struct ChestDraw {
  std::vector<ChestPrize> prizes;  // one per closed chest, in order; empty with a problem
  // A table that breaks the rules, said once (the draw still went on); empty when none did.
  std::string warning;
  // Why nothing could be drawn (no prize a chest may hold); the chests stay as they were.
  std::string problem;
};

// carToWin: the locked coin car a chest may hold; empty when there is none to win.
ChestDraw DrawChests(const ChestData& chestData, int closedChests, const std::string& carToWin);

// The hint of the best prize: the rarest entry of the table in use (the table with a car while
// a car can be won). Null for an empty table.
const ChestEntry* BestPrizeOf(const ChestData& chestData, bool carCanBeWon);

}  // namespace vantaro
