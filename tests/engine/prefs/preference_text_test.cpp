/*
 * Exercises both directions of the preference text conversion: parsing by kind, formatting, and
 * the names of the kinds themselves. Outcomes are compared as optionals, so a refusal stays
 * distinct from a parsed zero or an empty string. No test here depends on another.
 */
#include "engine/prefs/preference_text.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>

namespace engine {
namespace {

TEST(PreferenceTextTest, ParsesOnlyWholeValuesOfTheKind) {
  struct Case {
    PreferenceKind kind;
    const char* text;
    std::optional<PreferenceValue> expected;
  };
  const Case cases[] = {
      {PreferenceKind::Int, "7", 7},
      {PreferenceKind::Int, "-2147483648", INT_MIN},
      {PreferenceKind::Int, "2147483648", std::nullopt},  // refused, not clipped
      {PreferenceKind::Int, "7x", std::nullopt},
      {PreferenceKind::Int, "1.5", std::nullopt},
      {PreferenceKind::Int, " 7", std::nullopt},
      {PreferenceKind::Int, "", std::nullopt},
      {PreferenceKind::Float, "0.1", 0.1f},
      {PreferenceKind::Float, "-2", -2.0f},
      {PreferenceKind::Float, "1e3", 1000.0f},
      {PreferenceKind::Float, "1,5", std::nullopt},  // a decimal comma is a locale's, not ours
      {PreferenceKind::Float, "1e39", std::nullopt},
      {PreferenceKind::Float, "nan", std::nullopt},
      {PreferenceKind::Float, "inf", std::nullopt},
      {PreferenceKind::Float, "", std::nullopt},
      {PreferenceKind::String, "", std::string()},
      {PreferenceKind::String, " 7x ", std::string(" 7x ")},
  };
  for (const Case& c : cases) {
    // The quotes keep the empty and space-led inputs visible in a failure message.
    SCOPED_TRACE(std::string(KindName(c.kind)) + " '" + c.text + "'");
    EXPECT_EQ(ParsePreference(c.kind, c.text), c.expected);
  }
}

TEST(PreferenceTextTest, FloatsReadBackExactlyFromTheirShortestText) {
  EXPECT_EQ(FormatPreference(0.1f), "0.1");
  EXPECT_EQ(FormatPreference(-3), "-3");
  // Hard cases for a round trip: 1/3 has no finite binary form, the next two sit at the smallest
  // and largest magnitudes, and 16777217 (2^24 + 1) is already rounded to 16777216 as a float
  // literal.
  for (float value : {0.1f, 1.0f / 3.0f, FLT_TRUE_MIN, -FLT_MAX, 16777217.0f}) {
    SCOPED_TRACE(value);
    EXPECT_EQ(ParsePreference(PreferenceKind::Float, FormatPreference(value)),
              PreferenceValue(value));
  }
}

TEST(PreferenceTextTest, KindNamesReadBack) {
  for (PreferenceKind kind : {PreferenceKind::Int, PreferenceKind::Float, PreferenceKind::String}) {
    EXPECT_EQ(ParseKind(KindName(kind)), kind);
  }
  // Names must match in full and in case, so "Int" is refused although the kind exists.
  EXPECT_EQ(ParseKind("bool"), std::nullopt);
  EXPECT_EQ(ParseKind("Int"), std::nullopt);
}

}  // namespace
}  // namespace engine
