// The time-tools screen and its payouts, money boxes, and the per-frame step of the boosts.
#include "boosters/ToolManager.h"

#include <string>

#include "boosters/Purchase.h"
#include "economy/BusinessManager.h"
#include "economy/CalculationManager.h"
#include "economy/NumberManager.h"
#include "economy/OffLineManager.h"
#include "persistence/DateTimeScript.h"
#include "persistence/SaveData.h"
#include "shell/LanguageManager.h"
#include "shell/UIManager.h"

using platform::BigInteger;

namespace {

// Spans of income in seconds. A money box pays three hours (3 * 3600 = 10800), and the 7-day and
// 14-day amounts are multiplied up from kOneDay.
constexpr float kThirtyMinutes = 1800;
constexpr float kOneDay = 86400;
constexpr float kMoneyBoxSeconds = 10800;

void ShowPrice(platform::Node* label, const BigInteger& amount) {
  platform::SetText(label, NumberManager::SwitchNumOf(amount, "$"));
}

// Gives zero when no BusinessManager is registered, so callers can show or credit the result
// without a check of their own.
BigInteger Income(float seconds) {
  return BusinessManager::instance ? BusinessManager::instance->TimeTravel(seconds) : BigInteger();
}

void Credit(const BigInteger& money, int theme) {
  if (CalculationManager::instance) CalculationManager::instance->CalculateMoney(money, theme);
}

}  // namespace

ToolManager::~ToolManager() {
  // The pointer is cleared only if it still names this object, so destroying an older manager
  // after a newer one has woken leaves the newer one registered.
  if (instance == this) instance = nullptr;
}

void ToolManager::Awake() { instance = this; }

void ToolManager::Start() {
  if (const BusinessManager* bm = BusinessManager::instance)
    for (int t = 0; t < 2; ++t) halfPriceShown_[static_cast<std::size_t>(t)] = bm->HalfPriceRunning(t);
}

void ToolManager::Update(float) {
  FollowHalfPrice();
  RefreshHalfPriceBadge();
  // Panel texts are refreshed only while the panel is really visible, which a hidden parent also
  // prevents.
  if (rocketPanel && rocketPanel->activeInHierarchy()) RefreshRocketPanel();
  if (doublePanel && doublePanel->activeInHierarchy()) RefreshDoublePanel();
  const UIManager* ui = UIManager::instance;
  const BusinessManager* bm = BusinessManager::instance;
  // ShowToolManager switches lastTimeBtn on when half price runs. Once the countdown below hides
  // it, this guard stops the work until the button is activated again.
  if (!ui || !bm || ui->nowUIType != UIType::timeTools || !lastTimeBtn || !lastTimeBtn->activeSelf()) return;
  // The durations the production code derived from the stored end this frame, so a pause or
  // a later purchase moves the countdown exactly as it moves the prices.
  halfTime = toolsTheme_ == 0 ? bm->halfPriceTimeTheme1 : bm->halfPriceTimeTheme2;
  if (halfTime > 0)
    RefreshHalfPriceLabel();
  else
    platform::SetActive(lastTimeBtn, false);
}

void ToolManager::ShowToolManager() {
  // The theme is held for as long as the screen is open, so the countdown in Update keeps to this
  // theme and not to whichever is current.
  toolsTheme_ = SaveData::GetNowType();
  platform::SetText(diaNum, NumberManager::SwitchNum(std::to_string(SaveData::GetPlayerDia())));
  // The amounts are kept in members because BuyTool and ADOverMoney pay them later without
  // computing them again.
  money30Min = Income(kThirtyMinutes);
  money1Day = Income(kOneDay);
  // Multiplying the one-day figure keeps the offers at exactly 1 : 7 : 14.
  money7Day = money1Day * BigInteger(7);
  money14Day = money1Day * BigInteger(14);
  ShowPrice(money30MinText, money30Min);
  ShowPrice(money1DayText, money1Day);
  ShowPrice(money7DayText, money7Day);
  ShowPrice(money14DayText, money14Day);
  halfTime = DateTimeScript::SecondsUntil(SaveData::GetBusinessHalfPriceTime(toolsTheme_));
  platform::SetActive(lastTimeBtn, halfTime > 0);
  // No running countdown has the value -1, so the label is written now even if its second equals
  // the last one shown.
  halfShown_ = -1;
  if (halfTime > 0) RefreshHalfPriceLabel();
}

