#pragma once
#include <string>

#include "boosters/ToolManager.h"
#include "economy/BusinessTestFixture.h"
#include "persistence/DateTimeScript.h"
#include "persistence/SaveData.h"
#include "shell/UIManager.h"

// A headless game for the boosters: dia, gold and money boxes written before the start,
// boost ends read back as seconds from now, and the money the production code credits.
class BoosterTest : public BusinessTest {
 protected:
  void SetUp() override { IntroduceFeatures(); }
  void SetDia(int dia) { store->SetInt("PlayerDia", dia); }
  int Dia() const { return store->GetInt("PlayerDia", 0); }
  int Gold() const { return store->GetInt("PlayerGold", 0); }
  ToolManager& Tools() { return *ToolManager::instance; }

  // Seconds from the present moment to a stored boost end of theme 0.
  static double RocketLeft(int t = 0) { return DateTimeScript::SecondsUntil(SaveData::GetBusinessSpeedTime(t)); }
  static double DoubleLeft(int t = 0) { return DateTimeScript::SecondsUntil(SaveData::GetBusinessProfitTime(t)); }
  static double HalfLeft(int t = 0) { return DateTimeScript::SecondsUntil(SaveData::GetBusinessHalfPriceTime(t)); }

  // Plays `seconds` and credits what was produced; returns the cash gained meanwhile.
  platform::BigInteger Earn(double seconds) {
    const platform::BigInteger before = Big(Money(0));
    game->Advance(seconds);
    CreditTick();
    return Big(Money(0)) - before;
  }
  bool ToastShows(const std::string& text) { return game->IsShown("toast") && game->Text("toast/text") == text; }
};
