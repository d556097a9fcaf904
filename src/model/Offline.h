#pragma once
#include <cstdint>
#include <optional>

#include "platform/BigInteger.h"

// What businesses earn over a span of time nobody watched: an absence, with the boosts that
// are still running, and time travel, without them.
namespace model {

// Whole cycles of length m in a span, in single precision like the live loop; held below 2^53
// so that the weighted sums of the boost cases stay in range for any cycle time.
int64_t Cycles(float span, float m);

// The cycles an automated business with cycle m earns over an absence s, in units of one
// plain cycle's profit, with p the double-profit time and q the rocket time still to run,
// treated as if they had run from the start of the absence. Nothing when the absence ends
// exactly as a boost does.
std::optional<int64_t> AutomatedCycles(float s, float m, float p, float q);

// The countdown of an automated business's running cycle after an absence s: the part of the
// absence too short for a whole cycle moves it on, at the speed the absence ends with (rocket
// time q still beyond the absence: cycles of m / 2). One it completes ends now.
float CountdownAfterAbsence(float countdown, float s, float m, float q);

// A tapped cycle over an absence: it finishes once, as nothing restarts it.
struct TappedAbsence {
  float countdown = 0;
  bool finished = false;  // paid by the absence, not by the live loop
};
TappedAbsence TappedCycleAfterAbsence(float countdown, float s);

// Adds the earnings of one automated business over an absence and moves its countdown on.
// profit is its cycle profit with angels, without double profit.
void SettleAutomated(platform::BigInteger& total, const platform::BigInteger& profit, float& countdown, float s,
                     float m, float p, float q);

// Adds what one opened business earns by time travel: whole unboosted cycles in `seconds`.
void AddTimeTravel(platform::BigInteger& total, const platform::BigInteger& profit, float seconds, float m);

}  // namespace model
