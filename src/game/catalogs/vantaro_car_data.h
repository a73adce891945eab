#pragma once
// The car collection.
#include <string>
#include <string_view>
#include <vector>

namespace vantaro {

struct CarData {
  std::string CarName;             // unique key
  std::string CarIcon;             // image asset
  std::string Visual;              // the car's visual model template
  bool UnlockByProgress = false;   // earned by the progress bar, otherwise bought with coins
  int RequiredLevelsToUnlock = 0;  // progress steps the bar needs
};

struct VantaroCarData {
  std::vector<CarData> _carData;
  int _unlockByProgressCarCount = 0;
  int _unlockByCurrencyCarCount = 0;

  const std::vector<CarData>& Cars() const { return _carData; }
  int UnlockByProgressCarCount() const { return _unlockByProgressCarCount; }
  int UnlockByCurrencyCarCount() const { return _unlockByCurrencyCarCount; }

  // Counts the progress cars and the coin cars again; run whenever the list changes.
  void RecountCars();

  // The first car of that exact name; a miss throws std::invalid_argument("There is no such
  // car with name <name>.").
  const CarData& GetCarData(std::string_view carName) const;
  const std::string& GetIconOf(std::string_view carName) const {
    return GetCarData(carName).CarIcon;
  }
  const std::string& GetTemplate(std::string_view carName) const {
    return GetCarData(carName).Visual;
  }
};

}  // namespace vantaro
