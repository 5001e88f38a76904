#pragma once

#include <cstdint>

namespace engine {

// The one seedable random generator of the game. The same seed gives the same
// sequence on every machine: the distributions are our own, not the standard
// library's, whose results differ between implementations.
class Random {
 public:
  explicit Random(uint64_t seed = 1) { Seed(seed); }

  void Seed(uint64_t seed);

  // A uniform integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
  int Range(int minInclusive, int maxExclusive);
  // A uniform float in [minInclusive, maxInclusive].
  float Range(float minInclusive, float maxInclusive);
  // A uniform float in [0, 1].
  float Value();

  uint64_t NextBits();

 private:
  uint64_t state_[4];
};

}  // namespace engine
