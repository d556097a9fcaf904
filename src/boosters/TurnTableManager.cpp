/*
 * Runs the prize wheel from the draw to the payout. DiaButtonClick, after charging, and ADOver,
 * after a video, both lead to PlayTurnTable, which fixes the sector before the animation starts.
 * SpinEnded then reveals the result and GetTurnTableGift pays it, with turnTableAnimOn set from
 * the draw until the prize is collected. The sector is also kept in SaveData, where -1 means
 * nothing is owed, so that Start can settle a spin from an earlier session. A cached end time
 * drives the countdown that covers the video button.
 */
#include "boosters/TurnTableManager.h"

#include "boosters/RewardRequests.h"
#include "boosters/Rewards.h"
#include "economy/CalculationManager.h"
#include "persistence/DateTimeScript.h"
#include "persistence/SaveData.h"
#include "platform/Engine.h"
#include "progression/TipsManager.h"
#include "shell/LanguageManager.h"
#include "shell/MusicManager.h"
#include "shell/UIManager.h"

namespace {

// ADOver uses this for the stored end and for the first countdown text, so the two agree.
constexpr int kCooldownHours = 10;

// What each sector shows on the result panel.
constexpr const char* kPrizeLabels[TurnTableManager::kSectorCount] = {"x4", "x1", "x1", "x1小时", "x2", "x3"};

// A missing node and a node without an animator both give null, so callers need a single test.
platform::Animator* AnimatorOf(platform::Node* n) { return n ? n->animator() : nullptr; }

}  // namespace

TurnTableManager::~TurnTableManager() {
  if (instance == this) instance = nullptr;
}

void TurnTableManager::Awake() {
  instance = this;
  turnTableAnimOn = false;
  // Speed 0 holds the wheel still until PlayTurnTable sets it to 1.
  if (platform::Animator* a = AnimatorOf(turnTableAnim)) a->SetSpeed(0);
}

void TurnTableManager::Start() {
  // A spin whose prize was drawn but never collected (the game closed mid-spin) pays now, once.
  const int pending = SaveData::GetTurnTablePrize();
  // Sector 0 is a real prize, so the test must include zero.
  if (pending >= 0) {
    {
      SaveData::FlushGroup group;
      PayPrize(pending);
      // Without this reset the same prize would be paid again at the next start.
      SaveData::SaveTurnTablePrize(-1);
    }
    ShowToastKey("上次转盘的奖励已发放");
  }
  if (DateTimeScript::SecondsUntil(SaveData::GetTurnTableOverTime()) <= 0 && TipsManager::instance)
    TipsManager::instance->ShowTurnTable();
}

void TurnTableManager::Update(float) {
  if (!UIManager::instance || UIManager::instance->nowUIType != UIType::turntable) return;
  RefreshCountdown();
}

// Of the ten possible draws, sectors 1 and 4 take three each (2 to 4 and 7 to 9) and the other
// four take one each. A draw of 8, for example, lands on sector 4.
int TurnTableManager::SectorOf(int a) {
  if (a <= 1) return 0;
  if (a <= 4) return 1;
  if (a == 5) return 2;
  if (a == 6) return 3;
  if (a <= 9) return 4;
  return 5;
}

std::string TurnTableManager::SpinState(int sector) { return "TurnTableAnim" + std::to_string(sector); }

void TurnTableManager::ShowTurnTable() {
  if (TipsManager::instance) TipsManager::instance->CloseTurnTable();
  videoSpinAt_ = SaveData::GetTurnTableOverTime();
  nextFreeLabel_ = LanguageManager::Instance().GetValue("下一次免费时间：");
  // Forces RefreshCountdown to write the text, whatever second was shown last.
  shownSeconds_ = -1;
  const bool cooling = DateTimeScript::SecondsUntil(videoSpinAt_) > 0;
  platform::SetActive(ADTurnBtn, cooling);
  platform::SetActive(lastTime, cooling);
  if (cooling) RefreshCountdown();
  // GetTurnTableGift calls this method with the screen already open, and then no switch is needed.
  if (UIManager::instance && UIManager::instance->nowUIType != UIType::turntable)
    UIManager::instance->SwitchUI(static_cast<int>(UIType::turntable));
}

void TurnTableManager::RefreshCountdown() {
  const double left = DateTimeScript::SecondsUntil(videoSpinAt_);
  if (left > 0) {
    const auto seconds = static_cast<int64_t>(left);
    // Runs every frame, but the text changes only once a second.
    if (seconds == shownSeconds_) return;
    shownSeconds_ = seconds;
    platform::SetText(lastTime, nextFreeLabel_ + DateTimeScript::ShowTime(seconds));
    return;
  }
  // The cooldown has run out while the screen is open: the video spin is ready again.
  shownSeconds_ = -1;
  if (lastTime && lastTime->activeSelf()) lastTime->SetActive(false);
  if (ADTurnBtn && ADTurnBtn->activeSelf()) ADTurnBtn->SetActive(false);
}

