#pragma once
#include <gtest/gtest.h>

#include <string>

#include "economy/CalculationManager.h"
#include "persistence/SaveData.h"
#include "platform/BigInteger.h"
#include "progression/AngelManager.h"
#include "support/GameFixture.h"

// A headless game with helpers for the angel screens. Keys written into `store` before
// Start() stand for a saved game.
class AngelTest : public GameFixture {
 protected:
  void SetUp() override { IntroduceFeatures(); }
  static platform::BigInteger Big(const std::string& s) { return *platform::BigInteger::Parse(s); }
  static std::string Pow10(int n) { return "1" + std::string(static_cast<std::size_t>(n), '0'); }
  void SetAngels(int theme, const std::string& held, const std::string& gained) {
    store->SetString("PlayerAngel" + std::to_string(theme), held);
    store->SetString("PlayerAngelMoney" + std::to_string(theme), gained);
  }
  // Ten businesses of the first map open and an exchange already made: angels unlocked.
  void UnlockAngels() {
    for (int b = 0; b < 10; ++b) store->SetInt("business" + std::to_string(b), 1);
    store->SetInt("ReviveTimes0", 1);
  }
  AngelManager& angels() { return *AngelManager::instance; }
  CalculationManager& wallet() { return *CalculationManager::instance; }
  // One frame, so the cooldown check has run.
  void Settle() { game->Frame(1.0f / 60); }
  // Opens the angel panel from the main screen's button.
  void OpenPanel() {
    Settle();
    ASSERT_TRUE(game->Click("main/bottom/angel"));
    ASSERT_TRUE(game->IsShown("angel"));
  }
  std::string Angels(int theme) const { return store->GetString("PlayerAngel" + std::to_string(theme), "0"); }
};
