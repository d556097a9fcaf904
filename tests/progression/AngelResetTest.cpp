/*
 * Plays whole angel exchanges through the buttons and compares the save before and after them. The
 * path is the same throughout: plant keys, start the game, open the angel panel, choose reset or
 * keep, and claim in the confirmation. A reset clears one map's progress and starts a two-hour
 * cooldown, while keeping progress costs dia; either claim must reach the store as a single
 * commit. Several tests then check that the running game agrees with the cleared save at once, and
 * some restart it from the same store to see that the state was really stored.
 */
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "economy/BusinessManager.h"
#include "economy/NumberManager.h"
#include "persistence/DateTimeScript.h"
#include "progression/AngelTestFixture.h"
#include "progression/UpgradeManager.h"
#include "shell/GuideManager.h"
#include "shell/UIManager.h"

using platform::BigInteger;

namespace {

// A stored value: an int or a text.
using Value = std::variant<int, std::string>;

// One stored key with the value planted before the exchange and the one expected after it. Equal
// values mark a key that the reset must leave alone.
struct KeyCase {
  std::string key;
  Value before;
  Value after;
};

// Brings both kinds to text, so that a failed comparison prints readable values.
std::string Show(const Value& v) {
  return std::holds_alternative<int>(v) ? std::to_string(std::get<int>(v)) : std::get<std::string>(v);
}

class AngelReset : public AngelTest {
 protected:
  // The store has separate calls for numbers and text, so the type held in the variant decides
  // which one is used. A case must therefore carry the type under which the game reads that key.
  void Put(const std::string& key, const Value& v) {
    if (std::holds_alternative<int>(v))
      store->SetInt(key, std::get<int>(v));
    else
      store->SetString(key, std::get<std::string>(v));
  }
  // `like` gives only the type to read, not an expected value. The odd defaults make a missing key
  // visible: with 0 as the default, a deleted key would pass for one that was reset to 0.
  Value Read(const std::string& key, const Value& like) const {
    if (std::holds_alternative<int>(like)) return store->GetInt(key, -12345);
    return store->GetString(key, "<absent>");
  }

  // What an exchange with a reset of the second map clears, and what it keeps.
  static std::vector<KeyCase> Table() {
    // A trailing 1 stands for the second map and a trailing 0 for the first, so
    // BusinessLevelLayer21 is cleared while BusinessLevelLayer20 stays. The 138 new angels follow
    // from 10^15 gained with none held. Not all cleared keys go to 0: ManagerTipsSituationAngel1
    // returns to 10.
    std::vector<KeyCase> t = {
        {"PlayerMoney1", std::string("987654321"), std::string("0")},
        {"PlayerAngelMoney1", std::string("1000000000000000"), std::string("0")},
        {"PlayerAngel1", std::string("0"), std::string("138")},
        {"ReviveTimes1", 2, 3},
        {"AngelUnlockFirst", 0, 1},
        {"BusinessLevelLayer21", 4, 0},
        {"UpgradeTimes1", 77, 0},
        {"MoneyUpgradeLayer1", 3, 0},
        {"AngelUpgradeLayer1", 2, 0},
        {"ManagerTipsSituationMoney1", 6, 0},
        {"ManagerTipsSituationAngel1", 14, 10},
        {"UpgradeTipsSituationMoney1", 5, 0},
        {"UpgradeTipsSituationAngel1", 3, 0},
        // Kept: the percentage, lasting multipliers, currencies, career, the dia upgrade, task
        // progress, the first map, the hint states and the dia hint.
        {"AngelMultiple1", 5, 5},
        {"PlayerDia", 33, 33},
        {"PlayerGold", 12, 12},
        {"PlayerMoneyBox", 4, 4},
        {"PlayerKey1", 9, 9},
        {"PlayerBoost1", std::string("27"), std::string("27")},
        {"PlayerCareerMoney1", std::string("5000000000000000"), std::string("5000000000000001")},
        {"DiaUpgradeSituation1", 1, 1},
        {"MainTaskNow1", 6, 6},
        {"UpgradeTipsSituationDia1", 2, 2},
        {"ExchangeGoldNum1", 3, 3},
        {"business3", 40, 40},
        {"business3id0", 1, 1},
        {"business3ProfitMultipleTemporary", std::string("8"), std::string("8")},
        {"PlayerMoney0", std::string("4242"), std::string("4242")},
        {"PlayerAngel0", std::string("11"), std::string("11")},
        {"BusinessLevelLayer20", 3, 3},
        {"UpgradeTimes0", 15, 15},
        {"MoneyUpgradeUnlockSituation00", 1, 1},
    };
    // Businesses 10 to 19 belong to the second map. Temporary multipliers return to 1, the neutral
    // factor, since 0 would wipe out the profit; permanent ones and the gold buffs stay.
    for (int b = 10; b < 20; ++b) {
      const std::string k = "business" + std::to_string(b);
      t.push_back({k, 25, 0});
      t.push_back({k + "ProfitMultipleTemporary", std::string("64"), std::string("1")});
      t.push_back({k + "SpeedMultipleTemporary", 4, 1});
      for (int id = 0; id < 3; ++id) t.push_back({k + "id" + std::to_string(id), 1, 0});
      t.push_back({"BusinessLevelLayer" + std::to_string(b), 2, 0});
      t.push_back({k + "ProfitMultiplePermanent", std::string("9"), std::string("9")});
      t.push_back({"BusinessGoldBuff" + std::to_string(b), 1, 1});
      t.push_back({"BusinessLevelLayerMax" + std::to_string(b), 1, 1});
    }
    for (int i = 0; i < 15; ++i) {
      // The upgrade index comes first and the map digit last: index 14 on the second map is
      // ...Situation141.
      t.push_back({"MoneyUpgradeUnlockSituation" + std::to_string(i) + "1", 1, 0});
      t.push_back({"AngelUpgradeUnlockSituation" + std::to_string(i) + "1", 1, 0});
    }
    return t;
  }

