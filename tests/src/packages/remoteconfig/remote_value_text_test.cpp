/*
 * Pins down the rules by which remote text becomes a value: which texts make an int, a float or a
 * bool, how a text is split, and when a list is accepted. The parsers return an empty optional for
 * a text that does not fit, not a partial or clamped result. The list parser joins the two halves:
 * it splits first and then gives each piece to the parser passed in.
 */
#include "src/packages/remoteconfig/remote_value_text.h"

#include <gtest/gtest.h>

#include <clocale>
#include <optional>
#include <string>
#include <vector>

namespace vantaro {
namespace {

namespace Text = RemoteValueText;

// An empty expected value means that the text must be refused.
struct IntCase {
  const char* text;
  std::optional<int> expected;
};

TEST(RemoteValueTextTest, IntsTakeASignAndSurroundingWhiteSpaceOnly) {
  // Both ends of the int range pass and one past the top fails. The lowest int is written as
  // -2147483647 - 1 because 2147483648 does not fit an int, so negating that literal would give a
  // wider type.
  const IntCase cases[] = {
      {"42", 42},
      {"-7", -7},
      {"+7", 7},
      {"  12\t", 12},
      {"\n-3 ", -3},
      {"0", 0},
      {"2147483647", 2147483647},
      {"-2147483648", -2147483647 - 1},
      {"2147483648", std::nullopt},
      {"99999999999999999999", std::nullopt},
      {"", std::nullopt},
      {"   ", std::nullopt},
      {"+", std::nullopt},
      {"-", std::nullopt},
      {"+-1", std::nullopt},
      {"--1", std::nullopt},
      {"1 2", std::nullopt},
      {"- 1", std::nullopt},
      {"1.0", std::nullopt},
      {"abc", std::nullopt},
      {"12abc", std::nullopt},
      {"0x10", std::nullopt},
      {"1e3", std::nullopt},
  };
  for (const IntCase& c : cases) {
    EXPECT_EQ(Text::ParseInt(c.text), c.expected) << '"' << c.text << '"';
  }
}

TEST(RemoteValueTextTest, Int64KeepsWhatAnIntCannot) {
  EXPECT_EQ(Text::ParseInt64("9223372036854775807"), INT64_MAX);
  // One past the top is refused too, with no wrapping to a negative number.
  EXPECT_EQ(Text::ParseInt64("9223372036854775808"), std::nullopt);
}

struct FloatCase {
  const char* text;
  std::optional<float> expected;
};

TEST(RemoteValueTextTest, FloatsUseAPointWhateverTheLocale) {
  // A comma-decimal locale must not change the reading (when the machine has one).
  const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
  // The old name had to be copied into a string before this call, which may overwrite the buffer
  // setlocale returned. On a machine without this locale the call changes nothing and the table
  // runs under the old one.
  std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
  // 1e39 fits a double but not a float, whose top is about 3.4e38, and 1e999 fits neither; both
  // are refused and do not become infinity.
  const FloatCase cases[] = {
      {"1.1", 1.1f},          {"4.5", 4.5f},           {"-0.25", -0.25f},
      {"+2", 2.0f},           {" 1000 ", 1000.0f},     {".5", 0.5f},
      {"3.", 3.0f},           {"1e2", 100.0f},         {"2.5E-1", 0.25f},
      {"4,5", std::nullopt},  {"", std::nullopt},      {"1.2.3", std::nullopt},
      {"inf", std::nullopt},  {"nan", std::nullopt},   {"Infinity", std::nullopt},
      {"1e39", std::nullopt}, {"1e999", std::nullopt}, {"e5", std::nullopt},
      {"1e", std::nullopt},   {"0x1p3", std::nullopt}, {"1-2", std::nullopt},
  };
  for (const FloatCase& c : cases) {
    EXPECT_EQ(Text::ParseFloat(c.text), c.expected) << '"' << c.text << '"';
  }
  // The locale is shared by the whole process, so it must be put back for later tests. The loop
  // uses EXPECT, which carries on after a failure, so this line is still reached.
  std::setlocale(LC_NUMERIC, previous.c_str());
}

TEST(RemoteValueTextTest, BoolsAreTrueOrFalseInAnyCase) {
  const std::pair<const char*, std::optional<bool>> cases[] = {
      {"true", true},     {"TRUE", true},          {"True", true},          {"fAlSe", false},
      {" false ", false}, {"1", std::nullopt},     {"0", std::nullopt},     {"yes", std::nullopt},
      {"", std::nullopt}, {"truee", std::nullopt}, {"t rue", std::nullopt},
  };
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(Text::ParseBool(text), expected) << '"' << text << '"';
  }
}

TEST(RemoteValueTextTest, SplittingKeepsEmptyPartsAndSpaces) {
  using Parts = std::vector<std::string>;
  EXPECT_EQ(Text::Split("a,b", ','), (Parts{"a", "b"}));
  EXPECT_EQ(Text::Split("a, b", ','), (Parts{"a", " b"}));
  // Three commas make four parts, the last one empty.
  EXPECT_EQ(Text::Split("a,,b,", ','), (Parts{"a", "", "b", ""}));
  // An empty text is one empty part, not an empty list, which is why parsing "" as a list of ints
  // fails below.
  EXPECT_EQ(Text::Split("", ','), (Parts{""}));
}

TEST(RemoteValueTextTest, AListFailsAsAWholeWhenOnePieceFails) {
  // Splitting keeps the spaces around 15, and ParseInt then accepts them.
  EXPECT_EQ(Text::ParseList<int>("0, 15 ,-3", &Text::ParseInt), (std::vector<int>{0, 15, -3}));
  EXPECT_EQ(Text::ParseList<float>("4.5,5", &Text::ParseFloat), (std::vector<float>{4.5f, 5.0f}));
  EXPECT_EQ(Text::ParseList<int>("1,x,3", &Text::ParseInt), std::nullopt);
  EXPECT_EQ(Text::ParseList<int>("1,2,", &Text::ParseInt), std::nullopt);
  EXPECT_EQ(Text::ParseList<int>("", &Text::ParseInt), std::nullopt);
}

}  // namespace
}  // namespace vantaro
