#pragma once
// The chance that an end slot of a short gap carries a combo item. Each gap length (1, 2 or 3
// slots) has its own remote list of percentages; the entry in force moves through the list as
// the player's level number grows, every `changeInterval` levels round the list once more.
#include <cstdint>
#include <vector>

namespace vantaro {

// value mod divisor in [0, |divisor|); a divisor of 0 leaves the value as it is.
int NonNegativeModulo(int value, int divisor);

// The index into a list of `count` percentages (count > 0) for a level: j = level when the
// interval is 0, else level mod interval; then j mod count, both taken non-negative so a
// negative remote interval or level never reads outside the list.
int ComboChanceIndex(int levelNumber, int changeInterval, int count);

// The chance in [0, 1] (a percentage over 100; more than 100 is a sure item). 0 on a side road
// and for the combo types that earn nothing by collecting (Off, EnterRoad); an empty list also
// gives 0, with a warning. A combo type above CollectItemAndClickButton (3) throws
// std::out_of_range naming it.
float ComboItemSpawnChance(const std::vector<float>& percentages, std::uint8_t comboType,
                           int levelNumber, int changeInterval, bool isSideRoad);

}  // namespace vantaro
