/*
 * Checks that each change of a currency reaches both the stored value and the label on screen, and
 * that the two may differ for a while when a label counts up. Tests that need a balance write its
 * key before Start, then act through CalculationManager and read back through SaveData or the
 * store. Besides plain sums they cover spending below zero, damaged texts, the number of flushes
 * and the switch to short notation.
 */
#include <gtest/gtest.h>

#include "economy/CalculationManager.h"
#include "persistence/SaveData.h"
#include "support/GameFixture.h"

using platform::BigInteger;

namespace {

// The parse result is used unchecked, so the text must be a valid number; a leading minus makes it
// a spend.
BigInteger Big(const char* s) { return *BigInteger::Parse(s); }

class Wallet : public GameFixture {
 protected:
  // Looks the manager up on each call, so a test that rebuilds the game reaches the new one and
  // not a kept pointer.
  CalculationManager& wallet() { return *CalculationManager::instance; }
};

}  // namespace

TEST_F(Wallet, CreditRaisesCashAndBothLifetimeSumsAndLabel) {
  Start();
  wallet().CalculateMoney(Big("1234567"), 0);
  EXPECT_EQ(SaveData::GetPlayerMoney(0), "1234567");
  EXPECT_EQ(SaveData::GetPlayerCareerMoney(0), "1234567");
  EXPECT_EQ(SaveData::GetPlayerAngelMoney(0), "1234567");
  // The label counts up to the gain.
  game->Frame(CountingAmount::kSeconds);
  // The short form cuts digits instead of rounding: 1234567 shows as 1.234m, where rounding would
  // give 1.235m.
  EXPECT_EQ(game->Text("main/top0/money"), "1.234m");
}

TEST_F(Wallet, OverdraftClampsToZeroWithToastAndLeavesLifetimeSums) {
  store->SetString("PlayerMoney0", "100");
  store->SetString("PlayerCareerMoney0", "500");
  Start();
  // 100 - 250 would be -150; cash stops at 0, and the 500 earned over the lifetime stays because a
  // spend is not an earning.
  wallet().CalculateMoney(Big("-250"), 0);
  EXPECT_EQ(SaveData::GetPlayerMoney(0), "0");
  EXPECT_EQ(SaveData::GetPlayerCareerMoney(0), "500");
  EXPECT_TRUE(game->IsShown("toast"));
  EXPECT_EQ(game->Text("toast/text"), "金钱小于0了");
}

TEST_F(Wallet, ZeroCreditRefreshesLabelOnly) {
  store->SetString("PlayerMoney0", "5000000");
  Start();
  // The label is spoiled by hand because the balance does not change; only a real rewrite can
  // bring back 5.000m.
  platform::SetText(game->Find("main/top0/money"), "stale");
  wallet().CalculateMoney(BigInteger(), 0);
  EXPECT_EQ(game->Text("main/top0/money"), "5.000m");
  EXPECT_EQ(SaveData::GetPlayerCareerMoney(0), "0");
}

TEST_F(Wallet, OtherThemeCreditTouchesStoreOnly) {
  Start();
  wallet().CalculateMoney(Big("777"), 1);
  EXPECT_EQ(SaveData::GetPlayerMoney(1), "777");
  EXPECT_EQ(SaveData::GetPlayerCareerMoney(1), "777");
  EXPECT_EQ(game->Text("main/top1/money"), "0");
}

TEST_F(Wallet, CashWriteIsNotFlushedButLifetimeWritesAre) {
  Start();
  // Counted after Start, so whatever starting the game saves does not blur the comparison.
  const int saves = store->saves();
  wallet().CalculateMoney(Big("-1"), 0);  // a spend: only the unflushed cash write
  EXPECT_EQ(store->saves(), saves);
  // The flush that comes with a gain also carries out the cash write left pending by the spend, so
  // nothing remains unflushed.
  wallet().CalculateMoney(Big("10"), 0);
  EXPECT_GT(store->saves(), saves);
  EXPECT_EQ(store->unflushedWrites(), 0);
}

