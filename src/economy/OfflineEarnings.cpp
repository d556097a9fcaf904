// What businesses earn over a span of time without being watched: the offline earnings of
// an absence (with the boosts that are still running) and time travel (without them).
#include <algorithm>
#include <cmath>

#include "economy/BusinessManager.h"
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

// Whole cycles of length m in a span, in single precision like the live loop. Held below 2^53
// so that the weighted sums of the boost cases stay in range for any cycle time.
int64_t Cycles(float span, float m) {
  constexpr double kMostCycles = 9007199254740992.0;
  const double q = std::floor(static_cast<double>(span / m));
  if (!(q > 0)) return 0;
  return q >= kMostCycles ? static_cast<int64_t>(kMostCycles) : static_cast<int64_t>(q);
}

struct Earned {
  int64_t cycles = 0;  // in units of one plain cycle's profit
  bool nothing = false;
};

// The boost cases of an automated business over an absence s, with p the double-profit time
// and q the rocket time still to run, treated as if they had run from the start of the absence.
Earned AutomatedEarnings(float s, float m, float p, float q) {
  Earned e;
  if (p <= 0 && q <= 0) {
    e.cycles = Cycles(s, m);
  } else if ((p > 0 && q <= 0 && s < p) || (p <= 0 && q > 0 && s < q)) {
    e.cycles = 2 * Cycles(s, m);
  } else if (p > 0 && q <= 0 && s > p) {
    e.cycles = 2 * Cycles(p, m) + Cycles(s - p, m);
  } else if (p <= 0 && q > 0 && s > q) {
    e.cycles = 2 * Cycles(q, m) + Cycles(s - q, m);
  } else if (p > 0 && q > 0 && s < p && s < q) {
    e.cycles = 4 * Cycles(s, m);
  } else if (p > 0 && q > 0 && p < s && s < q) {
    e.cycles = 4 * Cycles(p, m) + 2 * Cycles(s - p, m);
  } else if (p > 0 && q > 0 && q < s && s < p) {
    e.cycles = 4 * Cycles(q, m) + 2 * Cycles(s - q, m);
  } else if (p > 0 && q > 0 && s > p && s > q) {
    const float a = std::min(p, q), z = std::max(p, q);
    e.cycles = 4 * Cycles(a, m) + 2 * Cycles(z - a, m) + Cycles(s - z, m);
  } else {
    e.nothing = true;
  }
  return e;
}

}  // namespace

float BusinessManager::UnboostedCycleTime(int b) const {
  float m =
      productTime[static_cast<std::size_t>(b)] / static_cast<float>(SaveData::GetBusinessSpeedMultiplePermanent(b));
  return m / static_cast<float>(SaveData::GetBusinessSpeedMultipleTemporary(b));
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
      if (countdown - s <= 0) {
        countdown = 0;
        businessSwitchProductState[static_cast<std::size_t>(b)] = true;
        total += profit;
      } else {
        countdown -= s;
      }
      continue;
    }
    const Earned e = AutomatedEarnings(s, m, p, q);
    if (e.nothing) continue;
    total += profit * BigInteger(e.cycles);
    // The part of the absence too short for a whole cycle moves the running cycle on from
    // where it stood, at the speed the absence ends with; one it completes ends now and is paid
    // by the live loop on the first frame. Set to that part alone, the countdown would pay a
    // whole cycle at once on every start while a boost runs; left as it was, every start would
    // drop that part, and a start after a kill would lose the time since the last commit.
    countdown = std::max(0.0f, countdown - std::fmod(s, q > s ? m / 2 : m));
  }
  return total.Sign() < 0 ? BigInteger() : total;
}

BigInteger BusinessManager::IncomePerSecond(int theme) const {
  BigInteger total;
  for (int b = 10 * theme; b < 10 * theme + 10; ++b) {
    if (SaveData::GetBusinessLevel(b) <= 0 || !Automated(b)) continue;
    const float m = CycleTime(b);
    if (!(m > 0)) continue;
    BigInteger profit;
    AddCycleProfit(profit, b);
    // Thousandths of a second keep short cycles exact enough without floating the amount.
    profit *= BigInteger(1000);
    profit /= BigInteger(std::max<int64_t>(1, static_cast<int64_t>(std::llround(static_cast<double>(m) * 1000))));
    total += profit;
  }
  ApplyAngelFactor(total, theme);
  if (DoubleProfitRunning(theme)) total *= BigInteger(2);
  return total;
}

// Every opened business counts as running, automated or not: a reward of an hour of income
// is worth an hour of the map at work, and never nothing while the player still taps.
BigInteger BusinessManager::TimeTravel(float seconds) const {
  const int theme = SaveData::GetNowType();
  BigInteger total;
  for (int b = 10 * theme; b < 10 * theme + 10; ++b) {
    if (SaveData::GetBusinessLevel(b) <= 0) continue;
    total += UnboostedCycleProfit(b) * BigInteger(Cycles(seconds, UnboostedCycleTime(b)));
  }
  return total;
}
