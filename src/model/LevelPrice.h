#pragma once
#include <cmath>
#include <cstdint>

#include "platform/BigInteger.h"

// What levels cost: the price curve, the manager cuts and half price, and sums of levels.
namespace model {

// The float curve is trusted below this; above it the exact tripling form takes over.
inline constexpr float kFloatPriceLimit = 10000000.0f;

// The power of three a level's price is on the exact form, or -1 on the float curve: levels on
// the exact form with the same power cost the same.
inline float ExactPriceExponent(int64_t parameter1, float growth, int level) {
  const float x = static_cast<float>(level) * growth;
  return x >= 15.0f && parameter1 >= 1 ? std::ceil(x) : -1.0f;
}

// Adds the price of one level: a single-precision curve p1 × 3^(level × p2), rounded up, while
// it stays below ten million, then the exact p1 × 3^ceil(level × p2).
const platform::BigInteger& AddLevelPrice(platform::BigInteger& price, int64_t parameter1, float parameter2, int level);
// Adds the prices of the levels first … last of a curve, as AddLevelPrice level by level would.
const platform::BigInteger& AddLevelsPrice(platform::BigInteger& price, int64_t parameter1, float parameter2, int first,
                                           int last);
// Adds the price of level `level` of business b (the step from level − 1); nothing outside 0–19.
const platform::BigInteger& AddBusinessLevelPrice(platform::BigInteger& price, int b, int level);
// The price of level `level` of business b; 1 outside 0–19.
platform::BigInteger BusinessLevelPrice(int b, int level);
// 3^k, saturating at the capacity; kept for the last few exponents asked, per thread.
const platform::BigInteger& PowerOfThree(unsigned k);

// What lowers a price: the business's hired managers that cut prices, and half price of its map.
struct PriceCuts {
  bool firstCut = false;   // a tenth off in the city, a quarter off in the old town
  bool secondCut = false;  // nine tenths off; the city only
  bool halfPrice = false;

  // One bit each, for comparing the cuts a price was made with.
  unsigned Bits() const { return (firstCut ? 1u : 0u) | (secondCut ? 2u : 0u) | (halfPrice ? 4u : 0u); }
};

// The manager cuts of business b, in integer steps (× 9 / 10, / 10; × 3 / 4 in the old town).
void ApplyManagerCuts(platform::BigInteger& price, int b, const PriceCuts& cuts);
// The manager cuts, then half price.
void ApplyCuts(platform::BigInteger& price, int b, const PriceCuts& cuts);

// What buying `count` levels of business b at `level` costs: a locked business (level 0) pays
// its unlock price for the first; cuts and half price applied to the sum; at least 1.
platform::BigInteger LevelsPrice(int b, int level, int count, const PriceCuts& cuts);
// The `count` levels beyond `level`, cuts and half price applied; 0 when they cost nothing.
platform::BigInteger LevelsPriceBeyond(int b, int level, int count, const PriceCuts& cuts);
// One level with the manager cuts but not half price: the step Max mode sums.
platform::BigInteger CutLevelPrice(int b, int level, const PriceCuts& cuts);

}  // namespace model
