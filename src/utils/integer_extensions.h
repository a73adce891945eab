#pragma once
// Short texts for big counts: 1234 -> "1.23 K", 1234567 -> "1.23 M".
#include <string>

namespace vantaro::IntegerExtensions {

// By the length of the decimal text (a minus sign counts): under 4 characters the number
// itself; 4-6 "{0} K", 7-9 "{0} M", 10 or more "{0} B", with two decimals cut off towards
// minus infinity (-1234 -> "-1.24 K") and trailing zeros dropped (1000 -> "1 K").
std::string ShowWithAbbreviation(int value);

}  // namespace vantaro::IntegerExtensions
