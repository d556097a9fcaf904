/*
 * Runs the tutorial as numbered steps of which at most one is open, its number in shown_, or -1
 * for none. ShowGuide opens a step and moves the control it points at into the step's own content;
 * CloseGuide returns the control, stores the step as done and opens the one that follows, if there
 * is one. The click, guide and notification methods decide, largely from the stored marks, whether
 * a step is due. Awake uses the same marks to choose which buttons start locked. Update closes a
 * step whose control has gone, and a waiting routine leads from kProduce to kLevelUp.
 */
#include "shell/GuideManager.h"

#include "economy/BusinessCatalogue.h"
#include "economy/BusinessManager.h"
#include "economy/CalculationManager.h"
#include "economy/OffLineManager.h"
#include "persistence/SaveData.h"
#include "platform/Engine.h"
#include "platform/Layout.h"
#include "progression/AngelManager.h"
#include "progression/TipsManager.h"
#include "shell/LanguageManager.h"
#include "shell/PopTextTipsManager.h"
#include "shell/UIManager.h"

namespace {

bool Done(int step) { return SaveData::GetGuideStepSituation(step) != 0; }
void MarkDone(int step) { SaveData::SaveGuideStepSituation(step, 1); }

void SetSpeed(platform::Node* n, float speed) {
  if (n && n->animator()) n->animator()->SetSpeed(speed);
}

void SetAlpha(platform::Node* n, float alpha) {
  if (n && n->image()) n->image()->color.a = alpha;
}

void ShowAll(const std::vector<platform::Node*>& nodes, bool shown) {
  for (platform::Node* n : nodes) {
    platform::SetActive(n, shown);
    // Shown again, a burst plays.
    if (shown && n && n->particle()) n->particle()->Restart();
  }
}

}  // namespace

// The waiting routine captures this object, so it has to be stopped before the object goes.
GuideManager::~GuideManager() {
  StopWaiting();
  if (instance == this) instance = nullptr;
}

void GuideManager::Awake() {
  instance = this;
  if (!Done(GuideStep::kMenu)) {
    SetAlpha(turnTableTips, 0);
    if (menuAnim && menuAnim->animator()) {
      menuAnim->animator()->Play("MenuAnim");
      menuAnim->animator()->SetSpeed(0);
    }
  }
  // kMenu can be done long before kTurnTable, so the tips need a test of their own.
  if (!Done(GuideStep::kTurnTable)) SetAlpha(turnTableTips, 0);
  // Locks are not stored: each start rebuilds them from the done marks.
  for (int step = GuideStep::kFirstLocked; step <= GuideStep::kLastLocked; ++step)
    if (!Done(step)) LockUnGuideBtn(step);
}

void GuideManager::Update(float dt) {
  if (shown_ < 0) {
    // The reset is explained the first time the angel screen shows it ready to use.
    if (UIManager::instance && UIManager::instance->nowUIType == UIType::angel && !Done(GuideStep::kAngelReset))
      Guide15();
    return;
  }
  const auto s = static_cast<std::size_t>(shown_);
  // Counted down ahead of the early returns below, so the cover also goes for a step that has no
  // lifted control.
  if (settling_ > 0) {
    settling_ -= dt;
    if (settling_ <= 0) platform::SetActive(settleCover[s], false);
  }
  if (!lifted_[s]) return;
  platform::Node* obj = guideObj[s];
  platform::Node* home = guideObjParent[s];
  // Only while the step can be seen: a step under a hidden main screen waits for it.
  if (!PanelShown()) return;
  // While lifted, the control sits in the step's content, so its former parent has to tell whether
  // the screen it belongs to is still open.
  if (!obj->activeSelf() || (home && !home->activeInHierarchy())) CloseGuide(shown_);
}

bool GuideManager::ContentShown(int step) const {
  platform::Node* c = guidePanelObj[static_cast<std::size_t>(step)];
  return c && c->activeInHierarchy();
}

bool GuideManager::ControlUsable(int step) const {
  const auto s = static_cast<std::size_t>(step);
  const platform::Node* obj = guideObj[s];
  if (!obj) return true;
  if (obj->button() && !obj->button()->interactable) return false;
  const platform::Node* cover = guideObjCover[s];
  return !(cover && cover->activeSelf());
}

