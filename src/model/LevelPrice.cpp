#include "model/LevelPrice.h"

#include <cmath>

#include "model/Catalogue.h"
#include "platform/store/RecentValues.h"

using platform::BigInteger;

namespace model {

namespace {

// Adds the exact form of a price, parameter1 × 3^ceil(x).
const BigInteger& AddExactPrice(BigInteger& price, int64_t parameter1, float x) {
  const float k = std::ceil(x);
  thread_local BigInteger exact;  // reuses its storage: Max mode prices many levels at a time
  exact = PowerOfThree(k > 0 ? static_cast<unsigned>(k) : 0u);
  exact *= parameter1;
  price += exact;
  return price;
}

}  // namespace

const BigInteger& PowerOfThree(unsigned k) {
  // Neighbouring levels share their exponent, and a refresh prices the same levels again: ten
  // rows priced for each mode ask dozens of exponents in turn, which eight places let go.
  thread_local platform::RecentValues<unsigned, BigInteger, 64> powers;
  return powers.Get(k, [](unsigned e, BigInteger& power) { power = BigInteger::Pow(BigInteger(3), e); });
}

const BigInteger& AddLevelPrice(BigInteger& price, int64_t parameter1, float growth, int level) {
  // Every step in single precision: prices depend on the exact float roundings.
  const float x = static_cast<float>(level) * growth;
  // From 3^15 (over fourteen million) on, the float curve is past its limit whatever the base:
  // late in the game every price is there, and the power is not worked out only to be dropped.
  if (x >= 15.0f && parameter1 >= 1) return AddExactPrice(price, parameter1, x);
  const auto power = static_cast<float>(std::pow(static_cast<double>(3.0f), static_cast<double>(x)));
  const float product = power * static_cast<float>(parameter1);
  const float v = std::ceil(product);
  if (std::isfinite(v) && v < kFloatPriceLimit) {
    price += BigInteger(static_cast<int64_t>(v));
    return price;
  }
  return AddExactPrice(price, parameter1, x);
}

const BigInteger& AddLevelsPrice(BigInteger& price, int64_t parameter1, float growth, int first, int last) {
  thread_local BigInteger run;
  for (int level = first; level <= last;) {
    const float k = ExactPriceExponent(parameter1, growth, level);
    if (k < 0) {
      AddLevelPrice(price, parameter1, growth, level++);
      continue;
    }
    // On the exact form neighbouring levels share their power of three: a run of n of them
    // adds n × p1 × 3^k at once, the same integer (and the same saturation) as one by one.
    int n = 1;
    while (level + n <= last && ExactPriceExponent(parameter1, growth, level + n) == k) ++n;
    run = PowerOfThree(static_cast<unsigned>(k));
    run *= parameter1;
    if (n > 1) run *= int64_t{n};
    price += run;
    level += n;
  }
  return price;
}

const BigInteger& AddBusinessLevelPrice(BigInteger& price, int b, int level) {
  if (!IsBusiness(b)) return price;
  const BusinessFigures& row = Figures(b);
  return AddLevelPrice(price, row.priceBase, row.priceGrowth, level);
}

BigInteger BusinessLevelPrice(int b, int level) {
  if (!IsBusiness(b)) return {1};
  BigInteger price;
  AddBusinessLevelPrice(price, b, level);
  return price;
}

void ApplyManagerCuts(BigInteger& price, int b, const PriceCuts& cuts) {
  if (b < 10) {
    if (cuts.firstCut && cuts.secondCut) {
      // ⌊⌊9p / 10⌋ / 10⌋ = ⌊9p / 100⌋: one division.
      price *= int64_t{9};
      price /= int64_t{100};
      return;
    }
    if (cuts.firstCut) {
      price *= int64_t{9};
      price /= int64_t{10};
    }
    if (cuts.secondCut) price /= int64_t{10};
  } else if (cuts.firstCut) {
    price *= int64_t{3};
    price /= int64_t{4};
  }
}

void ApplyCuts(BigInteger& price, int b, const PriceCuts& cuts) {
  ApplyManagerCuts(price, b, cuts);
  if (cuts.halfPrice) price /= int64_t{2};
}

BigInteger LevelsPrice(int b, int level, int count, const PriceCuts& cuts) {
  if (!IsBusiness(b)) return {1};
  BigInteger price;
  if (level == 0) {
    price = BigInteger(Figures(b).unlockPrice);
    level = 1;
    --count;
  }
  const BusinessFigures& row = Figures(b);
  AddLevelsPrice(price, row.priceBase, row.priceGrowth, level + 1, level + count);
  ApplyCuts(price, b, cuts);
  if (price.IsZero()) price = BigInteger(1);
  return price;
}

BigInteger LevelsPriceBeyond(int b, int level, int count, const PriceCuts& cuts) {
  BigInteger price;
  if (IsBusiness(b)) AddLevelsPrice(price, Figures(b).priceBase, Figures(b).priceGrowth, level + 1, level + count);
  ApplyCuts(price, b, cuts);
  return price;
}

BigInteger CutLevelPrice(int b, int level, const PriceCuts& cuts) {
  BigInteger price;
  AddBusinessLevelPrice(price, b, level);
  ApplyManagerCuts(price, b, cuts);
  return price;
}

}  // namespace model
