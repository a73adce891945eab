/*
 * Produces a repeatable number sequence from a seed. Seed spreads 64 bits over the four state
 * words, NextU32 advances them, and the float and integer draws are built on NextU32, so the order
 * of draws decides what each caller gets.
 */
#include "engine/core/random.h"

namespace engine {
namespace {

std::uint64_t SplitMix64(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

std::uint32_t Rotl(std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

}  // namespace

void Random::Seed(std::uint64_t seed) {
  std::uint64_t x = seed;
  const std::uint64_t a = SplitMix64(x), b = SplitMix64(x);
  _s[0] = static_cast<std::uint32_t>(a);
  _s[1] = static_cast<std::uint32_t>(a >> 32);
  _s[2] = static_cast<std::uint32_t>(b);
  _s[3] = static_cast<std::uint32_t>(b >> 32);
  // An all-zero state would produce zeros for ever.
  if ((_s[0] | _s[1] | _s[2] | _s[3]) == 0) _s[0] = 1;
}

std::uint32_t Random::NextU32() {
  const std::uint32_t result = Rotl(_s[1] * 5, 7) * 9;
  const std::uint32_t t = _s[1] << 9;
  _s[2] ^= _s[0];
  _s[3] ^= _s[1];
  _s[1] ^= _s[2];
  _s[0] ^= _s[3];
  _s[2] ^= t;
  _s[3] = Rotl(_s[3], 11);
  return result;
}

float Random::Value() {
  // 24 bits over 2^24 - 1 steps reach both 0 and 1 exactly.
  return static_cast<float>(NextU32() >> 8) / static_cast<float>(0xFFFFFF);
}

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

int Random::Range(int min, int max) {
  // An empty range returns without drawing, so it does not advance the sequence.
  if (max <= min) return min;
  const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
  // Rejection keeps every value equally likely.
  const std::uint64_t limit = (0x100000000ull / span) * span;
  std::uint64_t r;
  // With a span of 3 the limit is 4294967295, so just that one draw is rejected and the rest split
  // evenly between the three remainders.
  do {
    r = NextU32();
  } while (r >= limit);
  return static_cast<int>(min + static_cast<std::int64_t>(r % span));
}

Random& GlobalRandom() {
  static Random random(1);
  return random;
}

}  // namespace engine
