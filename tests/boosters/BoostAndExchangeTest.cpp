/*
 * Plays the profit boost and gold exchange screens of a headless game by clicking node paths, then
 * compares the store, the shown texts and what is visible. Starting balances and counters go into
 * the store before Start. Some tests write to the store again while a screen is open, to check
 * that a purchase goes by the stored balance and not by what the screen showed earlier.
 */
#include "boosters/BoostManager.h"
#include "boosters/BoosterFixture.h"
#include "boosters/ExchangeManager.h"

using platform::BigInteger;

namespace {

class ProfitBoost : public BoosterTest {
 protected:
  // A failed ASSERT in here leaves only this helper; the calling test carries on.
  void OpenBoost() {
    ASSERT_TRUE(game->Click("main/bottom/menu"));
    ASSERT_TRUE(game->Click("main/menu/card/boost"));
  }
};

// The first offer costs 60 and multiplies by 3, the second costs 100 and multiplies by 9. Bought
// in turn they multiply instead of adding: 1 * 3 * 9 = 27, and 160 - 60 - 100 leaves 0.
TEST_F(ProfitBoost, ThreeThenNineMakeTwentySevenForOneHundredSixtyDia) {
  SetDia(160);
  Start();
  OpenBoost();
  EXPECT_TRUE(game->IsShown("boost"));
  EXPECT_EQ(game->Text("boost/now/nowMultiple"), "x1");
  EXPECT_TRUE(game->IsShown("boost/offer0/selected"));
  ASSERT_TRUE(game->Click("boost/buy"));
  ASSERT_TRUE(game->Click("boost/offer1/button"));
  EXPECT_FALSE(game->IsShown("boost/offer0/selected"));
  EXPECT_TRUE(game->IsShown("boost/offer1/selected"));
  const int saves = store->saves();
  ASSERT_TRUE(game->Click("boost/buy"));
  // One purchase makes exactly one save, covering both the new multiple and the dia spent.
  EXPECT_EQ(store->saves(), saves + 1);

  EXPECT_EQ(store->GetString("PlayerBoost0", ""), "27");
  EXPECT_EQ(Dia(), 0);
  // The boost reaches businesses 0 to 9 only; 10 to 19 keep a multiple of 1, as does the boost
  // stored at index 1.
  for (int b = 0; b < 10; ++b) EXPECT_EQ(SaveData::GetBusinessProfitMultiplePermanent(b), BigInteger(27)) << b;
  for (int b = 10; b < 20; ++b) EXPECT_EQ(SaveData::GetBusinessProfitMultiplePermanent(b), BigInteger(1)) << b;
  EXPECT_EQ(SaveData::GetPlayerBoost(1), "1");
  EXPECT_EQ(game->Text("boost/now/nowMultiple"), "x27");
  EXPECT_EQ(game->Text("main/counters/boostChip/boost"), "27");
  EXPECT_EQ(game->Text("boost/diaChip/dia"), "0");
  ASSERT_TRUE(game->Click("boost/back"));
  EXPECT_TRUE(game->IsShown("main"));
}

TEST_F(ProfitBoost, FiftyNineDiaAreRefusedAndSixtyBuyTheFirstOffer) {
  SetDia(59);
  Start();
  OpenBoost();
  // The button still answers the click when dia are short. The refusal comes afterwards, as a
  // toast and the getDia screen, with nothing spent.
  ASSERT_TRUE(game->Click("boost/buy"));
  EXPECT_EQ(Dia(), 59);
  EXPECT_EQ(SaveData::GetPlayerBoost(0), "1");
  EXPECT_TRUE(ToastShows("您的钻石不够，欢迎购买"));
  EXPECT_TRUE(game->IsShown("getDia"));

  store->SetInt("PlayerDia", 60);
  ASSERT_TRUE(game->Click("boost/buy"));
  EXPECT_EQ(Dia(), 0);
  EXPECT_EQ(SaveData::GetPlayerBoost(0), "3");
}

TEST_F(ProfitBoost, TheBoostTriplesWhatTheBusinessesProduce) {
  SetDia(60);
  Hire(0, 0);
  SetLevel(0, 10);
  Start();
  game->Advance(1);
  const BigInteger plain = Earn(20);
  // Buys without opening the screen, so the offer selected by default applies: 60 dia for a factor
  // of 3.
  BoostManager::instance->BoostClick();
  EXPECT_EQ(game->Text(Row(0, "panel/progress/profit")), "30");
  const BigInteger boosted = Earn(20);
  // Two spans of 20 seconds may differ by a cycle, so the result may be off by one boosted profit
  // of 30. If plain were 200, anything from 570 to 630 would pass.
  EXPECT_GE(boosted, plain * BigInteger(3) - BigInteger(30)) << plain.ToString() << " " << boosted.ToString();
  EXPECT_LE(boosted, plain * BigInteger(3) + BigInteger(30)) << plain.ToString() << " " << boosted.ToString();
}

class GoldExchange : public BoosterTest {
 protected:
  void OpenExchange() {
    ASSERT_TRUE(game->Click("main/bottom/menu"));
    ASSERT_TRUE(game->Click("main/menu/card/exchange"));
  }
  // The power must not be negative: the cast to unsigned would turn it into a huge exponent.
  static BigInteger Ten(int power) { return BigInteger::Pow(BigInteger(10), static_cast<unsigned>(power)); }
  ExchangeManager& Exchange() { return *ExchangeManager::instance; }
  std::string Count() { return game->Text("exchange/cash/stepper/count"); }
};

TEST_F(GoldExchange, TheFirstGoldCostsTenToTheThirtyThirdAndThreeMoveTheNextToTheFortySecond) {
  SetMoney(0, (Ten(40) + BigInteger(5)).ToString());
  Start();
  OpenExchange();
  EXPECT_TRUE(game->IsShown("exchange"));
  // The price is 10^(33 + 3 * (gold already exchanged + count - 1)). Count 1 gives 10^33 and count
  // 3 gives 10^39, the price of the last piece and not the sum of all three. With three exchanged,
  // count 1 gives 10^42.
  EXPECT_EQ(Exchange().moneyNeed, Ten(33));
  EXPECT_EQ(Count(), "1");
  ASSERT_TRUE(game->Click("exchange/cash/stepper/plus"));
  ASSERT_TRUE(game->Click("exchange/cash/stepper/plus"));
  EXPECT_EQ(Count(), "3");
  EXPECT_EQ(Exchange().moneyNeed, Ten(39));
  EXPECT_FALSE(game->IsShown("exchange/cash/exchange/cantExchange"));

  const int saves = store->saves();
  ASSERT_TRUE(game->Click("exchange/cash/exchange"));
  EXPECT_EQ(store->saves(), saves + 1);
  EXPECT_EQ(store->unflushedWrites(), 0);
  EXPECT_EQ(Gold(), 3);
  EXPECT_EQ(SaveData::GetExchangeGoldNum(0), 3);
  EXPECT_EQ(SaveData::GetExchangeGoldNum(1), 0);
  // The odd 5 shows that the subtraction is exact to the last digit; floating point would lose it.
  EXPECT_EQ(Big(Money(0)), Ten(40) + BigInteger(5) - Ten(39));
  EXPECT_EQ(Count(), "1");
  EXPECT_EQ(Exchange().moneyNeed, Ten(42));
  EXPECT_EQ(game->Text("exchange/goldChip/gold"), "3");
  EXPECT_EQ(game->Text("main/counters/goldChip/gold"), "3");
  // 9 × 10^39 does not reach 10^42: covered and red.
  EXPECT_TRUE(game->IsShown("exchange/cash/exchange/cantExchange"));
  // Unlike the dia buttons, this one does not answer at all while it is covered.
  EXPECT_FALSE(game->Click("exchange/cash/exchange"));
  EXPECT_EQ(Gold(), 3);
}

TEST_F(GoldExchange, TheStepperStopsAtOneAndMovesThePriceByAThousand) {
  Start();
  OpenExchange();
  // Minus still answers at 1, but neither the count nor the price moves.
  ASSERT_TRUE(game->Click("exchange/cash/stepper/minus"));
  EXPECT_EQ(Count(), "1");
  EXPECT_EQ(Exchange().moneyNeed, Ten(33));
  game->Click("exchange/cash/stepper/plus");
  game->Click("exchange/cash/stepper/plus");
  game->Click("exchange/cash/stepper/minus");
  EXPECT_EQ(Count(), "2");
  EXPECT_EQ(Exchange().moneyNeed, Ten(36));
  EXPECT_EQ(game->Text("exchange/cash/price/moneyNeed"), "$1.000ah");
  EXPECT_TRUE(game->IsShown("exchange/cash/exchange/cantExchange"));
}

TEST_F(GoldExchange, CashThatFellShortBuysNoGold) {
  SetMoney(0, Ten(33).ToString());
  Start();
  OpenExchange();
  ASSERT_FALSE(game->IsShown("exchange/cash/exchange/cantExchange"));
  // The cash drops after the screen has found the price affordable. Calling Exchange() directly
  // goes past the button, so the method must check the balance itself, and it then brings back the
  // cover.
  SetMoney(0, "1000");
  Exchange().Exchange();
  EXPECT_EQ(Gold(), 0);
  EXPECT_EQ(Money(0), "1000");
  EXPECT_EQ(SaveData::GetExchangeGoldNum(0), 0);
  EXPECT_TRUE(game->IsShown("exchange/cash/exchange/cantExchange"));
}

TEST_F(GoldExchange, TwentyFourDiaAreRefusedAndTwentyFiveGiveFiveGold) {
  SetDia(24);
  Start();
  OpenExchange();
  ASSERT_TRUE(game->Click("exchange/dia/buy"));
  EXPECT_EQ(Dia(), 24);
  EXPECT_EQ(Gold(), 0);
  EXPECT_TRUE(ToastShows("您的钻石不够，欢迎购买"));
  store->SetInt("PlayerDia", 25);
  ASSERT_TRUE(game->Click("exchange/dia/buy"));
  EXPECT_EQ(Dia(), 0);
  EXPECT_EQ(Gold(), 5);
  // Gold bought with dia does not raise the exchange counter, so the price in cash stays at 10^33.
  EXPECT_EQ(SaveData::GetExchangeGoldNum(0), 0);
  EXPECT_EQ(Exchange().moneyNeed, Ten(33));
}

TEST_F(GoldExchange, ADamagedCounterPricesAtTheLargestAmountWithoutWalkingIt) {
  // Two billion exchanged would put the exponent near six billion, past what an int holds and far
  // too many steps to multiply out, so the price stops at Max. The negative counter is priced like
  // zero.
  store->SetInt("ExchangeGoldNum0", 2000000000);
  store->SetInt("ExchangeGoldNum1", -5);
  Start();
  OpenExchange();
  EXPECT_EQ(Exchange().moneyNeed, BigInteger::Max());
  ASSERT_TRUE(game->Click("exchange/back"));
  // From here the second counter applies. The screen is closed before the switch and opened after
  // it, so the price is worked out anew.
  SaveData::SaveNowType(1);
  OpenExchange();
  EXPECT_EQ(Exchange().moneyNeed, Ten(33));
}

TEST_F(GoldExchange, TheGoldBuffWithTooFewMedalsOpensTheExchange) {
  // Nine gold are too few for the buff, and being sent to the exchange spends none of them.
  store->SetInt("PlayerGold", 9);
  Start();
  ASSERT_TRUE(game->Click("main/boostBar/goldBuff"));
  ASSERT_TRUE(game->Click(Row(0, "goldBuff")));
  EXPECT_TRUE(game->IsShown("exchange"));
  EXPECT_EQ(game->Text("exchange/goldChip/gold"), "9");
  ASSERT_TRUE(game->Click("exchange/back"));
  EXPECT_TRUE(game->IsShown("main"));
}

}  // namespace
