// The production loop: countdowns of all twenty businesses, taps, automated restarts, the
// per-theme sums and their credit on every sixteenth fixed step, and the labels it keeps fresh.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "economy/BusinessManager.h"
#include "economy/CalculationManager.h"
#include "economy/NumberManager.h"
#include "model/Production.h"
#include "persistence/DateTimeScript.h"
#include "persistence/SaveData.h"
#include "platform/Engine.h"
#include "shell/LanguageManager.h"

using platform::BigInteger;

namespace {

constexpr double kDay = 24 * 3600;
// Below this cycle time the bar would only flicker; the full-speed bar stands in.
constexpr float kFullSpeedBarBelow = 0.3f;

void SetAnimSpeed(platform::Node* n, float speed) {
  if (n && n->animator()) n->animator()->SetSpeed(speed);
}

// A row's animation step, 0 to 6; within them, as it almost always is, for one comparison.
std::size_t AnimStep(int step) {
  if (static_cast<unsigned>(step) <= 6u) return static_cast<std::size_t>(step);
  return step < 0 ? 0 : 6;
}

// Repaints the segments the bar's value crossed since the last paint; truncation is the floor
// here.
void PaintSegments(BusinessManager::BarSegments& bar) {
  if (!bar.value) return;
  constexpr int kSegments = BusinessManager::BarSegments::kCount;
  const float v = *bar.value;
  if (v == bar.painted) return;
  // Mostly a bar moves on within one segment: only that one is repainted, as below it would be.
  const float filledBefore = bar.painted * kSegments, filledNow = v * kSegments;
  if (filledBefore > 0 && filledNow > filledBefore && filledNow < kSegments) {
    const int k = static_cast<int>(filledBefore);
    if (static_cast<int>(filledNow) == k && static_cast<float>(k) < filledNow) {
      bar.painted = v;
      bar.segments[static_cast<std::size_t>(k)]->fillAmount = filledNow - static_cast<float>(k);
      return;
    }
  }
  const float lo = std::min(bar.painted, v) * kSegments, hi = std::max(bar.painted, v) * kSegments;
  bar.painted = v;
  const int from = !(lo > 0) ? 0 : lo >= kSegments ? kSegments : static_cast<int>(lo);
  int to = !(hi > 0) ? 0 : hi >= kSegments ? kSegments : static_cast<int>(hi);
  if (static_cast<float>(to) < hi && to < kSegments) ++to;
  const float filled = v * kSegments;
  for (int k = from; k < to; ++k) {
    const float f = filled - static_cast<float>(k);
    bar.segments[static_cast<std::size_t>(k)]->fillAmount = f < 0 ? 0.f : f > 1 ? 1.f : f;
  }
}

// The profit label turns to profit per second beyond ten billion.
const BigInteger& PerSecondThreshold() {
  static const BigInteger threshold(int64_t{10000000000});
  return threshold;
}

}  // namespace

void BusinessManager::RefreshBoostTimes() {
  // Every frame: the end moments are kept typed in civil seconds; one that is not stored reads
  // as the present moment, nothing left.
  SaveData::GetBoostTimesLeft(platform::Engine::Get().clock.NowSeconds(), boostLeft_);
  // Set every frame all the same: the label's last second clears a time for the rest of it.
  speedTimeTheme1 = boostLeft_[0];
  speedTimeTheme2 = boostLeft_[1];
  profitTimeTheme1 = boostLeft_[2];
  profitTimeTheme2 = boostLeft_[3];
  halfPriceTimeTheme1 = boostLeft_[4];
  halfPriceTimeTheme2 = boostLeft_[5];
}

void BusinessManager::RefreshBoostLabel(platform::Node* label, double seconds, BoostLabel& shown) {
  // Every frame; the text changes only with the time left (NaN is never equal, so written out).
  // Nothing else writes these two labels, so one written for this time left is still right.
  if (seconds == shown.seconds && label == shown.label) return;
  shown.seconds = seconds;
  shown.label = label;
  if (seconds > 0 && seconds < kDay) {
    std::string text = DateTimeScript::ShowTime(seconds);
    if (text != shown.text) shown.text = std::move(text);
  } else {
    shown.text = seconds >= kDay ? "24:00:00" : "00:00:00";
  }
  shown.lastSecond = shown.text == "00:00:01";
  if (label && label->label() && label->label()->text != shown.text) label->label()->text = shown.text;
}