// A gain is added to the three stored texts as decimals; what the store holds must be exactly the
// sums, written as ever, in one flush whatever the stored texts looked like. The map not shown,
// so that no hint on screen writes anything of its own.
TEST_F(Wallet, AGainStoresTheThreeSumsInOneFlush) {
  // Adding 1 to 300 nines carries through every digit and makes the text one digit longer.
  const std::string nines(300, '9');
  // Three below the largest value, so a gain of 10 would pass it and must stop at the maximum.
  const std::string nearMax = (BigInteger::Max() - BigInteger(3)).ToString();
  struct Case {
    std::string stored, gain, expected;  // expected "" = stored + gain
  };
  // "00123" counts as 123, while "+5", "-5" and "garbage" count as 0, which leaves the gain alone.
  // These cases spell out their result because stored + gain would not give it.
  for (const Case& c : {Case{"0", "1234567", ""}, Case{"999999", "1", ""}, Case{nines, "1", ""}, Case{"1", nines, ""},
                        Case{"00123", "7", "130"}, Case{"+5", "5", "5"}, Case{"-5", "5", "5"},
                        Case{"garbage", "9", "9"}, Case{nearMax, "10", BigInteger::Max().ToString()}}) {
    // The old game goes before its store is replaced, and the fresh store keeps one case's sums
    // out of the next.
    game.reset();
    store = std::make_shared<platform::MemoryPreferenceStore>();
    for (const char* key : {"PlayerMoney1", "PlayerCareerMoney1", "PlayerAngelMoney1"}) store->SetString(key, c.stored);
    Start();
    const std::string expected =
        c.expected.empty() ? (*BigInteger::Parse(c.stored) + *BigInteger::Parse(c.gain)).ToString() : c.expected;
    const int saves = store->saves();
    wallet().CalculateMoney(Big(c.gain.c_str()), 1);
    EXPECT_EQ(store->saves(), saves + 1) << c.stored;
    EXPECT_EQ(store->unflushedWrites(), 0) << c.stored;
    for (const char* key : {"PlayerMoney1", "PlayerCareerMoney1", "PlayerAngelMoney1"})
      EXPECT_EQ(store->GetString(key, "?"), expected) << key << " from " << c.stored;
    // The value getter must agree with the text just written, not with what it held before the
    // gain.
    EXPECT_EQ(SaveData::GetPlayerMoneyValue(1), Big(expected.c_str())) << c.stored;
    // A second gain starts from what the first one left.
    wallet().CalculateMoney(Big("1"), 1);
    EXPECT_EQ(store->GetString("PlayerAngelMoney1", "?"), (Big(expected.c_str()) + BigInteger(1)).ToString())
        << c.stored;
  }
}

TEST_F(Wallet, AffordabilityTestsAreGreaterOrEqual) {
  store->SetString("PlayerMoney0", "100");
  store->SetString("PlayerAngel0", "7");
  store->SetInt("PlayerDia", 10);
  store->SetInt("PlayerGold", 3);
  store->SetInt("PlayerMoneyBox", 2);
  Start();
  EXPECT_TRUE(wallet().MoneyEnough(100, 0));
  EXPECT_FALSE(wallet().MoneyEnough(101, 0));
  // Each map has its own purse: map 1 has nothing stored, so even 1 is too much there.
  EXPECT_FALSE(wallet().MoneyEnough(1, 1));
  EXPECT_TRUE(wallet().AngelEnough(7, 0));
  EXPECT_FALSE(wallet().AngelEnough(8, 0));
  EXPECT_TRUE(wallet().DiaEnough(10));
  EXPECT_FALSE(wallet().DiaEnough(11));
  EXPECT_TRUE(wallet().GoldEnough(3));
  EXPECT_FALSE(wallet().MoneyBoxEnough(3));
}

