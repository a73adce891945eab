#include "src/game/screens/elements/multiplier_bar.h"

namespace vantaro::MultiplierBar {
namespace {

// Bands from the left; an x up to `upTo` (included or not) gets `factor`.
struct Band {
  float upTo;
  bool includesUpTo;
  int factor;
};

constexpr Band kBands[] = {
    {50, false, 2},  {112, false, 3}, {173, false, 5},
    {236, true, 10}, {298, true, 5},  {360, true, 3},
};
constexpr int kPastTheLastBand = 2;

}  // namespace

int MultiplierAt(float arrowX) {
  for (const Band& band : kBands) {
    if (arrowX < band.upTo || (band.includesUpTo && arrowX == band.upTo)) return band.factor;
  }
  return kPastTheLastBand;
}

}  // namespace vantaro::MultiplierBar
