#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "model/Catalogue.h"
#include "model/LevelPrice.h"

using platform::BigInteger;

namespace {

BigInteger Big(const char* digits) { return *BigInteger::Parse(digits); }

struct PriceCase {
  int business;
  int level;
  const char* price;
};

// Float curve below ten million, exact p1 × 3^ceil(level × p2) from there on.
const PriceCase kPrices[] = {
    {0, 2, "5"},  // 4 × 3^0.1354 = 4.64, rounded up
    {0, 100, "6795"},
    {0, 198, "9946714"},                              // last level on the float curve
    {0, 199, "19131876"},                             // 4 × 3^14: the curve passed ten million
    {0, 1000, "1112513557774774045029143104927044"},  // 4 × 3^68
    {1, 2, "71"},
    {2, 10, "2662"},
    {3, 50, "6218755"},
    {4, 30, "3874493"},
    {9, 1, "60000000000"},
    {9, 14, "60000000000"},
    {9, 15, "180000000000"},
    {10, 1, "6"},
    {10, 300, "71744535"},     // 5 × 3^15
    {12, 200, "13090986153"},  // 2737 × 3^14
    {13, 40, "78193998"},      // 35754 × 3^7
    {19, 1, "900000000000"},
    {19, 3, "2700000000000"},
};

BigInteger Sum(int b, int from, int to) {
  BigInteger sum;
  for (int level = from; level <= to; ++level) model::AddBusinessLevelPrice(sum, b, level);
  return sum;
}

}  // namespace

TEST(LevelPrice, FollowsTheFloatCurveThenTheExactForm) {
  for (const PriceCase& c : kPrices) {
    SCOPED_TRACE("business " + std::to_string(c.business) + " level " + std::to_string(c.level));
    EXPECT_EQ(model::BusinessLevelPrice(c.business, c.level).ToString(), c.price);
    // The adding form adds the same amount.
    BigInteger sum(7);
    EXPECT_EQ(model::AddBusinessLevelPrice(sum, c.business, c.level), Big(c.price) + BigInteger(7));
    // And so does the curve given its parameters.
    const model::BusinessFigures& row = model::Figures(c.business);
    BigInteger plain;
    EXPECT_EQ(model::AddLevelPrice(plain, row.priceBase, row.priceGrowth, c.level).ToString(), c.price);
  }
}

TEST(LevelPrice, BusinessNineIsFlatForFourteenLevelsThenTriples) {
  for (int level = 1; level <= 14; ++level)
    EXPECT_EQ(model::BusinessLevelPrice(9, level).ToString(), "60000000000") << level;
  EXPECT_EQ(model::BusinessLevelPrice(9, 15).ToString(), "180000000000");
}

TEST(LevelPrice, TheExactFormStartsWhereTheFloatCurveReachesTenMillion) {
  // Along each curve the float price stays below 10^7 and, once past it, every price is p1 × 3^k.
  for (int b : {0, 1, 2, 3, 4, 5, 10, 11, 12, 13, 14}) {
    bool exact = false;
    for (int level = 1; level < 600; ++level) {
      const BigInteger p = model::BusinessLevelPrice(b, level);
      if (p >= BigInteger(10000000)) exact = true;
      if (exact) {
        const float k = std::ceil(static_cast<float>(level) * model::Figures(b).priceGrowth);
        BigInteger expected = BigInteger::Pow(BigInteger(3), static_cast<unsigned>(k));
        expected *= model::BusinessLevelPrice(b, 0);  // level 0: 3^0 × p1 = p1
        ASSERT_EQ(p, expected) << "business " << b << " level " << level;
      }
    }
    EXPECT_TRUE(exact) << b;
  }
  // Businesses whose base is already ten million use only the exact form.
  EXPECT_EQ(model::BusinessLevelPrice(6, 0).ToString(), "10000000");
  EXPECT_EQ(model::BusinessLevelPrice(6, 11).ToString(), "90000000");  // 10^7 × 3^ceil(1.0483) = 10^7 × 9
}

TEST(LevelPrice, IndexOutsideTheCatalogueCostsOneAndAddsNothing) {
  EXPECT_EQ(model::BusinessLevelPrice(20, 5).ToString(), "1");
  EXPECT_EQ(model::BusinessLevelPrice(-1, 5).ToString(), "1");
  BigInteger sum(42);
  EXPECT_EQ(model::AddBusinessLevelPrice(sum, 20, 5).ToString(), "42");
  EXPECT_EQ(model::LevelsPrice(20, 3, 10, {}).ToString(), "1");
}

TEST(LevelPrice, PowersOfThreeAreExactAndKeptOnesStayRight) {
  for (unsigned k : {0u, 1u, 14u, 15u, 68u, 14u, 300u, 0u, 1000u, 68u})
    EXPECT_EQ(model::PowerOfThree(k), BigInteger::Pow(BigInteger(3), k)) << k;
  // At the capacity the power saturates instead of wrapping.
  EXPECT_EQ(model::PowerOfThree(5000u), BigInteger::Max());
}

namespace {

struct CutCase {
  const char* name;
  int business;
  model::PriceCuts cuts;
  const char* price;  // of a price of 1000
};

const CutCase kCuts[] = {
    {"none", 4, {}, "1000"},
    {"cityFirst", 4, {true, false, false}, "900"},
    {"citySecond", 4, {false, true, false}, "100"},
    {"cityBoth", 4, {true, true, false}, "90"},
    {"cityBothHalf", 4, {true, true, true}, "45"},  // 1000 × 9 / 10 / 10 / 2
    {"half", 4, {false, false, true}, "500"},
    {"oldTownFirst", 14, {true, false, false}, "750"},
    {"oldTownFirstHalf", 14, {true, false, true}, "375"},
    // The second manager exists only in the city.
    {"oldTownSecondIgnored", 14, {false, true, false}, "1000"},
};

}  // namespace

