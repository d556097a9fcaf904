/*
 * Runs the sign-in gifts: which day is open, when the entry's dot lights and what a take pays. The
 * day counter and due time live in the save, and a cached due time serves the periodic check.
 * PlayTakeGiftAnim chooses nowDay and opens the take panel, TakeButtonClick asks for a video, and
 * ADOverTake pays, moves the saved day and due time on and redraws the calendar.
 */
#include "boosters/GiftManager.h"

#include <algorithm>

#include "boosters/RewardRequests.h"
#include "boosters/Rewards.h"
#include "persistence/DateTimeScript.h"
#include "persistence/SaveData.h"
#include "shell/LanguageManager.h"
#include "shell/MusicManager.h"
#include "shell/UIManager.h"

namespace {

constexpr float kCoverAlpha = 0.6f;
// How far the two gifts of the seventh day sit from the take panel's middle.
constexpr float kSlotOffset = 150;
// How often, in seconds of play, the entry's dot looks whether a gift has come due.
constexpr float kHintCheckSeconds = 20;

void SetAlpha(platform::Node* n, float alpha) {
  if (n && n->image()) n->image()->color.a = alpha;
}

void SetAnimSpeed(platform::Node* n, float speed) {
  if (n && n->animator()) n->animator()->SetSpeed(speed);
}

// Taking the last gift saves 7, which reads as 6 again; that is how the seventh day repeats.
int SignInDay() { return std::clamp(SaveData::GetSignInDay(), 0, 6); }

}  // namespace

GiftManager::~GiftManager() {
  if (instance == this) instance = nullptr;
}

void GiftManager::Awake() {
  instance = this;
  for (platform::Node* anim : giftAnim) SetAnimSpeed(anim, 0);
}

void GiftManager::Start() { RefreshHint(); }

// Idle while the dot is lit. Otherwise it compares the clock with dueAt_ every 20 seconds instead
// of reading the save each frame.
void GiftManager::Update(float dt) {
  if (!tipsGift || tipsGift->activeSelf()) return;
  sinceHintCheck_ += dt;
  if (sinceHintCheck_ < kHintCheckSeconds) return;
  sinceHintCheck_ = 0;
  if (DateTimeScript::SecondsUntil(dueAt_) <= 0) tipsGift->SetActive(true);
}

void GiftManager::OnApplicationPause(bool paused) {
  // Play time stands still during a pause but the clock doesn't, so the dot is checked at once on
  // return.
  if (!paused) RefreshHint();
}

bool GiftManager::GiftDue() { return DateTimeScript::SecondsUntil(SaveData::GetTakeSignInTime()) <= 0; }

// Reloads the cached due time and restarts the interval; needed whenever the saved due time
// changes.
void GiftManager::RefreshHint() {
  dueAt_ = SaveData::GetTakeSignInTime();
  sinceHintCheck_ = 0;
  platform::SetActive(tipsGift, DateTimeScript::SecondsUntil(dueAt_) <= 0);
}

// The pointer holds the last day the screen opened for, -1 for none. With day 0 and pointer -1 it
// opens and saves 0; the next call finds them equal and returns. Once both stand at 6 it no longer
// opens by itself.
void GiftManager::PopGiftPanel() {
  const int pointer = std::clamp(SaveData::GetSignPanelPopPointer(), -1, 6);
  if (!GiftDue() || SignInDay() == pointer) return;
  if (UIManager::instance) UIManager::instance->SwitchUI(static_cast<int>(UIType::gift));
  SaveData::SaveSignPanelPopPointer(pointer + 1);
}

// Days before the current one are marked finished. Only the current day, and only when due, loses
// its cover and plays its animation.
void GiftManager::ShowGiftPanel() {
  const int a = SignInDay();
  const bool due = GiftDue();
  for (int i = 0; i < kDays; ++i) {
    const auto d = static_cast<std::size_t>(i);
    const bool available = i == a && due;
    platform::SetActive(cantTake[d], !available);
    SetAlpha(cantTake[d], available ? 0 : kCoverAlpha);
    platform::SetActive(finish[d], i < a);
    SetAnimSpeed(giftAnim[d], available ? 1 : 0);
  }
  RefreshHint();
}

void GiftManager::PlayTakeGiftAnim(int day) {
  // ADOverTake later compares this day with the saved one and pays by it.
  nowDay = std::clamp(day, 0, 6);
  platform::SetActive(TakeSignInPanel, true);
  // Copies the whole image into the picture; a null image just clears the sprite, leaving an empty
  // slot.
  auto fill = [](platform::Node* picture, platform::Node* label, const platform::Image* img, const char* text) {
    if (picture && picture->image()) {
      if (img) {
        *picture->image() = *img;
      } else {
        picture->image()->sprite.clear();
      }
    }
    platform::SetText(label, text);
  };
  // Amounts and pictures for the first six days, display only. They must agree with kGifts in
  // Rewards.cpp: index 5 shows dia and x10, and {dia, 10} is paid.
  static constexpr const char* kAmounts[6] = {"x1", "x1", "x2", "x2", "x3", "x10"};
  const platform::Image* slot1[6] = {&gold, &moneyBox, &gold, &moneyBox, &gold, &dia};
  if (nowDay < 6) {
    fill(gift1, giftNum1, slot1[nowDay], kAmounts[nowDay]);
    fill(gift2, giftNum2, nullptr, "");
  } else {
    fill(gift1, giftNum1, &oneday, LanguageManager::Instance().GetValue("x1天").c_str());
    fill(gift2, giftNum2, &gold, "x4");
  }
  // A single gift sits in the middle; the seventh day's two share the panel.
  const bool two = nowDay == 6;
  platform::SetActive(gift2, two);
  platform::SetActive(giftNum2, two);
  for (platform::Node* n : {gift1, giftNum1})
    if (n) n->position.x = two ? -kSlotOffset : 0;
  if (TakeSignInPanel && TakeSignInPanel->animator()) {
    TakeSignInPanel->animator()->Play(nowDay < 6 ? "GiftAnim0" : "GiftAnim1");
    TakeSignInPanel->animator()->SetSpeed(1);
  }
  if (platform::Node* cell = giftAnim[static_cast<std::size_t>(nowDay)]; cell && cell->animator()) {
    cell->animator()->Play("CanGetAnim");
    cell->animator()->SetSpeed(0);
  }
}

void GiftManager::TakeButtonClick() { WatchRewardVideo("takeGift,0"); }

void GiftManager::CloseTakePanel() {
  platform::SetActive(TakeSignInPanel, false);
  ShowGiftPanel();
}

void GiftManager::ADOverTake() {
  // Only the gift that is due can be taken, and only once.
  if (!GiftDue() || nowDay != SignInDay()) return;
  {
    SaveData::FlushGroup group;
    PayRewards(GiftRewards(nowDay), SaveData::GetNowType());
    SaveData::SaveSignInDay(SignInDay() + 1);
    SaveData::SaveTakeSignInTime(DateTimeScript::GetNewDateTime(0, 0, 1, 0, 0, 0));
  }
  ShowGiftPanel();
  if (MusicManager::instance) MusicManager::instance->PlayMusicEffect(MusicManager::sign);
  platform::SetActive(TakeSignInPanel, false);
}
