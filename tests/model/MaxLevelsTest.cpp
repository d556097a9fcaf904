/*
 * Checks the level count, cost and short-of-money flag that model::MaxLevels gives for a sum of
 * money against slower, independent pricing. Offer prepares a matching hundred-level price and a
 * new MaxLevelWalk, and the tests compare its result with sums from Levels, a level-by-level loop
 * or Reference. Money above the price of a hundred levels is checked against Reference, smaller
 * money against an exact count. Two arguments carry state through a call: the hundred-level price,
 * which the call can rewrite, and the walk, which one test keeps across calls.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "model/Catalogue.h"
#include "model/LevelPrice.h"
#include "model/MaxLevels.h"
#include "support/MaxLevelReference.h"

using platform::BigInteger;

namespace {

// The parse result is dereferenced unchecked, so the digits have to form a valid number.
BigInteger Big(const std::string& digits) { return *BigInteger::Parse(digits); }

using maxreference::Levels;
using maxreference::Reference;

struct Offered {
  model::MaxOffer offer;
  BigInteger cost, hundred;
};

Offered Offer(int b, int level, const BigInteger& money, const model::PriceCuts& cuts = {}) {
  Offered o;
  o.hundred = model::LevelsPrice(b, level, 100, cuts);
  // MaxLevels takes the hundred-level price before halving, so the halved sum is doubled back; the
  // plain count in the last test records its hundred undivided too.
  if (cuts.halfPrice) o.hundred *= BigInteger(2);
  model::MaxLevelWalk walk;
  o.offer = model::MaxLevels(b, level, cuts, money, o.hundred, walk, o.cost);
  return o;
}

}  // namespace

// A further level is counted only while money is strictly above the sum: money for levels 2 to 6,
// five levels, offers four. One level is still offered when none is counted. Money 4 is flagged
// short, while money exactly equal to the first level is not.
TEST(MaxLevels, MoneyExactlyEqualToKLevelsOffersKMinusOne) {
  struct Case {
    int levels, offered;
    bool shortOfMoney;
  };
  for (const Case& c :
       {Case{0, 1, true}, Case{1, 1, false}, Case{2, 1, false}, Case{5, 4, false}, Case{50, 49, false}}) {
    const BigInteger money = c.levels > 0 ? Levels(0, 2, 1 + c.levels) : BigInteger(4);
    const Offered o = Offer(0, 1, money);
    EXPECT_EQ(o.offer.levels, c.offered) << c.levels;
    EXPECT_EQ(o.offer.shortOfMoney, c.shortOfMoney) << c.levels;
    EXPECT_EQ(o.cost, Levels(0, 2, 1 + c.offered)) << c.levels;
  }
}

TEST(MaxLevels, HalfPriceHalvesTheChargeAndCountsAgainstTheHalvedSums) {
  // Half of the full price of 30 levels buys 29 of them at half price.
  const Offered o = Offer(0, 1, Levels(0, 2, 31) / BigInteger(2), {false, false, true});
  EXPECT_EQ(o.offer.levels, 29);
  EXPECT_EQ(o.cost, Levels(0, 2, 30) / BigInteger(2));
}

TEST(MaxLevels, ManagerCutsLowerEveryStepBeforeTheSum) {
  const model::PriceCuts cuts{true, true, false};
  const BigInteger money(1000000);
  const Offered o = Offer(2, 40, money, cuts);
  BigInteger sum;
  int n = 0;
  while (true) {
    const BigInteger next = sum + model::CutLevelPrice(2, 40 + n + 1, cuts);
    // The comparison is strict, so a sum that would use up the money exactly is not counted.
    if (!(money > next)) break;
    sum = next;
    ++n;
  }
  ASSERT_GT(n, 1);
  EXPECT_EQ(o.offer.levels, n);
  EXPECT_EQ(o.cost, sum);
}

TEST(MaxLevels, TheExactCountPutsBackAStaleHundredLevelPrice) {
  BigInteger hundred = Levels(0, 2, 400);  // stale: from a much higher money level
  model::MaxLevelWalk walk;
  BigInteger cost;
  // Money for 150 levels lies below the stale price of 399, which sends the call to the exact
  // count. That count stops at 100 levels and writes their sum, levels 2 to 101, over the stale
  // price.
  const model::MaxOffer offer = model::MaxLevels(0, 1, {}, Levels(0, 2, 151), hundred, walk, cost);
  EXPECT_EQ(offer.levels, 100);
  EXPECT_EQ(cost, Levels(0, 2, 101));
  EXPECT_EQ(hundred, Levels(0, 2, 101));
}

TEST(MaxLevels, FarMoreMoneyBuysEveryAffordableLevelAndNotOneMore) {
  const BigInteger money = Big("1" + std::string(300, '0'));
  const Offered o = Offer(0, 1000, money);
  EXPECT_GT(o.offer.levels, 1000);
  EXPECT_LE(o.cost, money);
  // The level after the last one offered would push the cost above the money, so the offer cannot
  // be one too small.
  EXPECT_LT(money, o.cost + model::LevelsPriceBeyond(0, 1000 + o.offer.levels, 1, {}));
}

// Every business, from low and high levels, with amounts up to the top of the capacity; below
// the price of a hundred levels the exact count is checked.
TEST(MaxLevels, MatchesTheLevelByLevelWalkAcrossBusinessesLevelsAndAmounts) {
  int estimated = 0;
  for (int b = 0; b < model::kBusinessCount; ++b)
    for (int level : {101, 777, 3000})
      for (int zeros : {45, 150, 400, 1000, 1500, 1900}) {
        // The leading digit varies from 1 to 9: business 0, level 101 and 45 zeros give 1 + 146 %
        // 9 = 3, so 3 followed by 45 zeros.
        const BigInteger money =
            Big(std::to_string(1 + (b + level + zeros) % 9) + std::string(static_cast<std::size_t>(zeros), '0'));
        const std::string where =
            "business " + std::to_string(b) + " level " + std::to_string(level) + " money 10^" + std::to_string(zeros);
        const Offered o = Offer(b, level, money);
        if (money > Levels(b, level + 1, level + 100)) {
          const auto [n, cost] = Reference(b, level, money);
          ++estimated;
          ASSERT_EQ(o.offer.levels, n) << where;
          ASSERT_EQ(o.cost, cost) << where;
        } else {
          int n = 0;
          BigInteger sum;
          while (n < 100 && money > sum + model::BusinessLevelPrice(b, level + n + 1)) {
            sum += model::BusinessLevelPrice(b, level + n + 1);
            ++n;
          }
          // With no level affordable the offer is still one level, at that level's full price.
          if (n == 0) sum = model::BusinessLevelPrice(b, level + 1);
          ASSERT_EQ(o.offer.levels, std::max(n, 1)) << where;
          ASSERT_EQ(o.cost, sum) << where;
        }
      }
  // Guards against a price change that would quietly send most combinations to the exact count.
  EXPECT_GT(estimated, 200);
}

TEST(MaxLevels, AWalkKeptAcrossMoneyChangesAnswersAsAFreshOne) {
  model::MaxLevelWalk kept;
  // The amounts rise, fall and return to 300 zeros, so a walk left far ahead by 900 has to answer
  // correctly for less money again.
  for (int zeros : {300, 310, 305, 900, 300, 1200}) {
    const BigInteger money = Big("4" + std::string(static_cast<std::size_t>(zeros), '0'));
    // The hundred-level price and the cost are set anew each round, which leaves the walk as the
    // only thing carried over.
    BigInteger hundred = Levels(13, 501, 600), cost;
    const model::MaxOffer offer = model::MaxLevels(13, 500, {}, money, hundred, kept, cost);
    const Offered fresh = Offer(13, 500, money);
    EXPECT_EQ(offer.levels, fresh.offer.levels) << zeros;
    EXPECT_EQ(cost, fresh.cost) << zeros;
  }
}

// Below a hundred levels' price Max counts level by level. Levels sharing their power of three
// cost the same, and both city cuts come in one division: the offer, its cost and the hundred
// it records are those of pricing every level on its own, whatever the cuts and half price,
// on the float curve and on the exact form, and at money just around each level's sum.
TEST(MaxLevels, BelowAHundredLevelsEveryCutAndHalfPriceCountsLevelByLevel) {
  struct Plain {
    int levels = 0;
    bool shortOfMoney = false;
    BigInteger cost, hundred;
  };
  // The expected answer, priced one level at a time. The total runs one level ahead of the count,
  // and last holds that extra level, so total - last is the sum of the counted levels. The
  // division by h comes after summing, because halving each level would round differently.
  const auto plain = [](int b, int level, const model::PriceCuts& cuts, const BigInteger& money,
                        const BigInteger& hundredBefore) {
    Plain p;
    p.hundred = hundredBefore;
    const BigInteger h(cuts.halfPrice ? 2 : 1);
    BigInteger total = model::CutLevelPrice(b, level + 1, cuts), last;
    while (money > total / h) {
      ++p.levels;
      last = model::CutLevelPrice(b, level + p.levels + 1, cuts);
      total += last;
      if (p.levels == 100) {
        p.hundred = total - last;
        break;
      }
    }
    // Here last is still zero, so the cost below becomes the first level's price. Money equal to
    // that price is not short.
    if (p.levels == 0) {
      p.levels = 1;
      p.shortOfMoney = money < total / h;
    }
    p.cost = (total - last) / h;
    return p;
  };
  int checked = 0;
  for (int b : {0, 3, 9, 10, 14, 19})
    for (int level : {1, 40, 260, 2600, 9000})
      for (unsigned bits = 0; bits < 8; ++bits) {
        // The three bits go through all eight combinations: bits 5 sets the first cut and half
        // price.
        const model::PriceCuts cuts{(bits & 1) != 0, (bits & 2) != 0, (bits & 4) != 0};
        BigInteger sum;
        // The sums cover 1, 8, 15 and so on up to 99 levels, each tried with money one below,
        // equal and one above. For one level, one below is short of money and equal is not.
        for (int j = 1; j <= 101; j += 7) {
          sum = BigInteger();
          for (int k = 1; k <= j; ++k) sum += model::CutLevelPrice(b, level + k, cuts);
          if (cuts.halfPrice) sum /= BigInteger(2);
          for (int delta : {-1, 0, 1}) {
            const BigInteger money = sum + BigInteger(delta);
            // A hundred dearer than any of these sums keeps Max on its level-by-level count.
            BigInteger hundred = (money + BigInteger(1)) * BigInteger(1000);
            // The expected values are worked out first, since MaxLevels takes the hundred by
            // reference and can overwrite it.
            const Plain want = plain(b, level, cuts, money, hundred);
            BigInteger cost;
            model::MaxLevelWalk walk;
            const model::MaxOffer got = model::MaxLevels(b, level, cuts, money, hundred, walk, cost);
            const std::string where = "business " + std::to_string(b) + " level " + std::to_string(level) + " cuts " +
                                      std::to_string(bits) + " levels " + std::to_string(j) + " delta " +
                                      std::to_string(delta);
            ASSERT_EQ(got.levels, want.levels) << where;
            ASSERT_EQ(got.shortOfMoney, want.shortOfMoney) << where;
            ASSERT_EQ(cost, want.cost) << where;
            ASSERT_EQ(hundred, want.hundred) << where;
            ++checked;
          }
        }
      }
  // The loops make 6 × 5 × 8 × 15 × 3 = 10800 checks.
  EXPECT_GT(checked, 10000);
}
