#include "src/game/catalogs/vantaro_shop_data.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace vantaro {

void VantaroShopData::MakeThisCarFirstInOrder(std::string_view carName) {
  auto& order = _orderOfCarsUnlockByCurrency;
  auto car = std::find(order.begin(), order.end(), carName);
  if (car == order.end()) {
    throw std::invalid_argument(
        fmt::format("Car {0} is not in the order of cars unlocked by currency.", carName));
  }
  std::iter_swap(order.begin(), car);
}

}  // namespace vantaro
