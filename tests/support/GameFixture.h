#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/ManualClock.h"
#include "platform/MemoryPreferenceStore.h"
#include "scene/Game.h"
#include "support/Introduced.h"

// A whole headless game on a memory store and a manual clock. Tests may write keys into
// `store` before calling Start() to stand for a saved game.
class GameFixture : public ::testing::Test {
 protected:
  static constexpr platform::LocalDateTime kStart{2026, 3, 1, 12, 0, 0};

  std::shared_ptr<platform::MemoryPreferenceStore> store = std::make_shared<platform::MemoryPreferenceStore>();
  std::shared_ptr<platform::ManualClock> clock = std::make_shared<platform::ManualClock>(kStart);
  GameOptions options;
  std::unique_ptr<Game> game;

  Game& Start() {
    options.store = store;
    options.clock = clock;
    game = std::make_unique<Game>(options);
    return *game;
  }
  // A player past the tutorial who has already been offered today's gift: the game starts on
  // the main screen with nothing over it.
  void SkipWelcome() {
    for (int step = 0; step < 17; ++step) store->SetInt("GuideStepSituation" + std::to_string(step), 1);
    store->SetInt("SignPanelPopPointer", 0);
  }
  void IntroduceFeatures() { ::IntroduceFeatures(*store); }
  // Stands for the process ending without a quit hook and starting again on the same store.
  Game& Restart() {
    game.reset();
    return Start();
  }
};
