/*
 * Sends UFOs across the main screen and pays for those the player takes. UFOManager counts frame
 * time, and ShowUFO picks one of three kinds and starts its CloseUFO timer, which flies the node
 * and hides it when its time is up. From there ShowUFOPanel opens a cash or dia offer, settled by
 * a video or by dia, while GetMoney starts the coin animation and AnimOver pays at its end.
 * canGetMoney carries the sum from the step that works it out to the step that pays it.
 */
#include "boosters/UFOManager.h"

#include <cmath>

#include "boosters/RewardRequests.h"
#include "economy/BusinessManager.h"
#include "economy/CalculationManager.h"
#include "economy/NumberManager.h"
#include "persistence/SaveData.h"
#include "platform/Engine.h"
#include "shell/MusicManager.h"

namespace {

// No UFO appears until this business has a level above zero.
constexpr int kGuardBusiness = 6;
constexpr float kPanelIncomeSeconds = 300;
constexpr float kDirectIncomeSeconds = 60;
constexpr float kNarrowAspect = 0.5620188f;
constexpr float kWideAspect = 0.7510693f;
constexpr double kAspectTolerance = 0.01;

platform::BigInteger Income(float seconds) {
  return BusinessManager::instance ? BusinessManager::instance->TimeTravel(seconds) : platform::BigInteger();
}

void ShowAll(const std::vector<platform::Node*>& nodes, bool shown) {
  for (platform::Node* n : nodes) platform::SetActive(n, shown);
}

}  // namespace

UFOManager::~UFOManager() {
  if (instance == this) instance = nullptr;
}

void UFOManager::Awake() {
  instance = this;
  // The least a cash offer or a direct UFO is worth, so that early income doesn't make it
  // pointless.
  firstMoney = platform::BigInteger(50);
  canGetMoney = platform::BigInteger();
}

void UFOManager::Update(float dt) {
  // Frame time: the count stands still while the game is paused or closed.
  if (showTime >= kAttemptSeconds) {
    // The count restarts even when ShowUFO declines, so the next try comes a full 120 seconds
    // later.
    ShowUFO();
    showTime = 0;
  } else {
    showTime += dt;
  }
}

void UFOManager::ShowUFO() {
  if (SaveData::GetBusinessLevel(kGuardBusiness) == 0) return;
  // One UFO at a time: any that is still active blocks a new one.
  for (platform::Node* u : {UFO, UFO1, UFO2})
    if (u && u->activeSelf()) return;
  const int a = platform::Engine::Get().random.Range(0, 10);
  // Draws 0 and 1 give cash, 2 to 5 dia and 6 to 9 direct, a split of 2 : 4 : 4.
  UFOType = a <= 1 ? 0 : a <= 5 ? 1 : 2;
  platform::Node* shown = UFOType == 0 ? UFO : UFOType == 1 ? UFO1 : UFO2;
  platform::SetActive(shown, true);
  // The leading :: is needed because inside this class CloseUFO means the member function, not the
  // timer class.
  if (::CloseUFO* timer = closeUFO[static_cast<std::size_t>(UFOType)]) timer->Appear();
  if (platform::Node* anim = ufoAnim[static_cast<std::size_t>(UFOType)]; anim && anim->animator()) {
    anim->animator()->Play("UFOFly");
    anim->animator()->SetSpeed(1);
  }
  if (MusicManager::instance) MusicManager::instance->PlayMusicEffect(MusicManager::ufo);
}

void UFOManager::ShowUFOPanel() {
  // Copied because ShowUFO may change UFOType while the panel is open, and the payout must match
  // the offer shown.
  panelType_ = UFOType;
  const bool cash = UFOType == 0;
  platform::SetActive(moneyNumText, cash);
  ShowAll(getMoneyButton, cash);
  platform::SetActive(diaNumText, !cash);
  ShowAll(getDiaButton, !cash);
  if (cash) {
    canGetMoney = Income(kPanelIncomeSeconds);
    // The floor applies before doubling: an income of 30 is shown as 50 and pays 100.
    if (canGetMoney < firstMoney) canGetMoney = firstMoney;
    platform::SetText(moneyNumText, NumberManager::SwitchNumOf(canGetMoney, "$"));
  }
  platform::SetActive(UFOPanel, true);
  CountTap();
}

void UFOManager::GetMoney() {
  // Fixed at the tap and paid later by AnimOver, so income that changes during the animation
  // doesn't alter it.
  canGetMoney = Income(kDirectIncomeSeconds);
  if (canGetMoney < firstMoney) canGetMoney = firstMoney;
  const auto& screen = platform::Engine::Get().screen;
  if (platform::Node* anim = ufoAnim[2]; anim && anim->animator()) {
    anim->animator()->Play(CoinAnimState(screen.width, screen.height));
    anim->animator()->SetSpeed(1);
  }
  CountTap();
}