TEST_F(Wallet, SmallDiaGainShowsAtOnceLargeGainCountsUpOverThreeSeconds) {
  Start();
  wallet().CalculateDia(10);
  EXPECT_EQ(game->Text("main/counters/diaChip/dia"), "10");
  wallet().CalculateDia(90);
  // The store holds the full 100 at once; only the label lags behind, so nothing may read the
  // balance from the label.
  EXPECT_EQ(SaveData::GetPlayerDia(), 100);
  game->Advance(1.5);
  const int midway = std::stoi(game->Text("main/counters/diaChip/dia"));
  EXPECT_GT(midway, 10);
  EXPECT_LT(midway, 100);
  // 1.5 + 1.6 seconds is just past the three-second count, so the label must have arrived.
  game->Advance(1.6);
  EXPECT_EQ(game->Text("main/counters/diaChip/dia"), "100");
  // A spend does not count down; the label drops to 70 at once.
  wallet().CalculateDia(-30);
  EXPECT_EQ(game->Text("main/counters/diaChip/dia"), "70");
}

TEST_F(Wallet, DiaCountUpsThatOverlapEndAtTheStoredTotal) {
  Start();
  wallet().CalculateDia(50);
  game->Advance(1.0);
  // The first count still has two seconds to run here. When both are over the label must read 50 +
  // 400, not the first count's own goal of 50.
  wallet().CalculateDia(400);
  game->Advance(3.2);
  EXPECT_EQ(game->Text("main/counters/diaChip/dia"), "450");
}

TEST_F(Wallet, DiaPastAMillionShowsShortNotationAtOnce) {
  store->SetInt("PlayerDia", 999990);
  Start();
  // 999990 + 10 is exactly a million, the first amount checked here in short form.
  wallet().CalculateDia(10);
  EXPECT_EQ(game->Text("main/counters/diaChip/dia"), "1.000m");
}

TEST_F(Wallet, MoneyBoxShowsPlainDigitsAndGoldShortNotation) {
  store->SetInt("PlayerMoneyBox", 2);
  Start();
  EXPECT_EQ(game->Text("main/counters/moneyBoxChip/moneyBox"), "2");
  wallet().CalculateMoneyBox(1234567);
  EXPECT_EQ(game->Text("main/counters/moneyBoxChip/moneyBox"), "1234569");
  wallet().CalculateGold(2500000);
  EXPECT_EQ(game->Text("main/counters/goldChip/gold"), "2.500m");
}

TEST_F(Wallet, BoostMultipliesEveryBusinessOfTheThemeAndTheProduct) {
  Start();
  wallet().CalculateBoost(3, 1);
  wallet().CalculateBoost(9, 1);
  EXPECT_EQ(SaveData::GetPlayerBoost(1), "27");
  // Businesses 10 to 19 belong to map 1, and each takes both factors: 3 * 9 = 27. Business 0 on
  // the other map keeps 1.
  for (int b = 10; b < 20; ++b) EXPECT_EQ(SaveData::GetBusinessProfitMultiplePermanent(b), BigInteger(27));
  EXPECT_EQ(SaveData::GetBusinessProfitMultiplePermanent(0), BigInteger(1));
  EXPECT_EQ(game->Text("main/counters/boostChip/boost"), "27");
  wallet().CalculateBoost(1, 0);
  EXPECT_EQ(SaveData::GetPlayerBoost(0), "1");
}

TEST_F(Wallet, KeysAndAngelsAddSigned) {
  Start();
  wallet().CalculateKey(5, 0);
  wallet().CalculateKey(-2, 0);
  EXPECT_EQ(SaveData::GetPlayerKey(0), 3);
  // A one with twenty zeros is beyond 64-bit integers, so taking 1 away gives twenty nines only if
  // the sum is done exactly.
  wallet().CalculateAngel(Big("100000000000000000000"), 1);
  wallet().CalculateAngel(Big("-1"), 1);
  EXPECT_EQ(SaveData::GetPlayerAngel(1), "99999999999999999999");
}