// The refusals come before any side effect, so a refused call leaves marks, locks and the offline
// particles as they were. A step already done is not refused here: a caller that wants it once
// must test the mark.
void GuideManager::ShowGuide(int step) {
  if (!Valid(step)) return;
  // Opening a shown step again changes nothing; another step shown keeps the screen.
  if (shown_ == step || shown_ >= 0) return;
  // A step pointing at a control that cannot be used would leave the player stuck.
  if (!ControlUsable(step)) return;
  if (OffLineManager::instance) OffLineManager::instance->TakeOffParticle();
  switch (step) {
    case GuideStep::kWelcome:
      // Stored this early, kMenu counts as done after an interrupted tutorial, and Awake does not
      // freeze the menu animation again.
      MarkDone(GuideStep::kMenu);
      break;
    case GuideStep::kManagers:
      // Moved out of mainPanel before the switch, so the guide's visibility does not hang on that
      // panel while another screen is open.
      PanelToTop();
      if (UIManager::instance) UIManager::instance->SwitchUI(26);
      MarkDone(GuideStep::kManagers);
      break;
    case GuideStep::kUnlockBusiness:
      if (businessScroll && businessScroll->scrollView()) {
        // Writing the position moves nothing by itself, so the scroll is applied and the listener
        // told by hand.
        businessScroll->scrollView()->verticalPosition = 1;
        platform::ApplyScroll(*businessScroll);
        if (businessScroll->scrollView()->onValueChanged) businessScroll->scrollView()->onValueChanged(1);
      }
      MarkDone(GuideStep::kUnlockBusiness);
      break;
    case GuideStep::kTimeSkip:
    case GuideStep::kGold: {
      const std::vector<platform::Node*>& set = step == GuideStep::kTimeSkip ? clockParticle : goldParticle;
      if (!set.empty() && set.front() && set.front()->parent()) set.front()->parent()->SetActive(true);
      ShowAll(set, true);
      UnlockGuidedBtn(step);
      MarkDone(step);
      break;
    }
    case GuideStep::kTasks:
    case GuideStep::kDoubleProfit:
    case GuideStep::kTurnTable:
    case GuideStep::kRocket:
    case GuideStep::kAngels:
    case GuideStep::kThemeMap:
      // Stored on opening, so quitting with the step on screen does not lock the button again at
      // the next start.
      UnlockGuidedBtn(step);
      MarkDone(step);
      break;
    case GuideStep::kAngelReset:
      PanelToTop();
      MarkDone(GuideStep::kAngelReset);
      break;
    default:
      break;
  }
  platform::SetActive(guidePanel, true);
  platform::SetActive(guidePanelObj[static_cast<std::size_t>(step)], true);
  // The welcome opens with the game, before the player has tapped anything.
  settling_ = step == GuideStep::kWelcome ? 0 : kSettleSeconds;
  // Update takes the cover away after kSettleSeconds; the welcome has a time of 0 and goes without
  // it.
  platform::SetActive(settleCover[static_cast<std::size_t>(step)], settling_ > 0);
  shown_ = step;
  Lift(step);
  if (arrange) arrange(step);
}

// The control leaves the content before the content is hidden, or it would vanish along with it.
// shown_ is cleared before the switch, because ShowGuide refuses to open a step while another is
// shown.
void GuideManager::CloseGuide(int step) {
  if (!Valid(step) || shown_ != step) return;
  PutBack(step);
  platform::SetActive(guidePanel, false);
  platform::SetActive(guidePanelObj[static_cast<std::size_t>(step)], false);
  platform::SetActive(settleCover[static_cast<std::size_t>(step)], false);
  settling_ = 0;
  shown_ = -1;
  MarkDone(step);
  if (OffLineManager::instance) OffLineManager::instance->TakeOnParticle();
  switch (step) {
    case GuideStep::kWelcome:
      // kProduce must be open before the wait starts: the first check runs inside StartWaiting and
      // may close it straight away.
      ShowGuide(GuideStep::kProduce);
      StartWaiting();
      break;
    case GuideStep::kLevelUp:
      ShowGuide(GuideStep::kProduceAgain);
      break;
    case GuideStep::kProduceAgain:
      ShowGuide(GuideStep::kMenu);
      break;
    case GuideStep::kMenu:
      UnlockGuidedBtn(GuideStep::kMenu);
      break;
    case GuideStep::kManagers:
      PanelBack();
      // Back from the managers screen, unless something else has left it already.
      if (UIManager::instance && UIManager::instance->nowUIType == UIType::manager)
        UIManager::instance->ReturnFormerUI();
      if (TipsManager::instance) TipsManager::instance->CloseManagerTips(0);
      break;
    case GuideStep::kUnlockBusiness:
      ShowGuide(GuideStep::kTasks);
      break;
    case GuideStep::kAngelReset:
      PanelBack();
      break;
    default:
      break;
  }
  // The last business of the map unlocked with angels to claim: introduce them.
  if (shown_ < 0 && !Done(GuideStep::kAngels) && BusinessManager::instance && AngelManager::instance) {
    // A map has ten businesses, numbered on from the map before: map 2 has 20 to 29. A single one
    // at level 0 ends the loop and leaves the angels for later.
    const int theme = SaveData::GetNowType();
    bool all = true;
    for (int b = theme * 10; b < theme * 10 + 10 && all; ++b) all = SaveData::GetBusinessLevel(b) > 0;
    platform::Node* walletPanel = CalculationManager::instance ? CalculationManager::instance->guidePanel : nullptr;
    if (all && !(walletPanel && walletPanel->activeInHierarchy()) && AngelManager::instance->CanGetAngel())
      ShowGuide(GuideStep::kAngels);
  }
}

