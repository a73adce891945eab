#include "src/utils/integer_extensions.h"

#include <gtest/gtest.h>

#include <climits>

namespace vantaro {
namespace {

struct AbbreviationCase {
  int value;
  const char* shown;
};

TEST(IntegerExtensionsTest, ShowWithAbbreviation) {
  const AbbreviationCase cases[] = {
      {0, "0"},
      {999, "999"},
      {-99, "-99"},      // 3 characters: shown as it is
      {-100, "-0.1 K"},  // 4 characters with the sign: floor(-10) / 100
      {1000, "1 K"},     // trailing zeros dropped
      {1234, "1.23 K"},
      {1010, "1.01 K"},
      {12345, "12.34 K"},  // cut, not rounded
      {-1234, "-1.24 K"},  // floor goes towards minus infinity
      {999999, "999.99 K"},
      {1000000, "1 M"},
      {1234567, "1.23 M"},
      {-999999, "-1 M"},      // 7 characters with the sign
      {999999999, "1000 M"},  // the single-precision quotient is 100000 exactly
      {1000000000, "1 B"},
      {INT_MAX, "2.14 B"},
      {INT_MIN, "-2.15 B"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IntegerExtensions::ShowWithAbbreviation(c.value), c.shown) << c.value;
  }
}

}  // namespace
}  // namespace vantaro
