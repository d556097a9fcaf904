/*
 * Turns sound names into samples, keeps them by name and plays them on SDL_mixer channels. The
 * constructor opens the device and queues the usual effects for a worker thread, which takes jobs
 * until the destructor stops it. One mutex guards the banks and the queue and is released during
 * synthesis, so callers need not wait for it. A loop that is not made yet is recorded as wanted
 * and queued, and the worker starts it if it is still wanted.
 */
#include "host/audio/SdlAudio.h"

#include "host/audio/QuietStderr.h"
#include "host/audio/Synth.h"

namespace app {

namespace {

constexpr int kMusicChannel = 0;
constexpr int kMusicVolume = MIX_MAX_VOLUME * 2 / 5;

}  // namespace

SdlAudio::SdlAudio() {
  // Opening tries every sound system in turn; what each says on the way is not for the player.
  const QuietStderr quiet;
  if (SDL_WasInit(SDL_INIT_AUDIO) == 0) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      error_ = SDL_GetError();
      return;
    }
    ownsSubsystem_ = true;
  }
  // No format changes allowed: the synthesised chunks are made for exactly this format.
  if (Mix_OpenAudioDevice(rate_, AUDIO_S16SYS, 2, 1024, nullptr, 0) != 0) {
    error_ = Mix_GetError();
    return;
  }
  open_ = true;
  Mix_AllocateChannels(12);
  // Keeps channel 0 out of the free-channel pick in PlayEffect, so an effect cannot cut off the
  // loop; 11 of the 12 remain for effects.
  Mix_ReserveChannels(1);
  Mix_Volume(kMusicChannel, kMusicVolume);
  for (const char* name : {"open", "close", "expand", "achieve", "angelReset", "buy", "sign", "takeGold", "openReward",
                           "turnTable", "ufo", "coin", "unlock", "refuse"})
    jobs_.push_back({name, false});
  worker_ = std::thread([this] { Work(); });
}

SdlAudio::~SdlAudio() {
  if (worker_.joinable()) {
    {
      std::lock_guard lock(mutex_);
      // Set under the lock: otherwise the worker could test the flag, miss the notify and sleep
      // on, and the join would hang.
      stopping_ = true;
    }
    wake_.notify_all();
    worker_.join();
  }
  if (open_) {
    Mix_HaltChannel(-1);
    // Chunks are freed once nothing plays them and before the mixer closes.
    effects_.clear();
    music_.clear();
    Mix_CloseAudio();
  }
  if (ownsSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

SdlAudio::Sound* SdlAudio::Make(Bank& bank, const std::string& name, bool music) {
  {
    std::lock_guard lock(mutex_);
    if (auto it = bank.find(name); it != bank.end()) return it->second.chunk ? &it->second : nullptr;
  }
  std::vector<int16_t> pcm = music ? SynthMusic(name, rate_) : SynthEffect(name, rate_);
  std::lock_guard lock(mutex_);
  // Both threads may have synthesised the same name; the first to insert wins and the other
  // samples are dropped. Map entries never move, so the returned pointer outlives the lock.
  auto [it, fresh] = bank.try_emplace(name);
  Sound& s = it->second;
  if (fresh) {
    // Moved into place first, because the chunk keeps a pointer to these samples, not a copy.
    s.pcm = std::move(pcm);
    s.chunk.reset(
        Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(s.pcm.data()), static_cast<Uint32>(s.pcm.size() * sizeof(int16_t))));
  }
  return s.chunk ? &s : nullptr;
}

void SdlAudio::Work() {
  std::unique_lock lock(mutex_);
  while (true) {
    wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
    if (stopping_) break;
    current_ = std::move(jobs_.front());
    jobs_.pop_front();
    working_ = true;
    const Job job = current_;
    lock.unlock();
    Sound* s = Make(job.music ? music_ : effects_, job.name, job.music);
    lock.lock();
    // Still the loop wanted, and not started meanwhile by a second ask.
    if (s && job.music && playing_ == job.name && !stopping_) Mix_PlayChannel(kMusicChannel, s->chunk.get(), -1);
    working_ = false;
    if (jobs_.empty()) settled_.notify_all();
  }
  working_ = false;
  settled_.notify_all();
}

void SdlAudio::Settle() {
  std::unique_lock lock(mutex_);
  // Without a device there is no worker, and this returns at once.
  settled_.wait(lock, [this] { return stopping_ || !worker_.joinable() || (jobs_.empty() && !working_); });
}

void SdlAudio::PlayMusic(const std::string& name) {
  if (!open_) return;
  std::lock_guard lock(mutex_);
  playing_ = name;
  if (auto it = music_.find(name); it != music_.end()) {
    if (it->second.chunk) Mix_PlayChannel(kMusicChannel, it->second.chunk.get(), -1);
    return;
  }
  // The loop asked for before stops now, as it did when every loop was made on the spot.
  Mix_HaltChannel(kMusicChannel);
  // Already in the making: the worker finds the name in playing_ and starts it.
  if (working_ && current_.music && current_.name == name) return;
  for (const Job& j : jobs_)
    if (j.music && j.name == name) return;
  // Loops come before the effects still waiting.
  auto at = jobs_.begin();
  while (at != jobs_.end() && at->music) ++at;
  jobs_.insert(at, {name, true});
  wake_.notify_all();
}

void SdlAudio::StopMusic() {
  if (!open_) return;
  std::lock_guard lock(mutex_);
  playing_.clear();
  Mix_HaltChannel(kMusicChannel);
}

void SdlAudio::PlayEffect(const std::string& name) {
  if (!open_) return;
  if (Sound* s = Make(effects_, name, false)) Mix_PlayChannel(-1, s->chunk.get(), 0);
}

}  // namespace app
