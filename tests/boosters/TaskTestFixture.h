/*
 * Gives task screen tests one vocabulary for the two task cards, the main one and the daily one.
 * The readers build node paths under the task card and ask the running game, so the game has to be
 * started first, and the task screen opened where the shown state matters. Nothing is cached, so
 * each call sees the screen as it is now.
 */
#pragma once
#include <string>

#include "boosters/TaskManager.h"
#include "persistence/SaveData.h"
#include "shell/UIManager.h"
#include "support/GameFixture.h"

// A game with helpers to open the task screen and read its parts.
class TaskTest : public GameFixture {
 protected:
  void SetUp() override { IntroduceFeatures(); }
  TaskManager& Tasks() { return *TaskManager::instance; }
  void OpenTasks() { ASSERT_TRUE(game->Click("main/bottom/task")); }
  std::string Main(const std::string& part) const { return game->Text("task/card/main/" + part); }
  std::string Daily(const std::string& part) const { return game->Text("task/card/daily/task/" + part); }
  std::string MainSlotPicture(int i) const {
    return game->Find("task/card/main/rewards/" + std::to_string(i) + "/image")->image()->sprite;
  }
  std::string MainSlotText(int i) const { return Main("rewards/" + std::to_string(i) + "/text"); }
  std::string DailySlotPicture(int i) const {
    return game->Find("task/card/daily/task/rewards/" + std::to_string(i) + "/image")->image()->sprite;
  }
  std::string DailySlotText(int i) const { return Daily("rewards/" + std::to_string(i) + "/text"); }
  bool MainCollectable() const { return game->IsShown("task/card/main/collect"); }
  bool DailyCollectable() const { return game->IsShown("task/card/daily/task/collect"); }
  // Taps through the reward overlay until it closes; returns how many rewards it showed.
  int TapThroughRewards() {
    int shown = 0;
    // The limit of ten ends the loop when a tap fails to close the overlay, so a result of 10 can
    // mean that it never closed.
    while (game->IsShown("task/reward") && shown < 10) {
      ++shown;
      game->Click("task/reward/card");
    }
    return shown;
  }
  void SetLevels(int theme, int level, int count = 10) {
    // Each theme owns a block of ten business keys: theme 1 with count 3 writes business10,
    // business11 and business12.
    for (int b = 10 * theme; b < 10 * theme + count; ++b) store->SetInt("business" + std::to_string(b), level);
  }
};