bool BusinessManager::DoubleLabelExpired(int theme) {
  // The label's last second: treat double profit as over, so the labels stop doubling.
  if (!doubleShown_.lastSecond) return false;
  (theme == 0 ? profitTimeTheme1 : profitTimeTheme2) = 0;
  for (int b = theme * 10; b < theme * 10 + 10; ++b) FreshBusinessProfit(b);
  return true;
}

void BusinessManager::RefreshLabelsWhenDoubleEnded() {
  // A pause can skip the label's last second: the end seen is what counts.
  for (int t = 0; t < 2; ++t) {
    const bool running = DoubleProfitRunning(t);
    if (doubleSeen_[static_cast<std::size_t>(t)] && !running)
      for (int b = t * 10; b < t * 10 + 10; ++b) FreshBusinessProfit(b);
    doubleSeen_[static_cast<std::size_t>(t)] = running;
  }
}

void BusinessManager::Update(float dt) {
  RefreshBoostTimes();
  RefreshLabelsWhenDoubleEnded();
  const int theme = SaveData::GetNowType();
  RefreshIncomeLabel(theme, dt);
  if (theme == 0) {
    RefreshBoostLabel(rocketTimeText, speedTimeTheme1, rocketShown_);
    RefreshBoostLabel(doubleTimeText, profitTimeTheme1, doubleShown_);
    DoubleLabelExpired(0);
  } else {
    RefreshBoostLabel(rocketTimeText, speedTimeTheme2, rocketShown_);
    DoubleLabelExpired(1);
    RefreshBoostLabel(doubleTimeText, profitTimeTheme2, doubleShown_);
  }

  const std::array<bool, kBusinessCount>& automatedRows = SaveData::GetAutomatedBusinesses();
  // Every business every frame: what is already shown is checked here and left alone; only a
  // change goes through the setters.
  for (int b = 0; b < businessNum; ++b) {
    const auto i = static_cast<std::size_t>(b);
    float& countdown = businessProductLastTime[i];
    if (!automatedRows[i]) {
      BigInteger& frameSum = b < 10 ? allProfitTheme1Temp : allProfitTheme2Temp;
      if (countdown > 0) {
        SetRowSpeeds(i, 2.5f, 1);
      } else {
        SetRowSpeeds(i, 0, 0);
        platform::SetActive(clickIma[i], true);
        if (!businessSwitchProductState[i]) {
          // The tapped cycle ran out on the previous frame: pay it now.
          const float c = CycleTime(b);
          businessProductTime[i] = c;
          SetCountdownLabel(b, c);
          SetProgress(b, 0);
          SetProgressMax(i, false);
          AddCycleProfit(frameSum, b);
          businessSwitchProductState[i] = true;
          if (onTapPaid) {
            BigInteger paid;
            AddCycleProfit(paid, b);
            ApplyAngelFactor(paid, b / 10);
            if (DoubleProfitRunning(b / 10)) paid *= int64_t{2};
            onTapPaid(b, paid);
          }
        }
        continue;
      }
    } else {
      // The speeds follow the animation steps alone: looked at again only when a step moved or
      // something else set the speeds.
      if (conveyorAnimIndexNow[i] != beltStepFor_[i] || productAnimIndexNow[i] != productStepFor_[i]) {
        const std::size_t step = AnimStep(conveyorAnimIndexNow[i]), productStep = AnimStep(productAnimIndexNow[i]);
        const float belt = conveyorAnimIndex[step],
                    product = productAnimIndex[productStep] * productAnimSpeedInitial[i];
        if (belt != beltSpeedSet_[i] || product != productSpeedSet_[i]) SetRowSpeeds(i, belt, product);
        beltStepFor_[i] = conveyorAnimIndexNow[i];
        productStepFor_[i] = productAnimIndexNow[i];
      }
      if (countdown <= 0) {
        int multiple = 1;
        FreshBusinessProductLastTime(b, multiple);
        if (SaveData::GetBusinessLevel(b) > 0)
          AddCycleProfit(b < 10 ? allProfitTheme1Temp : allProfitTheme2Temp, b, multiple);
        continue;
      }
    }
    countdown -= dt;
    FreshBusinessProductTime(b, countdown);
    const float cycle = businessProductTime[i];
    if (cycle > kFullSpeedBarBelow) {
      // A moving bar of the map not shown is left as it is: ShowBusinessUI sets it when that
      // map is shown, and nothing else reads it.
      if ((b < 10 ? 0 : 1) == theme) {
        const float value = 1 - countdown / cycle;
        if (value != progressSet_[i]) SetProgress(b, value);
      }
      if (progressMaxSet_[i] != 0) SetProgressMax(i, false);
    } else {
      if (progressSet_[i] != 1) SetProgress(b, 1);
      if (progressMaxSet_[i] != 1) SetProgressMax(i, true);
    }
  }

  // Factors apply to the theme's whole frame sum; an empty sum needs none of them.
  for (int t = 0; t < 2; ++t) {
    BigInteger& frameSum = t == 0 ? allProfitTheme1Temp : allProfitTheme2Temp;
    if (frameSum.IsZero()) continue;
    ApplyAngelFactor(frameSum, t);
    if (DoubleProfitRunning(t)) frameSum *= int64_t{2};
    (t == 0 ? allProfitTheme1 : allProfitTheme2) += frameSum;
    frameSum.Assign(0);  // keeps its storage for the next frame
  }
}