void GuideManager::LockMessage() {
  if (PopTextTipsManager::instance)
    PopTextTipsManager::instance->ShowTips(LanguageManager::Instance().GetValue("未解锁"));
}

// The step's distance from kFirstBusinessStep is the business's index in kTrackNames, so kTasks
// names business 1. Steps without a text of their own, or with an empty translation, get the plain
// message.
void GuideManager::LockMessage(int step) {
  // The steps from tasks to gold come with the unlock of the city's businesses 1 to 6.
  constexpr int kFirstBusinessStep = GuideStep::kTasks - 1;
  const LanguageManager& lang = LanguageManager::Instance();
  std::string text;
  if (step >= GuideStep::kTasks && step <= GuideStep::kGold) {
    text = lang.GetValue("未解锁：解锁{0}后开放");
    const std::string name = lang.GetValue(business::kTrackNames[static_cast<std::size_t>(step - kFirstBusinessStep)]);
    if (const auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, name);
  } else if (step == GuideStep::kAngels) {
    text = lang.GetValue("未解锁：所有产业解锁后开放");
  } else if (step == GuideStep::kThemeMap) {
    text = lang.GetValue("未解锁：天使投资人之后开放");
  }
  if (text.empty()) {
    LockMessage();
    return;
  }
  if (PopTextTipsManager::instance) PopTextTipsManager::instance->ShowTips(text);
}

// The counterpart of UnlockGuidedBtn: a change to a case here needs its opposite there. The
// wheel's tips are the exception, hidden in Awake but shown again by the unlock.
void GuideManager::LockUnGuideBtn(int step) {
  switch (step) {
    case GuideStep::kTasks:
      platform::SetActive(taskLockPanel, true);
      break;
    case GuideStep::kDoubleProfit:
      platform::SetActive(doubleLockPanel, true);
      SetSpeed(doubleBtnAnim, 0);
      platform::SetActive(doubleBtnTime, false);
      break;
    case GuideStep::kTimeSkip:
      for (platform::Node* n : skipLockPanel) platform::SetActive(n, true);
      ShowAll(clockParticle, false);
      break;
    case GuideStep::kTurnTable:
      platform::SetActive(turntableLockPanel, true);
      break;
    case GuideStep::kRocket:
      platform::SetActive(rocketLockPanel, true);
      SetSpeed(rocketBtnAnim, 0);
      platform::SetActive(rocketBtnTime, false);
      break;
    case GuideStep::kGold:
      for (platform::Node* n : goldLockPanel) platform::SetActive(n, true);
      ShowAll(goldParticle, false);
      break;
    case GuideStep::kAngels:
      platform::SetActive(angelLockPanel, true);
      break;
    case GuideStep::kThemeMap:
      platform::SetActive(mapLockPanel, true);
      break;
    default:
      break;
  }
}

