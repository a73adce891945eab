/*
 * Tests the random picks and the shuffle on vectors, arrays and spans. The fixture seeds the
 * engine's global random generator before each test, so checks that count outcomes do not start
 * from a different sequence on each run. The last test seeds again in its own helper, because it
 * compares whole runs with each other.
 */
#include "src/utils/collection_extensions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <numeric>
#include <span>
#include <stdexcept>
#include <vector>

namespace vantaro {
namespace {

using namespace CollectionExtensions;

class CollectionExtensionsTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::GlobalRandom().Seed(12345); }
};

TEST_F(CollectionExtensionsTest, EmptyListHasNoIndexAndNoElement) {
  const std::vector<int> empty;
  EXPECT_EQ(GetRandomIndex(empty), -1);
  EXPECT_THROW(GetRandomElement(empty), std::out_of_range);
  EXPECT_THROW(GetRandomElement(std::span<const int>()), std::out_of_range);
}

TEST_F(CollectionExtensionsTest, RandomIndexCoversEveryIndexAndNoOther) {
  const std::vector<char> list{'a', 'b', 'c', 'd'};
  std::map<int, int> hits;
  // With 400 draws over four indices, an even pick practically cannot miss one, so exactly four
  // keys from 0 to 3 show both full coverage and no index outside the list.
  for (int i = 0; i < 400; ++i) ++hits[GetRandomIndex(list)];
  ASSERT_EQ(hits.size(), 4u);
  EXPECT_EQ(hits.begin()->first, 0);
  EXPECT_EQ(hits.rbegin()->first, 3);
}

TEST_F(CollectionExtensionsTest, RandomElementIsAnElementAndCanBeWrittenThrough) {
  std::array<int, 3> list{7, 8, 9};
  for (int i = 0; i < 20; ++i) {
    const int picked = GetRandomElement(list);
    EXPECT_TRUE(picked >= 7 && picked <= 9) << picked;
  }
  // No element is 0 beforehand, so a single 0 afterwards shows that the call returned a reference
  // into the array, not a copy.
  GetRandomElement(list) = 0;
  EXPECT_EQ(std::count(list.begin(), list.end(), 0), 1);
}

TEST_F(CollectionExtensionsTest, ShuffleOfZeroOrOneElementLeavesItAsItIs) {
  std::vector<int> none;
  std::vector<int> one{42};
  EXPECT_TRUE(Shuffle(none).empty());
  EXPECT_EQ(Shuffle(one), std::vector<int>{42});
}

TEST_F(CollectionExtensionsTest, ShuffleReturnsThePermutedListItself) {
  std::vector<int> list(20);
  std::iota(list.begin(), list.end(), 0);
  std::vector<int>& returned = Shuffle(list);
  EXPECT_EQ(&returned, &list);
  std::vector<int> original(20);
  std::iota(original.begin(), original.end(), 0);
  EXPECT_NE(list, original);
  EXPECT_TRUE(std::is_permutation(list.begin(), list.end(), original.begin()));
}

TEST_F(CollectionExtensionsTest, ShuffleReachesEveryOrderEvenly) {
  // Every one of the 3! orders, the untouched one included, must come out about as often.
  std::map<std::vector<int>, int> seen;
  for (int i = 0; i < 1200; ++i) {
    std::vector<int> list{1, 2, 3};
    ++seen[Shuffle(list)];
  }
  ASSERT_EQ(seen.size(), 6u);
  // 1200 shuffles over 6 orders give 200 each on average. The band of 140 to 260 is more than four
  // standard deviations wide on either side, yet a clearly biased shuffle falls outside it.
  for (const auto& [order, count] : seen) EXPECT_NEAR(count, 200, 60);
}

TEST_F(CollectionExtensionsTest, ShuffleRepeatsWithTheSeedAndTakesOneSharedDraw) {
  auto run = [](int length) {
    engine::GlobalRandom().Seed(99);
    std::vector<int> list(length);
    std::iota(list.begin(), list.end(), 0);
    Shuffle(std::span<int>(list));
    // The draw taken after the shuffle shows how far the shuffle moved the shared sequence.
    return std::pair{list, engine::GlobalRandom().NextU32()};
  };
  const auto first = run(10);
  EXPECT_EQ(run(10), first);
  // The shared sequence moves on by one draw whatever the length, so later draws in a seeded
  // run do not depend on how long a shuffled list was.
  EXPECT_EQ(run(3).second, first.second);
  EXPECT_EQ(run(50).second, first.second);
}

}  // namespace
}  // namespace vantaro