const char* UFOManager::CoinAnimState(int screenWidth, int screenHeight) {
  // Avoids a division by zero when the screen size is not known.
  if (screenHeight <= 0) return "UFO1GetMoneyAnim";
  const float r = static_cast<float>(screenWidth) / static_cast<float>(screenHeight);
  // A 1080 x 1920 screen gives 0.5625, within 0.01 of the narrow value; 768 x 1024 gives 0.75 and
  // matches the wide one. A 1080 x 2340 screen gives about 0.46 and takes the default state.
  if (std::fabs(r - kNarrowAspect) <= kAspectTolerance) return "UFO1GetMoneyAnim1920";
  if (std::fabs(r - kWideAspect) <= kAspectTolerance) return "UFO1GetMoneyAnim1756";
  return "UFO1GetMoneyAnim";
}

void UFOManager::AnimOver() {
  if (CalculationManager::instance) CalculationManager::instance->CalculateMoney(canGetMoney, SaveData::GetNowType());
}

void UFOManager::CloseUFO(int index) {
  // The index uses the UFOType numbering, 0 to 2. This method only plays the closing animation and
  // does not deactivate the node.
  if (index < 0 || index > 2) return;
  if (platform::Node* anim = ufoAnim[static_cast<std::size_t>(index)]; anim && anim->animator()) {
    anim->animator()->Play("CloseUFO");
    anim->animator()->SetSpeed(1);
  }
}

void UFOManager::CountTap() {
  const int t = SaveData::GetNowType();
  SaveData::SaveDailyTaskType1Num(SaveData::GetDailyTaskType1Num(t) + 1, t);
}

// The payouts ask this first, so a video that finishes after the panel closed, or for the other
// kind, pays nothing.
bool UFOManager::PanelShown(int kind) const { return UFOPanel && UFOPanel->activeSelf() && panelType_ == kind; }

void UFOManager::ADOverGetMoney() {
  // The offer lives while its panel is open; it pays once.
  if (!PanelShown(0)) return;
  if (CalculationManager::instance)
    CalculationManager::instance->CalculateMoney(canGetMoney * platform::BigInteger(2), SaveData::GetNowType());
  // Closing the panel is what makes a repeated call fail PanelShown.
  platform::SetActive(UFOPanel, false);
}

void UFOManager::UseDia() {
  if (!PanelShown(0)) return;
  CalculationManager* wallet = CalculationManager::instance;
  if (!wallet || !wallet->DiaEnough(kDiaPrice)) {
    ShowDiaShortage();
    return;
  }
  {
    // The charge and the doubled payout belong to one group.
    SaveData::FlushGroup group;
    wallet->CalculateDia(-kDiaPrice);
    wallet->CalculateMoney(canGetMoney * platform::BigInteger(2), SaveData::GetNowType());
  }
  platform::SetActive(UFOPanel, false);
}

void UFOManager::ADOverGetDia() {
  if (!PanelShown(1)) return;
  if (CalculationManager::instance) CalculationManager::instance->CalculateDia(kDiaReward);
  platform::SetActive(UFOPanel, false);
}

void UFOManager::ClosePanel() { platform::SetActive(UFOPanel, false); }

void CloseUFO::Update(float dt) {
  // Counts only while the UFO is on screen; behind another screen it waits.
  if (!ufo || !ufo->activeInHierarchy() || tapped_) return;
  // A tap or a hidden screen stops this clock and with it the flight, since the position comes
  // from lastTime alone.
  lastTime += dt;
  if (lastTime >= kLifetime) {
    lastTime = 0;
    ufo->SetActive(false);
    return;
  }
  // Runs from 0 towards 1. With the default ends, 4 of 8 seconds give 0.5 and x = 0, the middle of
  // the path.
  const float u = lastTime / kLifetime;
  ufo->position.x = startX + (endX - startX) * u;
  // Bobs 36 units above and below baseY, about once every 2.9 seconds (2 * pi / 2.2).
  ufo->position.y = baseY + 36 * std::sin(lastTime * 2.2f);
}

void CloseUFO::Appear() {
  lastTime = 0;
  // Undoes Tapped; otherwise a UFO tapped once would stand still and unclickable on its next
  // visit.
  tapped_ = false;
  if (!ufo) return;
  ufo->position = {startX, baseY};
  if (ufo->button()) ufo->button()->interactable = true;
}

void CloseUFO::Tapped() {
  tapped_ = true;
  if (ufo && ufo->button()) ufo->button()->interactable = false;
}