void BusinessManager::FixedUpdate() {
  if (fixedTime > 14) {
    auto* wallet = CalculationManager::instance;
    // What is paid and the countdowns it leaves reach the save in one commit, so a start from
    // any commit neither pays a cycle again nor drops one. A tick that pays nothing and follows
    // no tap commits nothing: the countdowns staged ride with the next flushing write.
    std::optional<SaveData::FlushGroup> commit;
    if (wallet && (!allProfitTheme1.IsZero() || !allProfitTheme2.IsZero() || tapSinceCredit)) commit.emplace();
    StageCountdowns();
    // The moment those countdowns stand at, as the next start counts its absence from it.
    const platform::LocalDateTime now = platform::Engine::Get().clock.Now();
    if (platform::SecondsBetween(SaveData::GetPlayedUntil(), now) > 0)
      SaveData::SavePlayedUntil(platform::ToArray(now));
    if (wallet) {
      wallet->CalculateMoney(allProfitTheme1.Sign() < 0 ? allProfitTheme1.Abs() : allProfitTheme1, 0);
      wallet->CalculateMoney(allProfitTheme2.Sign() < 0 ? allProfitTheme2.Abs() : allProfitTheme2, 1);
    }
    allProfitTheme1.Assign(0);
    allProfitTheme2.Assign(0);
    tapSinceCredit = false;
    fixedTime = 0;
  } else {
    ++fixedTime;
  }
}

void BusinessManager::StageCountdowns() {
  // Read back by a start as "still running": the live loop then pays it, or the absence does.
  constexpr float kRunOutUnpaid = 1.0e-3f;
  for (int b = 0; b < kBusinessCount; ++b) {
    // A locked business runs nothing; its stored countdown is left as it is.
    if (SaveData::GetBusinessLevel(b) < 1) continue;
    const auto i = static_cast<std::size_t>(b);
    float countdown = businessProductLastTime[i];
    if (countdown <= 0 && !businessSwitchProductState[i] && SaveData::GetManagerState(b, 0) < 1)
      countdown = kRunOutUnpaid;
    SaveData::StageBusinessProductLastTime(b, countdown);
  }
}

void BusinessManager::Product(int b) {
  if (b < 0 || b >= kBusinessCount) return;
  const auto i = static_cast<std::size_t>(b);
  if (businessProductLastTime[i] > 0 || SaveData::GetManagerState(b, 0) >= 1) return;
  // A cycle that ran out on this frame is paid on the next; a tap in between must not drop it.
  if (!businessSwitchProductState[i]) {
    AddCycleProfit(b < 10 ? allProfitTheme1Temp : allProfitTheme2Temp, b);
    businessSwitchProductState[i] = true;
  }
  platform::SetActive(clickIma[i], false);
  const float c = CycleTime(b);
  businessProductLastTime[i] = c;
  // The bar measures against the cycle just started, boosts included.
  businessProductTime[i] = c;
  businessSwitchProductState[i] = false;
  tapSinceCredit = true;
}

void BusinessManager::FreshBusinessProductTime(int b, float& lastTime) {
  const auto i = static_cast<std::size_t>(b);
  if (lastTime > 0) {
    SetCountdownLabel(b, lastTime);
  } else {
    businessProductTime[i] = CycleTime(b);
    SetCountdownLabel(b, businessProductTime[i]);
  }
}

