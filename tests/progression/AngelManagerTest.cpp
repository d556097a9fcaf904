/*
 * Checks the angel exchange from its arithmetic up to its panels: how many angels the gained cash
 * pays for, what the exchange buttons cost, and how the profit factor is applied and printed.
 * Tests on the AngelTest fixture plant keys in the store first, then call Start or Restart, press
 * nodes by path and read the result back through SaveData or the shown texts. Start counts the
 * pending angels, so a test that wants another count writes wallet().angelNum afterwards and calls
 * ShowAngelPanel again before it reads the panel. PendingAngels and MultipleText are static and
 * are also called directly, with figures far beyond 64 bits.
 */
#include <gtest/gtest.h>

#include "economy/BusinessManager.h"
#include "economy/NumberManager.h"
#include "progression/AngelTestFixture.h"
#include "shell/UIManager.h"

using platform::BigInteger;

namespace {

// Figures are decimal text, the form in which SetAngels takes them and ToString returns them.
// `held` and `gained` are the input, `pending` is the count expected from them.
struct PendingCase {
  const char* held;
  const char* gained;
  const char* pending;
};

class PendingAngels : public AngelTest, public testing::WithParamInterface<PendingCase> {};

// The same count is asked twice: once computed on demand, once as the value the wallet already
// holds after Start. A change that updates one path but not the other fails here.
TEST_P(PendingAngels, SquareRootRuleOfTheCashGainedSinceTheLastExchange) {
  SetAngels(0, GetParam().held, GetParam().gained);
  Start();
  EXPECT_EQ(angels().CalculateCanGetAngelNum().ToString(), GetParam().pending);
  EXPECT_EQ(wallet().angelNum.ToString(), GetParam().pending) << "counted at start";
}

// The rows sit on the edges of the rule. 734350000000 is the exact cost of the first angel and
// 23149600000000 that of sixteen, which together give a price step of 95000000000 and a base of
// 686850000000. With 10^15 gained and none held, 138 angels cost 999375300000000 and 139 would
// cost 1013219650000000. Holding 100 raises the price of the next ones, so the same cash pays for
// 73.
INSTANTIATE_TEST_SUITE_P(Figures, PendingAngels,
                         testing::Values(PendingCase{"0", "734349999999", "0"}, PendingCase{"0", "734350000000", "1"},
                                         PendingCase{"0", "23149600000000", "16"},
                                         PendingCase{"0", "1000000000000000", "138"},
                                         PendingCase{"100", "1000000000000000", "73"}, PendingCase{"5", "0", "0"}));

// n is the pending count exactly when n·(k1·n/2 + a) ≤ money < (n+1)·(k1·(n+1)/2 + a).
void ExpectLargestAffordable(const BigInteger& held, const BigInteger& money, const BigInteger& n) {
  // Halving the step first keeps the whole check in integers; it is exact as long as the step is
  // even.
  const BigInteger h(AngelManager::kAngelPriceStep / 2);
  // `a` carries the angels already held: one more held angel makes each further one dearer by a
  // full step.
  const BigInteger a = BigInteger(AngelManager::kAngelPriceStep) * held + BigInteger(AngelManager::kFirstAngelBase);
  const BigInteger next = n + BigInteger(1);
  EXPECT_GE(n.Sign(), 0);
  // The two bounds together pin n to a single value: n angels are affordable and n + 1 are not.
  // Testing just one of them would accept a count that is too small or too large.
  EXPECT_LE(n * (h * n + a), money);
  EXPECT_GT(next * (h * next + a), money);
}

// With these holdings the linear term n·a outweighs the square term, so the count is close to
// money / a. For 10^1900 held and 10^1920 gained, a is about 9.5·10^1910 and n about 1.05·10^9. A
// solution through the square root of a² + … would need a number of some 3800 digits.
TEST(PendingAngelsBeyondTheSquare, HugeHoldingsStayExact) {
  // With 10^1900 angels the square of a no longer fits; the count must not turn negative.
  for (const auto& [held, money] :
       {std::pair<std::string, std::string>{"1" + std::string(1900, '0'), "1" + std::string(1920, '0')},
        std::pair<std::string, std::string>{"1" + std::string(1000, '0'), "7" + std::string(1500, '0')},
        std::pair<std::string, std::string>{"3" + std::string(960, '0'), "9" + std::string(1925, '0')}}) {
    const BigInteger A = *BigInteger::Parse(held), M = *BigInteger::Parse(money);
    ExpectLargestAffordable(A, M, AngelManager::PendingAngels(A, M));
  }
  // Both at the capacity: still a count, no crash.
  EXPECT_GE(AngelManager::PendingAngels(BigInteger::Max(), BigInteger::Max()).Sign(), 0);
}

// Ordinary sizes go through the same two bounds, so small and huge holdings cannot drift into
// different rules. In the first row the money equals the cost of one angel exactly, which tests
// that the lower bound includes equality.
TEST(PendingAngelsBeyondTheSquare, SmallHoldingsAgreeWithTheSameRule) {
  for (const auto& [held, money] : {std::pair<std::string, std::string>{"0", "734350000000"},
                                    std::pair<std::string, std::string>{"12", "98765432109876543"},
                                    std::pair<std::string, std::string>{"999", "5" + std::string(40, '0')}}) {
    const BigInteger A = *BigInteger::Parse(held), M = *BigInteger::Parse(money);
    ExpectLargestAffordable(A, M, AngelManager::PendingAngels(A, M));
  }
}

// On the first map without an earlier exchange two conditions must hold together: at least 16
// pending angels and all ten businesses open. The test crosses each border alone, first from 15 to
// 16 angels, then by closing one business.
TEST_F(AngelTest, FirstMapUnlocksAtSixteenPendingWithEveryBusinessOpen) {
  for (int b = 0; b < 10; ++b) store->SetInt("business" + std::to_string(b), 1);
  // One unit of cash below the cost of sixteen angels, see the figures of PendingAngels.
  SetAngels(0, "0", "23149599999999");  // 15 pending
  Start();
  ASSERT_EQ(wallet().angelNum, BigInteger(15));
  EXPECT_FALSE(angels().CanGetAngel());
  // Written straight into the wallet: CanGetAngel goes by the count held there, not by a new
  // calculation from the cash.
  wallet().angelNum = BigInteger(16);
  EXPECT_TRUE(angels().CanGetAngel());
  // The business index comes first here and the level second, so business 9 goes back to level 0.
  SaveData::SaveBusinessLevel(9, 0);
  EXPECT_FALSE(angels().CanGetAngel()) << "every business of the first map must be open";
}

TEST_F(AngelTest, LockedAngelButtonSaysSoAndOpensNothing) {
  Start();
  Settle();
  ASSERT_TRUE(game->Click("main/bottom/angel"));
  EXPECT_FALSE(game->IsShown("angel"));
  EXPECT_TRUE(game->IsShown("toast"));
  EXPECT_EQ(game->Text("toast/text"), "未解锁");
}

// Neither pending angels nor open businesses are planted, so each unlock comes from the one value
// just saved. The map is set back to 0 before the second half; otherwise the second map would
// still unlock the feature and hide the effect of the exchange count.
TEST_F(AngelTest, SecondMapOrAnEarlierExchangeUnlocksAtOnce) {
  Start();
  EXPECT_FALSE(angels().CanGetAngel());
  SaveData::SaveNowType(1);
  EXPECT_TRUE(angels().CanGetAngel());
  SaveData::SaveNowType(0);
  // Value first, map second: one exchange made on map 0.
  SaveData::SaveReviveTimes(1, 0);
  EXPECT_TRUE(angels().CanGetAngel());
}

// `digits` is the length of the pending count, `dia` the price expected for it.
struct PriceCase {
  int digits;
  int dia;
};

class KeepProgressPrice : public AngelTest, public testing::WithParamInterface<PriceCase> {};

TEST_P(KeepProgressPrice, PricedByTheDigitsOfThePendingCount) {
  UnlockAngels();
  Start();
  OpenPanel();
  // A number of `digits` nines, the largest of that length. `digits` must be at least 1, since the
  // subtraction is cast to an unsigned size.
  wallet().angelNum = Big("9" + std::string(static_cast<std::size_t>(GetParam().digits - 1), '9'));
  // The price is worked out when the panel is shown, so the panel is shown again after the count
  // has changed.
  angels().ShowAngelPanel();
  EXPECT_EQ(angels().diaNeedPay, GetParam().dia);
  EXPECT_EQ(game->Text("angel/card/keep/price"), std::to_string(GetParam().dia));
  EXPECT_EQ(game->Text("angel/card/keepNote/price"), std::to_string(GetParam().dia));
}

// The price stays at 10 up to nine digits, then rises by 5 for each started group of three and
// stops at 100. Ten to twelve digits cost 15, thirteen cost 20, sixty cost 95, and from sixty-one
// on the cap holds.
INSTANTIATE_TEST_SUITE_P(Digits, KeepProgressPrice,
                         testing::Values(PriceCase{1, 10}, PriceCase{9, 10}, PriceCase{10, 15}, PriceCase{12, 15},
                                         PriceCase{13, 20}, PriceCase{60, 95}, PriceCase{61, 100},
                                         PriceCase{200, 100}));

struct MultipleCase {
  const char* angels;
  int percent;
  const char* text;
};

class MultipleText : public testing::TestWithParam<MultipleCase> {};

// MultipleText is static and needs no running game, so the fixture here is a plain one.
TEST_P(MultipleText, ShowsTheProfitFactorOfTheAngels) {
  EXPECT_EQ(AngelManager::MultipleText(*BigInteger::Parse(GetParam().angels), GetParam().percent), GetParam().text);
}

// The factor is (100 + angels × percent) / 100 with two decimals: 1234 angels at 7 % give 8738 /
// 100, so x87.38. From one million on the short form with three decimals takes over: 49999949 at 2
// % is still 999999.98, one angel more makes exactly 1000000. A negative count or percentage gives
// x1.00, never a factor below one.
INSTANTIATE_TEST_SUITE_P(Counts, MultipleText,
                         testing::Values(MultipleCase{"0", 2, "x1.00"}, MultipleCase{"3", 2, "x1.06"},
                                         MultipleCase{"5", 2, "x1.10"}, MultipleCase{"49", 2, "x1.98"},
                                         MultipleCase{"40", 7, "x3.80"}, MultipleCase{"50", 2, "x2.00"},
                                         MultipleCase{"75", 2, "x2.50"}, MultipleCase{"149", 2, "x3.98"},
                                         MultipleCase{"1234", 7, "x87.38"}, MultipleCase{"49999949", 2, "x999999.98"},
                                         MultipleCase{"49999950", 2, "x1.000m"},
                                         MultipleCase{"5000000000", 2, "x100.000m"}, MultipleCase{"-10", 2, "x1.00"},
                                         MultipleCase{"10", -5, "x1.00"}));

// 100 angels at 2 % make 300 / 100, and the 73 pending ones bring the count to 173 and the factor
// to 446 / 100. The percentage is the default, as no AngelMultiple0 is planted.
TEST_F(AngelTest, PanelShowsHeldAndAfterWithTheirMultipliers) {
  UnlockAngels();
  SetAngels(0, "100", "1000000000000000");  // 73 pending
  Start();
  OpenPanel();
  EXPECT_EQ(game->Text("angel/card/now/count"), "100");
  EXPECT_EQ(game->Text("angel/card/now/multiple"), "x3.00");
  EXPECT_EQ(game->Text("angel/card/next/count"), "173");
  EXPECT_EQ(game->Text("angel/card/next/multiple"), "x4.46");
  EXPECT_EQ(game->Text("angel/card/each"), "每个天使提供2%的收益加成！");
  EXPECT_FALSE(game->IsShown("angel/card/reset/cant"));
  EXPECT_FALSE(game->IsShown("angel/card/keep/cant"));
  EXPECT_TRUE(game->IsShown("angel/offer/bg/bottle"));
  EXPECT_FLOAT_EQ(game->Find("angel/offer/bg")->position.y, -1000);
  ASSERT_TRUE(game->Click("angel/header/back"));
  EXPECT_TRUE(game->IsShown("main"));
}

TEST_F(AngelTest, TheConfirmationSaysWhatTheExchangeGivesLosesAndKeeps) {
  const struct {
    const char* button;
    const char* lost;
    const char* kept;
  } cases[] = {
      {"angel/card/reset", "Lost: this map's cash, business levels, managers and upgrades",
       "Kept: angels, diamonds, gold, keys and lasting profit boosts"},
      {"angel/card/keep", "", "Nothing is reset: all your progress stays"},
  };
  for (const auto& c : cases) {
    options.systemLanguage = "English";
    UnlockAngels();
    SetAngels(0, "100", "1000000000000000");  // 73 pending
    // Enough for the keep button, which asks 10 dia for a two-digit count; with too little it
    // would open the dia offer instead of the confirmation.
    store->SetInt("PlayerDia", 100);
    Restart();
    OpenPanel();
    ASSERT_TRUE(game->Click(c.button));
    ASSERT_TRUE(game->IsShown("angelConfirm/card/details"));
    EXPECT_EQ(game->Text("angelConfirm/card/details/held"), "Angels held  100  →  173");
    EXPECT_EQ(game->Text("angelConfirm/card/details/multiple"), "Profit  x3.00  →  x4.46");
    EXPECT_EQ(game->Text("angelConfirm/card/details/lost"), c.lost) << c.button;
    EXPECT_EQ(game->Text("angelConfirm/card/details/kept"), c.kept) << c.button;
    EXPECT_TRUE(game->IsShown("angelConfirm/card/claim")) << "the documented claim stays where tests press it";
  }
}

// The feature is unlocked but no cash has been gained, so the pending count is zero. The covers
// lie over the buttons and take the tap themselves, which leaves the panel open and starts no
// exchange.
TEST_F(AngelTest, NothingPendingCoversBothExchangeButtons) {
  UnlockAngels();
  Start();
  OpenPanel();
  EXPECT_TRUE(game->IsShown("angel/card/reset/cant"));
  EXPECT_TRUE(game->IsShown("angel/card/keep/cant"));
  ASSERT_TRUE(game->Click("angel/card/reset/cant"));
  EXPECT_TRUE(game->IsShown("toast")) << "the cover answers the tap";
  EXPECT_TRUE(game->IsShown("angel"));
}

// The paid claim costs 5 dia and adds a bonus to the pending count, 7 becoming 8. The save holds
// exactly 5, so the test also covers a balance that is spent to zero.
TEST_F(AngelTest, PaidClaimOfSevenGrantsEight) {
  UnlockAngels();
  store->SetInt("PlayerDia", 5);
  Start();
  OpenPanel();
  wallet().angelNum = BigInteger(7);
  angels().ShowAngelPanel();
  ASSERT_TRUE(game->Click("angel/card/reset"));
  ASSERT_TRUE(game->IsShown("angelConfirm"));
  EXPECT_TRUE(game->IsShown("main")) << "the claim opens over the main screen";
  ASSERT_TRUE(game->Click("angelConfirm/card/payDia"));
  EXPECT_EQ(Angels(0), "8");
  EXPECT_EQ(SaveData::GetPlayerDia(), 0);
  EXPECT_FALSE(game->IsShown("angelConfirm"));
}

// One dia short of the price: no angels, no charge, and the confirmation stays open beneath the
// offer so that the player can still claim another way.
TEST_F(AngelTest, PaidClaimShortOfDiaChangesNothing) {
  UnlockAngels();
  store->SetInt("PlayerDia", 4);
  Start();
  OpenPanel();
  wallet().angelNum = BigInteger(7);
  angels().ShowAngelPanel();
  ASSERT_TRUE(game->Click("angel/card/reset"));
  ASSERT_TRUE(game->Click("angelConfirm/card/payDia"));
  EXPECT_EQ(Angels(0), "0");
  EXPECT_EQ(SaveData::GetPlayerDia(), 4);
  EXPECT_TRUE(game->IsShown("getDia"));
  EXPECT_EQ(game->Text("toast/text"), "您的钻石不够，欢迎购买");
  EXPECT_TRUE(game->IsShown("angelConfirm"));
}

TEST_F(AngelTest, VideoClaimPaysTheBonusThroughTheDispatch) {
  UnlockAngels();
  Start();
  OpenPanel();
  wallet().angelNum = BigInteger(7);
  angels().ShowAngelPanel();
  ASSERT_TRUE(game->Click("angel/card/reset"));
  ASSERT_TRUE(game->Click("angelConfirm/card/video"));
  // The development host answers at once: the claim with the paid bonus, no dia spent.
  EXPECT_EQ(Angels(0), "8");
  EXPECT_EQ(SaveData::GetPlayerDia(), 0);
  EXPECT_FALSE(game->IsShown("angelConfirm"));
}

// The offer costs 70 dia and sets the percentage to 7. Rows at 7 and above make sure that a
// purchase can neither charge for nothing nor lower a better percentage, such as 9, down to 7.
TEST_F(AngelTest, SevenPercentOfferIsOfferedAndSoldOnlyWhileItRaisesThePercentage) {
  const struct {
    int percent;
    bool offered;
    int after;
  } cases[] = {{2, true, 7}, {6, true, 7}, {7, false, 7}, {9, false, 9}, {30, false, 30}};
  for (const auto& c : cases) {
    UnlockAngels();
    store->SetInt("AngelMultiple0", c.percent);
    // Planted again on each pass, because the store is carried over and an earlier pass may have
    // spent it.
    store->SetInt("PlayerDia", 70);
    Restart();
    OpenPanel();
    EXPECT_EQ(game->IsShown("angel/offer/bg/bottle"), c.offered) << c.percent << " %";
    // Bought whether or not the screen shows it: the rule holds where the dia is spent.
    angels().BuyMultiple();
    EXPECT_EQ(SaveData::GetAngelMultiple(0), c.after) << c.percent << " %";
    EXPECT_EQ(SaveData::GetPlayerDia(), c.offered ? 0 : 70) << c.percent << " %";
    EXPECT_FALSE(game->IsShown("angel/offer/bg/bottle")) << "nothing left to offer from seven on";
    EXPECT_EQ(game->Text("angel/card/each"), "每个天使提供" + std::to_string(c.after) + "%的收益加成！");
  }
}

// 69 dia is one below the price. The percentage stays at its default of 2.
TEST_F(AngelTest, SevenPercentOfferShortOfDiaChangesNothing) {
  UnlockAngels();
  store->SetInt("PlayerDia", 69);
  Start();
  OpenPanel();
  ASSERT_TRUE(game->Click("angel/offer/bg/bottle/buy"));
  EXPECT_EQ(SaveData::GetAngelMultiple(0), 2);
  EXPECT_EQ(SaveData::GetPlayerDia(), 69);
  EXPECT_TRUE(game->IsShown("getDia"));
}

TEST_F(AngelTest, AngelFactorStaysExactAtTenToTheNineteenHundred) {
  SetAngels(0, Pow10(1900), "0");
  Start();
  // amount × (2·10^1900 + 100) / 100, written so that no step of the check passes the capacity.
  const BigInteger perAmount = Big("2" + std::string(1898, '0'));
  for (const std::string& amount : {std::string("1"), std::string("7"), Pow10(27), "123" + Pow10(24)}) {
    BigInteger v = Big(amount);
    BusinessManager::ApplyAngelFactor(v, 0);
    EXPECT_EQ(v, Big(amount) * perAmount + Big(amount)) << amount;
  }
  // Where the result itself passes the capacity it saturates, sign kept.
  BigInteger huge = Big(Pow10(40));
  BusinessManager::ApplyAngelFactor(huge, 0);
  EXPECT_EQ(huge, BigInteger::Max());
  // The loop credits profit with that factor without trouble.
  store->SetInt("business0id0", 1);
  game->Advance(2);
  EXPECT_NE(SaveData::GetPlayerMoney(0), "0");
  EXPECT_EQ(AngelManager::MultipleText(Big(Pow10(1900)), 2).substr(0, 2), "x2");
}

// The factor is kept, and so are the last amounts it was applied to: a change of the angels or
// of their percentage must still reach the very amount asked just before.
TEST_F(AngelTest, AngelFactorFollowsTheAngelsAndTheirPercentage) {
  SetAngels(0, "50", "0");
  Start();
  // Takes a fresh copy of the amount on each call, since ApplyAngelFactor changes its argument in
  // place.
  const auto applied = [](const char* amount) {
    BigInteger v = Big(amount);
    BusinessManager::ApplyAngelFactor(v, 0);
    return v.ToString();
  };
  struct Step {
    const char* angels;
    int percent;
    const char* expected;  // 1000 × (100 + angels × percent) / 100
  };
  // The repeated first row asks for a kept result; the following rows change the angels alone, the
  // percentage alone, or both. Coming back to 50 at 2 % must give 2000 again, not the 4000 of the
  // step before.
  for (const Step& s : {Step{"50", 2, "2000"}, Step{"50", 2, "2000"}, Step{"60", 2, "2200"}, Step{"60", 5, "4000"},
                        Step{"50", 2, "2000"}, Step{"0", 2, "1000"}, Step{"7", 3, "1210"}}) {
    // Written to the store directly, past the SaveData setter, so a kept factor has to notice the
    // changed value itself.
    store->SetString("PlayerAngel0", s.angels);
    SaveData::SaveAngelMultiple(s.percent, 0);
    EXPECT_EQ(applied("1000"), s.expected) << s.angels << " angels at " << s.percent << " %";
    // A second amount under the same factor. The quotient is cut down, not rounded: at 60 angels
    // and 2 %, 1001 × 2200 / 1000 is 2202.
    EXPECT_EQ(applied("1001"), (Big("1001") * Big(s.expected) / Big("1000")).ToString()) << s.angels;
  }
}

}  // namespace