void TurnTableManager::DiaButtonClick() {
  // A spin stays under way until its prize is collected, not merely until the wheel stops.
  if (turnTableAnimOn) return;
  CalculationManager* wallet = CalculationManager::instance;
  if (!wallet || !wallet->DiaEnough(kSpinDia)) {
    ShowDiaShortage();
    return;
  }
  // The group spans both the charge and the prize that PlayTurnTable stores.
  SaveData::FlushGroup group;
  wallet->CalculateDia(-kSpinDia);
  PlayTurnTable();
}

void TurnTableManager::VideoButtonClick() {
  if (turnTableAnimOn) return;
  // Reads the stored end rather than the cached videoSpinAt_, which is set only by ShowTurnTable
  // and ADOver.
  if (DateTimeScript::SecondsUntil(SaveData::GetTurnTableOverTime()) > 0) {
    ShowToastKey("免费转盘冷却中");
    return;
  }
  // Only asks for the video; the spin and its cooldown begin in ADOver.
  WatchRewardVideo("turntable,0");
}

void TurnTableManager::ADOver() {
  const platform::DateArray next = DateTimeScript::GetNewDateTime(0, 0, 0, kCooldownHours, 0, 0);
  {
    SaveData::FlushGroup group;
    PlayTurnTable();
    SaveData::SaveTurnTableOverTime(next);
  }
  videoSpinAt_ = platform::FromArray(next);
  nextFreeLabel_ = LanguageManager::Instance().GetValue("下一次免费时间：");
  // Set to 36000 to match the text written next, so RefreshCountdown leaves the label alone until
  // the second changes.
  shownSeconds_ = int64_t{kCooldownHours} * 3600;
  platform::SetText(lastTime, nextFreeLabel_ + DateTimeScript::ShowTime(shownSeconds_));
  // The free spin is spent: its button is covered at once, not only when the screen reopens.
  platform::SetActive(ADTurnBtn, true);
  platform::SetActive(lastTime, true);
}

void TurnTableManager::PlayTurnTable() {
  SaveData::FlushGroup group;
  // A second spin before the first prize was collected (two videos in a row) pays the first.
  if (turnTableAnimOn) PayPrize(turnTableIndex);
  turnTableAnimOn = true;
  turnTableIndex = SectorOf(platform::Engine::Get().random.Range(1, 11));
  // Saved before the animation, and overwriting any earlier prize, which is why that one is paid
  // first.
  SaveData::SaveTurnTablePrize(turnTableIndex);
  // The result is filled in behind a hidden panel, so the player can't see it before SpinEnded.
  platform::SetActive(panel, false);
  ShowPrize(turnTableIndex);
  if (platform::Animator* a = AnimatorOf(turnTableAnim)) {
    a->Play(SpinState(turnTableIndex));
    a->SetSpeed(1);
  }
  if (MusicManager::instance) MusicManager::instance->PlayMusicEffect(MusicManager::turnTable);
}

void TurnTableManager::ShowPrize(int sector) {
  // Sectors 0, 4 and 5 keep the dia picture and differ only in their labels: x4, x2 and x3.
  const platform::Image* picture = &dia;
  if (sector == 1) picture = &gold;
  if (sector == 2) picture = &moneyBox;
  if (sector == 3) picture = &timeMoney;
  if (giftIma && giftIma->image()) *giftIma->image() = *picture;
  const std::string* text = LanguageManager::Instance().Find(kPrizeLabels[sector]);
  // A label without an entry in the language table is shown as it stands.
  platform::SetText(giftNum, text ? *text : std::string(kPrizeLabels[sector]));
}

void TurnTableManager::SpinEnded() {
  // An end signal that arrives after the prize was collected must not reopen the panel.
  if (!turnTableAnimOn) return;
  platform::SetActive(panel, true);
  platform::SetActive(giftIma, true);
  platform::SetActive(giftNum, true);
  platform::SetActive(particle, true);
  if (particle && particle->particle()) particle->particle()->Restart();
}

void TurnTableManager::GetTurnTableGift() {
  // A second tap finds the flag cleared and pays nothing.
  if (!turnTableAnimOn) return;
  {
    SaveData::FlushGroup group;
    PayPrize(turnTableIndex);
    SaveData::SaveTurnTablePrize(-1);
  }
  if (platform::Animator* a = AnimatorOf(turnTableAnim)) a->Play("TurnTableAnimStop");
  platform::SetActive(panel, false);
  platform::SetActive(giftIma, false);
  platform::SetActive(giftNum, false);
  platform::SetActive(particle, false);
  turnTableAnimOn = false;
  // Brings the cover and the countdown up to date for the next spin.
  ShowTurnTable();
}

void TurnTableManager::PayPrize(int sector) { PayRewards(WheelPrize(sector), SaveData::GetNowType()); }
