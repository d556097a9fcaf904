#pragma once
#include <functional>
#include <set>
#include <string>

#include "platform/Audio.h"
#include "platform/PreferenceStore.h"
#include "platform/Random.h"
#include "platform/Scheduler.h"
#include "platform/TextResources.h"
#include "platform/WallClock.h"

namespace platform {

struct ScreenInfo {
  int width = 1080;
  int height = 1920;
  std::string systemLanguage = "ChineseSimplified";
};

// The services of the running game. The game installs one for its lifetime; managers and
// static utilities reach it through Engine::Get().
class Engine {
 public:
  Engine(PreferenceStore& prefs, WallClock& wallClock, TextResources& texts, Random& rng, Scheduler& calls,
         AudioPlayer& player, ScreenInfo facts)
      : store(prefs),
        clock(wallClock),
        resources(texts),
        random(rng),
        scheduler(calls),
        audio(player),
        screen(std::move(facts)) {}

  static Engine& Get() { return *current_; }
  static bool Installed() { return current_ != nullptr; }
  static void Install(Engine* engine) { current_ = engine; }

  PreferenceStore& store;
  WallClock& clock;
  TextResources& resources;
  Random& random;
  Scheduler& scheduler;
  AudioPlayer& audio;
  ScreenInfo screen;
  // The keys of the messages this game has logged once (platform/Log.h).
  std::set<std::string, std::less<>> loggedOnce;

 private:
  static inline Engine* current_ = nullptr;
};

}  // namespace platform
