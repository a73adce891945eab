/*
 * Reorders the shop's coin cars in place, which changes the record itself for whoever reads the
 * order afterwards.
 */
#include "src/game/catalogs/vantaro_shop_data.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "engine/assets/record_registry.h"

namespace vantaro {

static const engine::RegisterRecord<VantaroShopData> kVantaroShopDataRecord{"VantaroShopData"};

void VantaroShopData::MakeThisCarFirstInOrder(std::string_view carName) {
  auto& order = _orderOfCarsUnlockByCurrency;
  auto car = std::find(order.begin(), order.end(), carName);
  if (car == order.end()) {
    throw std::invalid_argument(
        fmt::format("Car {0} is not in the order of cars unlocked by currency.", carName));
  }
  // Moving C in A, B, C, D gives C, B, A, D: only two cars change places. A car already first is
  // swapped with itself.
  std::iter_swap(order.begin(), car);
}

}  // namespace vantaro
