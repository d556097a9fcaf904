/*
 * Makes sounds from synthesised samples and plays them on SDL_mixer channels. The constructor
 * opens the device and prepares the common effects; Get builds any other sound at its first use
 * and keeps it by name in its bank. Music loops on one reserved channel while effects take
 * whichever other channel is free. Playback depends on open_, which is set only once the device
 * has opened.
 */
#include "app/SdlAudio.h"

#include "app/QuietStderr.h"
#include "app/Synth.h"

namespace app {

namespace {

constexpr int kMusicChannel = 0;
// With SDL_mixer's maximum of 128 this is 51 in whole numbers.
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
    // Noted before the device is tried, so the destructor shuts down the subsystem even if opening
    // the device fails, but leaves alone one that was already running.
    ownsSubsystem_ = true;
  }
  // No format changes allowed: the synthesised chunks are made for exactly this format.
  if (Mix_OpenAudioDevice(rate_, AUDIO_S16SYS, 2, 1024, nullptr, 0) != 0) {
    error_ = Mix_GetError();
    return;
  }
  open_ = true;
  Mix_AllocateChannels(12);
  // Reserves channel 0, so effects played on channel -1 cannot take the music's place; that leaves
  // eleven, and an effect is dropped when all are busy.
  Mix_ReserveChannels(1);
  Mix_Volume(kMusicChannel, kMusicVolume);
  for (const char* name : {"open", "close", "expand", "achieve", "angelReset", "buy", "sign", "takeGold", "openReward",
                           "turnTable", "ufo", "coin", "unlock", "refuse"})
    Get(effects_, name, false);
}

SdlAudio::~SdlAudio() {
  if (open_) {
    // The order matters: playback stops before the samples it reads are freed, and the chunks are
    // freed before the mixer closes.
    Mix_HaltChannel(-1);
    effects_.clear();
    music_.clear();
    Mix_CloseAudio();
  }
  if (ownsSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

SdlAudio::Sound* SdlAudio::Get(std::map<std::string, Sound, std::less<>>& bank, const std::string& name, bool music) {
  // A sound whose chunk could not be made stays in the bank with a null chunk, so it is not
  // synthesised again on each request.
  if (auto it = bank.find(name); it != bank.end()) return it->second.chunk ? &it->second : nullptr;
  // Map entries do not move when others are added, so the returned pointer and the samples behind
  // the chunk stay valid.
  Sound& s = bank[name];
  s.pcm = music ? SynthMusic(name, rate_) : SynthEffect(name, rate_);
  s.chunk.reset(
      Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(s.pcm.data()), static_cast<Uint32>(s.pcm.size() * sizeof(int16_t))));
  return s.chunk ? &s : nullptr;
}

void SdlAudio::PlayMusic(const std::string& name) {
  if (!open_) return;
  Sound* s = Get(music_, name, true);
  if (!s) return;
  playing_ = name;
  Mix_PlayChannel(kMusicChannel, s->chunk.get(), -1);
}

void SdlAudio::StopMusic() {
  if (!open_) return;
  playing_.clear();
  Mix_HaltChannel(kMusicChannel);
}

void SdlAudio::PlayEffect(const std::string& name) {
  if (!open_) return;
  if (Sound* s = Get(effects_, name, false)) Mix_PlayChannel(-1, s->chunk.get(), 0);
}

}  // namespace app
