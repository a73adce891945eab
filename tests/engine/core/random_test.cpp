#include "engine/core/random.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <memory>
#include <set>
#include <vector>

#include "engine/core/runtime.h"

namespace engine {
namespace {

// A seed whose first 32-bit draw is `wanted`, found by running the generator's seeding
// (SplitMix64) and output (xoshiro128**) steps backwards. It lets a test reach draws that
// chance would take millions of tries to produce, such as the very ends of [0, 1].
class SeedForFirstDraw {
 public:
  static std::uint64_t Find(std::uint32_t wanted) {
    // Output: rotl(s1 * 5, 7) * 9, so s1 = rotr(wanted / 9, 7) / 5 (mod 2^32).
    const std::uint32_t rotated = wanted * Inverse32(9);
    const std::uint32_t s1 = ((rotated >> 7) | (rotated << 25)) * Inverse32(5);
    const std::uint64_t firstOutput = (static_cast<std::uint64_t>(s1) << 32) | 0x2468ACE1u;
    // SplitMix64 mixes (seed + golden), each of its steps undone in reverse.
    std::uint64_t z = UndoXorShift(firstOutput, 31);
    z = UndoXorShift(z * Inverse64(0x94D049BB133111EBull), 27);
    z = UndoXorShift(z * Inverse64(0xBF58476D1CE4E5B9ull), 30);
    return z - 0x9E3779B97F4A7C15ull;
  }

 private:
  static std::uint64_t Inverse64(std::uint64_t odd) {
    std::uint64_t x = odd;  // Newton's iteration doubles the correct low bits each round
    for (int i = 0; i < 6; ++i) x *= 2 - odd * x;
    return x;
  }
  static std::uint32_t Inverse32(std::uint32_t odd) {
    return static_cast<std::uint32_t>(Inverse64(odd));
  }
  static std::uint64_t UndoXorShift(std::uint64_t y, int shift) {
    std::uint64_t x = y;
    for (int i = 0; i < 64 / shift + 1; ++i) x = y ^ (x >> shift);
    return x;
  }
};

TEST(RandomTest, CraftedSeedsGiveTheWantedFirstDraw) {
  for (std::uint32_t wanted : {0u, 1u, 0xFFu, 0xFFFFFF00u, 0xFFFFFFFFu, 0x80000000u}) {
    EXPECT_EQ(Random(SeedForFirstDraw::Find(wanted)).NextU32(), wanted) << std::hex << wanted;
  }
}

TEST(RandomTest, FloatsReachBothEndsOfTheUnitRange) {
  const struct {
    std::uint32_t draw;
    float value;
  } cases[] = {
      {0x00000000u, 0.0f},
      {0x000000FFu, 0.0f},  // the low 8 bits are not used
      {0x00000100u, 1.0f / 0xFFFFFF},
      {0xFFFFFF00u, 1.0f},
      {0xFFFFFFFFu, 1.0f},
  };
  for (const auto& c : cases) {
    Random random(SeedForFirstDraw::Find(c.draw));
    EXPECT_EQ(random.Value(), c.value) << std::hex << c.draw;
    Random ranged(SeedForFirstDraw::Find(c.draw));
    EXPECT_EQ(ranged.Range(-2.0f, 6.0f), -2.0f + 8.0f * c.value);
  }
}

TEST(RandomTest, FloatsStayWithinTheUnitRange) {
  Random random(3);
  for (int i = 0; i < 100000; ++i) {
    const float v = random.Value();
    ASSERT_GE(v, 0.0f);
    ASSERT_LE(v, 1.0f);
  }
}

TEST(RandomTest, IntegersCoverMinToBelowMax) {
  const struct {
    int min, max;
  } cases[] = {
      {0, 1}, {0, 3}, {-2, 2}, {INT_MIN, INT_MIN + 3}, {INT_MAX - 3, INT_MAX},
  };
  Random random(11);
  for (const auto& c : cases) {
    std::set<int> seen;
    for (int i = 0; i < 1000; ++i) seen.insert(random.Range(c.min, c.max));
    EXPECT_EQ(static_cast<long long>(seen.size()), static_cast<long long>(c.max) - c.min)
        << c.min << ".." << c.max;
    EXPECT_EQ(*seen.begin(), c.min);
    EXPECT_EQ(*seen.rbegin(), c.max - 1);
  }
  for (int i = 0; i < 1000; ++i) {
    const int wide = random.Range(INT_MIN, INT_MAX);  // a span wider than int itself
    ASSERT_LT(wide, INT_MAX);
  }
}

TEST(RandomTest, EmptyOrReversedIntegerRangeGivesMin) {
  Random random(5);
  EXPECT_EQ(random.Range(4, 4), 4);
  EXPECT_EQ(random.Range(4, -10), 4);
  EXPECT_EQ(random.Range(INT_MAX, INT_MIN), INT_MAX);
}

TEST(RandomTest, SameSeedSameSequence) {
  auto sequence = [](Random& r) {
    std::vector<double> s;
    for (int i = 0; i < 50; ++i) {
      s.push_back(r.Value());
      s.push_back(r.Range(-100, 100));
      s.push_back(r.Range(0.5f, 1.5f));
    }
    return s;
  };
  Random a(2024), b(2024), c(2025);
  const auto first = sequence(a);
  EXPECT_EQ(sequence(b), first);
  EXPECT_NE(sequence(c), first);
  a.Seed(2024);
  EXPECT_EQ(sequence(a), first);
}

TEST(RandomTest, RuntimeSeedsTheSharedGenerator) {
  auto firstDraws = [](std::uint64_t seed) {
    Runtime runtime(std::make_unique<SimulatedClock>(), seed);
    return std::vector<std::uint32_t>{GlobalRandom().NextU32(), GlobalRandom().NextU32()};
  };
  EXPECT_EQ(firstDraws(42), firstDraws(42));
  EXPECT_NE(firstDraws(42), firstDraws(43));
  Random reference(42);
  EXPECT_EQ(firstDraws(42)[0], reference.NextU32());
}

}  // namespace
}  // namespace engine
