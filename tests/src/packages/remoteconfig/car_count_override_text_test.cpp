/*
 * Checks the parser that turns text such as (level,5,6)/(other,8) into car counts by level name.
 * Groups are split at slashes, and a faulty group costs one error and only itself.
 */
#include "src/packages/remoteconfig/car_count_override_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/src/packages/log_capture.h"

namespace vantaro {
namespace {

using Counts = std::vector<int>;

struct Expected {
  std::string level;
  Counts counts;
};

void ExpectOverrides(const std::vector<CarCountOverride>& actual,
                     const std::vector<Expected>& expected) {
  // On a mismatch this ends only the helper, before the loop could index past the shorter list.
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(actual[i].levelName, expected[i].level);
    EXPECT_EQ(actual[i].carCounts, expected[i].counts);
  }
}

TEST(CarCountOverrideTextTest, ReadsEveryGroupOfTheExample) {
  testing::LogCapture log;
  ExpectOverrides(ParseCarCountOverrides("(newuniquelevel_3,5,6)/(bonus_level,8)"),
                  {{"newuniquelevel_3", {5, 6}}, {"bonus_level", {8}}});
  EXPECT_TRUE(log.Errors().empty());
}

TEST(CarCountOverrideTextTest, TheEnclosingCharactersCanBeAnything) {
  // The first and last character of a group are dropped whatever they are, so xb,2,3x is level b;
  // spaces around a count are ignored.
  ExpectOverrides(ParseCarCountOverrides("[a,1]/xb,2,3x/{c, 4 }"),
                  {{"a", {1}}, {"b", {2, 3}}, {"c", {4}}});
}

TEST(CarCountOverrideTextTest, EmptyTextDefinesNothing) {
  testing::LogCapture log;
  EXPECT_TRUE(ParseCarCountOverrides("").empty());
  EXPECT_TRUE(log.Errors().empty());
}

TEST(CarCountOverrideTextTest, ABadGroupIsSkippedWithAnErrorNamingItAndTheOthersCount) {
  // One bad count spoils the whole group: (lvl,5,) does not keep its 5. An empty group between two
  // slashes is an error although empty text is not, and 99999999999 does not fit a 32-bit int.
  const char* badGroups[] = {"(lvl,x)", "(lvl,5,)", "(lvl)",    "()",
                             "x",       "",         "(lvl,-1)", "(lvl,99999999999)"};
  for (const char* bad : badGroups) {
    testing::LogCapture log;
    const std::string text = std::string("(first,1)/") + bad + "/(last,2,3)";
    ExpectOverrides(ParseCarCountOverrides(text), {{"first", {1}}, {"last", {2, 3}}});
    const std::vector<std::string> errors = log.Errors();
    ASSERT_EQ(errors.size(), 1u) << text;
    EXPECT_NE(errors[0].find(std::string("\"") + bad + "\""), std::string::npos) << errors[0];
  }
}

}  // namespace
}  // namespace vantaro