// Called as a feature's step opens, but for kMenu as it closes. kMenu has no lock panel: its
// unlock restarts the animation that Awake stopped.
void GuideManager::UnlockGuidedBtn(int step) {
  switch (step) {
    case GuideStep::kMenu:
      SetSpeed(menuAnim, 1);
      break;
    case GuideStep::kTasks:
      platform::SetActive(taskLockPanel, false);
      break;
    case GuideStep::kDoubleProfit:
      platform::SetActive(doubleLockPanel, false);
      SetSpeed(doubleBtnAnim, 1);
      platform::SetActive(doubleBtnTime, true);
      break;
    case GuideStep::kTimeSkip:
      for (platform::Node* n : skipLockPanel) platform::SetActive(n, false);
      ShowAll(clockParticle, true);
      break;
    case GuideStep::kTurnTable:
      platform::SetActive(turntableLockPanel, false);
      SetAlpha(turnTableTips, 1);
      break;
    case GuideStep::kRocket:
      platform::SetActive(rocketLockPanel, false);
      SetSpeed(rocketBtnAnim, 1);
      platform::SetActive(rocketBtnTime, true);
      break;
    case GuideStep::kGold:
      for (platform::Node* n : goldLockPanel) platform::SetActive(n, false);
      ShowAll(goldParticle, true);
      break;
    case GuideStep::kAngels:
      platform::SetActive(angelLockPanel, false);
      break;
    case GuideStep::kThemeMap:
      platform::SetActive(mapLockPanel, false);
      break;
    default:
      break;
  }
}

// One tap takes one branch, so the tap that ends kProduceAgain does not also end kMenu, which that
// close opens. With exactly 4 in cash and kLevelUp not yet done, the tap starts the wait for
// cantClickBtn to go.
void GuideManager::Click() {
  if (!PanelShown()) return;
  if (SaveData::GetPlayerMoneyValue(0) == platform::BigInteger(4) && !Done(GuideStep::kLevelUp)) {
    StartWaiting();
  } else if (!Done(GuideStep::kProduceAgain) && Done(GuideStep::kLevelUp)) {
    CloseGuide(GuideStep::kProduceAgain);
    ShowGuide(GuideStep::kMenu);
  } else if (ContentShown(GuideStep::kMenu) && Done(GuideStep::kProduceAgain)) {
    CloseGuide(GuideStep::kMenu);
  }
}

void GuideManager::ClickStep(int step) {
  if (PanelShown() && ContentShown(step)) CloseGuide(step);
}

// Closing kUnlockBusiness opens kTasks through CloseGuide. The second branch asks for no open
// panel: it brings kTasks up when that step is still due and nothing is shown.
void GuideManager::Click6() {
  if (PanelShown() && ContentShown(GuideStep::kUnlockBusiness)) {
    CloseGuide(GuideStep::kUnlockBusiness);
  } else if (!ContentShown(GuideStep::kUnlockBusiness) && !Done(GuideStep::kTasks) && shown_ < 0) {
    ShowGuide(GuideStep::kTasks);
  }
}

void GuideManager::Guide2() {
  // The tapping step stays until the level-up it leads to can be used.
  if (shown_ != GuideStep::kProduce || !ControlUsable(GuideStep::kLevelUp)) return;
  // Left running, the routine could open kLevelUp again after the player has finished it, since
  // ShowGuide does not look at the mark.
  StopWaiting();
  CloseGuide(GuideStep::kProduce);
  ShowGuide(GuideStep::kLevelUp);
}

void GuideManager::Guide3() {
  if (PanelShown() && ContentShown(GuideStep::kLevelUp)) CloseGuide(GuideStep::kLevelUp);
}

void GuideManager::Guide6() {
  // Features are introduced after the welcome.
  if (Done(GuideStep::kUnlockBusiness) || !Done(GuideStep::kWelcome) || shown_ >= 0) return;
  if (UIManager::instance && !UIManager::instance->MainPanelChildClose()) return;
  ShowGuide(GuideStep::kUnlockBusiness);
}

void GuideManager::GuideFeature(int step) {
  // kUnlockBusiness is marked as soon as it opens, so the shown_ test is what keeps a feature from
  // cutting in on it.
  if (Done(step) || !Done(GuideStep::kUnlockBusiness) || shown_ >= 0) return;
  if (UIManager::instance && !UIManager::instance->MainPanelChildClose()) return;
  ShowGuide(step);
}

void GuideManager::Guide15() {
  if (Done(GuideStep::kAngelReset) || shown_ >= 0) return;
  ShowGuide(GuideStep::kAngelReset);
}

