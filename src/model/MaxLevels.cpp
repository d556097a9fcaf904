#include "model/MaxLevels.h"

#include <cmath>

#include "model/Catalogue.h"
#include "model/LevelPrice.h"

using platform::BigInteger;

namespace model {

MaxOffer MaxLevels(int b, int level, const PriceCuts& cuts, const BigInteger& money, BigInteger& hundred,
                   MaxLevelWalk& walk, BigInteger& cost) {
  MaxOffer offer;
  const bool half = cuts.halfPrice;
  const BigInteger h(half ? 2 : 1);
  int& n = offer.levels;
  if (money <= hundred / h) {
    BigInteger total = CutLevelPrice(b, level + 1, cuts);
    // The price of the level last added; worked out again only off a run of levels sharing
    // their power of three, which cost the same.
    BigInteger unit;
    float unitExponent = -1;
    bool added = false;
    while (money > (half ? total / h : total)) {
      ++n;
      const int next = level + n + 1;
      const float exponent =
          IsBusiness(b) ? ExactPriceExponent(Figures(b).priceBase, Figures(b).priceGrowth, next) : -1.0f;
      if (exponent < 0 || exponent != unitExponent) {
        unit = CutLevelPrice(b, next, cuts);
        unitExponent = exponent;
      }
      added = true;
      total += unit;
      if (n == 100) {
        hundred = total - unit;
        break;
      }
    }
    if (n == 0) {
      n = 1;
      offer.shortOfMoney = money < (half ? total / h : total);
    }
    cost = added ? total - unit : total;
    if (half) cost /= h;
    return offer;
  }
  // Fast estimate along the tripling steps of the exact price form, then exact top-up.
  n = 100;
  BigInteger step = CutLevelPrice(b, level + 101, cuts) / h;
  if (step.IsZero()) step = BigInteger(1);
  BigInteger sum = step + hundred / h;
  const float p2 = IsBusiness(b) ? Figures(b).priceGrowth : 0.0f;
  TripleClock clock{p2 * static_cast<float>(level + 101), true, p2};
  clock.frac = clock.frac - std::floor(clock.frac);
  n += walk.Walk(clock, money, sum, step, cost);
  const BigInteger& ceiling = BigInteger::Max();
  while (cost < ceiling) {
    BigInteger next = LevelsPriceBeyond(b, level + n, 1, cuts);
    next += cost;
    if (money < next) break;
    cost = std::move(next);
    ++n;
  }
  return offer;
}

}  // namespace model
