/*
 * Sums the coins in flight, never below zero, and raises Changed after each accepted launch or
 * landing.
 */
#include "src/game/screens/elements/coins_in_flight.h"

#include <algorithm>

namespace vantaro {

void CoinsInFlight::Launch(int amount) {
  if (amount <= 0) return;
  _total += amount;
  Changed.Raise();
}

void CoinsInFlight::Land(int amount) {
  if (amount <= 0) return;
  _total = std::max(_total - amount, 0);
  Changed.Raise();
}

}  // namespace vantaro
