#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "app/SdlHandles.h"
#include "platform/Audio.h"

namespace app {

// Plays synthesised effects and music through SDL_mixer. When no audio device can be opened
// every call does nothing: the game is simply silent.
class SdlAudio final : public platform::AudioPlayer {
 public:
  SdlAudio();
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  void PlayMusic(const std::string& name) override;
  void StopMusic() override;
  void PlayEffect(const std::string& name) override;

  bool open() const { return open_; }
  const std::string& error() const { return error_; }

 private:
  struct Sound {
    std::vector<int16_t> pcm;  // the chunk points into this
    ChunkPtr chunk;
  };
  Sound* Get(std::map<std::string, Sound, std::less<>>& bank, const std::string& name, bool music);

  bool open_ = false;
  bool ownsSubsystem_ = false;
  int rate_ = 44100;
  std::string error_;
  std::map<std::string, Sound, std::less<>> effects_;
  std::map<std::string, Sound, std::less<>> music_;
  std::string playing_;
};

}  // namespace app
