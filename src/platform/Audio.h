#pragma once
#include <string>
#include <vector>

namespace platform {

// Music loops; effects play once. The host plays them; tests record them.
class AudioPlayer {
 public:
  virtual ~AudioPlayer() = default;
  virtual void PlayMusic(const std::string& name) = 0;
  virtual void StopMusic() = 0;
  virtual void PlayEffect(const std::string& name) = 0;
};

class RecordingAudioPlayer final : public AudioPlayer {
 public:
  void PlayMusic(const std::string& name) override {
    music = name;
    ++musicStarts;
  }
  void StopMusic() override { music.clear(); }
  void PlayEffect(const std::string& name) override { effects.push_back(name); }

  std::string music;    // the track playing now, empty when stopped
  int musicStarts = 0;  // each start plays a track from its beginning
  std::vector<std::string> effects;
};

// Plays nothing and keeps nothing: for a simulation, where nobody listens and hours of
// effects would only pile up.
class SilentAudioPlayer final : public AudioPlayer {
 public:
  void PlayMusic(const std::string&) override {}
  void StopMusic() override {}
  void PlayEffect(const std::string&) override {}
};

}  // namespace platform