  // Uses ASSERT and so has to return void. A failed ASSERT leaves this helper, not the calling
  // test.
  void SwitchToSecondMap() {
    ASSERT_TRUE(game->Click("main/bottom/theme"));
    ASSERT_TRUE(game->Click("theme/card1"));
    ASSERT_EQ(SaveData::GetNowType(), 1);
  }
};

// Plants the whole table before Start, resets the second map and reads the keys back. The kept
// rows matter as much as the cleared ones: they catch a reset that reaches into the first map or
// into lasting purchases. A new key that a reset should clear or spare belongs in Table.
TEST_F(AngelReset, SecondMapResetClearsExactlyItsListedKeys) {
  const auto table = Table();
  for (const KeyCase& c : table) Put(c.key, c.before);
  // Kept outside the table because its values are int or text, not float. Business 12 is on the
  // second map and must be cleared; business 2 is on the first and must keep its time.
  store->SetFloat("BusinessProductLastTime12", 3.5f);
  store->SetFloat("BusinessProductLastTime2", 1.5f);
  Start();
  Settle();
  SwitchToSecondMap();
  ASSERT_EQ(wallet().angelNum, BigInteger(138));
  ASSERT_TRUE(game->Click("main/bottom/angel"));
  ASSERT_TRUE(game->Click("angel/card/reset"));
  // Read after the confirmation is open, so that the saves made by opening the panels do not count
  // towards the claim.
  const int flushes = store->saves();
  ASSERT_TRUE(game->Click("angelConfirm/card/claim"));
  EXPECT_EQ(store->saves(), flushes + 1) << "the whole reset is one commit";
  // No write may follow the commit, or a process that ended here would lose it.
  EXPECT_EQ(store->unflushedWrites(), 0);

  for (const KeyCase& c : table) EXPECT_EQ(Show(Read(c.key, c.after)), Show(c.after)) << c.key;
  EXPECT_EQ(store->GetFloat("BusinessProductLastTime12", -1), 0.0f);
  EXPECT_EQ(store->GetFloat("BusinessProductLastTime2", -1), 1.5f);
  EXPECT_EQ(SaveData::GetBusinessLevel(10), 0) << "the first business must be bought again";
  EXPECT_TRUE(game->IsShown("main/list/1/business/10/unlock"));
  EXPECT_EQ(game->Text("main/top1/angels/count"), "+0");
  EXPECT_TRUE(game->IsShown("flyAngel/FlyAngelPanel"));
  game->Advance(2);
  EXPECT_FALSE(game->IsShown("flyAngel/FlyAngelPanel")) << "the angels fly away";
}

// The tutorial's word on the first reset is said once: a later exchange, here on the second
// map, flies its angels without it.
TEST_F(AngelReset, TheFirstResetStepIsNotShownAgainByLaterExchanges) {
  SkipWelcome();
  // An exchange already made on the first map. The second map has none, so its count goes from 0
  // to 1 below and would look like a first exchange if the maps were judged separately.
  store->SetInt("ReviveTimes0", 1);
  SetAngels(1, "0", Pow10(15));
  Start();
  Settle();
  SwitchToSecondMap();
  ASSERT_TRUE(game->Click("main/bottom/angel"));
  ASSERT_TRUE(game->Click("angel/card/reset"));
  ASSERT_TRUE(game->Click("angelConfirm/card/claim"));
  ASSERT_EQ(SaveData::GetReviveTimes(1), 1);
  ASSERT_TRUE(game->IsShown("flyAngel/FlyAngelPanel"));
  game->Advance(2);
  ASSERT_FALSE(game->IsShown("flyAngel/FlyAngelPanel"));
  EXPECT_FALSE(GuideManager::instance->PanelShown());
  EXPECT_LT(GuideManager::instance->ShownStep(), 0);
}

// Follows one cooldown from the claim to its end. The end is stored as a point in time, so the
// wait goes on while the game is closed: 600 of the 7200 seconds pass before the restart, which
// leaves 6600, shown as 01:50:00.
TEST_F(AngelReset, CooldownCountsDownTwoHoursAcrossARestart) {
  UnlockAngels();
  SetAngels(0, "0", "1000000000000000");
  Start();
  OpenPanel();
  ASSERT_TRUE(game->Click("angel/card/reset"));
  ASSERT_TRUE(game->Click("angelConfirm/card/claim"));
  ASSERT_EQ(Angels(0), "138");
  const auto end = SaveData::GetAngelExchangeTime(0);
  EXPECT_EQ(platform::SecondsBetween(clock->Now(), end), 7200);

  clock->Advance(600);
  Restart();
  OpenPanel();
  EXPECT_FALSE(angels().canExchange);
  EXPECT_TRUE(game->IsShown("angel/card/wait"));
  EXPECT_EQ(game->Text("angel/card/wait/text"), "还有01:50:00可再次兑换");
  EXPECT_TRUE(game->IsShown("angel/card/reset/cant")) << "nothing can be pending in the cooldown";
  // A little more than a second, enough for the countdown to move on by one.
  game->Advance(1.1);
  EXPECT_EQ(game->Text("angel/card/wait/text"), "还有01:49:59可再次兑换");

  // Cash gained meanwhile still counts towards the next exchange.
  ASSERT_TRUE(game->Click("angel/header/back"));
  // During the cooldown the main screen keeps showing +0, yet the cash is added to
  // PlayerAngelMoney0 and so is not lost for the next exchange.
  wallet().CalculateMoney(Big("1000000000000000"), 0);
  EXPECT_EQ(game->Text("main/top0/angels/count"), "+0");
  EXPECT_EQ(store->GetString("PlayerAngelMoney0", ""), "1000000000000000");

  // Together with the 600 seconds above this reaches the full 7200.
  clock->Advance(6600);
  Settle();
  EXPECT_TRUE(angels().canExchange);
  wallet().CalculateMoney(BigInteger(1), 0);
  // The expected text is taken from the calculation, not written out. By the pending rule, 138
  // held angels and 10^15 + 1 in cash give 60.
  EXPECT_EQ(game->Text("main/top0/angels/count"),
            "+" + NumberManager::SwitchNum(angels().CalculateCanGetAngelNum().ToString()));
  OpenPanel();
  EXPECT_FALSE(game->IsShown("angel/card/wait"));
  EXPECT_FALSE(game->IsShown("angel/card/reset/cant"));
}

// A stored end 30 hours ahead stands for a clock that was set back after an exchange. The wait is
// cut to two hours from now, and the shortened end is written back, so the next start does not
// read the far one again.
TEST_F(AngelReset, CooldownNeverExceedsTwoHoursWhenTheClockWentBack) {
  UnlockAngels();
  // The end time is stored as six separate integers, one key for each part of the date and time,
  // with the suffixes in the same order as ToArray.
  const auto later = platform::ToArray(platform::AddHours(kStart, 30));
  for (std::size_t i = 0; i < 6; ++i)
    store->SetInt("AngelExchangeTime0" + std::string(SaveData::datetime[i]), later[i]);
  Start();
  OpenPanel();
  EXPECT_EQ(game->Text("angel/card/wait/text"), "还有02:00:00可再次兑换");
  EXPECT_EQ(platform::SecondsBetween(clock->Now(), SaveData::GetAngelExchangeTime(0)), 7200) << "stored again";
}

// The 138 pending angels have three digits, so the price is 10 dia. It is taken with the claim and
// not with the button, which is why the test first closes the confirmation and finds all 12 dia
// still there. The claim then leaves 2.
TEST_F(AngelReset, KeepingProgressChargesTheDiaWithTheClaim) {
  UnlockAngels();
  SetAngels(0, "0", "1000000000000000");
  store->SetInt("business3", 40);
  store->SetInt("PlayerDia", 12);
  Start();
  OpenPanel();
  ASSERT_EQ(angels().diaNeedPay, 10);
  ASSERT_TRUE(game->Click("angel/card/keep"));
  ASSERT_TRUE(game->IsShown("angelConfirm"));
  EXPECT_EQ(SaveData::GetPlayerDia(), 12) << "nothing paid before the claim";
  // Closing the claim costs nothing.
  ASSERT_TRUE(game->Click("angelConfirm/card/close"));
  EXPECT_FALSE(game->IsShown("angelConfirm"));
  EXPECT_EQ(SaveData::GetPlayerDia(), 12);
  EXPECT_EQ(Angels(0), "0");

  ASSERT_TRUE(game->Click("main/bottom/angel"));
  ASSERT_TRUE(game->Click("angel/card/keep"));
  // Counted after the confirmation is open, so the one extra save is the claim itself. Two saves
  // would leave a moment in which the dia is gone and the angels are not yet stored.
  const int flushes = store->saves();
  ASSERT_TRUE(game->Click("angelConfirm/card/claim"));
  EXPECT_EQ(store->saves(), flushes + 1) << "dia and angels in one commit";
  EXPECT_EQ(SaveData::GetPlayerDia(), 2);
  EXPECT_EQ(Angels(0), "138");
  EXPECT_EQ(SaveData::GetBusinessLevel(3), 40) << "progress kept";
  // An exchange that keeps the progress raises the exchange count too.
  EXPECT_EQ(SaveData::GetReviveTimes(0), 2);
  EXPECT_EQ(store->GetString("PlayerAngelMoney0", ""), "0");
}

// One dia short of the price of 10. The balance is checked on the keep button already, so the
// confirmation does not open at all.
TEST_F(AngelReset, KeepingProgressShortOfDiaOpensTheDiaOffer) {
  UnlockAngels();
  SetAngels(0, "0", "1000000000000000");
  store->SetInt("PlayerDia", 9);
  Start();
  OpenPanel();
  ASSERT_TRUE(game->Click("angel/card/keep"));
  EXPECT_FALSE(game->IsShown("angelConfirm"));
  EXPECT_TRUE(game->IsShown("getDia"));
  EXPECT_EQ(SaveData::GetPlayerDia(), 9);
}

// Prices are held as text in tables that depend on the stored layer: a layer adds eight zeros. A
// reset that cleared the layers but not these tables would go on asking the old prices until the
// next start.
TEST_F(AngelReset, UpgradePricesAgreeWithTheStoredLayersRightAfterAReset) {
  UnlockAngels();
  SetAngels(0, "0", "1000000000000000");
  store->SetInt("MoneyUpgradeLayer0", 2);
  store->SetInt("AngelUpgradeLayer0", 1);
  Start();
  // Valid until the Restart below; after it the manager must be fetched through `instance` again.
  const UpgradeManager& up = *UpgradeManager::instance;
  // Copies, not references, as the reset rewrites the table entries.
  const std::string cashBefore = up.moneyUpgradeNum[0][0];
  const std::string angelBefore = up.angelUpgradeNum[0][0];
  ASSERT_TRUE(cashBefore.ends_with(std::string(16, '0'))) << "two layers of eight zeros";
  OpenPanel();
  ASSERT_TRUE(game->Click("angel/card/reset"));
  ASSERT_TRUE(game->Click("angelConfirm/card/claim"));
  ASSERT_EQ(SaveData::GetMoneyUpgradeLayer(0), 0);
  ASSERT_EQ(SaveData::GetAngelUpgradeLayer(0), 0);
  // At once, without a restart: the table prices of layer 0.
  EXPECT_EQ(up.moneyUpgradeNum[0][0] + std::string(16, '0'), cashBefore);
  EXPECT_EQ(up.angelUpgradeNum[0][0] + std::string(8, '0'), angelBefore);
  const std::string cashAfter = up.moneyUpgradeNum[0][0];
  ASSERT_TRUE(game->Click("main/bottom/upgrade"));
  // The label is read once the upgrade screen has been opened, to show that the screen uses the
  // new price too.
  ASSERT_NE(up.moneyNum[0]->label(), nullptr);
  EXPECT_EQ(up.moneyNum[0]->label()->text, "$" + NumberManager::SwitchNum(cashAfter));
  // A fresh start from the stored layers prices the same.
  Restart();
  EXPECT_EQ(UpgradeManager::instance->moneyUpgradeNum[0][0], cashAfter);
}

// After a reset the player has no cash, so business 0 must cost nothing or the map could not be
// started again. Business 1 keeps its normal price of 60, which shows that the free offer is
// limited to the first one.
TEST_F(AngelReset, TheFirstBusinessSaysItIsFreeToOpenAgain) {
  const struct {
    const char* language;
    const char* price;
  } cases[] = {{"English", "Free"}, {"ChineseSimplified", "免费"}};
  for (const auto& c : cases) {
    options.systemLanguage = c.language;
    SkipWelcome();  // the calendar or the first exchange's own step would cover the angel button
    UnlockAngels();
    SetAngels(0, "0", "1000000000000000");
    store->SetInt("ReviveTimes0", 1);
    Restart();
    OpenPanel();
    ASSERT_TRUE(game->Click("angel/card/reset"));
    ASSERT_TRUE(game->Click("angelConfirm/card/claim"));
    EXPECT_EQ(game->Text("main/list/0/business/0/unlock/plate/price"), c.price) << c.language;
    EXPECT_EQ(game->Text("main/list/0/business/1/unlock/plate/price"), "60") << c.language;
    // The game goes before its store is replaced. The second language needs an empty store,
    // because the claim just made has started a cooldown that would block the next exchange.
    game.reset();
    store = std::make_shared<platform::MemoryPreferenceStore>();
  }
}

// Follows the new angels from the claim into the profit, first through ApplyAngelFactor and then
// on the screen of a business bought again.
TEST_F(AngelReset, ExchangedAngelsRaiseTheProfitAfterTheReset) {
  UnlockAngels();
  SetAngels(0, "0", "1000000000000000");
  Start();
  OpenPanel();
  ASSERT_TRUE(game->Click("angel/card/reset"));
  ASSERT_TRUE(game->Click("angelConfirm/card/claim"));
  // 138 angels at 2 %: a cycle of 100 pays 100 × 376 / 100.
  BigInteger p(100);
  BusinessManager::ApplyAngelFactor(p, 0);
  EXPECT_EQ(p, BigInteger(376));
  // No cash is planted: the first business opens for free after the reset.
  ASSERT_TRUE(game->Click("main/list/0/business/0/unlock"));
  EXPECT_EQ(SaveData::GetBusinessLevel(0), 1);
  // A base profit of 1 × 376 / 100 is 3.76, cut down to 3.
  EXPECT_EQ(game->Text("main/list/0/business/0/panel/progress/profit"), "3");
}

}  // namespace
