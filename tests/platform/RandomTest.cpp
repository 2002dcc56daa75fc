/*
 * Checks the engine's random numbers: repeatable sequences per seed, whole-number ranges that
 * leave out their maximum, float ranges that include both ends, and the scale from raw bits to
 * 0..1. The generator is one shared static state, so tests that look at drawn values seed it first
 * and get the same draws each run. The statistical limits are wide enough for a sound generator.
 */
#include "platform/engine/Random.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cmath>
#include <vector>

namespace engine {
namespace {

// Mixes the three kinds of draw, 96 values in all, so a kind that kept state outside the seed
// would show up. The ints stay below 1000 and convert to float exactly.
std::vector<float> Sequence(uint32_t seed) {
  Random::InitState(seed);
  std::vector<float> out;
  for (int i = 0; i < 32; ++i) {
    out.push_back(static_cast<float>(Random::Range(0, 1000)));
    out.push_back(Random::Range(-5.0f, 5.0f));
    out.push_back(Random::value());
  }
  return out;
}

TEST(RandomTest, SameSeedRepeatsTheSequenceAndOtherSeedsDiffer) {
  const std::vector<float> first = Sequence(42);
  Random::value();  // state moved on; reseeding must start over
  EXPECT_EQ(Sequence(42), first);
  EXPECT_NE(Sequence(43), first);
  EXPECT_NE(Sequence(0), Sequence(1));
}

// max is exclusive: {-5, -2} can give -5, -4 and -3.
struct IntCase {
  int min;
  int max;
};

class RandomIntRangeTest : public ::testing::TestWithParam<IntCase> {};

TEST_P(RandomIntRangeTest, StaysInHalfOpenRangeAndReachesBothEnds) {
  const IntCase c = GetParam();
  Random::InitState(7);
  bool sawMin = false;
  bool sawLast = false;
  // The widest range has ten values, so 2000 draws missing one end would point to a wrong bound,
  // not to bad luck.
  for (int i = 0; i < 2000; ++i) {
    const int v = Random::Range(c.min, c.max);
    ASSERT_GE(v, c.min);
    ASSERT_LT(v, c.max);
    sawMin |= v == c.min;
    sawLast |= v == c.max - 1;
  }
  EXPECT_TRUE(sawMin);
  EXPECT_TRUE(sawLast);
}

INSTANTIATE_TEST_SUITE_P(Ranges, RandomIntRangeTest,
                         ::testing::Values(IntCase{0, 2}, IntCase{0, 10}, IntCase{-5, -2}, IntCase{-3, 3},
                                           IntCase{INT_MAX - 3, INT_MAX}, IntCase{INT_MIN, INT_MIN + 3}));

// The ends are not swapped for ints: Range(5, 3) gives 5. The float version does accept reversed
// ends, as the {4, -4} case below shows.
TEST(RandomTest, EmptyOrReversedIntRangeReturnsMin) {
  Random::InitState(1);
  EXPECT_EQ(Random::Range(5, 5), 5);
  EXPECT_EQ(Random::Range(5, 3), 5);
  EXPECT_EQ(Random::Range(-2, -9), -2);
}

// The span is 2^32 - 1, which does not fit in an int, so the width has to be computed in a wider
// or unsigned type.
TEST(RandomTest, FullIntSpanDoesNotOverflow) {
  Random::InitState(3);
  bool sawNegative = false;
  bool sawPositive = false;
  for (int i = 0; i < 200; ++i) {
    const int v = Random::Range(INT_MIN, INT_MAX);
    ASSERT_LT(v, INT_MAX);
    sawNegative |= v < 0;
    sawPositive |= v > 0;
  }
  EXPECT_TRUE(sawNegative);
  EXPECT_TRUE(sawPositive);
}

TEST(RandomTest, IntDrawsSpreadEvenly) {
  Random::InitState(11);
  std::array<int, 10> counts{};
  for (int i = 0; i < 10000; ++i) ++counts[static_cast<std::size_t>(Random::Range(0, 10))];
  // About 1000 hits are expected per value with a standard deviation of 30, so the limits lie five
  // deviations away.
  for (int count : counts) {
    EXPECT_GT(count, 850);
    EXPECT_LT(count, 1150);
  }
}

struct FloatCase {
  float min;
  float max;
};

class RandomFloatRangeTest : public ::testing::TestWithParam<FloatCase> {};

TEST_P(RandomFloatRangeTest, StaysInClosedRange) {
  const FloatCase c = GetParam();
  const float lo = std::fmin(c.min, c.max);
  const float hi = std::fmax(c.min, c.max);
  Random::InitState(5);
  for (int i = 0; i < 2000; ++i) {
    const float v = Random::Range(c.min, c.max);
    ASSERT_GE(v, lo);
    ASSERT_LE(v, hi);
  }
}

// The last case spans 6e38, more than a float can hold, so a plain max - min would become
// infinite. {0.1, 1e8} mixes sizes, where rounding could push a result past an end.
INSTANTIATE_TEST_SUITE_P(Ranges, RandomFloatRangeTest,
                         ::testing::Values(FloatCase{0.0f, 1.0f}, FloatCase{-2.5f, -1.0f}, FloatCase{-1.0f, 1.0f},
                                           FloatCase{0.1f, 1e8f}, FloatCase{4.0f, -4.0f},
                                           FloatCase{-3.0e38f, 3.0e38f}));

TEST(RandomTest, FloatRangeOfOnePointIsThatPoint) {
  EXPECT_EQ(Random::Range(3.25f, 3.25f), 3.25f);
  EXPECT_EQ(Random::Range(-0.5f, -0.5f), -0.5f);
}

// The low 23 bits are divided by 8388607 (0x7FFFFF), which maps to exactly 1. 0x800000 sets only
// the bit above them and so gives 0.
TEST(RandomTest, UnitScaleReachesBothEndsAndUsesLow23Bits) {
  EXPECT_EQ(Random::UnitFromBits(0), 0.0f);
  EXPECT_EQ(Random::UnitFromBits(0x7FFFFFu), 1.0f);
  EXPECT_EQ(Random::UnitFromBits(0xFFFFFFFFu), 1.0f);
  EXPECT_EQ(Random::UnitFromBits(0x800000u), 0.0f);
  EXPECT_LT(Random::UnitFromBits(0x7FFFFEu), 1.0f);
  EXPECT_GT(Random::UnitFromBits(1), 0.0f);
}

TEST(RandomTest, ValueIsOnTheUnitScaleAndCoversIt) {
  Random::InitState(9);
  float lowest = 1.0f;
  float highest = 0.0f;
  for (int i = 0; i < 5000; ++i) {
    const float v = Random::value();
    ASSERT_GE(v, 0.0f);
    ASSERT_LE(v, 1.0f);
    // value() must be one of the 2^23 steps, or its ends would not be reachable.
    const auto step = static_cast<uint32_t>(std::nearbyint(static_cast<double>(v) * 8388607.0));
    // Turning v back into its step number and scaling it again must give the same float, bit for
    // bit.
    ASSERT_EQ(Random::UnitFromBits(step), v);
    lowest = std::fmin(lowest, v);
    highest = std::fmax(highest, v);
  }
  EXPECT_LT(lowest, 0.01f);
  EXPECT_GT(highest, 0.99f);
}

}  // namespace
}  // namespace engine
