#pragma once
// The process-wide random source (xorshift128). The same seed gives the same run, which the
// headless mode's --seed and the tests rely on.
#include <cstdint>

namespace engine {

class Random final {
public:
  static void InitState(uint32_t seed);
  // [minInclusive, maxExclusive); max <= min returns min.
  static int Range(int minInclusive, int maxExclusive);
  // Both ends reachable; with min > max the result lies between them all the same.
  static float Range(float minInclusive, float maxInclusive);
  // [0, 1], both ends reachable.
  static float value();

  // Maps the low 23 bits of a draw onto [0, 1] so that all ones gives exactly 1.
  static float UnitFromBits(uint32_t bits);
};

}  // namespace engine
