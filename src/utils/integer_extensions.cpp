#include "src/utils/integer_extensions.h"

#include <fmt/format.h>

#include <cmath>

namespace vantaro::IntegerExtensions {
namespace {

struct Abbreviation {
  std::size_t minimumLength;  // of the decimal text, sign included
  float divisor;              // value / divisor, floored, then / 100 keeps two decimals
  const char* format;
};

// Longest first; shorter texts are shown as they are.
constexpr Abbreviation kAbbreviations[] = {
    {10, 10000000.0f, "{0} B"},
    {7, 10000.0f, "{0} M"},
    {4, 10.0f, "{0} K"},
};

}  // namespace

std::string ShowWithAbbreviation(int value) {
  std::string text = std::to_string(value);
  for (const Abbreviation& a : kAbbreviations) {
    if (text.size() < a.minimumLength) continue;
    // Single precision on purpose: these are the digits players have always been shown.
    const float shown = std::floor(static_cast<float>(value) / a.divisor) / 100.0f;
    // "{}" prints a float in its shortest round-trip form, always with '.', no trailing zeros.
    return fmt::format(fmt::runtime(a.format), shown);
  }
  return text;
}

}  // namespace vantaro::IntegerExtensions
