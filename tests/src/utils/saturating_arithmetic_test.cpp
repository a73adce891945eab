/*
 * Checks integer arithmetic that stops at INT_MIN or INT_MAX instead of wrapping around. Each test
 * runs a table of inputs that lie inside the range, on its limits and beyond them.
 */
#include "src/utils/saturating_arithmetic.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

namespace vantaro {
namespace {

TEST(SaturatingArithmeticTest, ClampToInt) {
  const struct {
    long long value;
    int expected;
  } cases[] = {
      {0, 0},
      {-5, -5},
      {INT_MAX, INT_MAX},
      {INT_MIN, INT_MIN},
      {static_cast<long long>(INT_MAX) + 1, INT_MAX},
      {static_cast<long long>(INT_MIN) - 1, INT_MIN},
      {LLONG_MAX, INT_MAX},
      {LLONG_MIN, INT_MIN},
  };
  for (const auto& c : cases) EXPECT_EQ(ClampToInt(c.value), c.expected) << c.value;
}

// 5 + LLONG_MAX and -5 + LLONG_MIN do not fit in long long either, so adding first and clamping
// afterwards would not be enough.
TEST(SaturatingArithmeticTest, SaturatingAdd) {
  const struct {
    int amount;
    long long delta;
    int expected;
  } cases[] = {
      {100, 25, 125},
      {100, -150, -50},
      {INT_MAX - 10, 10, INT_MAX},
      {INT_MAX - 10, 11, INT_MAX},
      {INT_MAX, INT_MAX, INT_MAX},
      {INT_MIN + 10, -11, INT_MIN},
      {INT_MIN, -1, INT_MIN},
      {INT_MIN, LLONG_MAX, INT_MAX},  // the 64-bit sum itself must not overflow
      {INT_MAX, LLONG_MIN, INT_MIN},
      {5, LLONG_MAX, INT_MAX},
      {-5, LLONG_MIN, INT_MIN},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SaturatingAdd(c.amount, c.delta), c.expected) << c.amount << " + " << c.delta;
  }
}

// INT_MIN x -1 is 2147483648, one above INT_MAX, so it saturates upwards. INT_MAX / 10 + 1 is
// 214748365, and ten times that passes the limit by 3.
TEST(SaturatingArithmeticTest, SaturatingMultiplyByInteger) {
  const struct {
    int amount;
    int factor;
    int expected;
  } cases[] = {
      {150, 10, 1500},       {-7, 3, -21},           {INT_MAX, 2, INT_MAX},
      {INT_MIN, 2, INT_MIN}, {INT_MIN, -1, INT_MAX}, {INT_MAX / 10 + 1, 10, INT_MAX},
      {INT_MAX, 0, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SaturatingMultiply(c.amount, c.factor), c.expected) << c.amount << " x " << c.factor;
  }
}

// Only exact halves go to the even neighbour: -2.5 becomes -2, while 3.3 simply becomes 3. An
// infinite factor saturates by the sign of the amount, and a product that is not a number gives 0.
TEST(SaturatingArithmeticTest, SaturatingMultiplyByFractionRoundsHalvesToEven) {
  const double inf = std::numeric_limits<double>::infinity();
  const struct {
    int amount;
    double factor;
    int expected;
  } cases[] = {
      {10, 2.5, 25},
      {5, 0.5, 2},  // 2.5 -> 2
      {7, 0.5, 4},  // 3.5 -> 4
      {-5, 0.5, -2},
      {3, 1.1, 3},
      {INT_MAX, 1.5, INT_MAX},
      {INT_MAX, 1.0, INT_MAX},
      {INT_MIN, 1.0, INT_MIN},
      {INT_MIN, 3.0, INT_MIN},
      {1, inf, INT_MAX},
      {-1, inf, INT_MIN},
      {0, inf, 0},  // 0 x inf is not a number
      {5, std::nan(""), 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SaturatingMultiply(c.amount, c.factor), c.expected) << c.amount << " x " << c.factor;
  }
}

}  // namespace
}  // namespace vantaro
