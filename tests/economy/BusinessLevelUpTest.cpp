/*
 * Checks how business levels are priced, offered, bought and rewarded in a running game. A test
 * usually seeds the save, calls Start, and then works through button clicks or direct calls on the
 * manager bm. The mode button decides how many levels a row offers; the manager keeps that count
 * in lvUpNum and its price in lvUpMoney, and a click on the row buys and charges exactly those.
 * Buying can also pass milestone rows, which multiply speed or profit and raise a popup. Money
 * written straight to the store needs a mode click or MoneyChange before the rows reflect it.
 */
#include <cmath>

#include "economy/BusinessTestFixture.h"
#include "economy/NumberManager.h"
#include "shell/UIManager.h"
#include "support/MaxLevelReference.h"

using platform::BigInteger;

// Levels(b, from, to) adds up the prices of reaching levels from through to, both included, so ten
// levels bought from level 1 cost Levels(b, 2, 11).
class BusinessLevelUp : public BusinessTest {
 protected:
  // The prices the manager charges are the model's, so the model's slow reference checks them.
  static BigInteger Levels(int b, int from, int to) { return maxreference::Levels(b, from, to); }
  // Gives the count and the total price that Max should offer a business at this level with this
  // money.
  static std::pair<int, BigInteger> Reference(int b, int level, const BigInteger& money) {
    return maxreference::Reference(b, level, money);
  }
  // A new game starts in x1, so one click gives x10, two give x100 and three give Max. A failed
  // ASSERT leaves just this helper; the calling test goes on.
  void ClickMode(int times) {
    for (int i = 0; i < times; ++i) ASSERT_TRUE(game->Click("main/boostBar/lvUpType"));
  }
};

TEST_F(BusinessLevelUp, TheModeButtonCyclesThroughTheFourModesRepricingEveryRow) {
  SetLevel(1, 1);
  SetMoney(0, "1000000000000000000000000000000");
  Start();
  struct Step {
    const char* sprite;
    const char* text;
    int count0;  // business 0 count (Max: some count above 100)
  };
  // The steps follow the button's order from x1 and end back there. The -1 marks Max, whose count
  // depends on the money and has no fixed value to compare.
  const Step steps[] = {{"game-upgrade-2", "x10", 10},
                        {"game-upgrade-3", "x100", 100},
                        {"game-upgrade-4", "Max", -1},
                        {"game-upgrade-1", "x1", 1}};
  for (const Step& s : steps) {
    ClickMode(1);
    EXPECT_EQ(game->Find("main/boostBar/lvUpType")->image()->sprite, s.sprite);
    EXPECT_EQ(game->Text("main/boostBar/lvUpType/mode"), s.text);
    for (int b : {0, 1}) {
      const int n = bm->lvUpNum[static_cast<std::size_t>(b)];
      if (s.count0 > 0) {
        EXPECT_EQ(n, s.count0) << s.text;
        EXPECT_EQ(bm->lvUpMoney[static_cast<std::size_t>(b)], bm->ShowBusinessLvUpPrice(b, n)) << s.text;
      } else {
        EXPECT_GT(n, 100);
      }
      EXPECT_EQ(game->Text(Row(b, "levelUp/count")), "升级 x" + std::to_string(n));
      EXPECT_EQ(game->Text(Row(b, "levelUp/price")),
                NumberManager::SwitchNum(bm->lvUpMoney[static_cast<std::size_t>(b)].ToString()));
    }
  }
}

