// Half price, the rocket and double profit: their end moments and the two boost panels.
#include <string>

#include "boosters/Purchase.h"
#include "boosters/ToolManager.h"
#include "economy/BusinessManager.h"
#include "persistence/DateTimeScript.h"
#include "persistence/SaveData.h"

namespace {

constexpr double kDay = 86400;
// A day less one hour: below this a full hour still fits under the 24-hour cap.
constexpr double kExtendBelow = 82800;
constexpr int64_t kHour = 3600;
constexpr int kHalfPriceMinutes = 3;

platform::DateArray SecondsFromNow(int64_t seconds) {
  return DateTimeScript::GetNewDateTime(0, 0, 0, 0, 0, static_cast<int>(seconds));
}

}  // namespace

// Adds an hour to the r seconds left, up to 24 hours. 1800 left gives 5400; 82800 or more gives
// 86400; zero or a negative rest gives a plain 3600.
int64_t ToolManager::BoostSecondsAfterHour(double r) {
  // A boost ending this very second, or never bought, is not running: it starts afresh.
  if (r > 0 && r < kExtendBelow) return static_cast<int64_t>(r) + kHour;
  if (r >= kExtendBelow) return static_cast<int64_t>(kDay);
  return kHour;
}

// Sets the end to three minutes from now, so a repeat restarts the time instead of adding to it.
void ToolManager::ADOverhalfPrice() {
  toolsTheme_ = SaveData::GetNowType();
  SaveData::SaveBusinessHalfPriceTime(DateTimeScript::GetNewDateTime(0, 0, 0, 0, kHalfPriceMinutes, 0), toolsTheme_);
  platform::SetActive(lastTimeBtn, true);
  halfTime = kHalfPriceMinutes * 60;
  halfShown_ = -1;
  RefreshHalfPriceLabel();
}

// Compares each theme's state with the one last seen and acts only on a change, so the buttons are
// not switched on every call.
void ToolManager::FollowHalfPrice() {
  BusinessManager* bm = BusinessManager::instance;
  if (!bm) return;
  for (int t = 0; t < 2; ++t) {
    const bool running = bm->HalfPriceRunning(t);
    bool& shown = halfPriceShown_[static_cast<std::size_t>(t)];
    if (running == shown) continue;
    shown = running;
    // Only the current theme's buttons are on screen; a theme switch refreshes the other's.
    if (t == SaveData::GetNowType()) bm->SwitchLvUpType();
  }
}

void ToolManager::ADOverRocket() {
  SaveData::FlushGroup group;
  const int t = SaveData::GetNowType();
  // Must be read before the new end is saved below: it decides both whether cycles are halved and
  // how long the boost lasts.
  const double r = DateTimeScript::SecondsUntil(SaveData::GetBusinessSpeedTime(t));
  if (BusinessManager* bm = BusinessManager::instance; bm && !(r > 0)) {
    // No rocket was running: the cycles under way speed up at once.
    for (int b = 10 * t; b < 10 * t + 10; ++b) {
      if (SaveData::GetBusinessLevel(b) < 1) continue;
      const auto i = static_cast<std::size_t>(b);
      bm->businessProductTime[i] = bm->UnboostedCycleTime(b) * 0.5f;
      // Both times shrink by the same factor, so the share of the cycle stays the same: 6 of 8
      // seconds becomes 3 of 4. Doing this with a rocket already running would halve the second
      // value twice.
      bm->businessProductLastTime[i] *= 0.5f;
    }
  }
  SaveData::SaveBusinessSpeedTime(SecondsFromNow(BoostSecondsAfterHour(r)), t);
  // Counts towards the daily rocket task, whichever daily task is active.
  SaveData::SaveDailyTaskType3Num(SaveData::GetDailyTaskType3Num(t) + 1, t);
}

void ToolManager::BuyRocket() {
  // Opened before paying, so the price and the boost are stored in one commit. If the payment
  // fails, nothing else happens.
  SaveData::FlushGroup group;
  if (boosters::PayDia(kBoostHourPrice)) ADOverRocket();
}

void ToolManager::ADOverDouble() {
  SaveData::FlushGroup group;
  const int t = SaveData::GetNowType();
  // The rest of the running boost is read before its end is overwritten, as the extension builds
  // on it.
  const double r = DateTimeScript::SecondsUntil(SaveData::GetBusinessProfitTime(t));
  SaveData::SaveBusinessProfitTime(SecondsFromNow(BoostSecondsAfterHour(r)), t);
  SaveData::SaveDailyTaskType2Num(SaveData::GetDailyTaskType2Num(t) + 1, t);
  BusinessManager* bm = BusinessManager::instance;
  if (!bm) return;
  // The profit labels refreshed below must already see the boost.
  bm->profitTimeTheme1 = DateTimeScript::SecondsUntil(SaveData::GetBusinessProfitTime(0));
  bm->profitTimeTheme2 = DateTimeScript::SecondsUntil(SaveData::GetBusinessProfitTime(1));
  for (int b = 10 * t; b < 10 * t + 10; ++b) bm->FreshBusinessProfit(b);
}

void ToolManager::BuyDouble() {
  SaveData::FlushGroup group;
  if (boosters::PayDia(kBoostHourPrice)) ADOverDouble();
}

// Shows the remaining time as text and as a share of 24 hours: 43200 seconds sets the slider to
// 0.5. While a boost runs the text is copied from the main screen's label, so both read the same;
// if that label is missing, the panel's text stays as it was and only the slider moves.
void ToolManager::RefreshBoostPanel(platform::Node* label, platform::Node* slider, const platform::Node* mainLabel,
                                    double seconds) {
  const std::string* text = nullptr;
  static const std::string kFull = "24:00:00", kNone = "00:00:00";
  float value = 0;
  if (seconds > 0 && seconds < kDay) {
    if (mainLabel && mainLabel->label()) text = &mainLabel->label()->text;
    value = static_cast<float>(seconds / kDay);
  } else if (seconds >= kDay) {
    text = &kFull;
    value = 1;
  } else {
    text = &kNone;
  }
  // Written only when different, so an unchanged text is not assigned again on each refresh.
  if (text && label && label->label() && label->label()->text != *text) label->label()->text = *text;
  if (slider && slider->slider()) slider->slider()->SetValue(value);
}

void ToolManager::ShowRocketPanel() {
  // The theme must be set before the refresh, which picks the remaining time by it.
  panelTheme_ = SaveData::GetNowType();
  RefreshRocketPanel();
}

void ToolManager::ShowDoublePanel() {
  panelTheme_ = SaveData::GetNowType();
  RefreshDoublePanel();
}

// The panels are modal: the theme they opened in holds while they are shown.
void ToolManager::RefreshRocketPanel() {
  const BusinessManager* bm = BusinessManager::instance;
  if (!bm) return;
  // Takes the seconds BusinessManager holds for the panel's theme instead of reading the saved end
  // moment.
  const double s = panelTheme_ == 0 ? bm->speedTimeTheme1 : bm->speedTimeTheme2;
  RefreshBoostPanel(rocketTimeText, rocketSlider, bm->rocketTimeText, s);
}

void ToolManager::RefreshDoublePanel() {
  const BusinessManager* bm = BusinessManager::instance;
  if (!bm) return;
  const double s = panelTheme_ == 0 ? bm->profitTimeTheme1 : bm->profitTimeTheme2;
  RefreshBoostPanel(doubleTimeText, doubleSlider, bm->doubleTimeText, s);
}
