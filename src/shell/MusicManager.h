#pragma once
#include <array>
#include <string>

#include "platform/Audio.h"
#include "platform/Behaviour.h"
#include "platform/Node.h"

// The looping track of the current map and the interface's sound effects, each with its
// switch in the menu.
class MusicManager : public platform::Behaviour {
 public:
  // Index into musicClip; 3 is reserved.
  enum MusicType : int {
    achieve = 0,
    angelReset = 1,
    buy = 2,
    close = 4,
    expand = 5,
    open = 6,
    openReward = 7,
    sign = 8,
    takeGold = 9,
    turnTable = 10,
    ufo = 11,
  };
  static constexpr int kMusicTypeCount = 12;
  static inline MusicManager* instance = nullptr;

  ~MusicManager() override;
  void Awake() override;

  void PlayMusic();
  void PlayMusicEffect(int type);
  // The name earlier callers use.
  void PlayEffect(int type) { PlayMusicEffect(type); }
  // A named interface sound beyond the numbered ones ("refuse", "coin", "unlock"), under the
  // same switch.
  void PlayClip(const std::string& clip);
  void ClickMusicBtn();
  void ClickMusicEffectBtn();
  void ShowMusicBtn();
  void ShowMusicEffectBtn();

  // Both are the engine's player: it loops music and lets effects overlap.
  platform::AudioPlayer* music = nullptr;
  platform::AudioPlayer* musicEffect = nullptr;
  std::string newBgm = "newBgm";
  std::string oldBgm = "oldBgm";
  std::array<std::string, kMusicTypeCount> musicClip{"achieve", "angelReset", "buy",  "",         "close",     "expand",
                                                     "open",    "openReward", "sign", "takeGold", "turnTable", "ufo"};
  // Entry 0 shows while the switch is on, entry 1 while it is off.
  std::array<platform::Node*, 2> musicBtn{};
  std::array<platform::Node*, 2> musicEffectBtn{};
};