// A row keeps its label while what it was priced from stands, and is priced again as soon as
// any of it changes: its own purchase, a price cut, a price cleared by an exchange, the notation.
TEST_F(BusinessLevelUp, EveryRowsLabelFollowsItsPriceThroughPurchasesCutsAndResets) {
  // Rows 1 to 3 stand at levels 20, 40 and 60 and row 0 at its starting level, so a label copied
  // from the wrong row would show.
  for (int b = 1; b <= 3; ++b) SetLevel(b, 20 * b);
  SetMoney(0, "1" + std::string(30, '0'));
  Start();
  ClickMode(1);  // x10
  // Compares all four rows with freshly computed prices. The cover must show exactly when the
  // money is below the price; money equal to the price leaves the row open.
  auto expectLabelled = [&](const char* when) {
    const BigInteger& money = SaveData::GetPlayerMoneyValue(0);
    for (int b = 0; b <= 3; ++b) {
      const auto i = static_cast<std::size_t>(b);
      SCOPED_TRACE(std::string(when) + ", business " + std::to_string(b));
      EXPECT_EQ(bm->lvUpNum[i], 10);
      EXPECT_EQ(bm->lvUpMoney[i], bm->ShowBusinessLvUpPrice(b, 10));
      EXPECT_EQ(game->Text(Row(b, "levelUp/count")), "升级 x10");
      EXPECT_EQ(game->Text(Row(b, "levelUp/price")), NumberManager::SwitchNum(bm->lvUpMoney[i].ToString()));
      EXPECT_EQ(game->Find(Row(b, "levelUp/cantLvUp"))->activeSelf(), money < bm->lvUpMoney[i]);
    }
  };
  expectLabelled("x10 shown");
  ASSERT_TRUE(game->Click(Row(0, "levelUp")));
  expectLabelled("row 0 bought");
  Hire(1, 1);  // a tenth off row 1
  // Calling SwitchLvUpType directly prices the rows again and stays in the current mode, which is
  // why x10 is still expected afterwards.
  bm->SwitchLvUpType();
  expectLabelled("row 1 cut");
  // A zero price cannot be a real one, so the row has to compute it anew.
  bm->lvUpMoney[2] = BigInteger();  // as an exchange leaves it
  bm->SwitchLvUpType();
  expectLabelled("row 2 cleared");
  // Money for row 0's ten levels and no more: the dearer rows are covered.
  SetMoney(0, bm->lvUpMoney[0].ToString());
  ASSERT_TRUE(game->Click(Row(0, "levelUp")));
  expectLabelled("money spent");
  // The notation is a static setting shared by all tests in the process, so it is saved here and
  // put back below.
  const NumberManager::Style notation = NumberManager::notation;
  NumberManager::notation = NumberManager::Style::scientific;
  bm->SwitchLvUpType();
  expectLabelled("scientific notation");
  NumberManager::notation = notation;
  bm->SwitchLvUpType();
  expectLabelled("notation back");
}

struct MaxCase {
  const char* name;
  int levels;   // money is exactly the price of this many levels from level 1
  int offered;  // what Max offers then
  bool overlay;
};

class BusinessMaxMode : public BusinessLevelUp, public ::testing::WithParamInterface<MaxCase> {};

// Max counts levels whose total stays strictly below the money, so the exact price of five levels
// offers four. It does not go below one: the exact price of one level still offers that level, and
// the cover stays off because the money suffices.
TEST_P(BusinessMaxMode, MoneyExactlyEqualToKLevelsOffersKMinusOne) {
  const MaxCase& c = GetParam();
  Start();
  // The first level of business 0 costs 5, so 4 is the largest amount that cannot buy it.
  const BigInteger money = c.levels > 0 ? Levels(0, 2, 1 + c.levels) : BigInteger(4);
  store->SetString("PlayerMoney0", money.ToString());
  ClickMode(3);
  EXPECT_EQ(bm->lvUpNum[0], c.offered);
  EXPECT_EQ(bm->lvUpMoney[0], Levels(0, 2, 1 + c.offered));
  // Max only ever raises the overlay; the money refresh settles it either way.
  if (c.overlay) {
    EXPECT_TRUE(game->Find(Row(0, "levelUp/cantLvUp"))->activeSelf());
  }
  // The money refresh compares money and price again, so from here the cover is checked in both
  // directions.
  bm->MoneyChange(0);
  EXPECT_EQ(game->Find(Row(0, "levelUp/cantLvUp"))->activeSelf(), c.overlay);
}

