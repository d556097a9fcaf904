/*
 * Checks the prices, cycle times, angel factor and profit labels that the running manager derives
 * from saved state. A test usually writes levels, hires and boosts first, calls Start, and then
 * queries bm; boost cases often run one frame before asking. Expected prices are either rebuilt
 * from PriceFormula with the same cuts or given as literal numbers. BigInteger division drops the
 * remainder at each step, so the order of the cuts is part of what is checked.
 */
#include "economy/BusinessTestFixture.h"
#include "economy/NumberManager.h"
#include "model/LevelPrice.h"

using platform::BigInteger;

// The price curve itself is tested on the model (tests/model/LevelPriceTest.cpp); these check
// what the manager reads from the store and keeps.
class BusinessPriceTable : public BusinessTest {};

TEST_F(BusinessPriceTable, PriceFormulaIsTheModelsCurve) {
  Start();
  // Businesses run from 0 to 19, so -1 and 20 check that the manager matches the model just
  // outside the range as well.
  for (int b = -1; b <= 20; ++b)
    for (int level : {0, 1, 2, 100, 198, 199, 1000}) {
      EXPECT_EQ(bm->PriceFormula(b, level), model::BusinessLevelPrice(b, level)) << b << " " << level;
      // The second form adds to its first argument. Starting from 7 instead of zero would expose a
      // version that overwrote the running total.
      BigInteger sum(7), expected(7);
      model::AddBusinessLevelPrice(expected, b, level);
      EXPECT_EQ(bm->PriceFormula(sum, b, level), expected) << b << " " << level;
    }
}

TEST_F(BusinessPriceTable, ALockedBusinessPaysItsUnlockPriceForTheFirstLevel) {
  Start();
  // Business 3 has no level yet, so level 1 costs the fixed 8640 and only levels 2 to 10 come from
  // the curve.
  BigInteger expected(8640);
  for (int level = 2; level <= 10; ++level) expected += bm->PriceFormula(3, level);
  EXPECT_EQ(bm->ShowBusinessLvUpPrice(3, 10), expected);
  EXPECT_EQ(bm->ShowBusinessLvUpPrice(1, 1).ToString(), "60");
  // Business 0 at level 1: one level is the step to level 2.
  EXPECT_EQ(bm->ShowBusinessLvUpPrice(0, 1).ToString(), "5");
}

// One mix of cuts for a ten-level purchase from level 40. The business number also picks the
// theme: below 10 is the city, 10 and up is theme 1.
struct DiscountCase {
  const char* name;
  int business;
  bool manager1, manager2, halfPrice;
};

class BusinessDiscounts : public BusinessTest, public ::testing::WithParamInterface<DiscountCase> {};

TEST_P(BusinessDiscounts, ManagerCutsThenHalfPriceInBigIntegerArithmetic) {
  const DiscountCase& c = GetParam();
  SetLevel(c.business, 40);
  if (c.manager1) Hire(c.business, 1);
  if (c.manager2) Hire(c.business, 2);
  // Integer division gives the theme whose boost is set: 2 / 10 = 0 and 12 / 10 = 1.
  if (c.halfPrice) SetBoostEnd("BusinessHalfPriceTime", c.business / 10, 3600);
  Start();
  game->Frame(1.0f / 60);  // the frame loop reads the boost end moments
  BigInteger full;
  for (int level = 41; level <= 50; ++level) bm->PriceFormula(full, c.business, level);
  BigInteger expected = full;
  if (c.business < 10) {
    // Multiplying comes before dividing, and the halving comes last. A price of 5 goes to 45 / 10
    // = 4 and then 2, while halving first would give 2 and then 18 / 10 = 1.
    if (c.manager1) expected = expected * BigInteger(9) / BigInteger(10);
    if (c.manager2) expected = expected / BigInteger(10);
  } else if (c.manager1) {
    expected = expected * BigInteger(3) / BigInteger(4);
  }
  if (c.halfPrice) expected = expected / BigInteger(2);
  EXPECT_EQ(bm->ShowBusinessLvUpPrice(c.business, 10), expected);
}

