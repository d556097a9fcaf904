// Rules that hold where money moves, whatever the screen shows: a purchase checks its price
// when it is made, nothing is stored below zero, a covered control does nothing, an exchange
// of nothing is refused and the seven-percent offer never lowers the percentage.
#include <functional>
#include <string>
#include <vector>

#include "boosters/TaskManager.h"
#include "bridge/VexListener.h"
#include "economy/BusinessManager.h"
#include "persistence/SaveData.h"
#include "progression/AngelTestFixture.h"
#include "progression/ProgressionFixture.h"
#include "progression/UpgradeManager.h"
#include "progression/WorkerManager.h"
#include "shell/UIManager.h"
#include "support/ManagerTable.h"

namespace {

using platform::BigInteger;

// The shipped layout with every price 1000, but the city's angel rows 10, 11 and 12 (the price
// cuts of businesses 0, 1 and 2) at 40 angels each.
std::string ManagerTableWithAngelRowsAt40() { return ManagerTable({{10, "40"}, {11, "40"}, {12, "40"}}); }

std::string ManagerRow(int row, const std::string& child) {
  return "manager/" + std::to_string(row < 30 ? 0 : 1) + "/list/content/" + std::to_string(row) + "/" + child;
}

class Purchases : public ProgressionTest {
 protected:
  void SetUp() override { SkipWelcome(); }
};

TEST_F(Purchases, AngelManagersTappedOneAfterTheOtherNeverHireIntoDebt) {
  WriteResource("Scripts/Data/manager", ManagerTableWithAngelRowsAt40());
  for (int b = 0; b < 3; ++b) SetLevel(b, 1);
  SetAngels(0, "83");
  Start();
  ASSERT_TRUE(game->Click("main/bottom/manager"));
  // Three rows of 40 with 83 angels: the third must not be hired, whatever its cover showed
  // when the screen opened.
  for (int row = 10; row <= 12; ++row) game->Click(ManagerRow(row, "angel"));
  EXPECT_TRUE(Hired(0, 1));
  EXPECT_TRUE(Hired(1, 1));
  EXPECT_FALSE(Hired(2, 1)) << "hired into debt";
  EXPECT_EQ(Angels(0), "3");
  EXPECT_TRUE(game->IsShown(ManagerRow(12, "cantBuy"))) << "the row left out of reach says so";
  // Called past every cover, the purchase is still refused.
  WorkerManager::instance->BuyManager(12);
  EXPECT_FALSE(Hired(2, 1));
  EXPECT_EQ(Angels(0), "3");
}

// Each purchase made directly, past its screen and its cover, one unit short of its price.
TEST_F(Purchases, EveryPurchaseShortOfItsPriceIsRefusedInEveryCurrency) {
  using Store = platform::MemoryPreferenceStore;
  struct Case {
    const char* name;
    std::function<void(Store&)> prepare;  // the saved game, short of the price
    std::function<void()> buy;
    std::function<bool()> bought;
    std::vector<std::string> balances;  // keys that must stay as they were
  };
  const Case cases[] = {
      {"cash manager",
       [](Store& s) { s.SetString("PlayerMoney0", "999"); },
       [] { WorkerManager::instance->BuyManager(0); },
       [] { return SaveData::GetManagerState(0, 0) != 0; },
       {"PlayerMoney0"}},
      {"angel manager",
       [](Store& s) {
         s.SetInt("business1", 1);
         s.SetString("PlayerAngel0", "1");
       },
       [] { WorkerManager::instance->BuyManager(11); },
       [] { return SaveData::GetManagerState(1, 1) != 0; },
       {"PlayerAngel0"}},
      {"cash upgrade",
       [](Store& s) { s.SetString("PlayerMoney0", "1"); },
       [] {
         UpgradeManager& u = *UpgradeManager::instance;
         u.ShowMoneyUpgradePanel();
         u.Upgrade(0);
       },
       [] { return SaveData::GetMoneyUpgradeUnlockSituation(0, 0) != 0; },
       {"PlayerMoney0"}},
      {"angel upgrade",
       [](Store& s) { s.SetString("PlayerAngel0", "1"); },
       [] {
         UpgradeManager& u = *UpgradeManager::instance;
         u.ShowAngelUpgradePanel();
         u.Upgrade(0);
       },
       [] { return SaveData::GetAngelUpgradeUnlockSituation(0, 0) != 0; },
       {"PlayerAngel0"}},
      {"level-up",
       [](Store& s) { s.SetString("PlayerMoney0", "3"); },
       [] { BusinessManager::instance->BusinessLvUpClick(0); },
       [] { return SaveData::GetBusinessLevel(0) != 1; },
       {"PlayerMoney0"}},
      {"unlock",
       [](Store& s) { s.SetString("PlayerMoney0", "59"); },
       [] { BusinessManager::instance->UnlockBusiness(1); },
       [] { return SaveData::GetBusinessLevel(1) != 0; },
       {"PlayerMoney0"}},
      {"key box",
       [](Store& s) { s.SetInt("PlayerKey0", 29); },
       [] { TaskManager::instance->GetMainBoxReward(); },
       [] { return SaveData::GetPlayerDia() != 0; },
       {"PlayerKey0"}},
  };
  for (const Case& c : cases) {
    store = std::make_shared<platform::MemoryPreferenceStore>();
    SkipWelcome();
    SetLevel(0, 1);
    c.prepare(*store);
    Start();
    std::vector<std::string> before;
    for (const std::string& key : c.balances) before.push_back(store->GetString(key, std::to_string(GetInt(key))));
    c.buy();
    EXPECT_FALSE(c.bought()) << c.name << " bought short of its price";
    for (std::size_t i = 0; i < c.balances.size(); ++i)
      EXPECT_EQ(store->GetString(c.balances[i], std::to_string(GetInt(c.balances[i]))), before[i])
          << c.name << ": " << c.balances[i];
  }
}

TEST_F(Purchases, NoStoredAmountIsEverWrittenBelowZero) {
  Start();
  struct Case {
    const char* key;
    std::function<void()> write;
  };
  const Case cases[] = {
      {"PlayerMoney0", [] { SaveData::SavePlayerMoney("-7", 0); }},
      {"PlayerMoney1", [] { SaveData::SavePlayerMoneyValue(BigInteger(-7), 1); }},
      {"PlayerCareerMoney0", [] { SaveData::SavePlayerCareerMoney("-7", 0); }},
      {"PlayerAngelMoney0", [] { SaveData::SavePlayerAngelMoneyValue(BigInteger(-7), 0); }},
      {"PlayerAngel0", [] { SaveData::SavePlayerAngel("-2", 0); }},
      {"OffLineMoney0", [] { SaveData::SaveOffLineMoney("-7", 0); }},
      {"PlayerDia", [] { SaveData::SavePlayerDia(-3); }},
      {"PlayerGold", [] { SaveData::SavePlayerGold(-3); }},
      {"PlayerMoneyBox", [] { SaveData::SavePlayerMoneyBox(-3); }},
      {"PlayerKey0", [] { SaveData::SavePlayerKey(-3, 0); }},
      {"ExchangeGoldNum0", [] { SaveData::SaveExchangeGoldNum(-3, 0); }},
      // Through the wallet: more angels spent than held.
      {"PlayerAngel1", [] { CalculationManager::instance->CalculateAngel(BigInteger(-5), 1); }},
  };
  for (const Case& c : cases) {
    c.write();
    const std::string stored = store->GetString(c.key, std::to_string(store->GetInt(c.key, 0)));
    EXPECT_EQ(stored, "0") << c.key;
  }
}

// ---- Covered controls and exchanges of nothing ----

class Exchanges : public AngelTest {};

TEST_F(Exchanges, ACoveredControlDoesNothingAndItsCoverSaysWhy) {
  UnlockAngels();
  Start();
  OpenPanel();
  ASSERT_TRUE(game->IsShown("angel/card/reset/cant"));
  EXPECT_FALSE(game->Click("angel/card/reset"));
  EXPECT_FALSE(game->Click("angel/card/keep"));
  EXPECT_FALSE(game->IsShown("angelConfirm"));
  EXPECT_EQ(game->Text("toast/text"), "没有可兑换的天使");
  EXPECT_EQ(SaveData::GetReviveTimes(0), 1);
}

// The frame the cooldown ends, no cash has been gained yet: the count shown is still 0 and the
// buttons are still covered. Pressed then, nothing is reset.
TEST_F(Exchanges, AnExchangeWhenTheCooldownEndsIsRefusedWhileNothingIsPending) {
  UnlockAngels();
  SetAngels(0, "5", "1000000000000000");
  store->SetString("PlayerMoney0", "123");
  Start();
  SaveData::SaveAngelExchangeTime(platform::ToArray(platform::AddSeconds(clock->Now(), 1)), 0);
  angels().Start();
  OpenPanel();
  game->Advance(2);
  ASSERT_TRUE(angels().canExchange);
  game->Click("angel/card/reset");
  game->Click("angelConfirm/card/claim");
  // Past every cover: the operations themselves refuse.
  angels().ShowAngelConfirmPanel();
  angels().GetAngel(false);
  angels().GetAngel(true);
  EXPECT_EQ(SaveData::GetReviveTimes(0), 1) << "an exchange of nothing";
  EXPECT_EQ(SaveData::GetBusinessLevel(0), 1) << "the map was reset for no angels";
  EXPECT_EQ(SaveData::GetPlayerMoney(0), "123");
  EXPECT_EQ(Angels(0), "5");
}

// The video claim pressed, the free claim taken while the video plays, then the video ends: the
// exchange is paid once and the map is not reset a second time.
TEST_F(Exchanges, ALateVideoPaysNothingOnceTheClaimWasTaken) {
  options.nativePlatform = "ios";  // no video comes at once: its end arrives later, by hand
  UnlockAngels();
  SetAngels(0, "100", "1000000000000000");
  Start();
  OpenPanel();
  const BigInteger pending = angels().angelCanGetNum;
  ASSERT_GT(pending, BigInteger(0));
  ASSERT_TRUE(game->Click("angel/card/reset"));
  ASSERT_TRUE(game->Click("angelConfirm/card/video"));
  ASSERT_TRUE(game->Click("angelConfirm/card/claim"));
  const std::string afterClaim = Angels(0);
  EXPECT_EQ(Big(afterClaim), BigInteger(100) + pending);
  // Played since the claim.
  SaveData::SaveBusinessLevel(0, 3);
  VexListener::OnVideoAdsCompleted(0);
  EXPECT_EQ(Angels(0), afterClaim) << "the exchange was paid twice";
  EXPECT_EQ(SaveData::GetBusinessLevel(0), 3) << "the map was reset a second time";
  EXPECT_EQ(SaveData::GetReviveTimes(0), 2);
}

}  // namespace
