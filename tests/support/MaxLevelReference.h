#pragma once
// What Max buys, worked out the slow way: the estimate walked level by level as the rule reads,
// then topped up with exact prices. Tests hold the game's quick walk against it.
#include <cmath>
#include <utility>

#include "model/Catalogue.h"
#include "model/LevelPrice.h"
#include "platform/BigInteger.h"

namespace maxreference {

using platform::BigInteger;

// Levels from … to of business b, no cuts.
inline BigInteger Levels(int b, int from, int to) {
  BigInteger sum;
  for (int l = from; l <= to; ++l) model::AddBusinessLevelPrice(sum, b, l);
  return sum;
}

inline std::pair<int, BigInteger> Reference(int b, int level, const BigInteger& money) {
  const BigInteger hundred = Levels(b, level + 1, level + 100);
  int n = 100;
  BigInteger step = model::BusinessLevelPrice(b, level + 101);
  BigInteger sum = step + hundred;
  const float p2 = model::Figures(b).priceGrowth;
  float frac = p2 * static_cast<float>(level + 101);
  frac = frac - std::floor(frac);
  bool ready = true;
  while (money >= sum) {
    if (frac > 1) {
      frac = frac - 1;
      ready = true;
    }
    if (ready && static_cast<double>(frac) >= 0.4) {
      sum = sum + step * BigInteger(3);
      step = step * BigInteger(3);
      ready = false;
    } else {
      sum = sum + step;
    }
    ++n;
    frac = frac + p2;
  }
  BigInteger cost = sum - step;
  while (money >= cost + model::BusinessLevelPrice(b, level + n + 1)) {
    cost = cost + model::BusinessLevelPrice(b, level + n + 1);
    ++n;
  }
  return {n, cost};
}

}  // namespace maxreference
