#pragma once
// Every kind of purchase, for the tests that check a purchase reaches the store in one commit
// and survives a kill right after it. A new purchase kind adds one row to Purchases().
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "boosters/BoostManager.h"
#include "boosters/ExchangeManager.h"
#include "economy/BusinessManager.h"
#include "platform/PreferenceStore.h"
#include "progression/WorkerManager.h"
#include "scene/Game.h"
#include "support/Introduced.h"

namespace purchase {

struct Case {
  std::string name;
  // Writes the saved game the purchase is made in.
  std::function<void(platform::PreferenceStore&)> prepare;
  // Makes the purchase the way the player does.
  std::function<void(Game&)> buy;
  // The keys of what is paid and what is bought.
  std::vector<std::string> keys;
};

inline void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

inline std::vector<Case> Purchases() {
  return {
      {"levelUp",
       [](platform::PreferenceStore& s) { s.SetString("PlayerMoney0", "1000"); },
       [](Game& g) { g.Click("main/list/0/business/0/levelUp"); },
       {"PlayerMoney0", "business0", "UpgradeTimes0"}},
      {"levelUpPastMilestone",
       [](platform::PreferenceStore& s) {
         s.SetString("PlayerMoney0", "1000000000");
         s.SetInt("business0", 24);
       },
       [](Game& g) { g.Click("main/list/0/business/0/levelUp"); },
       {"PlayerMoney0", "business0", "BusinessLevelLayer0", "business0SpeedMultipleTemporary"}},
      {"unlock",
       [](platform::PreferenceStore& s) { s.SetString("PlayerMoney0", "1000"); },
       [](Game& g) { g.Click("main/list/0/business/1/unlock"); },
       {"PlayerMoney0", "business1"}},
      {"goldBuff",
       [](platform::PreferenceStore& s) {
         IntroduceFeatures(s);
         s.SetInt("PlayerGold", 25);
       },
       [](Game& g) {
         g.Click("main/boostBar/goldBuff");
         g.Click("main/list/0/business/0/goldBuff");
       },
       {"PlayerGold", "BusinessGoldBuff0", "business0ProfitMultiplePermanent"}},
      // Collecting banked offline earnings: the credit and the emptied bank.
      {"collectOffline",
       [](platform::PreferenceStore& s) {
         s.SetString("OffLineMoney0", "500");
         s.SetFloat("OffLineTime0", 100);
       },
       [](Game& g) { g.Click("offline/card/collect"); },
       {"PlayerMoney0", "OffLineMoney0", "OffLineTime0"}},
      {"doubleOfflineForDia",
       [](platform::PreferenceStore& s) {
         s.SetString("OffLineMoney0", "500");
         s.SetFloat("OffLineTime0", 100);
         s.SetInt("PlayerDia", 15);
       },
       [](Game& g) { g.Click("offline/card/payDia"); },
       {"PlayerDia", "PlayerMoney0", "OffLineMoney0", "OffLineTime0"}},
      {"hireManager",
       [](platform::PreferenceStore& s) { s.SetString("PlayerMoney0", "2000"); },
       [](Game&) { WorkerManager::instance->BuyManager(0); },
       {"PlayerMoney0", "business0id0"}},
      {"goldForDia",
       [](platform::PreferenceStore& s) { s.SetInt("PlayerDia", 1000); },
       [](Game&) { ExchangeManager::instance->DiaExchangeGold(); },
       {"PlayerDia", "PlayerGold"}},
      {"profitBoost",
       [](platform::PreferenceStore& s) { s.SetInt("PlayerDia", 1000); },
       [](Game&) { BoostManager::instance->BuyBoost(); },
       {"PlayerDia", "PlayerBoost0"}},
  };
}

// A value under any of the three types, as text ("" when absent).
inline std::string Describe(const platform::PreferenceStore& s, const std::string& key) {
  if (!s.HasKey(key)) return "";
  constexpr int32_t kNone = INT32_MIN;
  const int32_t i = s.GetInt(key, kNone);
  if (i != kNone) return "int " + std::to_string(i);
  const std::string text = s.GetString(key, "\x01");
  if (text != "\x01") return "text " + text;
  return "float " + std::to_string(s.GetFloat(key, 0));
}

}  // namespace purchase
