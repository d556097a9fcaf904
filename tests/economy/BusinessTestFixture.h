/*
 * Builds a game on a store and clock that belong to the fixture, so a test can write raw keys,
 * start the game on them and still read the same store afterwards. Start hands both to the Game
 * and then picks up the current BusinessManager. A test may drop the game and start another, on
 * the same store or on a fresh one.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "economy/BusinessManager.h"
#include "persistence/SaveData.h"
#include "platform/BigInteger.h"
#include "platform/LocalDateTime.h"
#include "platform/ManualClock.h"
#include "platform/MemoryPreferenceStore.h"
#include "scene/Game.h"
#include "support/Introduced.h"

// A headless game on a memory store and a manual clock. Tests write store keys first (a
// saved game), then call Start().
class BusinessTest : public ::testing::Test {
 protected:
  static constexpr platform::LocalDateTime kStart{2026, 3, 1, 12, 0, 0};

  void Start(std::string language = "ChineseSimplified") {
    GameOptions o;
    o.store = store;
    o.clock = clock;
    o.systemLanguage = std::move(language);
    // The new Game is built before the assignment destroys an old one; a test that starts twice
    // resets game first so the two never overlap.
    game = std::make_unique<Game>(o);
    bm = BusinessManager::instance;
    ASSERT_NE(bm, nullptr);
  }

  // Ten businesses go to each list: Row(13, "tap") gives main/list/1/business/13/tap, and without
  // a child the path of the row itself.
  static std::string Row(int b, const std::string& child = {}) {
    std::string path = "main/list/" + std::to_string(b / 10) + "/business/" + std::to_string(b);
    return child.empty() ? path : path + "/" + child;
  }

  void SetInt(const std::string& key, int v) { store->SetInt(key, v); }
  void IntroduceFeatures() { ::IntroduceFeatures(*store); }
  // A player past the tutorial who has already been offered today's gift.
  void SkipWelcome() {
    for (int step = 0; step < 17; ++step) SetInt("GuideStepSituation" + std::to_string(step), 1);
    SetInt("SignPanelPopPointer", 0);
  }
  void SetMoney(int theme, const std::string& amount) {
    store->SetString("PlayerMoney" + std::to_string(theme), amount);
  }
  void SetLevel(int b, int level) { store->SetInt("business" + std::to_string(b), level); }
  void Hire(int b, int id) { store->SetInt("business" + std::to_string(b) + "id" + std::to_string(id), 1); }
  void SetSpeedTemporary(int b, int m) { store->SetInt("business" + std::to_string(b) + "SpeedMultipleTemporary", m); }
  // Stores the end moment of a boost ("BusinessSpeedTime", "BusinessProfitTime", "BusinessHalfPriceTime").
  void SetBoostEnd(const std::string& base, int theme, double secondsFromStart) {
    // The cast drops fractions of a second. With 90 the end is 12:01:30, so nowminute gets 1 and
    // nowsecond 30.
    const auto end = platform::AddSeconds(kStart, static_cast<int64_t>(secondsFromStart));
    const auto a = platform::ToArray(end);
    const char* parts[6] = {"nowyear", "nowmonth", "nowday", "nowhour", "nowminute", "nowsecond"};
    for (int i = 0; i < 6; ++i) store->SetInt(base + std::to_string(theme) + parts[i], a[static_cast<std::size_t>(i)]);
  }
  std::string Money(int theme) const { return store->GetString("PlayerMoney" + std::to_string(theme), "0"); }
  static platform::BigInteger Big(const std::string& s) { return *platform::BigInteger::Parse(s); }
  // Runs fixed steps up to and including the next credit tick.
  void CreditTick() {
    // The count is copied first because the steps change it: from 0 this runs 16 steps, from 15
    // just one.
    const int before = bm->fixedTime;
    for (int i = before; i <= 15; ++i) game->FixedStep();
  }

  std::shared_ptr<platform::MemoryPreferenceStore> store = std::make_shared<platform::MemoryPreferenceStore>();
  std::shared_ptr<platform::ManualClock> clock = std::make_shared<platform::ManualClock>(kStart);
  std::unique_ptr<Game> game;
  BusinessManager* bm = nullptr;
};
