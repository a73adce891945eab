/*
 * Checks how a level number is parsed from a name and how reverse levels are told apart, including
 * the exact error text for a name that yields no number.
 */
#include "src/game/data/level_name_helper.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace vantaro {
namespace {

TEST(LevelNameHelperTest, TheNumberIsTheLastPieceAfterAnUnderscore) {
  EXPECT_EQ(LevelNameHelper::GetLevelNumber("level_12"), 12);
  EXPECT_EQ(LevelNameHelper::GetLevelNumber("newuniquelevel_155"), 155);
  EXPECT_EQ(LevelNameHelper::GetLevelNumber("a_b_7"), 7);
  EXPECT_EQ(LevelNameHelper::GetLevelNumber("level_-3"), -3);
}

TEST(LevelNameHelperTest, ANameWithoutANumberFailsNamingIt) {
  // The last pieces here are "level", an empty one and "12a", while "tutorial" has no underscore
  // at all. "level_12a" shows that leading digits are not enough.
  for (const char* name : {"bonus_level", "level_", "level_12a", "tutorial"}) {
    try {
      LevelNameHelper::GetLevelNumber(name);
      ADD_FAILURE() << name;
    } catch (const std::invalid_argument& error) {
      EXPECT_EQ(std::string(error.what()),
                std::string("Could not get level number of string ") + name);
    }
  }
}

TEST(LevelNameHelperTest, ReverseInAnyCase) {
  EXPECT_TRUE(LevelNameHelper::IsReverseLevel("unique_REVERSE_3"));
  EXPECT_TRUE(LevelNameHelper::IsReverseLevel("reverselevel_1"));
  EXPECT_FALSE(LevelNameHelper::IsReverseLevel("level_1"));
}

}  // namespace
}  // namespace vantaro
