#pragma once
#include "model/LevelPrice.h"
#include "model/MaxLevelWalk.h"
#include "platform/BigInteger.h"

namespace model {

// What Max mode offers for one business.
struct MaxOffer {
  int levels = 0;
  // Not even one level is affordable: the offer stands at one level the money does not cover.
  bool shortOfMoney = false;
};

// The most levels of business b beyond `level` the money buys, and in cost what they cost.
// Up to a hundred levels the count is exact: the most levels whose price, halved while half
// price runs, stays strictly below the money. Beyond, the tripling pattern of the exact price
// form is walked, then topped up level by level.
//
// `hundred` is the full price (before half price) of the next hundred levels, kept by the
// caller and not zero; the exact count puts back the sum it found when it reaches a hundred.
// `walk` keeps the tripling pattern of this business between calls.
MaxOffer MaxLevels(int b, int level, const PriceCuts& cuts, const platform::BigInteger& money,
                   platform::BigInteger& hundred, MaxLevelWalk& walk, platform::BigInteger& cost);

}  // namespace model
