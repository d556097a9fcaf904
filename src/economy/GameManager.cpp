#include "economy/GameManager.h"

#include "economy/BusinessManager.h"
#include "economy/OffLineManager.h"
#include "persistence/DateTimeScript.h"
#include "persistence/SaveData.h"
#include "shell/GuideManager.h"

GameManager::~GameManager() {
  if (instance == this) instance = nullptr;
}

void GameManager::Awake() { instance = this; }

void GameManager::Update(float dt) {
  // Without a quit hook (a crash, a killed process) the next start counts the absence from
  // here, so the stretch played since the last leave is not paid a second time. The write
  // does not flush: it becomes durable with the next flushing write, like the cash.
  sincePlayedUntil_ += dt;
  if (sincePlayedUntil_ < kPlayedUntilStep) return;
  sincePlayedUntil_ = 0;
  SaveData::SavePlayedUntil(DateTimeScript::GetDateTime_Now(SaveData::GetPlayedUntil()));
}

void GameManager::OnApplicationPause(bool paused) {
  if (paused) {
    RecordLeave();
    isFocus = true;
    return;
  }
  const bool guideShowing = GuideManager::instance && GuideManager::instance->guidePanel &&
                            GuideManager::instance->guidePanel->activeInHierarchy();
  if (isFocus && !guideShowing && OffLineManager::instance) OffLineManager::instance->ShowStartGameGatherUI();
}

void GameManager::OnApplicationQuit() { RecordLeave(); }

void GameManager::RecordLeave() {
  // The leave moment and the countdowns it goes with, in one commit. Never moves the leave
  // moment backwards, whatever the clock says.
  SaveData::FlushGroup leave;
  SaveData::SaveGatherTime(DateTimeScript::GetDateTime_Now(SaveData::GetGatherTime()));
  if (BusinessManager::instance) BusinessManager::instance->StageCountdowns();
}
