#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/Audio.h"
#include "platform/Clipboard.h"
#include "platform/PreferenceStore.h"
#include "platform/WallClock.h"

// Everything a Game is made from; every field has a working default.
struct GameOptions {
  std::shared_ptr<platform::PreferenceStore> store;  // default: an empty memory store
  std::shared_ptr<platform::WallClock> clock;        // default: the system clock
  std::shared_ptr<platform::AudioPlayer> audio;      // default: a recording player
  std::filesystem::path resourceDir;                 // overrides embedded resources when set
  int screenWidth = 1080;
  int screenHeight = 1920;
  std::string systemLanguage = "ChineseSimplified";
  // True when the language was asked for for this run (--language): it then wins over the one
  // chosen in the settings, which otherwise wins over the system's.
  bool languageGiven = false;
  std::shared_ptr<platform::Clipboard> clipboard;  // default: one of this process alone
  uint32_t randomSeed = 1;
  // Set by the host when the save was found damaged at start: where the damaged file was kept,
  // and whether its last good copy was restored instead of starting a new game.
  std::string damagedSaveKeptAs;
  bool restoredFromBackup = false;
  // The phone platform the native bridge speaks to: "host" (log and answer at once),
  // "android" (JNI) or "ios" (inert).
  std::string nativePlatform = "host";
  // Rewarded videos keep the limits a phone player meets (a cooldown per reward, a daily cap):
  // the window and the simulator keep them; tests and the headless commands answer every request.
  bool videoLimits = false;
  // The bridge's 16-character cipher key; empty takes the shipped configuration's.
  std::string encryptKey;
};
