/*
 * Multiplies out the profit of a cycle and converts it to rates per second, with CycleProfit
 * redoing the product only when a factor has changed since Make last ran.
 */
#include "model/Production.h"

#include <algorithm>
#include <cmath>

#include "model/Saturate.h"

using platform::BigInteger;

namespace model {

void AddCycleProfit(BigInteger& sum, int64_t basicProfit, int level, const BigInteger& permanent,
                    const BigInteger& temporary) {
  BigInteger p(basicProfit * static_cast<int64_t>(level));
  p *= permanent;
  p *= temporary;
  sum += p;
}

void CycleProfit::Make(int64_t basicProfit, int level, const BigInteger& permanent, const BigInteger& temporary) {
  // basicProfit × level fits in 64 bits for every level the game can reach.
  profit_.Assign(basicProfit * static_cast<int64_t>(level));
  profit_ *= permanent;
  profit_ *= temporary;
  basic_ = basicProfit;
  level_ = level;
  permanent_ = permanent;
  temporary_ = temporary;
  known_ = true;
}

BigInteger ProfitPerSecond(const BigInteger& cycleProfit, float cycle) {
  BigInteger perSecond = cycleProfit;
  // A cycle of 0.3 s pays 3 times the profit, while one of 2.7 s is divided by 2.
  if (cycle <= 1)
    perSecond *= int64_t{saturate::Count(1.0f / cycle)};
  else
    perSecond /= int64_t{static_cast<int>(cycle)};
  return perSecond;
}

void AddIncomePerSecond(BigInteger& total, BigInteger& cycleProfit, float cycle) {
  // Written as a negation so that NaN leaves both amounts untouched too.
  if (!(cycle > 0)) return;
  cycleProfit *= int64_t{1000};
  // Multiplying by 1000 first keeps the fraction: 1.5 s divides by 1500. The floor of 1 avoids a
  // division by zero when a tiny cycle rounds to 0.
  cycleProfit /= std::max<int64_t>(1, static_cast<int64_t>(std::llround(static_cast<double>(cycle) * 1000)));
  total += cycleProfit;
}

}  // namespace model