INSTANTIATE_TEST_SUITE_P(
    All, BusinessDiscounts,
    ::testing::Values(DiscountCase{"none", 2, false, false, false}, DiscountCase{"cut", 2, true, false, false},
                      DiscountCase{"tenth", 2, false, true, false}, DiscountCase{"both", 2, true, true, false},
                      DiscountCase{"bothHalf", 2, true, true, true}, DiscountCase{"ancientCut", 12, true, false, false},
                      DiscountCase{"ancientCutHalf", 12, true, false, true},
                      // Function 2 exists only in the city.
                      DiscountCase{"ancientTenthIgnored", 12, false, true, false}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(BusinessPriceTable, ARowPricedAgainFollowsEachOfItsInputs) {
  // The price is kept between refreshes; every input it was made from must move it.
  SetLevel(1, 5);
  SetLevel(2, 40);
  Start();
  game->Frame(1.0f / 60);
  // Rebuilds business 2's price from nothing for the levels after `from`, so no kept price can
  // leak into the expected value.
  const auto expected = [this](int from, int count, bool cut, bool tenth, bool half) {
    BigInteger full;
    for (int level = from + 1; level <= from + count; ++level) bm->PriceFormula(full, 2, level);
    if (cut) full = full * BigInteger(9) / BigInteger(10);
    if (tenth) full = full / BigInteger(10);
    if (half) full = full / BigInteger(2);
    return full;
  };
  EXPECT_EQ(bm->ShowBusinessLvUpPrice(2, 10), expected(40, 10, false, false, false));
  // The same question with no input changed must give the same answer, whether the price is kept
  // or made again.
  EXPECT_EQ(bm->ShowBusinessLvUpPrice(2, 10), expected(40, 10, false, false, false));
  EXPECT_EQ(bm->ShowBusinessLvUpPrice(2, 1), expected(40, 1, false, false, false));
  // From here one input changes at a time, so a failure points to the input that the kept price
  // did not follow.
  SetLevel(2, 41);
  EXPECT_EQ(bm->ShowBusinessLvUpPrice(2, 1), expected(41, 1, false, false, false));
  Hire(2, 1);
  EXPECT_EQ(bm->ShowBusinessLvUpPrice(2, 1), expected(41, 1, true, false, false));
  Hire(2, 2);
  EXPECT_EQ(bm->ShowBusinessLvUpPrice(2, 1), expected(41, 1, true, true, false));
  SetBoostEnd("BusinessHalfPriceTime", 0, 600);
  game->Frame(1.0f / 60);
  EXPECT_EQ(bm->ShowBusinessLvUpPrice(2, 1), expected(41, 1, true, true, true));
  // Another row in between leaves this one's price as it is.
  EXPECT_EQ(bm->ShowBusinessLvUpPrice(1, 1).ToString(), (bm->PriceFormula(1, 6) / BigInteger(2)).ToString());
  EXPECT_EQ(bm->ShowBusinessLvUpPrice(2, 1), expected(41, 1, true, true, true));
  // Each mode keeps its own price: the ten levels priced first were for level 40, uncut.
  EXPECT_EQ(bm->ShowBusinessLvUpPrice(2, 10), expected(41, 10, true, true, true));
  EXPECT_EQ(bm->ShowBusinessLvUpPrice(2, 100), expected(41, 100, true, true, true));
  EXPECT_EQ(bm->ShowBusinessLvUpPrice(2, 7), expected(41, 7, true, true, true));
  EXPECT_EQ(bm->ShowBusinessLvUpPrice(2, 1), expected(41, 1, true, true, true));
}

TEST_F(BusinessPriceTable, ALevelPricedAThousandCostsFortyFiveWithBothCutsAndHalfPrice) {
  Hire(4, 1);
  Hire(4, 2);
  SetBoostEnd("BusinessHalfPriceTime", 0, 600);
  Start();
  EXPECT_EQ(bm->DiscountLvUpPrice(BigInteger(1000), 4).ToString(), "45");  // 1000 × 9 / 10 / 10 / 2
  // Nobody is hired for business 5, so only the theme's half price applies.
  EXPECT_EQ(bm->DiscountLvUpPrice(BigInteger(1000), 5).ToString(), "500");
  EXPECT_EQ(bm->DiscountLvUpPrice(BigInteger(1000), 14).ToString(), "1000");  // theme 1: no half price there
}

TEST_F(BusinessPriceTable, BothCityCutsAndHalfPriceChainWithTruncation) {
  SetLevel(0, 99);
  Hire(0, 1);
  Hire(0, 2);
  SetBoostEnd("BusinessHalfPriceTime", 0, 600);
  Start();
  game->Frame(1.0f / 60);
  // The step to level 100 costs 6795: × 9 / 10 = 6115, / 10 = 611, / 2 = 305.
  EXPECT_EQ(bm->ShowBusinessLvUpPrice(0, 1).ToString(), "305");
  // The temporary price takes its level as an argument, and the test sets these manager flags
  // itself before asking for it.
  bm->theme0Manager1State[0] = true;
  bm->theme0Manager2State[0] = true;
  EXPECT_EQ(bm->ShowBusinessTempLvUpPrice(0, 99, 1).ToString(), "305");
}

// The price to pay is raised to at least 1, so a level is never free, while the estimate keeps the
// bare result of the cuts.
TEST_F(BusinessPriceTable, ATotalCutToNothingIsChargedAsOneButEstimatedAsZero) {
  Hire(0, 1);
  Hire(0, 2);
  Start();
  // The step to level 2 costs 5: × 9 / 10 = 4, / 10 = 0.
  EXPECT_EQ(bm->ShowBusinessLvUpPrice(0, 1).ToString(), "1");
  bm->theme0Manager1State[0] = true;
  bm->theme0Manager2State[0] = true;
  EXPECT_EQ(bm->ShowBusinessTempLvUpPrice(0, 1, 1).ToString(), "0");
}

TEST_F(BusinessPriceTable, CycleTimeDividesBySpeedsThenHalvesForTheRocket) {
  SetSpeedTemporary(10, 8);
  SetBoostEnd("BusinessSpeedTime", 1, 3600);
  Start();
  game->Frame(1.0f / 60);
  EXPECT_EQ(bm->CycleTime(10), 0.125f);  // 2 / 1 / 8 × 0.5
  EXPECT_EQ(bm->CycleTime(0), 1.0f);     // the rocket of theme 1 leaves theme 0 alone
  // Business 19 belongs to theme 1, so this already includes the rocket's halving: 43200 s without
  // it.
  EXPECT_EQ(bm->CycleTime(19), 21600.0f);
}

TEST_F(BusinessPriceTable, AngelsRaiseProfitByTheirPercentageTruncated) {
  store->SetString("PlayerAngel0", "10");
  Start();
  BigInteger p(7);
  // Changes its argument in place. Each angel adds 2 percent, so ten make 120, and 840 / 100 drops
  // to 8.
  BusinessManager::ApplyAngelFactor(p, 0);
  EXPECT_EQ(p.ToString(), "8");  // 7 × 120 / 100
  BigInteger q(7);
  BusinessManager::ApplyAngelFactor(q, 1);  // theme 1 has none
  EXPECT_EQ(q.ToString(), "7");
}

struct LabelCase {
  const char* name;
  int speed;          // temporary speed multiplier of business 10 (2 s base)
  const char* label;  // profit label of a 6×10^9 cycle
};

class BusinessProfitLabel : public BusinessTest, public ::testing::WithParamInterface<LabelCase> {};

// The cycle profit is the same in all three cases and only the cycle length differs. At 0.5 s the
// rate is 12 billion a second and the label shows it; at 1 s and 2 s the rates are 6 and 3
// billion, and the label stays with the profit of one cycle.
TEST_P(BusinessProfitLabel, SwitchesToPerSecondBeyondTenBillion) {
  SetSpeedTemporary(10, GetParam().speed);
  store->SetString("business10ProfitMultiplePermanent", "6000000000");
  Start();
  bm->FreshBusinessProfit(10);
  EXPECT_EQ(game->Find(Row(10, "panel/progress/profit"))->label()->text, GetParam().label);
}

INSTANTIATE_TEST_SUITE_P(All, BusinessProfitLabel,
                         ::testing::Values(LabelCase{"halfSecond", 4, "12.000b/s"}, LabelCase{"oneSecond", 2, "6.000b"},
                                           LabelCase{"twoSeconds", 1, "6.000b"}),
                         [](const auto& p) { return std::string(p.param.name); });
