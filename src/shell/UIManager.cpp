#include "shell/UIManager.h"

#include "boosters/BoostManager.h"
#include "boosters/ExchangeManager.h"
#include "boosters/GiftManager.h"
#include "boosters/TaskManager.h"
#include "boosters/ToolManager.h"
#include "bridge/VexCommonUtils.h"
#include "economy/BusinessManager.h"
#include "platform/Engine.h"
#include "progression/AchievementsManager.h"
#include "progression/ThemeManager.h"
#include "progression/UpgradeManager.h"
#include "progression/WorkerManager.h"
#include "shell/GuideManager.h"
#include "shell/LanguageManager.h"
#include "shell/MusicManager.h"
#include "shell/PopTextTipsManager.h"
#include "shell/RateManager.h"

namespace {

template <class T, class F>
void IfExists(F&& call) {
  if (T::instance) call(*T::instance);
}

bool IsChinese(const std::string& systemLanguage) { return LanguageManager::LanguageFor(systemLanguage) == "Chinese"; }

}  // namespace

UIManager::~UIManager() {
  if (instance == this) instance = nullptr;
}

void UIManager::Awake() {
  instance = this;
  UIStack = {};
  nowUIType = UIType::main;
}

bool UIManager::ScreenReady(int screen) const {
  const platform::Node* panel = UIPanel[static_cast<std::size_t>(screen)];
  // An empty box is no screen: the player would be left on one colour with no way back.
  if (!panel || panel->childCount() == 0) return false;
  switch (static_cast<UIType>(screen)) {
    case UIType::task:
      return TaskManager::instance != nullptr;
    case UIType::exchange:
      return ExchangeManager::instance != nullptr;
    case UIType::gift:
      return GiftManager::instance != nullptr;
    case UIType::theme:
      return ThemeManager::instance != nullptr;
    case UIType::achievement:
      return AchievementsManager::instance != nullptr;
    case UIType::boost:
      return BoostManager::instance != nullptr;
    case UIType::timeTools:
      return ToolManager::instance != nullptr;
    case UIType::manager:
      return WorkerManager::instance != nullptr;
    case UIType::upgrade:
      return UpgradeManager::instance != nullptr;
    default:
      return true;
  }
}

void UIManager::SwitchUI(int newUI) {
  if (newUI == 4 || newUI == 6 || newUI == 22 || newUI < 0 || newUI >= kUITypeCount) return;
  if (!ScreenReady(newUI)) {
    // A feature not built yet says so instead of opening an empty screen.
    if (PopTextTipsManager::instance)
      PopTextTipsManager::instance->ShowTips(LanguageManager::Instance().GetValue("即将开放"));
    return;
  }
  const UIType leaving = nowUIType;
  UIStack.push(leaving);
  platform::SetActive(UIPanel[static_cast<int>(leaving)], false);
  platform::SetActive(UIPanel[newUI], true);
  if (leaving == UIType::main && BusinessManager::instance) {
    for (auto* anim : BusinessManager::instance->achievementAnim)
      if (anim && anim->activeSelf()) anim->SetActive(false);
  }
  nowUIType = static_cast<UIType>(newUI);
  IfExists<MusicManager>([](MusicManager& m) { m.PlayEffect(MusicManager::open); });
  Refresh(nowUIType);
}

void UIManager::Refresh(UIType screen) {
  switch (screen) {
    case UIType::task:
      IfExists<TaskManager>([](TaskManager& m) { m.ShowTaskPanel(); });
      break;
    case UIType::exchange:
      IfExists<ExchangeManager>([](ExchangeManager& m) { m.ShowExchangePanel(); });
      break;
    case UIType::gift:
      IfExists<GiftManager>([](GiftManager& m) { m.ShowGiftPanel(); });
      break;
    case UIType::theme:
      IfExists<ThemeManager>([](ThemeManager& m) { m.ShowThemePanel(); });
      break;
    case UIType::achievement:
      IfExists<AchievementsManager>([](AchievementsManager& m) { m.ShowAchievementsPanel(); });
      break;
    case UIType::boost:
      IfExists<BoostManager>([](BoostManager& m) { m.ShowBoostPanel(); });
      break;
    case UIType::timeTools:
      IfExists<ToolManager>([](ToolManager& m) { m.ShowToolManager(); });
      break;
    case UIType::manager:
      IfExists<WorkerManager>([](WorkerManager& m) { m.ShowManagerPanel(); });
      break;
    case UIType::upgrade:
      IfExists<UpgradeManager>([](UpgradeManager& m) {
        m.ShowMoneyUpgradePanel();
        m.ShowDiaUpgrade();
      });
      break;
    default:
      break;
  }
}

void UIManager::ReturnFormerUI() {
  // The interface only offers a way back from screens entered through SwitchUI; an empty
  // stack falls back to the main screen rather than reading past it.
  platform::SetActive(UIPanel[static_cast<int>(nowUIType)], false);
  if (UIStack.empty()) {
    nowUIType = UIType::main;
  } else {
    nowUIType = UIStack.top();
    UIStack.pop();
  }
  platform::SetActive(UIPanel[static_cast<int>(nowUIType)], true);
  IfExists<MusicManager>([](MusicManager& m) { m.PlayEffect(MusicManager::close); });
  // Back on the main screen after a visit elsewhere is when the rate prompt may ask, unless
  // the tutorial is talking.
  const GuideManager* guide = GuideManager::instance;
  const bool guideShown = guide && guide->guidePanel && guide->guidePanel->activeInHierarchy();
  if (nowUIType == UIType::main && !guideShown) IfExists<RateManager>([](RateManager& m) { m.PopRatePanel(); });
}

bool UIManager::MainPanelChildClose() const {
  platform::Node* mainPanel = UIPanel[0];
  if (!mainPanel || !mainPanel->activeInHierarchy()) return false;
  for (platform::Node* child : mainPanelChildPanel)
    if (child && child->activeInHierarchy()) return false;
  return true;
}

void UIManager::ShowGetDiaPanel() {
  platform::SetActive(GetDiaPanel, true);
  const bool chinese = IsChinese(platform::Engine::Get().screen.systemLanguage);
  platform::SetActive(GetDiaPanelLableCn, chinese);
  platform::SetActive(GetDiaPanelLableEn, !chinese);
  // The shortage toast that came with it must not cover the panel's video button.
  if (PopTextTipsManager::instance) PopTextTipsManager::instance->KeepClear();
}

bool UIManager::Back() {
  if (GetDiaPanel && GetDiaPanel->activeInHierarchy()) {
    CloseGetDiaPanel();
    return true;
  }
  if (nowUIType == UIType::main) return CloseMainPopup();
  ReturnFormerUI();
  return true;
}

// A popup over the main screen closes through its own close button, so it closes as a tap
// would. Nothing closes while something without a close button is up (the tutorial, the
// flying angels): it is not the player's to dismiss.
bool UIManager::CloseMainPopup() {
  platform::Node* close = nullptr;
  for (platform::Node* panel : mainPanelChildPanel) {
    if (!panel || !panel->activeInHierarchy()) continue;
    platform::Node* c = panel->Find("card/close");
    if (!c || !c->activeInHierarchy() || !c->button() || !c->button()->interactable || !c->button()->onClick)
      return false;
    close = c;
  }
  if (!close) return false;
  close->button()->onClick();
  return true;
}

void UIManager::CloseGetDiaPanel() { platform::SetActive(GetDiaPanel, false); }

void UIManager::ShowMenu() { platform::SetActive(menuFeedBackBtn, VexCommonUtils::CanFeedback()); }
