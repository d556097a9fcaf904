// What businesses earn over a span of time without being watched: the offline earnings of
// an absence (with the boosts that are still running) and time travel (without them).
#include <array>

#include "economy/BusinessManager.h"
#include "model/Offline.h"
#include "model/Production.h"
#include "persistence/SaveData.h"
#include "platform/Engine.h"

using platform::BigInteger;

namespace {

constexpr int kAutomation = 0;

bool Automated(int b) { return SaveData::GetManagerState(b, kAutomation) == 1; }

// Seconds left on a boost that ends at `end`; 0 or less when it is not running.
float Remaining(const platform::LocalDateTime& end) {
  return static_cast<float>(platform::SecondsBetween(platform::Engine::Get().clock.Now(), end));
}

}  // namespace

float BusinessManager::UnboostedCycleTime(int b) const {
  return model::UnboostedCycleTime(productTime[static_cast<std::size_t>(b)],
                                   SaveData::GetBusinessSpeedMultiplePermanent(b),
                                   SaveData::GetBusinessSpeedMultipleTemporary(b));
}

BigInteger BusinessManager::UnboostedCycleProfit(int b) const {
  BigInteger profit;
  AddCycleProfit(profit, b);
  ApplyAngelFactor(profit, b / 10);
  return profit;
}

BigInteger BusinessManager::GetOffLineMoney(float s, int nowType) {
  const float p = Remaining(SaveData::GetBusinessProfitTime(nowType));
  const float q = Remaining(SaveData::GetBusinessSpeedTime(nowType));
  BigInteger total;
  for (int b = 10 * nowType; b < 10 * nowType + 10; ++b) {
    const bool automated = Automated(b);
    float& countdown = businessProductLastTime[static_cast<std::size_t>(b)];
    if (SaveData::GetBusinessLevel(b) <= 0 || (countdown <= 0 && !automated)) continue;
    countdown = SaveData::GetBusinessProductLastTime(b);
    const BigInteger profit = UnboostedCycleProfit(b);
    const float m = UnboostedCycleTime(b);

    if (!automated) {
      // A tapped cycle that was running finishes once; nothing restarts it, and the live loop
      // must not pay it a second time.
      const model::TappedAbsence after = model::TappedCycleAfterAbsence(countdown, s);
      countdown = after.countdown;
      if (after.finished) {
        businessSwitchProductState[static_cast<std::size_t>(b)] = true;
        total += profit;
      }
      continue;
    }
    // A running cycle the absence completes ends now and is paid by the live loop.
    model::SettleAutomated(total, profit, countdown, s, m, p, q);
  }
  return total.Sign() < 0 ? BigInteger() : total;
}

BigInteger BusinessManager::IncomePerSecond(int theme) const {
  // Asked once a second for the top bar, while a business's cycle profit and time change only
  // with a purchase or a boost: its share is kept with the profit and cycle it was made from.
  struct Share {
    BigInteger profit;
    float cycle = 0;
    BigInteger share;
  };
  thread_local std::array<Share, kBusinessCount> kept;
  BigInteger total, profit;
  for (int b = 10 * theme; b < 10 * theme + 10; ++b) {
    if (SaveData::GetBusinessLevel(b) <= 0 || !Automated(b)) continue;
    const float m = CycleTime(b);
    if (!(m > 0)) continue;
    profit.Assign(0);  // keeps its storage from one business to the next
    AddCycleProfit(profit, b);
    Share& s = kept[static_cast<std::size_t>(b)];
    if (s.cycle != m || s.profit != profit) {
      s.profit = profit;
      s.cycle = m;
      s.share.Assign(0);
      model::AddIncomePerSecond(s.share, profit, m);
    }
    total += s.share;
  }
  ApplyAngelFactor(total, theme);
  if (DoubleProfitRunning(theme)) total *= int64_t{2};
  return total;
}

// Every opened business counts as running, automated or not: a reward of an hour of income
// is worth an hour of the map at work, and never nothing while the player still taps.
BigInteger BusinessManager::TimeTravel(float seconds) const {
  const int theme = SaveData::GetNowType();
  BigInteger total;
  for (int b = 10 * theme; b < 10 * theme + 10; ++b) {
    if (SaveData::GetBusinessLevel(b) <= 0) continue;
    model::AddTimeTravel(total, UnboostedCycleProfit(b), seconds, UnboostedCycleTime(b));
  }
  return total;
}
