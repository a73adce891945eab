#pragma once
// Coin and key amounts are held in int. Sums and products are formed in 64 bits (or double)
// and clamped to the int range, because a wrapped balance (or the undefined behaviour of signed
// overflow) would turn a rich player poor.
#include <climits>
#include <cmath>

namespace vantaro {

constexpr int ClampToInt(long long value) {
  if (value > INT_MAX) return INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return static_cast<int>(value);
}

// amount + delta; delta may be negative (spending).
constexpr int SaturatingAdd(int amount, long long delta) {
  // Both fit in 64 bits with room to spare unless delta itself is near the 64-bit limits.
  if (delta > static_cast<long long>(INT_MAX) - INT_MIN) return INT_MAX;
  if (delta < static_cast<long long>(INT_MIN) - INT_MAX) return INT_MIN;
  return ClampToInt(static_cast<long long>(amount) + delta);
}

constexpr int SaturatingMultiply(int amount, int factor) {
  return ClampToInt(static_cast<long long>(amount) * factor);
}

// amount × factor rounded to the nearest integer, halves to even (as the multiplied reward is
// shown). A factor that is not a number gives 0.
inline int SaturatingMultiply(int amount, double factor) {
  const double product = static_cast<double>(amount) * factor;
  if (std::isnan(product)) return 0;
  if (product >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (product <= static_cast<double>(INT_MIN)) return INT_MIN;
  return ClampToInt(static_cast<long long>(std::nearbyint(product)));
}

}  // namespace vantaro
