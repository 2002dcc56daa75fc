#include "platform/engine/Random.h"

#include <array>
#include <cmath>
#include <mutex>

namespace engine {
namespace {

constexpr uint32_t DefaultSeed = 0;
constexpr uint32_t UnitMask = (1u << 23) - 1;

struct Xorshift128 final {
  std::array<uint32_t, 4> s{};

  // Splitmix spreads similar seeds (1, 2, 3...) into unrelated states.
  static constexpr Xorshift128 FromSeed(uint32_t seed) {
    Xorshift128 g;
    uint64_t x = seed;
    for (uint32_t& word : g.s) {
      x += 0x9E3779B97F4A7C15ull;
      uint64_t z = x;
      z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
      z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
      word = static_cast<uint32_t>((z ^ (z >> 31)) >> 32);
    }
    if ((g.s[0] | g.s[1] | g.s[2] | g.s[3]) == 0) g.s[0] = 1;  // all zero would stay zero
    return g;
  }

  constexpr uint32_t Next() {
    uint32_t t = s[0] ^ (s[0] << 11);
    s[0] = s[1];
    s[1] = s[2];
    s[2] = s[3];
    s[3] = (s[3] ^ (s[3] >> 19)) ^ (t ^ (t >> 8));
    return s[3];
  }
};

// Worker threads (stand-in SDKs) may draw too, so the state is guarded.
constinit std::mutex stateMutex;
constinit Xorshift128 state = Xorshift128::FromSeed(DefaultSeed);

uint32_t Draw() {
  std::lock_guard lock(stateMutex);
  return state.Next();
}

}  // namespace

void Random::InitState(uint32_t seed) {
  std::lock_guard lock(stateMutex);
  state = Xorshift128::FromSeed(seed);
}

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  // Unsigned arithmetic: the span of INT_MIN..INT_MAX does not fit an int.
  const uint32_t span = static_cast<uint32_t>(maxExclusive) - static_cast<uint32_t>(minInclusive);
  return static_cast<int>(static_cast<uint32_t>(minInclusive) + Draw() % span);
}

float Random::Range(float minInclusive, float maxInclusive) {
  // std::lerp gives exactly min at 0 and max at 1 and never leaves the interval.
  return std::lerp(minInclusive, maxInclusive, value());
}

float Random::value() { return UnitFromBits(Draw() >> 9); }

float Random::UnitFromBits(uint32_t bits) {
  return static_cast<float>(bits & UnitMask) / static_cast<float>(UnitMask);
}

}  // namespace engine