// Place gives the centre and scale on the canvas, and dividing by the content's scale makes them
// local. A control centred at 500, lifted into content centred at 300 with scale 2, gets x 100;
// its drawn scale of 1.5 becomes 0.75. It is measured before SetParent, while still at home.
void GuideManager::Lift(int step) {
  const auto s = static_cast<std::size_t>(step);
  platform::Node* obj = guideObj[s];
  platform::Node* content = guidePanelObj[s];
  lifted_[s] = false;
  if (!obj || !content || !obj->parent() || !canvas) return;
  const float w = canvas->size.x, h = canvas->size.y;
  const platform::Placement before = platform::Place(*obj, w, h);
  guideObjParent[s] = obj->parent();
  guideObjIndexInParent[s] = obj->GetSiblingIndex();
  home_[s] = {obj->position, obj->scale};
  obj->SetParent(content, 0);
  // Drawn where it lived, at the size it had there.
  const platform::Placement into = platform::Place(*content, w, h);
  obj->position = {(before.cx - into.cx) / into.scaleX, (before.cy - into.cy) / into.scaleY};
  obj->scale = {before.scaleX / into.scaleX, before.scaleY / into.scaleY};
  lifted_[s] = true;
}

void GuideManager::PutBack(int step) {
  const auto s = static_cast<std::size_t>(step);
  if (!lifted_[s]) return;
  lifted_[s] = false;
  platform::Node* obj = guideObj[s];
  platform::Node* home = guideObjParent[s];
  if (!obj || !home) return;
  const int count = static_cast<int>(home->childCount());
  // The parent may have lost children meanwhile: a saved index of 5 with 3 children left becomes
  // 3, the end.
  obj->SetParent(home, std::min(guideObjIndexInParent[s], count));
  obj->position = home_[s].position;
  obj->scale = home_[s].scale;
}

// Putting the control back first lets Lift measure it at home again, after a change of layout.
// PutBack restores the place saved at the last lift, so a position written to the control while
// lifted is lost.
void GuideManager::RefreshLifted() {
  if (shown_ < 0 || !lifted_[static_cast<std::size_t>(shown_)]) return;
  PutBack(shown_);
  Lift(shown_);
  if (arrange) arrange(shown_);
}

void GuideManager::PanelToTop() {
  if (!guidePanel || !canvas) return;
  guidePanel->SetParent(canvas);
  guidePanel->SetAsLastSibling();
  guidePanel->scale = {1, 1};
}

// Under mainPanel again, the guide is hidden whenever that panel is, and Update then leaves the
// open step waiting.
void GuideManager::PanelBack() {
  if (!guidePanel || !mainPanel) return;
  guidePanel->SetParent(mainPanel);
  guidePanel->SetAsLastSibling();
  guidePanel->scale = {1, 1};
}

// waiting_ is 0 when idle, kStarting while StartRoutine runs and the routine's id afterwards, so a
// second call is refused at each stage. If the first check already finishes, waiting_ is back at 0
// and the returned id is dropped; storing it would block later waits.
void GuideManager::StartWaiting() {
  if (waiting_ != 0) return;
  // The first check runs at once; a routine finished by it leaves no id behind.
  constexpr platform::Scheduler::RoutineId kStarting = ~platform::Scheduler::RoutineId{0};
  waiting_ = kStarting;
  const platform::Scheduler::RoutineId id = platform::Engine::Get().scheduler.StartRoutine([this](float) {
    if (cantClickBtn && cantClickBtn->activeInHierarchy()) return false;
    waiting_ = 0;
    CloseGuide(GuideStep::kProduce);
    ShowGuide(GuideStep::kLevelUp);
    return true;
  });
  if (waiting_ == kStarting) waiting_ = id;
}

// Also called from the destructor, which may run when the engine is no longer installed.
void GuideManager::StopWaiting() {
  if (waiting_ != 0 && platform::Engine::Installed()) platform::Engine::Get().scheduler.StopRoutine(waiting_);
  waiting_ = 0;
}

namespace {
bool MainScreenFree() { return UIManager::instance && UIManager::instance->MainPanelChildClose(); }
}  // namespace

// The map step comes after the angels step and needs cash above mapMoney; an equal amount is not
// enough.
void GuideManager::CashChanged(const platform::BigInteger& cash, const platform::BigInteger& mapMoney) {
  if (!Done(GuideStep::kThemeMap) && Done(GuideStep::kAngels) && cash > mapMoney && MainScreenFree() && !PanelShown())
    ShowGuide(GuideStep::kThemeMap);
}

// An open step needs no test here, because ShowGuide refuses to replace it. CloseGuide makes a
// similar check when a step ends, so angels that became claimable during a step are not missed.
void GuideManager::ClaimableAngelsRose() {
  if (!Done(GuideStep::kAngels) && MainScreenFree() && AngelManager::instance && AngelManager::instance->CanGetAngel())
    ShowGuide(GuideStep::kAngels);
}