INSTANTIATE_TEST_SUITE_P(All, BusinessMaxMode,
                         ::testing::Values(MaxCase{"belowOneLevel", 0, 1, true}, MaxCase{"oneLevel", 1, 1, false},
                                           MaxCase{"twoLevels", 2, 1, false}, MaxCase{"fiveLevels", 5, 4, false},
                                           MaxCase{"fiftyLevels", 50, 49, false}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(BusinessLevelUp, MaxChargesHalfWhileHalfPriceRunsAndKeepsTheFullHundredLevelPrice) {
  SetBoostEnd("BusinessHalfPriceTime", 0, 3600);
  Start();
  game->Frame(1.0f / 60);
  // Half of the full price of 30 levels buys 29 of them at half price.
  const BigInteger full30 = Levels(0, 2, 31);
  // This is the half price of 30 levels. As Max needs a total strictly below the money, the
  // thirtieth level drops out.
  store->SetString("PlayerMoney0", (full30 / BigInteger(2)).ToString());
  ClickMode(2);  // x100 fills the hundred-level cache
  // The cache holds the full price even while the boost runs. It is rebuilt by doubling a halved
  // sum, and an odd total loses 1 that way: 101 becomes 50 and then 100.
  const BigInteger cache = bm->LvUp100Money[0];
  const BigInteger full100 = Levels(0, 2, 101);
  EXPECT_LE(cache, full100);
  EXPECT_GE(cache + BigInteger(1), full100);  // halved then doubled: at most 1 lost
  ClickMode(1);
  EXPECT_EQ(bm->lvUpNum[0], 29);
  // The whole sum is halved once. Halving level by level would round down repeatedly and give a
  // different charge.
  const BigInteger charge = Levels(0, 2, 30) / BigInteger(2);
  EXPECT_EQ(bm->lvUpMoney[0], charge);
  bm->MoneyChange(0);
  ASSERT_TRUE(game->Click(Row(0, "levelUp")));
  EXPECT_EQ(SaveData::GetBusinessLevel(0), 30);
  EXPECT_EQ(Big(Money(0)), full30 / BigInteger(2) - charge);
  // The purchase moved the business to level 30, so the cache must now cover levels 31 to 130,
  // again with at most 1 lost.
  EXPECT_GE(bm->LvUp100Money[0] + BigInteger(1), Levels(0, 31, 130));
}

TEST_F(BusinessLevelUp, MaxWithFarMoreMoneyBuysEveryAffordableLevel) {
  SetMoney(0, "1" + std::string(300, '0'));
  SetLevel(0, 1000);
  Start();
  ClickMode(3);
  const int n = bm->lvUpNum[0];
  EXPECT_GT(n, 1000);
  const BigInteger money = Big(Money(0));
  // This and the next comparison hold the count from both sides: the offer is affordable, and one
  // more level would cost more than the money. No reference model is needed.
  EXPECT_LE(bm->lvUpMoney[0], money);
  // Not one level more would be affordable.
  EXPECT_LT(money, bm->lvUpMoney[0] + bm->ShowBusinessTempLvUpPrice(0, 1000 + n, 1));
  ASSERT_TRUE(game->Click(Row(0, "levelUp")));
  EXPECT_EQ(SaveData::GetBusinessLevel(0), 1000 + n);
}

TEST_F(BusinessLevelUp, TheExactCountResetsAStaleCacheToTheHundredLevelsItSummed) {
  Start();
  // The price of 150 levels, clearly more than a hundred cost.
  store->SetString("PlayerMoney0", Levels(0, 2, 151).ToString());
  ClickMode(3);
  // The stale sum covers 399 levels and exceeds the money, so Max takes the exact count. That
  // count ends at a hundred levels, although the money would reach further.
  bm->LvUp100Money[0] = Levels(0, 2, 400);  // stale: from a much higher money level
  bm->SwitchLvUpType();
  EXPECT_EQ(bm->lvUpNum[0], 100);
  EXPECT_EQ(bm->lvUpMoney[0], Levels(0, 2, 101));
  // The exact count has just summed a hundred levels, and that sum must replace the stale one, or
  // later offers would keep stopping at a hundred.
  EXPECT_EQ(bm->LvUp100Money[0], Levels(0, 2, 101));
}

struct LanguageCase {
  const char* language;
  const char* label;
};

class BusinessLevelUpLanguages : public BusinessLevelUp, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(BusinessLevelUpLanguages, AClickBuysTheOfferedCountAndChargesItsPrice) {
  SetMoney(0, "1000000");
  Start(GetParam().language);
  ClickMode(1);  // x10
  EXPECT_EQ(game->Text(Row(0, "levelUp/count")), GetParam().label);
  const BigInteger price = bm->lvUpMoney[0];
  // From level 1, ten levels are levels 2 to 11.
  EXPECT_EQ(price, Levels(0, 2, 11));
  ASSERT_TRUE(game->Click(Row(0, "levelUp")));
  EXPECT_EQ(SaveData::GetBusinessLevel(0), 11);
  EXPECT_EQ(Big(Money(0)), BigInteger(1000000) - price);
  EXPECT_EQ(game->Text(Row(0, "panel/levelBadge/level")), "11");
  // The upgrade counter grows by the levels bought, not by the clicks, while the particle below
  // restarts once for the whole purchase.
  EXPECT_EQ(SaveData::GetUpgradeTimes(0), 10);
  EXPECT_EQ(game->Find(Row(0, "panel/iconBg/upParticle"))->particle()->restarts, 1);
  // The row is priced again for the next ten levels.
  EXPECT_EQ(bm->lvUpMoney[0], Levels(0, 12, 21));
}

INSTANTIATE_TEST_SUITE_P(All, BusinessLevelUpLanguages,
                         ::testing::Values(LanguageCase{"ChineseSimplified", "升级 x10"},
                                           LanguageCase{"English", "Level up x10"}),
                         [](const auto& p) { return std::string(p.param.language); });

TEST_F(BusinessLevelUp, AnUnaffordableLevelUpIsCoveredAndCannotBePressed) {
  // One short of the price of 5.
  SetMoney(0, "4");
  Start();
  EXPECT_TRUE(game->IsShown(Row(0, "levelUp/cantLvUp")));
  EXPECT_FALSE(game->Click(Row(0, "levelUp")));
  EXPECT_EQ(SaveData::GetBusinessLevel(0), 1);
  // Money arriving through the wallet lifts the cover.
  store->SetString("PlayerMoney0", "5");
  // The store was written directly, so the manager has to be told before it lifts the cover.
  bm->MoneyChange(0);
  EXPECT_FALSE(game->IsShown(Row(0, "levelUp/cantLvUp")));
  EXPECT_TRUE(game->Click(Row(0, "levelUp")));
  EXPECT_EQ(SaveData::GetBusinessLevel(0), 2);
  // Money equal to the price is enough to buy and leaves exactly 0.
  EXPECT_EQ(Money(0), "0");
}

// The first row k of track b from which two profit rows follow each other (the tables are
// tuned, so tests look their rows up instead of assuming them).
std::size_t TwoProfitRows(const BusinessManager& bm, int b) {
  // A positive entry multiplies profit and a negative one speed, so -2 means double speed.
  const auto& rewards = bm.achievementLevelMultiple[static_cast<std::size_t>(b)];
  // The bound k + 2 keeps the second row of the pair off the track's last row, which is a
  // terminator and pays nothing.
  for (std::size_t k = 0; k + 2 < rewards.size(); ++k)
    if (rewards[k] >= 1 && rewards[k + 1] >= 1) return k;
  // The table size means that no such pair exists; the caller asserts against it before using k.
  return rewards.size();
}

TEST_F(BusinessLevelUp, APurchasePassingTwoThresholdsPaysBothAndShowsOnePopup) {
  // The first game is started to read the tables. The thresholds and rewards are copied into ints
  // so that they outlast it, and the save is then seeded for a second game.
  Start();
  const std::size_t k = TwoProfitRows(*bm, 1);
  ASSERT_LT(k, bm->achievementLevel[1].size());
  const int first = bm->achievementLevel[1][k];
  const int second = bm->achievementLevel[1][k + 1];
  const int rewardFirst = bm->achievementLevelMultiple[1][k];
  const int rewardSecond = bm->achievementLevelMultiple[1][k + 1];
  game.reset();
  SetLevel(1, first - 10);
  // The layer counts the rows already paid, so k makes row k the next one due.
  SetInt("BusinessLevelLayer1", static_cast<int>(k));
  Start();
  // The business starts 10 below the first threshold and ends 10 above the second.
  bm->BusinessLvUp(1, second - first + 20);  // past both thresholds
  EXPECT_EQ(SaveData::GetBusinessLevelLayer(1), static_cast<int>(k) + 2);
  // Rewards on one track multiply, so two rows of 2 would give 4. The popup shows just the later
  // row's own factor.
  EXPECT_EQ(SaveData::GetBusinessProfitMultipleTemporary(1), BigInteger(rewardFirst * rewardSecond));
  EXPECT_TRUE(game->IsShown("main/milestone/0"));
  EXPECT_EQ(game->Text("main/milestone/0/text"), "饮品店利润提升");
  EXPECT_EQ(game->Text("main/milestone/0/multiple"), "x" + std::to_string(rewardSecond));
  EXPECT_EQ(game->Find("main/milestone/0/ring/icon")->image()->sprite, "glyph:🥤");
  // The popup goes away by itself at the end of its animation.
  game->Advance(3.0);
  EXPECT_FALSE(game->IsShown("main/milestone/0"));
}

TEST_F(BusinessLevelUp, ASecondPopupWhileOneShowsIsDroppedButStillPays) {
  SetLevel(0, 20);
  Start();
  const auto& levels = bm->achievementLevel[0];
  const auto& rewards = bm->achievementLevelMultiple[0];
  ASSERT_EQ(rewards[0], -2) << "the first row of the first business doubles its speed";
  // Ends exactly on the first threshold, since reaching a level is enough to earn its row.
  bm->BusinessLvUp(0, levels[0] - 20);
  EXPECT_EQ(game->Text("main/milestone/0/text"), "快餐厅速度提升");
  bm->BusinessLvUp(0, levels[1] - levels[0]);  // the next row, popup still showing
  EXPECT_EQ(SaveData::GetBusinessLevelLayer(0), 2);
  // The second row may reward speed or profit, so the expected value follows the table. A further
  // -2 would bring the speed to 4.
  const int second = rewards[1];
  if (second < 0) {
    EXPECT_EQ(SaveData::GetBusinessSpeedMultipleTemporary(0), 2 * -second);
  } else {
    EXPECT_EQ(SaveData::GetBusinessSpeedMultipleTemporary(0), 2);
    EXPECT_EQ(SaveData::GetBusinessProfitMultipleTemporary(0), BigInteger(second));
  }
  // The popup still carries the first row's text and factor, although the second row has been
  // paid.
  EXPECT_EQ(game->Text("main/milestone/0/text"), "快餐厅速度提升");
  EXPECT_EQ(game->Text("main/milestone/0/multiple"), "x2");
  // The animation index is half the speed multiple: 1 at double speed, 2 at four times.
  EXPECT_EQ(bm->productAnimIndexNow[0], SaveData::GetBusinessSpeedMultipleTemporary(0) / 2);
}

TEST_F(BusinessLevelUp, TheLastRowOfATrackIsNeverPaid) {
  SetLevel(5, 1);
  Start();
  const auto& levels = bm->achievementLevel[5];
  const int rows = static_cast<int>(levels.size());
  // With rows - 2 rows paid, one paying row is left before the terminator, and the level stands
  // one below its threshold.
  SetInt("BusinessLevelLayer5", rows - 2);
  SetLevel(5, levels[static_cast<std::size_t>(rows - 2)] - 1);
  const BigInteger before = SaveData::GetBusinessProfitMultipleTemporary(5);
  bm->BusinessLvUp(5, 100000);  // past the terminator's level too
  // The layer stops at the terminator's index however far the level goes, and the profit below
  // grows by the one paying row alone.
  EXPECT_EQ(SaveData::GetBusinessLevelLayer(5), rows - 1);
  EXPECT_EQ(SaveData::GetBusinessLevelLayerMax(5), 1);
  EXPECT_EQ(SaveData::GetBusinessProfitMultipleTemporary(5),
            before * BigInteger(bm->achievementLevelMultiple[5][static_cast<std::size_t>(rows - 2)]));
  EXPECT_TRUE(game->IsShown("main/milestone/0"));
  // Buying on beyond the end must not move the layer again.
  bm->BusinessLvUp(5, 1);
  EXPECT_EQ(SaveData::GetBusinessLevelLayer(5), rows - 1);
}

// Track 20 belongs to the first map and follows the lowest level among businesses 0 to 9. Nine of
// them wait at 25 while business 9 climbs from 23.
TEST_F(BusinessLevelUp, TheLastBusinessReachingTheThemeThresholdRewardsAllTen) {
  for (int b = 0; b < 9; ++b) SetLevel(b, 25);
  SetLevel(9, 23);
  Start();
  ASSERT_EQ(bm->achievementLevel[20][0], 25);
  ASSERT_EQ(bm->achievementLevelMultiple[20][0], -2);
  bm->BusinessLvUp(9, 1);  // business 9 still lags: nothing from the map's track
  EXPECT_EQ(SaveData::GetBusinessLevelLayer(20), 0);
  bm->BusinessLvUp(9, 1);
  EXPECT_EQ(SaveData::GetBusinessLevelLayer(20), 1);
  for (int b = 0; b < 9; ++b) EXPECT_EQ(SaveData::GetBusinessSpeedMultipleTemporary(b), 2) << b;
  // Business 9 also passed the first row of its own track.
  EXPECT_EQ(SaveData::GetBusinessSpeedMultipleTemporary(9), 4);
  // Businesses 10 to 19 are on the other map and get nothing from this track.
  for (int b = 10; b < 20; ++b) EXPECT_EQ(SaveData::GetBusinessSpeedMultipleTemporary(b), 1) << b;
  EXPECT_EQ(game->Text("main/milestone/0/text"), "现代都市速度提升");
  EXPECT_EQ(game->Find("main/milestone/0/ring/icon")->image()->sprite, "glyph:🏙");
}

TEST_F(BusinessLevelUp, AMapMilestoneBoughtWithTheButtonRefreshesEveryRowsProfit) {
  // Business 0 at 49 is the one that holds the map back, so a single x1 click brings all ten to
  // 50.
  for (int b = 1; b < 10; ++b) SetLevel(b, 50);
  SetLevel(0, 49);
  SetInt("BusinessLevelLayer20", 1);  // next row of the city track: 50, profit ×2
  SetMoney(0, "1000000000");
  Start();
  ASSERT_EQ(bm->achievementLevel[20][1], 50);
  ASSERT_EQ(bm->achievementLevelMultiple[20][1], 2);
  EXPECT_EQ(game->Text(Row(5, "panel/progress/profit")), "31.104m");  // 622080 × 50
  ASSERT_TRUE(game->Click(Row(0, "levelUp")));
  EXPECT_EQ(SaveData::GetBusinessLevelLayer(20), 2);
  // Row 5 was not the one bought, yet its label must double, because the map's reward applies to
  // it as well.
  EXPECT_EQ(game->Text(Row(5, "panel/progress/profit")), "62.208m");
  EXPECT_EQ(game->Text("main/milestone/0/text"), "现代都市利润提升");
}

TEST_F(BusinessLevelUp, UnlockingChargesTheUnlockPriceAndShowsTheRow) {
  // One short of the unlock price of 60. Level 0 means locked, so the row shows its unlock plate
  // in place of the panel and the level button.
  SetMoney(0, "59");
  Start();
  EXPECT_TRUE(game->IsShown(Row(1, "unlock")));
  EXPECT_FALSE(game->IsShown(Row(1, "panel")));
  EXPECT_FALSE(game->IsShown(Row(1, "levelUp")));
  EXPECT_EQ(game->Text(Row(1, "unlock/plate/price")), "60");
  EXPECT_TRUE(game->IsShown(Row(1, "unlock/plate/shade")));
  EXPECT_FALSE(game->Click(Row(1, "unlock")));
  EXPECT_EQ(SaveData::GetBusinessLevel(1), 0);

  store->SetString("PlayerMoney0", "100");
  bm->MoneyChange(0);
  EXPECT_FALSE(game->IsShown(Row(1, "unlock/plate/shade")));
  ASSERT_TRUE(game->Click(Row(1, "unlock")));
  EXPECT_EQ(SaveData::GetBusinessLevel(1), 1);
  // 100 less the unlock price of 60.
  EXPECT_EQ(Money(0), "40");
  EXPECT_FALSE(game->IsShown(Row(1, "unlock")));
  EXPECT_TRUE(game->IsShown(Row(1, "panel")));
  EXPECT_TRUE(game->IsShown(Row(1, "levelUp")));
  EXPECT_EQ(game->Text(Row(1, "panel/levelBadge/level")), "1");
  EXPECT_EQ(game->Text(Row(1, "panel/progress/profit")), "60");
  EXPECT_EQ(bm->lvUpMoney[1].ToString(), "71");
  // Unlocking must also fill the hundred-level cache, since Max compares the money with it.
  EXPECT_EQ(bm->LvUp100Money[1], bm->ShowBusinessLvUpPrice(1, 100));
  // Production starts with a tap.
  ASSERT_TRUE(game->Click(Row(1, "tap")));
  EXPECT_FLOAT_EQ(bm->businessProductLastTime[1], 3.0f);
}

TEST_F(BusinessLevelUp, TheGoldBuffNeedsTenGoldAndMultipliesProfitByEight) {
  IntroduceFeatures();
  SetLevel(1, 1);
  // One gold short of the price: the tap leads to the exchange page, and neither gold nor profit
  // changes.
  store->SetInt("PlayerGold", 9);
  Start();
  ASSERT_TRUE(game->Click("main/boostBar/goldBuff"));
  EXPECT_TRUE(bm->goldBuffSwitch);
  EXPECT_TRUE(game->IsShown(Row(0, "goldBuff")));
  EXPECT_TRUE(game->IsShown(Row(1, "goldBuff")));
  EXPECT_FALSE(game->IsShown(Row(2, "goldBuff")));  // locked
  ASSERT_TRUE(game->Click(Row(1, "goldBuff")));
  EXPECT_EQ(UIManager::instance->nowUIType, UIType::exchange);
  EXPECT_EQ(SaveData::GetPlayerGold(), 9);
  EXPECT_EQ(SaveData::GetBusinessProfitMultiplePermanent(1).ToString(), "1");
  EXPECT_EQ(SaveData::GetBusinessGoldBuff(1), 0);

  // The markers are still on after the failed try, so once back on the page the same row can be
  // tapped without pressing the boost button again.
  UIManager::instance->ReturnFormerUI();
  store->SetInt("PlayerGold", 10);
  ASSERT_TRUE(game->Click(Row(1, "goldBuff")));
  EXPECT_EQ(SaveData::GetPlayerGold(), 0);
  EXPECT_EQ(SaveData::GetBusinessGoldBuff(1), 1);
  EXPECT_EQ(SaveData::GetBusinessProfitMultiplePermanent(1).ToString(), "8");
  // Level 1 of this business earns 60 a cycle, and eight times that is 480.
  EXPECT_EQ(game->Text(Row(1, "panel/progress/profit")), "480");
  EXPECT_TRUE(game->IsShown(Row(1, "panel/goldBadge")));
  // A successful purchase ends the choosing, so the markers on the other rows go too.
  EXPECT_FALSE(bm->goldBuffSwitch);
  EXPECT_FALSE(game->IsShown(Row(0, "goldBuff")));
  EXPECT_EQ(game->Find(Row(1, "panel/progress/progress0"))->image()->color.b, bm->progressYellow[0].color.b);
  // A business that has the buff gets no marker the next time.
  ASSERT_TRUE(game->Click("main/boostBar/goldBuff"));
  EXPECT_TRUE(game->IsShown(Row(0, "goldBuff")));
  EXPECT_FALSE(game->IsShown(Row(1, "goldBuff")));
}

TEST_F(BusinessLevelUp, TheManagerIconShowsTheStrongestHiredManager) {
  // Business 0 has function 0, business 1 has 0 and 1, and business 2 has 1 and 2; the highest one
  // hired decides the icon. Business 3 has none.
  Hire(0, 0);
  Hire(1, 0);
  Hire(1, 1);
  Hire(2, 1);
  Hire(2, 2);
  Hire(11, 2);  // function 2 does not exist in the old town
  for (int b : {1, 2, 3, 11}) SetLevel(b, 1);
  Start();
  EXPECT_EQ(bm->managerIma[0]->image()->color.g, bm->managerType0[0].color.g);
  EXPECT_EQ(bm->managerIma[1]->image()->color.b, bm->managerType1[1].color.b);
  EXPECT_EQ(bm->managerIma[2]->image()->sprite, bm->managerType2[2].sprite);
  EXPECT_EQ(bm->managerIma[3]->image()->color.a, bm->nonManager.color.a);
  bm->FreshBusinessManager(11);
  // The one function hired for business 11 does not count on its map, so the icon must look
  // unmanaged.
  EXPECT_EQ(bm->managerIma[11]->image()->color.a, bm->nonManager.color.a);
}

TEST_F(BusinessLevelUp, TheMilestoneBarFillsBetweenThresholds) {
  Start();
  const auto& levels = bm->achievementLevel[1];
  // Copied as numbers because the game is reset before they are used.
  const int from = levels[2], to = levels[3];
  const float firstRow = static_cast<float>(bm->achievementLevel[0][0]);
  game.reset();
  SetLevel(0, 10);
  SetLevel(1, from + (to - from) / 2);
  // Three rows are paid, so the bar runs from the threshold of row 2 to that of row 3.
  SetInt("BusinessLevelLayer1", 3);  // between rows 2 and 3
  Start();
  // Before the first row is reached, the bar is measured from level 0.
  EXPECT_FLOAT_EQ(bm->achievementProgress[0]->image()->fillAmount, 10.0f / firstRow);
  // Both sides use the same integer half, so an odd gap still agrees: a gap of 25 gives 12 / 25.
  EXPECT_FLOAT_EQ(bm->achievementProgress[1]->image()->fillAmount,
                  static_cast<float>((to - from) / 2) / static_cast<float>(to - from));
}

struct EstimateCase {
  const char* name;
  int business;
  int level;
  const char* money;  // a 1 followed by this many zeros, or a plain amount
  int zeros;
};

class BusinessMaxEstimate : public BusinessLevelUp, public ::testing::WithParamInterface<EstimateCase> {};

TEST_P(BusinessMaxEstimate, MatchesTheLevelByLevelWalk) {
  const EstimateCase& c = GetParam();
  // "7" with 200 zeros stands for 7 × 10^200; with zeros at 0 the amount is taken as written.
  const std::string money = c.zeros > 0 ? c.money + std::string(static_cast<std::size_t>(c.zeros), '0') : c.money;
  SetLevel(c.business, c.level);
  // Ten businesses share a wallet, so business 13 pays from PlayerMoney1.
  store->SetString("PlayerMoney" + std::to_string(c.business / 10), money);
  if (c.business >= 10) store->SetInt("NowType", 1);
  Start();
  store->SetInt("NowType", c.business / 10);
  bm->ShowBusinessUI();
  ClickMode(3);
  const auto [n, cost] = Reference(c.business, c.level, Big(money));
  // Max estimates just when the money exceeds the price of the next hundred levels. If the tables
  // are retuned, this stops a case from quietly checking the exact count instead.
  ASSERT_GT(Big(money), Levels(c.business, c.level + 1, c.level + 100)) << "the case must take the estimate";
  EXPECT_EQ(bm->lvUpNum[static_cast<std::size_t>(c.business)], n);
  EXPECT_EQ(bm->lvUpMoney[static_cast<std::size_t>(c.business)], cost);
}

INSTANTIATE_TEST_SUITE_P(
    All, BusinessMaxEstimate,
    ::testing::Values(EstimateCase{"fastFoodHuge", 0, 1000, "1", 300}, EstimateCase{"knittingModest", 3, 150, "1", 60},
                      EstimateCase{"dumplingsOdd", 13, 500, "7", 200},
                      EstimateCase{"parlourEnormous", 19, 2000, "3", 1500},
                      EstimateCase{"filmJustPastHundred", 9, 101, "987654321987654321987654321", 0},
                      EstimateCase{"teaHouse", 12, 3000, "5", 700}),
    [](const auto& p) { return std::string(p.param.name); });

// The same level-by-level walk over every business, from low and high levels, with amounts up
// to the top of the capacity; below the price of a hundred levels the exact count is checked.
TEST_F(BusinessLevelUp, MaxMatchesTheLevelByLevelWalkAcrossBusinessesLevelsAndAmounts) {
  Start();
  ClickMode(3);
  // Counts the combinations that take the estimate, so that the test cannot pass on exact counts
  // alone.
  int estimated = 0;
  for (int b = 0; b < BusinessManager::kBusinessCount; ++b) {
    for (int level : {101, 777, 3000}) {
      for (int zeros : {45, 150, 400, 1000, 1500, 1900}) {
        // The leading digit runs from 1 to 9 with the inputs: business 0, level 101 and 45 zeros
        // give 146 % 9 = 2, so 3 × 10^45.
        const std::string text =
            std::to_string(1 + (b + level + zeros) % 9) + std::string(static_cast<std::size_t>(zeros), '0');
        const BigInteger money = Big(text);
        SetLevel(b, level);
        SetMoney(b / 10, text);
        SetInt("NowType", b / 10);
        const auto i = static_cast<std::size_t>(b);
        // The level was set behind the manager's back, so the cache is filled by hand. A sum left
        // from another level would send Max down the wrong branch.
        bm->LvUp100Money[i] = bm->ShowBusinessLvUpPrice(b, 100);
        bm->SwitchLvUpTypeMax();
        const std::string where =
            "business " + std::to_string(b) + " level " + std::to_string(level) + " money 10^" + std::to_string(zeros);
        // The same comparison that Max makes, with the hundred-level price taken from the
        // reference.
        if (money > Levels(b, level + 1, level + 100)) {
          const auto [n, cost] = Reference(b, level, money);
          ++estimated;
          ASSERT_EQ(bm->lvUpNum[i], n) << where;
          ASSERT_EQ(bm->lvUpMoney[i], cost) << where;
        } else {
          // Exact: the most levels, at most a hundred, whose sum stays below the money.
          int n = 0;
          BigInteger sum;
          // The strict comparison leaves out a level that would use up the money exactly.
          while (n < 100 && money > sum + bm->PriceFormula(b, level + n + 1)) {
            sum += bm->PriceFormula(b, level + n + 1);
            ++n;
          }
          // Max offers at least one level, so a business that can afford none shows the price of
          // its next level.
          if (n == 0) sum = bm->PriceFormula(b, level + 1);
          ASSERT_EQ(bm->lvUpNum[i], std::max(n, 1)) << where;
          ASSERT_EQ(bm->lvUpMoney[i], sum) << where;
        }
      }
    }
  }
  EXPECT_GT(estimated, 200);
}

// Reaching a track's last row pays nothing, so it shows no popup either, on a business's track
// and on the map's.
TEST_F(BusinessLevelUp, ReachingOnlyTheLastRowShowsNoPopup) {
  for (int b = 0; b < 10; ++b) SetLevel(b, 1);
  Start();
  for (int track : {5, 20}) {
    SCOPED_TRACE(track);
    const auto& levels = bm->achievementLevel[static_cast<std::size_t>(track)];
    const int last = static_cast<int>(levels.size()) - 1;
    // All paying rows count as paid, which leaves the terminator as the next one.
    SetInt("BusinessLevelLayer" + std::to_string(track), last);
    const int terminator = levels[static_cast<std::size_t>(last)];
    if (track == 20) {
      // The map's track follows its lowest business, so all ten must stand at the terminator's
      // level.
      for (int b = 0; b < 10; ++b) SetLevel(b, terminator);
    } else {
      // One below, so that the single level bought next lands exactly on the terminator.
      SetLevel(5, terminator - 1);
    }
    // In the map's round, business 5 could still pass rows of its own track and raise a popup for
    // them. Marking those as paid rules that out.
    SetInt("BusinessLevelLayer5", static_cast<int>(bm->achievementLevel[5].size()) - 1);
    bm->BusinessLvUp(5, 1);
    EXPECT_EQ(SaveData::GetBusinessLevelLayer(track), last);
    EXPECT_FALSE(game->IsShown("main/milestone/0"));
  }
}
