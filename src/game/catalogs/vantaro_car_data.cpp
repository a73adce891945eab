/*
 * Counts the cars by how they are unlocked and finds them by name with a linear search. GetCarData
 * relies on FindCarData and turns its null into an exception, so both give the same car.
 */
#include "src/game/catalogs/vantaro_car_data.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/assets/record_registry.h"

namespace vantaro {

static const engine::RegisterRecord<VantaroCarData> kVantaroCarDataRecord{"VantaroCarData"};

void VantaroCarData::RecountCars() {
  // Reset first, or a second run would add to the old totals.
  _unlockByProgressCarCount = 0;
  _unlockByCurrencyCarCount = 0;
  for (const CarData& car : _carData) {
    ++(car.UnlockByProgress ? _unlockByProgressCarCount : _unlockByCurrencyCarCount);
  }
}

const CarData* VantaroCarData::FindCarData(std::string_view carName) const {
  for (const CarData& car : _carData) {
    // The pointer leads into _carData and is valid only until that list changes.
    if (car.CarName == carName) return &car;
  }
  return nullptr;
}

const CarData& VantaroCarData::GetCarData(std::string_view carName) const {
  if (const CarData* car = FindCarData(carName)) return *car;
  throw std::invalid_argument(fmt::format("There is no such car with name {0}.", carName));
}

}  // namespace vantaro