void BusinessManager::FreshBusinessProductLastTime(int b, int& multiple) {
  const auto i = static_cast<std::size_t>(b);
  const float c = CycleTime(b);
  if (!model::Batched(c)) {
    businessProductLastTime[i] = c;
  } else {
    businessProductLastTime[i] = model::kBatchSeconds;
    multiple = model::CyclesInABatch(c);
  }
  businessProductTime[i] = c;
  SetCountdownLabel(b, c);
}

void BusinessManager::WriteCountdownLabel(int b, float seconds) {
  const auto i = static_cast<std::size_t>(b);
  const float cycle = businessProductTime[i];
  if (cycle > 0 && cycle <= 1) {
    // A countdown of whole seconds would read 00:00:00 all along: the cycle's length says more.
    countdownShown_[i] = kSpeedShown;
    speedShownFor_[i] = cycle;
    char digits[24];
    std::snprintf(digits, sizeof digits, "%.2g ", static_cast<double>(cycle));
    std::string text(digits);
    text += LanguageManager::Instance().GetValue("秒");
    platform::SetText(businessProductLastTimeText[i], text);
    return;
  }
  // The text changes once a second; rebuilding it every frame would only churn.
  const auto whole = static_cast<int64_t>(seconds);
  countdownShown_[i] = whole;
  platform::SetText(businessProductLastTimeText[i], DateTimeScript::ShowTime(whole));
}

void BusinessManager::SetProgress(int b, float value) {
  const auto i = static_cast<std::size_t>(b);
  if (value == progressSet_[i]) return;
  progressSet_[i] = value;
  platform::Node* n = productProgress[i];
  if (!n || !n->slider()) return;
  n->slider()->SetValue(value);
  PaintSegments(barSegments[i]);
}

void BusinessManager::SetRowSpeeds(std::size_t i, float belt, float product) {
  beltStepFor_[i] = productStepFor_[i] = kNoStep;
  if (belt != beltSpeedSet_[i]) {
    beltSpeedSet_[i] = belt;
    SetAnimSpeed(conveyorAnimator[i], belt);
  }
  if (product != productSpeedSet_[i]) {
    productSpeedSet_[i] = product;
    SetAnimSpeed(productAnimator[i], product);
  }
}

void BusinessManager::SetProgressMax(std::size_t i, bool shown) {
  if (progressMaxSet_[i] == static_cast<int8_t>(shown)) return;
  progressMaxSet_[i] = static_cast<int8_t>(shown);
  platform::SetActive(productProgressMax[i], shown);
}

void BusinessManager::FreshBusinessProfit(int b) {
  if (b < 0 || b >= kBusinessCount) return;
  const auto i = static_cast<std::size_t>(b);
  const int theme = b / 10;
  BigInteger p;
  AddCycleProfit(p, b);
  ApplyAngelFactor(p, theme);
  if (DoubleProfitRunning(theme)) p *= int64_t{2};
  const BigInteger perSecond = model::ProfitPerSecond(p, CycleTime(b));
  platform::SetText(businessProfit[i], perSecond > PerSecondThreshold() ? NumberManager::SwitchNumOf(perSecond) + "/s"
                                                                        : NumberManager::SwitchNumOf(p));
}

void BusinessManager::PaintProgress(int b, const std::array<SpriteLook, 2>& look) {
  const auto i = static_cast<std::size_t>(b);
  auto paint = [](platform::Node* n, const SpriteLook& l) {
    if (!n || !n->image()) return;
    n->image()->sprite = l.sprite;
    n->image()->color = l.color;
  };
  paint(progress0[i], look[0]);
  if (progress1[i])
    for (const auto& seg : progress1[i]->children()) paint(seg.get(), look[1]);
}

void BusinessManager::ShowProductProgressGreen(int b) { PaintProgress(b, progressGreen); }

void BusinessManager::ShowProductProgressYellow(int b) { PaintProgress(b, progressYellow); }

void BusinessManager::RefreshIncomeLabel(int theme, float dt) {
  platform::Node* label = incomeText[theme == 1 ? 1 : 0];
  if (!label) return;
  incomeClock_ += dt;
  if (incomeClock_ < 1 && incomeTheme_ == theme) return;
  incomeClock_ = 0;
  incomeTheme_ = theme;
  std::string text = NumberManager::SwitchNumOf(IncomePerSecond(theme), "$");
  text += LanguageManager::Instance().GetValue("/秒");
  if (text == incomeShown_) return;
  incomeShown_ = text;
  platform::SetText(label, incomeShown_);
}
