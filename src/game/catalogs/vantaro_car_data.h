#pragma once
// The car collection (the record "VantaroCarData").
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/field_list.h"

namespace vantaro {

struct CarData {
  std::string CarName;             // unique key
  std::string CarIcon;             // image asset
  std::string Visual;              // the car's visual model template
  bool UnlockByProgress = false;   // earned by the progress bar, otherwise bought with coins
  int RequiredLevelsToUnlock = 0;  // progress steps the bar needs

  static void Describe(engine::FieldList<CarData>& fields) {
    fields.Add("CarName", &CarData::CarName)
        .Add("CarIcon", &CarData::CarIcon)
        .Add("Visual", &CarData::Visual)
        .Add("UnlockByProgress", &CarData::UnlockByProgress)
        .Add("RequiredLevelsToUnlock", &CarData::RequiredLevelsToUnlock);
  }
};

struct VantaroCarData {
  std::vector<CarData> _carData;
  // Worked out from the list whenever it is loaded, never written.
  int _unlockByProgressCarCount = 0;
  int _unlockByCurrencyCarCount = 0;

  const std::vector<CarData>& Cars() const { return _carData; }
  int UnlockByProgressCarCount() const { return _unlockByProgressCarCount; }
  int UnlockByCurrencyCarCount() const { return _unlockByCurrencyCarCount; }

  // Counts the progress cars and the coin cars again; run whenever the list changes.
  void RecountCars();
  void OnAfterLoad() { RecountCars(); }

  // The first car of that exact name; a miss throws std::invalid_argument("There is no such
  // car with name <name>.").
  const CarData& GetCarData(std::string_view carName) const;
  // The same, null when there is no car of that name.
  const CarData* FindCarData(std::string_view carName) const;
  const std::string& GetIconOf(std::string_view carName) const {
    return GetCarData(carName).CarIcon;
  }
  const std::string& GetTemplate(std::string_view carName) const {
    return GetCarData(carName).Visual;
  }

  static void Describe(engine::FieldList<VantaroCarData>& fields) {
    fields.Add("_carData", &VantaroCarData::_carData);
  }
};

}  // namespace vantaro
