#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "economy/BusinessManager.h"
#include "persistence/SaveData.h"
#include "platform/BigInteger.h"
#include "platform/ManualClock.h"
#include "platform/MemoryPreferenceStore.h"
#include "scene/Game.h"

// A headless game for the managers and upgrades: a memory store, a manual clock and, when a
// test writes one, its own copy of a data table in place of the shipped one.
class ProgressionTest : public ::testing::Test {
 protected:
  static constexpr platform::LocalDateTime kStart{2026, 3, 1, 12, 0, 0};

  ~ProgressionTest() override {
    game.reset();
    if (!dataDir.empty()) std::filesystem::remove_all(dataDir);
  }

  // Starts the game, or starts it again on the same store (a process that ended without its
  // quit hook).
  void Start(std::string language = "ChineseSimplified") {
    game.reset();
    GameOptions o;
    o.store = store;
    o.clock = clock;
    o.systemLanguage = std::move(language);
    o.resourceDir = dataDir;
    o.screenWidth = screenWidth;
    o.screenHeight = screenHeight;
    game = std::make_unique<Game>(o);
    bm = BusinessManager::instance;
    ASSERT_NE(bm, nullptr);
  }

  // Replaces the shipped resource `path` (e.g. "Scripts/Data/manager") for this test.
  void WriteResource(const std::string& path, const std::string& text) {
    if (dataDir.empty()) {
      dataDir = std::filesystem::temp_directory_path() /
                ("tycoon-progression-" + std::to_string(::getpid()) + "-" + std::to_string(++dirCounter_));
    }
    const auto file = dataDir / (path + ".txt");
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
  }

  void SetInt(const std::string& key, int v) { store->SetInt(key, v); }
  // A player past the tutorial who has already been offered today's gift: nothing covers the
  // main screen at start.
  void SkipWelcome() {
    for (int step = 0; step < 17; ++step) SetInt("GuideStepSituation" + std::to_string(step), 1);
    SetInt("SignPanelPopPointer", 0);
  }
  int GetInt(const std::string& key, int def = 0) const { return store->GetInt(key, def); }
  void SetMoney(int theme, const std::string& amount) {
    store->SetString("PlayerMoney" + std::to_string(theme), amount);
  }
  void SetAngels(int theme, const std::string& amount) {
    store->SetString("PlayerAngel" + std::to_string(theme), amount);
  }
  std::string Money(int theme) const { return store->GetString("PlayerMoney" + std::to_string(theme), "0"); }
  std::string Angels(int theme) const { return store->GetString("PlayerAngel" + std::to_string(theme), "0"); }
  void SetLevel(int b, int level) { store->SetInt("business" + std::to_string(b), level); }
  int Level(int b) const { return SaveData::GetBusinessLevel(b); }
  void Hire(int b, int id) { store->SetInt("business" + std::to_string(b) + "id" + std::to_string(id), 1); }
  bool Hired(int b, int id) const {
    return store->GetInt("business" + std::to_string(b) + "id" + std::to_string(id), 0) == 1;
  }
  static platform::BigInteger Big(const std::string& s) { return *platform::BigInteger::Parse(s); }
  // Runs fixed steps up to and including the next credit tick.
  void CreditTick() {
    const int before = bm->fixedTime;
    for (int i = before; i <= 15; ++i) game->FixedStep();
  }

  std::shared_ptr<platform::MemoryPreferenceStore> store = std::make_shared<platform::MemoryPreferenceStore>();
  std::shared_ptr<platform::ManualClock> clock = std::make_shared<platform::ManualClock>(kStart);
  std::unique_ptr<Game> game;
  BusinessManager* bm = nullptr;
  std::filesystem::path dataDir;
  int screenWidth = 1080;
  int screenHeight = 1920;

 private:
  static inline int dirCounter_ = 0;
};
