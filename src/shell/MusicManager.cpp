/*
 * Plays the current map's track and single sound effects, each kind behind its own saved switch. A
 * switch counts as on only when its saved value is 1. Clicks save the flipped value first, because
 * the button pair and PlayMusic read it back from the save.
 */
#include "shell/MusicManager.h"

#include "persistence/SaveData.h"
#include "platform/Engine.h"

namespace {

void ShowPair(const std::array<platform::Node*, 2>& pair, bool on) {
  platform::SetActive(pair[0], on);
  platform::SetActive(pair[1], !on);
}

}  // namespace

MusicManager::~MusicManager() {
  if (instance == this) instance = nullptr;
}

void MusicManager::Awake() {
  instance = this;
  music = &platform::Engine::Get().audio;
  musicEffect = music;
  ShowMusicBtn();
  ShowMusicEffectBtn();
  if (SaveData::GetMusicState() == 1) PlayMusic();
}

void MusicManager::PlayMusic() {
  if (!music) return;
  // Checked here so ClickMusicBtn can call this after either flip: switched off, the track stops.
  if (SaveData::GetMusicState() != 1) {
    music->StopMusic();
    return;
  }
  music->PlayMusic(SaveData::GetNowType() == 0 ? newBgm : oldBgm);
}

void MusicManager::PlayMusicEffect(int type) {
  if (!musicEffect || SaveData::GetMusicEffectState() != 1) return;
  // The range test must come before the index. Entry 3 has an empty name by default, so type 3
  // plays nothing.
  if (type < 0 || type >= kMusicTypeCount || musicClip[static_cast<std::size_t>(type)].empty()) return;
  musicEffect->PlayEffect(musicClip[static_cast<std::size_t>(type)]);
}

void MusicManager::PlayClip(const std::string& clip) {
  if (musicEffect && SaveData::GetMusicEffectState() == 1) musicEffect->PlayEffect(clip);
}

void MusicManager::ClickMusicBtn() {
  SaveData::SaveMusicState(SaveData::GetMusicState() == 1 ? 0 : 1);
  ShowMusicBtn();
  PlayMusic();
}

void MusicManager::ClickMusicEffectBtn() {
  SaveData::SaveMusicEffectState(SaveData::GetMusicEffectState() == 1 ? 0 : 1);
  ShowMusicEffectBtn();
}

void MusicManager::ShowMusicBtn() { ShowPair(musicBtn, SaveData::GetMusicState() == 1); }

void MusicManager::ShowMusicEffectBtn() { ShowPair(musicEffectBtn, SaveData::GetMusicEffectState() == 1); }
