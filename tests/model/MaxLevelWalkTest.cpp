/*
 * Compares MaxLevelWalk, which remembers a pattern between calls, with the plain WalkLevels as the
 * reference. Both take a clock, the money, a starting sum and a step amount, return a count of
 * levels and hand back the cost through the last argument. Each test keeps one walk object for all
 * its calls, so an answer wrongly carried over from an earlier call would show up as a difference.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "model/MaxLevelWalk.h"

using model::MaxLevelWalk;
using model::TripleClock;
using platform::BigInteger;

namespace {

// The first digit is 1 to 9, so the number has exactly the digits asked for.
BigInteger Random(std::mt19937& rng, int digits) {
  std::string s(1, static_cast<char>('1' + rng() % 9));
  for (int i = 1; i < digits; ++i) s.push_back(static_cast<char>('0' + rng() % 10));
  return *BigInteger::Parse(s);
}

// The remembered pattern answers like the plain walk, for money rising, falling and repeating
// on one clock, for new clocks, and for sums that start above the money.
TEST(MaxLevelWalk, AnswersLikeTheLevelByLevelWalk) {
  // The fixed seed repeats the same cases on each run.
  std::mt19937 rng(7);
  MaxLevelWalk walk;
  const float growths[] = {0.0488f, 0.0677f, 0.1398f, 0.4315f, 0.25f};
  for (int clockCase = 0; clockCase < 12; ++clockCase) {
    const float p2 = growths[clockCase % 5];
    TripleClock clock{p2 * static_cast<float>(101 + 37 * clockCase), true, p2};
    // Keeps only the fraction: the first clock starts at 0.0488 × 101 = 4.9288, which leaves about
    // 0.9288.
    clock.frac = clock.frac - static_cast<float>(static_cast<int>(clock.frac));
    const BigInteger s = Random(rng, 1 + static_cast<int>(rng() % 40));
    const BigInteger sum0 = s + Random(rng, 1 + static_cast<int>(rng() % 45));
    for (int moneyCase = 0; moneyCase < 12; ++moneyCase) {
      const int digits = moneyCase == 11 ? 1900 : 1 + static_cast<int>(rng() % 1200);
      const BigInteger money = Random(rng, digits);
      BigInteger expected, got;
      const int n = model::WalkLevels(clock, money, sum0, s, expected);
      ASSERT_EQ(walk.Walk(clock, money, sum0, s, got), n) << clockCase << " " << moneyCase;
      ASSERT_EQ(got, expected) << clockCase << " " << moneyCase;
    }
  }
}

TEST(MaxLevelWalk, MoneyJustAtAndAroundTheSumsAnswersExactly) {
  // Money equal to a partial sum buys that level; one less does not.
  const TripleClock clock{0.3f, true, 0.1398f};
  const BigInteger s(5), sum0(1005);
  MaxLevelWalk walk;
  for (int i = 0; i < 400; ++i) {
    BigInteger probe, cost;
    // The plain walk turns a rough amount into a sum it really reaches, and the loop below then
    // asks one under, at and one over it.
    model::WalkLevels(clock, BigInteger(1005 + 5 * i * i), sum0, s, probe);
    for (int delta : {-1, 0, 1}) {
      const BigInteger money = probe + BigInteger(delta);
      BigInteger expected;
      const int m = model::WalkLevels(clock, money, sum0, s, expected);
      ASSERT_EQ(walk.Walk(clock, money, sum0, s, cost), m) << i << " " << delta;
      ASSERT_EQ(cost, expected) << i << " " << delta;
    }
  }
}

TEST(MaxLevelWalk, AtTheTopOfTheCapacitySaturatesLikeThePlainWalk) {
  const TripleClock clock{0.5f, true, 0.0677f};
  MaxLevelWalk walk;
  // A saturated sum equals Max, so it does not exceed the first money but does exceed the second.
  for (const BigInteger& money :
       {BigInteger::Max(), BigInteger::Max() - BigInteger(1), BigInteger::Max() / BigInteger(5)}) {
    BigInteger expected, got;
    const int n = model::WalkLevels(clock, money, BigInteger(30), BigInteger(3), expected);
    EXPECT_EQ(walk.Walk(clock, money, BigInteger(30), BigInteger(3), got), n);
    EXPECT_EQ(got, expected);
  }
}

}  // namespace
