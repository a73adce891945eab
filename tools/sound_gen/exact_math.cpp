#include "tools/sound_gen/exact_math.h"

#include <cmath>

namespace vantaro::sound_gen {
namespace {

constexpr double kTwoPi = 6.283185307179586476925286766559;
constexpr double kLn2 = 0.693147180559945309417232121458;

// Taylor series of sin about 0; |x| <= pi/2 keeps the error below 1e-11.
double SinNearZero(double x) {
  const double x2 = x * x;
  double term = x;
  double sum = x;
  for (int n = 1; n <= 7; ++n) {
    term *= -x2 / ((2.0 * n) * (2.0 * n + 1));
    sum += term;
  }
  return sum;
}

}  // namespace

double SineOfTurns(double turns) {
  double u = turns - std::floor(turns);  // [0, 1): floor is exact
  // Fold onto a quarter turn either side of 0, where the series is accurate.
  if (u >= 0.75) {
    u -= 1;
  } else if (u > 0.25) {
    u = 0.5 - u;
  }
  return SinNearZero(kTwoPi * u);
}

double Exp(double x) {
  if (x < -700) return 0;
  // e^x = 2^k e^r with |r| <= ln2 / 2; scaling by a power of two is exact.
  const double k = std::floor(x / kLn2 + 0.5);
  const double r = x - k * kLn2;
  double term = 1;
  double sum = 1;
  for (int n = 1; n <= 14; ++n) {
    term *= r / n;
    sum += term;
  }
  return std::ldexp(sum, static_cast<int>(k));
}

}  // namespace vantaro::sound_gen
