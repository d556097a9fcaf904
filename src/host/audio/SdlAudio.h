#pragma once
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "host/render/SdlHandles.h"
#include "platform/Audio.h"

namespace app {

// Plays synthesised effects and music through SDL_mixer. When no audio device can be opened
// every call does nothing: the game is simply silent.
// Synthesising a music loop takes a good part of a second's CPU, so it happens on a worker
// thread: the window opens meanwhile and the loop starts as soon as it is made. The worker
// then prepares the usual effects; an effect asked for before it is ready is made at once.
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
  // Waits until the worker has made everything asked of it so far.
  void Settle();

 private:
  struct Sound {
    std::vector<int16_t> pcm;  // the chunk points into this
    ChunkPtr chunk;
  };
  using Bank = std::map<std::string, Sound, std::less<>>;
  struct Job {
    std::string name;
    bool music = false;
  };
  // The sound of that name, synthesised first when it is not in the bank yet; null when it
  // cannot be played. Takes the lock itself, but not while synthesising.
  Sound* Make(Bank& bank, const std::string& name, bool music);
  void Work();

  bool open_ = false;
  bool ownsSubsystem_ = false;
  int rate_ = 44100;
  std::string error_;
  std::mutex mutex_;  // guards everything below
  std::condition_variable wake_;
  std::condition_variable settled_;
  Bank effects_;
  Bank music_;
  std::string playing_;  // the loop asked for; it may still be in the making
  std::deque<Job> jobs_;
  Job current_;  // what the worker is making while `working_`
  bool working_ = false;
  bool stopping_ = false;
  std::thread worker_;
};

}  // namespace app
