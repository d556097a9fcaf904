/*
 * Decides when to ask for a rating and turns the slider's value into stars. PopRatePanel() works
 * from a stored counter and a stored due time, and opens the panel only when both allow it. The
 * slider then calls Change(), which picks one of One() to Five(); the two highest also store the
 * praise flag that stops later prompts.
 */
#include "shell/RateManager.h"

#include "bridge/VexCommonUtils.h"
#include "persistence/DateTimeScript.h"
#include "persistence/SaveData.h"

RateManager::~RateManager() {
  if (instance == this) instance = nullptr;
}

void RateManager::Awake() {
  if (slider && slider->slider()) slider->slider()->onValueChanged = [this](float v) { Change(v); };
  LightStars(4);
  HideCloseButtons();
  instance = this;
}

void RateManager::PopRatePanel() {
  if (SaveData::GetIsPraise() == 1) return;
  const int asked = SaveData::GetShowPraiseNum();
  if (asked <= 0) {
    // The first request only schedules the first prompt.
    SaveData::FlushGroup group;
    SaveData::SavePraiseTime(DateTimeScript::GetNewDateTime(0, 0, 0, kPromptHours, 0, 0));
    SaveData::SaveShowPraiseNum(1);
    return;
  }
  // The counter goes from 0 to 1 without a prompt; prompts at 1, 2 and 3 leave it at 4, which ends
  // here.
  if (asked >= kLastRequest) return;
  if (DateTimeScript::SecondsUntil(SaveData::GetPraiseTime()) > 0) return;
  {
    // Counted before the panel opens, so a prompt the player ignores still uses up one of the
    // three.
    SaveData::FlushGroup group;
    SaveData::SavePraiseTime(DateTimeScript::GetNewDateTime(0, 0, 0, kPromptHours, 0, 0));
    SaveData::SaveShowPraiseNum(asked + 1);
  }
  ShowRatePanel();
}

void RateManager::ShowRatePanel() {
  LightStars(4);
  // The way out shows from the start: a prompt the player cannot leave is a trap, not a question.
  ShowCloseButtons();
  platform::SetActive(ratePanel, true);
  timer = 0;
}

void RateManager::Change(float value) {
  if (value > 0 && value < 0.2f) {
    One();
    return;
  }
  // Widened to double, 0.2f, 0.4f, 0.6f and 0.8f lie just above the decimal bounds, so each falls
  // into the higher band: 0.8f gives five stars. Zero matches no band and leaves the stars alone.
  const double v = value;
  if (v >= 0.2 && v < 0.4)
    Two();
  else if (v >= 0.4 && v < 0.6)
    Three();
  else if (v >= 0.6 && v < 0.8)
    Four();
  else if (v > 0.8)
    Five();
}

void RateManager::One() {
  LightStars(1);
  ShowCloseButtons();
}

void RateManager::Two() {
  LightStars(2);
  ShowCloseButtons();
}

void RateManager::Three() {
  LightStars(3);
  ShowCloseButtons();
}

void RateManager::Four() {
  LightStars(4);
  SaveData::SaveIsPraise(1);
  VexCommonUtils::Rate();
}

void RateManager::Five() {
  LightStars(5);
  SaveData::SaveIsPraise(1);
  VexCommonUtils::Rate();
}

void RateManager::CloseRatePanel() { platform::SetActive(ratePanel, false); }

void RateManager::LightStars(int lit) {
  // With lit = 4, entries 0 to 3 are hidden and only entry 4 stays grey.
  for (int k = 0; k < static_cast<int>(grayStar.size()); ++k) platform::SetActive(grayStar[k], k >= lit);
}

void RateManager::ShowCloseButtons() {
  platform::SetActive(close, true);
  platform::SetActive(close1, true);
}

void RateManager::HideCloseButtons() {
  platform::SetActive(close, false);
  platform::SetActive(close1, false);
}
