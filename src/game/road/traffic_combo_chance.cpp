/*
 * Finds the chance of a combo item by first ruling out the cases that earn none and then reading
 * the percentage whose index the level number gives.
 */
#include "src/game/road/traffic_combo_chance.h"

#include <fmt/format.h>

#include <cstdlib>
#include <stdexcept>

#include "src/game/data/enumerations.h"
#include "src/logger/kel_logger.h"

namespace vantaro {

int NonNegativeModulo(int value, int divisor) {
  if (divisor == 0) return value;
  // In 64 bits so that neither |INT_MIN| nor the sum can overflow.
  const long long d = std::llabs(static_cast<long long>(divisor));
  // In C++ the remainder takes the sign of the value: -7 % 3 is -1, and adding 3 gives 2.
  const long long r = static_cast<long long>(value) % d;
  return static_cast<int>(r < 0 ? r + d : r);
}

int ComboChanceIndex(int levelNumber, int changeInterval, int count) {
  // With an interval of 5 and 4 entries, level 8 gives 8 mod 5 = 3 and entry 3, while level 9
  // gives 4 and wraps to entry 0.
  const int j = changeInterval == 0 ? levelNumber : NonNegativeModulo(levelNumber, changeInterval);
  return NonNegativeModulo(j, count);
}

float ComboItemSpawnChance(const std::vector<float>& percentages, std::uint8_t comboType,
                           int levelNumber, int changeInterval, bool isSideRoad) {
  // Tested before the side road, so a bad type throws there too.
  if (comboType > static_cast<std::uint8_t>(ComboType::CollectItemAndClickButton)) {
    throw std::out_of_range(fmt::format("combo_type {0} is not a combo type", comboType));
  }
  if (isSideRoad) return 0;
  const auto type = static_cast<ComboType>(comboType);
  if (type == ComboType::Off || type == ComboType::EnterRoad) return 0;
  if (percentages.empty()) {
    KelLogger::Log("A combo item spawn chance list is empty; no combo items are placed",
                   KelLogger::LogType::Warning);
    return 0;
  }
  const int count = static_cast<int>(percentages.size());
  return percentages[static_cast<size_t>(ComboChanceIndex(levelNumber, changeInterval, count))] /
         100.0f;
}

}  // namespace vantaro
