#pragma once
// The one seedable source of chance. Floats are drawn in [0, 1] with both ends included,
// integers in [min, max). The generator (xoshiro128**) is ours, so a seed gives the same
// sequence on every machine and library.
#include <cstdint>

namespace engine {

class Random {
 public:
  explicit Random(std::uint64_t seed = 1) { Seed(seed); }
  void Seed(std::uint64_t seed);

  std::uint32_t NextU32();
  float Value();                      // [0, 1], both ends included
  float Range(float min, float max);  // [min, max], both ends included
  int Range(int min, int max);        // [min, max); min when max <= min
  bool Chance(float probability) { return Value() < probability; }

 private:
  std::uint32_t _s[4];
};

// The shared generator every game draw goes through; seeded by the runtime from --seed.
Random& GlobalRandom();

}  // namespace engine
