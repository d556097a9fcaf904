/*
 * Checks what an absence earns and where it leaves a running cycle. Cycles counts whole cycles in
 * a span, AutomatedCycles weights them by the boosts that were running, and SettleAutomated pays
 * them and moves the countdown on. Tapped cycles and time travel are checked apart, as neither
 * takes boosts.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "model/Offline.h"

using platform::BigInteger;

TEST(Offline, WholeCyclesOfASpanInSinglePrecision) {
  EXPECT_EQ(model::Cycles(10, 3), 3);
  EXPECT_EQ(model::Cycles(9, 3), 3);
  EXPECT_EQ(model::Cycles(2.9f, 3), 0);
  EXPECT_EQ(model::Cycles(0, 3), 0);
  EXPECT_EQ(model::Cycles(-5, 3), 0);
  EXPECT_EQ(model::Cycles(3600, 0.0625f), 57600);
  // Held below 2^53 for any cycle, and nothing for a cycle that is not a number.
  EXPECT_EQ(model::Cycles(1e30f, 1e-30f), int64_t{1} << 53);
  EXPECT_EQ(model::Cycles(10, std::numeric_limits<float>::quiet_NaN()), 0);
}

namespace {

struct AbsenceCase {
  const char* name;
  float s, m, p, q;  // absence, cycle, double profit left, rocket left
  std::optional<int64_t> cycles;
};

// The absence is split where a boost ends and each part counts whole cycles, doubled per boost. In
// bothEnd 20 seconds give 2 × 4, the next 30 give 3 × 2 and the last 50 give 5, so 19. The rocket
// doubles full-length cycles: 45 seconds count 4 × 2, not 9 halved ones.
const AbsenceCase kAbsences[] = {
    {"noBoost", 100, 10, 0, 0, 10},
    {"doubleAllAlong", 100, 10, 200, 0, 20},
    {"rocketAllAlong", 100, 10, 0, 200, 20},
    {"doubleEndsFirst", 100, 10, 30, 0, 2 * 3 + 7},
    {"rocketEndsFirst", 100, 10, 0, 45, 2 * 4 + 5},
    {"bothAllAlong", 100, 10, 200, 300, 40},
    {"doubleEndsRocketLasts", 100, 10, 30, 300, 4 * 3 + 2 * 7},
    {"rocketEndsDoubleLasts", 100, 10, 300, 30, 4 * 3 + 2 * 7},
    {"bothEnd", 100, 10, 20, 50, 4 * 2 + 2 * 3 + 5},
    // An absence ending exactly as a boost does matches no case and earns nothing.
    {"endsWithDouble", 100, 10, 100, 0, std::nullopt},
    {"endsWithRocket", 100, 10, 0, 100, std::nullopt},
};

}  // namespace

class OfflineAbsence : public testing::TestWithParam<AbsenceCase> {};

TEST_P(OfflineAbsence, BoostsStillRunningCountAsHavingRunFromTheStart) {
  const AbsenceCase& c = GetParam();
  EXPECT_EQ(model::AutomatedCycles(c.s, c.m, c.p, c.q), c.cycles);
  // Starting from 1 shows that the earnings are added to the total, not put in its place.
  BigInteger total(1);
  float countdown = 4;
  model::SettleAutomated(total, BigInteger(1000), countdown, c.s, c.m, c.p, c.q);
  if (c.cycles) {
    EXPECT_EQ(total, BigInteger(1) + BigInteger(1000) * BigInteger(*c.cycles));
    // The double profit time is not passed on, because only the rocket changes a cycle's length.
    EXPECT_EQ(countdown, model::CountdownAfterAbsence(4, c.s, c.m, c.q));
  } else {
    EXPECT_EQ(total, BigInteger(1));
    EXPECT_EQ(countdown, 4);
  }
}

INSTANTIATE_TEST_SUITE_P(All, OfflineAbsence, testing::ValuesIn(kAbsences),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(Offline, TheRunningCycleMovesOnByThePartOfTheAbsenceTooShortForAWholeCycle) {
  EXPECT_EQ(model::CountdownAfterAbsence(8, 103, 10, 0), 5);  // 103 mod 10 = 3
  EXPECT_EQ(model::CountdownAfterAbsence(2, 103, 10, 0), 0);  // completed: ends now
  // The rocket still running beyond the absence: the cycle is half as long.
  EXPECT_EQ(model::CountdownAfterAbsence(4, 103, 10, 200), 1);  // 103 mod 5 = 3
  EXPECT_EQ(model::CountdownAfterAbsence(4, 103, 10, 50), 1);   // rocket ended: 103 mod 10 = 3
}

TEST(Offline, ATappedCycleFinishesOnceOverAnAbsence) {
  const model::TappedAbsence done = model::TappedCycleAfterAbsence(5, 10);
  EXPECT_TRUE(done.finished);
  EXPECT_EQ(done.countdown, 0);
  // An absence exactly as long as the countdown already finishes the cycle.
  const model::TappedAbsence exactly = model::TappedCycleAfterAbsence(5, 5);
  EXPECT_TRUE(exactly.finished);
  const model::TappedAbsence running = model::TappedCycleAfterAbsence(50, 10);
  EXPECT_FALSE(running.finished);
  EXPECT_EQ(running.countdown, 40);
}

TEST(Offline, TimeTravelPaysWholeUnboostedCycles) {
  BigInteger total(3);
  model::AddTimeTravel(total, BigInteger(250), 3600, 7);  // 514 cycles
  EXPECT_EQ(total.ToString(), "128503");
  // Six seconds hold no whole cycle of seven, so nothing is added.
  model::AddTimeTravel(total, BigInteger(250), 6, 7);
  EXPECT_EQ(total.ToString(), "128503");
}
