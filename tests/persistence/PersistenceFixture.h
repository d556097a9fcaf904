#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "economy/BusinessManager.h"
#include "persistence/SaveData.h"
#include "platform/Engine.h"
#include "platform/LocalDateTime.h"
#include "platform/ManualClock.h"
#include "platform/MemoryPreferenceStore.h"
#include "scene/Game.h"

// A headless game on a manual clock, with SaveData and DateTimeScript looking at a store of
// their own that nothing else has written: a fresh install whatever the scene does at start.
// The game's clock and other services stay in use.
class PersistenceTest : public ::testing::Test {
 protected:
  static constexpr platform::LocalDateTime kStart{2026, 3, 1, 12, 0, 0};

  void SetUp() override {
    GameOptions o;
    o.clock = clock;
    game = std::make_unique<Game>(o);
    platform::Engine& e = game->engine();
    engine = std::make_unique<platform::Engine>(*store, e.clock, e.resources, e.random, e.scheduler, e.audio, e.screen);
    platform::Engine::Install(engine.get());
  }
  void TearDown() override {
    platform::Engine::Install(&game->engine());
    game.reset();
  }

  std::shared_ptr<platform::MemoryPreferenceStore> store = std::make_shared<platform::MemoryPreferenceStore>();
  std::shared_ptr<platform::ManualClock> clock = std::make_shared<platform::ManualClock>(kStart);
  std::unique_ptr<Game> game;
  std::unique_ptr<platform::Engine> engine;
};

// Puts `installed` in BusinessManager::instance while it lives, then the previous one back.
class ScopedBusinessManagerInstance {
 public:
  explicit ScopedBusinessManagerInstance(BusinessManager* installed)
      : previous_(BusinessManager::instance), previousTracks_(SaveData::GetMilestoneTracks()) {
    BusinessManager::instance = installed;
    SaveData::SetMilestoneTracks(installed ? &installed->achievementLevel : nullptr);
  }
  ~ScopedBusinessManagerInstance() {
    BusinessManager::instance = previous_;
    SaveData::SetMilestoneTracks(previousTracks_);
  }
  ScopedBusinessManagerInstance(const ScopedBusinessManagerInstance&) = delete;
  ScopedBusinessManagerInstance& operator=(const ScopedBusinessManagerInstance&) = delete;

 private:
  BusinessManager* previous_;
  const SaveData::MilestoneTracks* previousTracks_;
};

// A business manager of the test's own, standing in for the scene's.
struct ScopedBusinessManager {
  BusinessManager manager;
  ScopedBusinessManagerInstance installed{&manager};
};

// As before the business manager exists.
struct ScopedNoBusinessManager {
  ScopedBusinessManagerInstance installed{nullptr};
};
