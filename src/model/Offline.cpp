#include "model/Offline.h"

#include <algorithm>
#include <cmath>

using platform::BigInteger;

namespace model {

int64_t Cycles(float span, float m) {
  constexpr double kMostCycles = 9007199254740992.0;
  const double q = std::floor(static_cast<double>(span / m));
  if (!(q > 0)) return 0;
  return q >= kMostCycles ? static_cast<int64_t>(kMostCycles) : static_cast<int64_t>(q);
}

std::optional<int64_t> AutomatedCycles(float s, float m, float p, float q) {
  if (p <= 0 && q <= 0) return Cycles(s, m);
  if ((p > 0 && q <= 0 && s < p) || (p <= 0 && q > 0 && s < q)) return 2 * Cycles(s, m);
  if (p > 0 && q <= 0 && s > p) return 2 * Cycles(p, m) + Cycles(s - p, m);
  if (p <= 0 && q > 0 && s > q) return 2 * Cycles(q, m) + Cycles(s - q, m);
  if (p > 0 && q > 0 && s < p && s < q) return 4 * Cycles(s, m);
  if (p > 0 && q > 0 && p < s && s < q) return 4 * Cycles(p, m) + 2 * Cycles(s - p, m);
  if (p > 0 && q > 0 && q < s && s < p) return 4 * Cycles(q, m) + 2 * Cycles(s - q, m);
  if (p > 0 && q > 0 && s > p && s > q) {
    const float a = std::min(p, q), z = std::max(p, q);
    return 4 * Cycles(a, m) + 2 * Cycles(z - a, m) + Cycles(s - z, m);
  }
  return std::nullopt;
}

float CountdownAfterAbsence(float countdown, float s, float m, float q) {
  // Set to that part alone, the countdown would pay a whole cycle at once on every start while
  // a boost runs; left as it was, every start would drop that part, and a start after a kill
  // would lose the time since the last commit.
  return std::max(0.0f, countdown - std::fmod(s, q > s ? m / 2 : m));
}

TappedAbsence TappedCycleAfterAbsence(float countdown, float s) {
  if (countdown - s <= 0) return {0, true};
  return {countdown - s, false};
}

void SettleAutomated(BigInteger& total, const BigInteger& profit, float& countdown, float s, float m, float p,
                     float q) {
  const std::optional<int64_t> cycles = AutomatedCycles(s, m, p, q);
  if (!cycles) return;
  total += profit * BigInteger(*cycles);
  countdown = CountdownAfterAbsence(countdown, s, m, q);
}

void AddTimeTravel(BigInteger& total, const BigInteger& profit, float seconds, float m) {
  total += profit * BigInteger(Cycles(seconds, m));
}

}  // namespace model
