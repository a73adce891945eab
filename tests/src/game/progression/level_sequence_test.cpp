#include "src/game/progression/level_sequence.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>

namespace vantaro {
namespace {

struct SequenceCase {
  int listLength;
  int repeatFrom;
  int playerLevel;
  std::optional<int> entry;  // 1-based, as designers count list entries
};

TEST(LevelSequenceTest, TheListPlaysOnceThenCyclesFromTheRepeatEntry) {
  const SequenceCase cases[] = {
      {10, 5, 1, 1},  {10, 5, 4, 4},    {10, 5, 5, 5},  {10, 5, 10, 10}, {10, 5, 11, 5},
      {10, 5, 12, 6}, {10, 5, 16, 10},  {10, 5, 17, 5}, {10, 5, 23, 5},  {10, 1, 10, 10},
      {10, 1, 11, 1}, {10, 10, 11, 10}, {1, 1, 1, 1},   {1, 1, 500, 1},
  };
  for (const SequenceCase& c : cases) {
    const std::optional<int> index =
        LevelSequence::EntryIndexAt(c.playerLevel, c.listLength, c.repeatFrom);
    ASSERT_TRUE(index.has_value()) << "L " << c.listLength << " R " << c.repeatFrom;
    EXPECT_EQ(*index + 1, *c.entry)
        << "L " << c.listLength << " R " << c.repeatFrom << " level " << c.playerLevel;
  }
}

// A remote list shorter than the designer's repeat entry once divided by zero or read past the
// list's end; the repeat entry is taken as the nearest end of the list instead.
TEST(LevelSequenceTest, ARepeatEntryOutsideTheListIsClampedAndEveryIndexIsInTheList) {
  const SequenceCase cases[] = {
      {3, 5, 3, 3}, {3, 5, 4, 3},  {3, 5, 9, 3},   // R past the end: the last entry repeats
      {3, 4, 4, 3}, {4, 0, 5, 1},  {4, -2, 6, 2},  // R below 1: the whole list repeats
      {4, 2, 0, 1}, {4, 2, -7, 1},                 // a level number below 1 plays the first
  };
  for (const SequenceCase& c : cases) {
    const std::optional<int> index =
        LevelSequence::EntryIndexAt(c.playerLevel, c.listLength, c.repeatFrom);
    ASSERT_TRUE(index.has_value());
    EXPECT_EQ(*index + 1, *c.entry)
        << "L " << c.listLength << " R " << c.repeatFrom << " level " << c.playerLevel;
  }
  for (int length = 1; length <= 6; ++length) {
    for (int repeatFrom = -1; repeatFrom <= 8; ++repeatFrom) {
      for (int level : {1, 2, 7, 13, 100, INT_MAX}) {
        const int index = LevelSequence::EntryIndexAt(level, length, repeatFrom).value();
        EXPECT_GE(index, 0);
        EXPECT_LT(index, length) << "L " << length << " R " << repeatFrom << " level " << level;
      }
    }
  }
}

TEST(LevelSequenceTest, AnEmptyListNamesNoEntry) {
  EXPECT_EQ(LevelSequence::EntryIndexAt(1, 0, 1), std::nullopt);
  EXPECT_EQ(LevelSequence::EntryIndexAt(7, 0, 5), std::nullopt);
  EXPECT_EQ(LevelSequence::EntryIndexAt(7, -3, 5), std::nullopt);
}

}  // namespace
}  // namespace vantaro
