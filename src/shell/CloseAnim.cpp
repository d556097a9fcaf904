#include "shell/CloseAnim.h"

#include "boosters/GiftManager.h"
#include "boosters/UFOManager.h"
#include "persistence/SaveData.h"
#include "shell/GuideManager.h"
#include "shell/MusicManager.h"

void CloseAnim::Close() {
  platform::SetActive(self, false);
  GuideManager* guide = GuideManager::instance;
  // The first reset's step is shown until it is closed, not after every later exchange.
  if (SaveData::GetReviveTimes(0) == 1 && SaveData::GetGuideStepSituation(GuideStep::kFirstReset) == 0 && self &&
      self->name() == "FlyAngelPanel" && guide && !(guide->guidePanel && guide->guidePanel->activeInHierarchy()))
    guide->ShowGuide(GuideStep::kFirstReset);
  if (MusicManager::instance) MusicManager::instance->PlayMusicEffect(MusicManager::angelReset);
}

void CloseAnim::CloseAchieveAnim() { platform::SetActive(self, false); }

void CloseAnim::UFO() {
  if (UFOManager::instance) UFOManager::instance->AnimOver();
  platform::SetActive(self, false);
}

void CloseAnim::GetOffLineMoney() {
  // The same order as at start-up: a player not yet welcomed gets the tutorial first, the
  // day's gift comes on a later start.
  GuideManager* guide = GuideManager::instance;
  if (guide && SaveData::GetGuideStepSituation(GuideStep::kWelcome) == 0) {
    platform::SetActive(self, false);
    guide->ShowGuide(GuideStep::kWelcome);
    return;
  }
  if (GiftManager::instance) GiftManager::instance->PopGiftPanel();
  platform::SetActive(self, false);
}