class LevelPriceCuts : public testing::TestWithParam<CutCase> {};

TEST_P(LevelPriceCuts, ManagerCutsThenHalfPriceInIntegerSteps) {
  const CutCase& c = GetParam();
  BigInteger price(1000);
  model::ApplyCuts(price, c.business, c.cuts);
  EXPECT_EQ(price.ToString(), c.price);
  // The cuts alone leave half price out.
  BigInteger cut(1000), expected(1000);
  model::ApplyManagerCuts(cut, c.business, c.cuts);
  model::PriceCuts noHalf = c.cuts;
  noHalf.halfPrice = false;
  model::ApplyCuts(expected, c.business, noHalf);
  EXPECT_EQ(cut, expected);
}

INSTANTIATE_TEST_SUITE_P(All, LevelPriceCuts, testing::ValuesIn(kCuts),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(LevelPrice, CutsTruncateAtEachStep) {
  // The step to level 100 of business 0 costs 6795: × 9 / 10 = 6115, / 10 = 611, / 2 = 305.
  const model::PriceCuts all{true, true, true};
  EXPECT_EQ(model::LevelsPrice(0, 99, 1, all).ToString(), "305");
  EXPECT_EQ(model::LevelsPriceBeyond(0, 99, 1, all).ToString(), "305");
  EXPECT_EQ(model::CutLevelPrice(0, 100, all).ToString(), "611");
}

TEST(LevelPrice, ATotalCutToNothingIsChargedAsOneButPricedBeyondAsZero) {
  // The step to level 2 costs 5: × 9 / 10 = 4, / 10 = 0.
  const model::PriceCuts both{true, true, false};
  EXPECT_EQ(model::LevelsPrice(0, 1, 1, both).ToString(), "1");
  EXPECT_EQ(model::LevelsPriceBeyond(0, 1, 1, both).ToString(), "0");
}

TEST(LevelPrice, SeveralLevelsSumTheirStepsBeforeTheCuts) {
  for (int b : {0, 2, 9, 12, 19})
    for (int level : {1, 40, 198, 1000}) {
      SCOPED_TRACE("business " + std::to_string(b) + " level " + std::to_string(level));
      for (int count : {1, 10, 100}) {
        EXPECT_EQ(model::LevelsPrice(b, level, count, {}), Sum(b, level + 1, level + count));
        EXPECT_EQ(model::LevelsPriceBeyond(b, level, count, {}), Sum(b, level + 1, level + count));
        BigInteger cut = Sum(b, level + 1, level + count);
        const model::PriceCuts cuts{true, true, true};
        model::ApplyCuts(cut, b, cuts);
        EXPECT_EQ(model::LevelsPriceBeyond(b, level, count, cuts), cut);
      }
    }
}

TEST(LevelPrice, ARunOfLevelsAddsWhatTheLevelsAddOneByOne) {
  // Across the float curve, the exact form, late tracks and the capacity, where sums saturate.
  for (int b : {0, 3, 6, 9, 10, 14, 19}) {
    const model::BusinessFigures& row = model::Figures(b);
    const int saturating = static_cast<int>(4040.0f / row.priceGrowth);
    for (int first : {1, 150, 199, 1000, 20000, 43000, saturating - 120, saturating})
      for (int count : {1, 2, 25, 100, 300}) {
        SCOPED_TRACE("business " + std::to_string(b) + " from " + std::to_string(first) + " count " +
                     std::to_string(count));
        BigInteger byLevel(12345), byRun(12345);
        for (int level = first; level < first + count; ++level)
          model::AddLevelPrice(byLevel, row.priceBase, row.priceGrowth, level);
        EXPECT_EQ(model::AddLevelsPrice(byRun, row.priceBase, row.priceGrowth, first, first + count - 1), byLevel);
        if (first == saturating) {
          EXPECT_EQ(byLevel, BigInteger::Max());
        }
      }
    BigInteger none(7);
    EXPECT_EQ(model::AddLevelsPrice(none, row.priceBase, row.priceGrowth, 10, 9).ToString(), "7");
  }
}

TEST(LevelPrice, ALockedBusinessPaysItsUnlockPriceForTheFirstLevel) {
  EXPECT_EQ(model::LevelsPrice(3, 0, 10, {}), BigInteger(8640) + Sum(3, 2, 10));
  EXPECT_EQ(model::LevelsPrice(1, 0, 1, {}).ToString(), "60");
  // The unlock price is cut like the rest.
  EXPECT_EQ(model::LevelsPrice(1, 0, 1, {false, false, true}).ToString(), "30");
  // The first business unlocks for nothing, which is charged as one.
  EXPECT_EQ(model::LevelsPrice(0, 0, 1, {}).ToString(), "1");
  // Business 0 at level 1: one level is the step to level 2.
  EXPECT_EQ(model::LevelsPrice(0, 1, 1, {}).ToString(), "5");
}

TEST(LevelPrice, CutBitsTellEveryCombinationApart) {
  unsigned seen = 0;
  for (int i = 0; i < 8; ++i) {
    const model::PriceCuts cuts{(i & 1) != 0, (i & 2) != 0, (i & 4) != 0};
    EXPECT_EQ(cuts.Bits(), static_cast<unsigned>(i));
    seen |= 1u << cuts.Bits();
  }
  EXPECT_EQ(seen, 0xffu);
}