void ToolManager::RefreshHalfPriceBadge() {
  const BusinessManager* bm = BusinessManager::instance;
  if (!halfPriceBadge || !bm) return;
  // Unlike the tools screen, the badge asks for the current theme every frame and so switches with
  // the map.
  const double left = SaveData::GetNowType() == 1 ? bm->halfPriceTimeTheme2 : bm->halfPriceTimeTheme1;
  const bool on = left > 0;
  if (on != halfPriceBadge->activeSelf()) platform::SetActive(halfPriceBadge, on);
  if (!on) return;
  // Fractions are dropped: 59.9 seconds left shows as 59. The text is rebuilt only when this whole
  // number changes, not on each frame.
  const auto whole = static_cast<int64_t>(left);
  if (whole == badgeShown_) return;
  badgeShown_ = whole;
  platform::SetText(halfPriceBadgeText,
                    LanguageManager::Instance().GetValue("半价") + " " + DateTimeScript::ShowTime(whole));
}

// Works from halfTime, which the caller must have set first.
void ToolManager::RefreshHalfPriceLabel() {
  const auto whole = static_cast<int64_t>(halfTime);
  if (whole == halfShown_) return;
  halfShown_ = whole;
  platform::SetText(lastTime, DateTimeScript::ShowTime(whole));
}

void ToolManager::ADOverMoney() {
  SaveData::FlushGroup group;
  // Slot 0 belongs to the video reward; BuyTool uses slots 1 to 3.
  boosters::RestartEffect(toolPanelParticle[0]);
  Credit(money30Min, SaveData::GetNowType());
}

void ToolManager::BuyTool(int index) {
  // This check covers both arrays: an index of 0 to 2 fits the three prices, and index + 1 fits
  // the four particles.
  if (index < 0 || index >= static_cast<int>(kToolPrices.size())) return;
  SaveData::FlushGroup group;
  // Payment comes first, and a refusal leaves before any effect or credit. For index 1 the price
  // is 298 dia, the particle is slot 2 and the credit is money7Day.
  if (!boosters::PayDia(kToolPrices[static_cast<std::size_t>(index)])) return;
  boosters::RestartEffect(toolPanelParticle[static_cast<std::size_t>(index) + 1]);
  const BigInteger& amount = index == 0 ? money1Day : index == 1 ? money7Day : money14Day;
  Credit(amount, SaveData::GetNowType());
}

void ToolManager::MoneyBoxButtonClick() {
  // With no box left the click opens the offer instead, and TakeOffParticle is later answered by
  // TakeOnParticle in CloseMoneyBoxPanel.
  if (SaveData::GetPlayerMoneyBox() <= 0) {
    platform::SetActive(moneyBoxPanel, true);
    if (OffLineManager::instance) OffLineManager::instance->TakeOffParticle();
    return;
  }
  SaveData::FlushGroup group;
  // The three hours of income are worked out at the click, so a box is worth more as income grows.
  Credit(Income(kMoneyBoxSeconds), SaveData::GetNowType());
  if (CalculationManager::instance) CalculationManager::instance->CalculateMoneyBox(-1);
  boosters::RestartEffect(moneyBoxParticle);
}

void ToolManager::BuyMoneyBox() {
  SaveData::FlushGroup group;
  // The offer stays open if the payment is refused; otherwise 60 dia buy 10 boxes and the panel
  // closes.
  if (!boosters::PayDia(kMoneyBoxPackPrice)) return;
  if (CalculationManager::instance) CalculationManager::instance->CalculateMoneyBox(kMoneyBoxPackSize);
  CloseMoneyBoxPanel();
}

void ToolManager::CloseMoneyBoxPanel() {
  platform::SetActive(moneyBoxPanel, false);
  if (OffLineManager::instance) OffLineManager::instance->TakeOnParticle();
}
