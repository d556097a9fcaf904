/*
 * Checks the figures behind production: how long a cycle lasts, what it pays, and the income a
 * second shown or summed from both. Cycle times are compared exactly, so the order of the
 * single-precision divisions matters. Profits are big integers and their divisions truncate.
 * CycleProfit keeps its last result and has to follow a change in any input. The last test checks
 * the catalogue rows that supply such figures.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "model/Catalogue.h"
#include "model/Production.h"

using platform::BigInteger;

namespace {

struct CycleCase {
  float productTime;
  int permanent, temporary;
  bool rocket;
  float cycle;
};

const CycleCase kCycles[] = {
    {1, 1, 1, false, 1.0f},         {2, 1, 8, true, 0.125f},  // 2 / 1 / 8 × 0.5
    {43200, 1, 2, false, 21600},    {3, 3, 1, false, 1.0f},   // 3 / 3
    {384, 4, 8, true, 6.0f},        {36864, 1024, 4096, false, 36864.0f / 1024 / 4096},
    {1, 3, 7, false, 1.0f / 3 / 7},  // rounded at each division, in single precision
};

}  // namespace

TEST(CycleTime, DividesBySpeedsThenHalvesForTheRocket) {
  for (const CycleCase& c : kCycles) {
    SCOPED_TRACE(std::to_string(c.productTime) + " / " + std::to_string(c.permanent) + " / " +
                 std::to_string(c.temporary));
    const float plain = (c.productTime / static_cast<float>(c.permanent)) / static_cast<float>(c.temporary);
    EXPECT_EQ(model::UnboostedCycleTime(c.productTime, c.permanent, c.temporary), plain);
    EXPECT_EQ(model::CycleTime(c.productTime, c.permanent, c.temporary, c.rocket), c.cycle);
    // The rocket is tried on each row, also on those whose expected cycle is without it.
    EXPECT_EQ(model::CycleTime(c.productTime, c.permanent, c.temporary, true), plain * 0.5f);
  }
}

// A cycle below 0.2 seconds restarts with a countdown of 0.2 and a multiple saying how many cycles
// that restart pays. At 0.125 the quotient 1.6 truncates to one, yet the restart still counts as
// batched.
TEST(CycleTime, AnAutomatedRestartBatchesCyclesShorterThanAFifthOfASecond) {
  struct Case {
    float cycle;
    float countdown;
    int multiple;
    bool batched;
  };
  // The row for 2^-30 needs 0.2 in double precision: 0.2 × 2^30 is 214748364.8, truncated to
  // 214748364. The single-precision 0.2 is slightly larger and would give 214748368.
  const Case cases[] = {
      {1.0f, 1.0f, 1, false},
      {0.2f, 0.2f, 1, false},
      {0.25f, 0.25f, 1, false},
      {0.0625f, 0.2f, 3, true},  // 0.2 / 0.0625 = 3.2: three cycles a restart
      {0.05f, 0.2f, 3, true},    // 0.2 / 0.0500000007 = 3.99…, truncated: three, not four
      {0.125f, 0.2f, 1, true},
      {std::ldexp(1.0f, -30), 0.2f, 214748364, true},
      {0, 0.2f, std::numeric_limits<int>::max(), true},  // a damaged speed: as many as an int holds
  };
  for (const Case& c : cases) {
    const model::Restart r = model::AutomatedRestart(c.cycle);
    EXPECT_EQ(r.countdown, c.countdown) << c.cycle;
    EXPECT_EQ(r.multiple, c.multiple) << c.cycle;
    EXPECT_EQ(r.batched, c.batched) << c.cycle;
  }
  // A cycle that is not a number restarts a batch that pays nothing.
  const model::Restart nan = model::AutomatedRestart(std::numeric_limits<float>::quiet_NaN());
  // NaN fails every ordered comparison, so it has to land on the batched side with a multiple of
  // zero.
  EXPECT_EQ(nan.multiple, 0);
  EXPECT_TRUE(nan.batched);
}

TEST(CycleProfit, IsBasicTimesLevelTimesBothMultiples) {
  struct Case {
    int64_t basic;
    int level;
    const char *permanent, *temporary, *profit;
  };
  const Case cases[] = {
      {1, 1, "1", "1", "1"},
      {60, 25, "3", "2", "9000"},
      {332033091860, 1000000, "1", "1", "332033091860000000"},  // the top business at the highest level
      {540, 0, "7", "9", "0"},
      {29668000000, 100, "1000000000000000000000", "8", "23734400000000000000000000000000000"},
  };
  for (const Case& c : cases) {
    const BigInteger permanent = *BigInteger::Parse(c.permanent), temporary = *BigInteger::Parse(c.temporary);
    // The sum starts at 5 so that a profit written over it, not added, would show.
    BigInteger sum(5);
    model::AddCycleProfit(sum, c.basic, c.level, permanent, temporary);
    EXPECT_EQ(sum, *BigInteger::Parse(c.profit) + BigInteger(5)) << c.profit;
    model::CycleProfit kept;
    EXPECT_EQ(kept.Of(c.basic, c.level, permanent, temporary).ToString(), c.profit);
  }
}

// Each call changes at most one input until the last, which puts all of them back. A kept value
// that missed one change would return the figure before it, such as 610 where level 11 makes 61 ×
// 11 = 671.
TEST(CycleProfit, AKeptProfitFollowsEachOfItsInputs) {
  model::CycleProfit kept;
  const BigInteger one(1), two(2), three(3);
  EXPECT_EQ(kept.Of(60, 10, one, one).ToString(), "600");
  EXPECT_EQ(kept.Of(60, 10, one, one).ToString(), "600");
  EXPECT_EQ(kept.Of(61, 10, one, one).ToString(), "610");
  EXPECT_EQ(kept.Of(61, 11, one, one).ToString(), "671");
  EXPECT_EQ(kept.Of(61, 11, two, one).ToString(), "1342");
  EXPECT_EQ(kept.Of(61, 11, two, three).ToString(), "4026");
  EXPECT_EQ(kept.Of(60, 10, one, one).ToString(), "600");
}

// Cycles under a second multiply the profit by the whole cycles that fit, so 0.3 gives 3. Longer
// ones divide it by whole seconds, so 2.9 divides by 2 and 21600 gives 277777.
TEST(CycleProfit, ThePerSecondFigurePaysShortCyclesAsOftenAsTheyFitASecond) {
  const BigInteger p(6000000000);
  EXPECT_EQ(model::ProfitPerSecond(p, 0.5f).ToString(), "12000000000");
  EXPECT_EQ(model::ProfitPerSecond(p, 0.3f).ToString(), "18000000000");  // 3 whole cycles
  EXPECT_EQ(model::ProfitPerSecond(p, 1.0f).ToString(), "6000000000");
  EXPECT_EQ(model::ProfitPerSecond(p, 2.0f).ToString(), "3000000000");
  EXPECT_EQ(model::ProfitPerSecond(p, 2.9f).ToString(), "3000000000");  // whole seconds
  EXPECT_EQ(model::ProfitPerSecond(p, 21600).ToString(), "277777");
}

TEST(CycleProfit, IncomeASecondCountsThousandthsOfASecond) {
  BigInteger total;
  const auto add = [&total](int64_t profit, float cycle) {
    BigInteger p(profit);
    model::AddIncomePerSecond(total, p, cycle);
  };
  add(600, 3.0f);  // 200 a second
  EXPECT_EQ(total.ToString(), "200");
  // The cycle of 62.5 thousandths counts as 63, and 1000 / 63 truncates to 15, which takes 200 to
  // 215.
  add(1, 0.0625f);  // 1000 / 63
  EXPECT_EQ(total.ToString(), "215");
  // A cycle this short is raised to one thousandth, so 7 pays 7 × 1000 a second.
  add(7, 0.0001f);  // below a thousandth: one thousandth
  EXPECT_EQ(total.ToString(), "7215");
  // A cycle that is not positive adds nothing.
  add(7, 0);
  add(7, -1);
  add(7, std::numeric_limits<float>::quiet_NaN());
  EXPECT_EQ(total.ToString(), "7215");
}

TEST(Catalogue, EveryBusinessHasAPositiveCycleAndPriceAndUnlocksDearerThanTheOneBefore) {
  for (int b = 0; b < model::kBusinessCount; ++b) {
    const model::BusinessFigures& row = model::Figures(b);
    EXPECT_GT(row.basicProfit, 0) << b;
    EXPECT_GT(row.productTime, 0) << b;
    EXPECT_GT(row.priceBase, 0) << b;
    EXPECT_GT(row.priceGrowth, 0) << b;
    // Unlock prices start again at zero with each map of ten, so the first business of a map is
    // not compared with the one before.
    if (b % 10 > 0) {
      EXPECT_GT(row.unlockPrice, model::Figures(b - 1).unlockPrice) << b;
    }
    EXPECT_EQ(model::MapOf(b), b < 10 ? 0 : 1);
  }
  // The first business of each map is open from the start.
  EXPECT_EQ(model::Figures(0).unlockPrice, 0);
  EXPECT_EQ(model::Figures(10).unlockPrice, 0);
  EXPECT_FALSE(model::IsBusiness(-1));
  EXPECT_FALSE(model::IsBusiness(model::kBusinessCount));
}
