#include "progression/TipsManager.h"

#include "persistence/SaveData.h"
#include "shell/GuideManager.h"

namespace {

std::size_t Index(int theme) { return theme == 1 ? 1 : 0; }

bool Lit(const platform::Node* dot) { return dot && dot->activeSelf(); }

}  // namespace

TipsManager::~TipsManager() {
  if (instance == this) instance = nullptr;
}

void TipsManager::Awake() {
  instance = this;
  managerState_ = {-1, -1};
  upgradeState_ = {-1, -1};
  guideStepDone_ = false;
  // Only the first map's hints come back at start; the other map's return when it is entered.
  if (SaveData::GetManagerTipsState(0) == 1) ShowManagerTips(0);
  if (SaveData::GetUpgradeTipsState(0) == 1) ShowUpgradeTips(0);
  if (SaveData::GetTaskTipsState(0) == 1) ShowTaskTable(0);
}

void TipsManager::StoreManagerState(int theme, int state) {
  int& known = managerState_[Index(theme)];
  if (known == state) return;
  SaveData::SaveManagerTipsState(state, theme);
  known = state;
}

void TipsManager::StoreUpgradeState(int theme, int state) {
  int& known = upgradeState_[Index(theme)];
  if (known == state) return;
  SaveData::SaveUpgradeTipsState(state, theme);
  known = state;
}

void TipsManager::ShowManagerTips(int theme) {
  GuideManager* guide = GuideManager::instance;
  // Cheap tests first: the stored step is read only while a tutorial can open it, and once
  // seen done it stays done.
  if (theme == 0 && guide && !guideStepDone_ && !(guide->guidePanel && guide->guidePanel->activeInHierarchy())) {
    if (SaveData::GetGuideStepSituation(GuideStep::kManagers) == 0)
      guide->ShowGuide(GuideStep::kManagers);
    else
      guideStepDone_ = true;
  }
  const std::size_t i = Index(theme);
  platform::SetActive(tipsMenu[i], true);
  platform::SetActive(tipsManager[i], true);
  StoreManagerState(theme, 1);
}

void TipsManager::CloseManagerTips(int theme) {
  const std::size_t i = Index(theme);
  if (!Lit(tipsManager[i])) return;
  platform::SetActive(tipsManager[i], false);
  StoreManagerState(theme, 0);
  if (!Lit(tipsUpgrade[i])) platform::SetActive(tipsMenu[i], false);
}

void TipsManager::ShowUpgradeTips(int theme) {
  const std::size_t i = Index(theme);
  platform::SetActive(tipsMenu[i], true);
  platform::SetActive(tipsUpgrade[i], true);
  StoreUpgradeState(theme, 1);
}

void TipsManager::CloseUpgradeTips(int theme) {
  const std::size_t i = Index(theme);
  if (!Lit(tipsUpgrade[i])) return;
  platform::SetActive(tipsUpgrade[i], false);
  StoreUpgradeState(theme, 0);
  if (!Lit(tipsManager[i])) platform::SetActive(tipsMenu[i], false);
}

void TipsManager::ShowTaskTable(int theme) {
  platform::SetActive(tipsTask[Index(theme)], true);
  SaveData::SaveTaskTipsState(1, theme);
}

void TipsManager::CloseTaskTable(int theme) {
  platform::SetActive(tipsTask[Index(theme)], false);
  SaveData::SaveTaskTipsState(0, theme);
}

void TipsManager::ShowTurnTable() { platform::SetActive(tipsTurntable, true); }

void TipsManager::CloseTurnTable() { platform::SetActive(tipsTurntable, false); }

void TipsManager::SwitchTheme(int theme) {
  // The entries are shared by both maps: the other map's dots go out with it (their states stay
  // stored and come back when it is entered again).
  const std::size_t other = Index(1 - theme);
  for (auto* dots : {&tipsManager, &tipsUpgrade, &tipsTask}) platform::SetActive((*dots)[other], false);
  for (std::size_t i = 0; i < Theme0Btn.size(); ++i) {
    platform::SetActive(Theme0Btn[i], theme == 0);
    if (i < Theme1Btn.size()) platform::SetActive(Theme1Btn[i], theme == 1);
  }
}
