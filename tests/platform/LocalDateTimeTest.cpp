/*
 * Checks the civil date arithmetic and the manual clock built on it. Dates are plain calendar
 * values without a time zone, and steps past either end of the calendar must stop at that end. The
 * clock tests advance in fractions of a second and compare the moment shown as a date with the
 * same moment in seconds.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>

#include "platform/LocalDateTime.h"
#include "platform/ManualClock.h"

using platform::LocalDateTime;

TEST(LocalDateTime, CalendarArithmetic) {
  struct Case {
    LocalDateTime from;
    LocalDateTime (*op)(const LocalDateTime&);
    LocalDateTime expected;
  };
  // A month or year step that lands on a day the target month lacks takes its last day: 31 January
  // becomes 28 February, and 29 February 2028 becomes 28 February 2029.
  const Case cases[] = {
      {{2026, 12, 31, 20, 30, 15},
       [](const LocalDateTime& t) { return platform::AddHours(t, 10); },
       {2027, 1, 1, 6, 30, 15}},
      {{2028, 2, 28, 23, 59, 59},
       [](const LocalDateTime& t) { return platform::AddSeconds(t, 1); },
       {2028, 2, 29, 0, 0, 0}},
      {{2026, 1, 31, 8, 0, 0},
       [](const LocalDateTime& t) { return platform::AddMonths(t, 1); },
       {2026, 2, 28, 8, 0, 0}},
      {{2028, 2, 29, 8, 0, 0}, [](const LocalDateTime& t) { return platform::AddYears(t, 1); }, {2029, 2, 28, 8, 0, 0}},
      {{2026, 3, 29, 0, 30, 0},
       [](const LocalDateTime& t) { return platform::AddHours(t, 3); },
       {2026, 3, 29, 3, 30, 0}},  // civil: a daylight-saving night changes nothing
      {{2026, 12, 31, 0, 0, 0}, [](const LocalDateTime& t) { return platform::AddDays(t, 1); }, {2027, 1, 1, 0, 0, 0}},
  };
  for (const Case& c : cases) EXPECT_EQ(c.op(c.from), c.expected);
}

TEST(LocalDateTime, SecondsBetweenIsSigned) {
  const LocalDateTime a{2026, 3, 1, 12, 0, 0}, b{2026, 3, 2, 13, 0, 1};
  // One day, one hour and one second: 86400 + 3600 + 1. The sign is positive when the second
  // argument is the later one.
  EXPECT_EQ(platform::SecondsBetween(a, b), 90001.0);
  EXPECT_EQ(platform::SecondsBetween(b, a), -90001.0);
}

TEST(ManualClock, AdvancesByAccumulatedFractions) {
  platform::ManualClock clock({2026, 3, 1, 12, 0, 0});
  // 49 steps of 0.02 make 0.98 s, so no second has passed yet; the 0.03 after that makes 1.01.
  // Dropping the fraction at each step would leave the clock standing still.
  for (int i = 0; i < 49; ++i) clock.Advance(0.02);
  EXPECT_EQ(clock.Now().second, 0);
  clock.Advance(0.03);
  EXPECT_EQ(clock.Now().second, 1);
  clock.Set({2030, 1, 1, 0, 0, 0});
  EXPECT_EQ(clock.Now(), (LocalDateTime{2030, 1, 1, 0, 0, 0}));
}

// The frame asks for the moment in seconds; it is the moment Now() shows, counted as any other.
TEST(ManualClock, TellsTheSecondsOfTheMomentItShows) {
  platform::ManualClock clock({2026, 12, 31, 23, 59, 58});
  // The start is two seconds before the new year and the steps add up to about 122 seconds, so the
  // comparison runs across a change of minute, day and year.
  for (int i = 0; i < 500; ++i) {
    clock.Advance(i % 3 == 0 ? 0.7 : 1.0 / 60);
    EXPECT_EQ(clock.NowSeconds(), platform::CivilSeconds(clock.Now())) << i;
    // Asks again through the base type, as a caller that only knows WallClock would.
    const platform::WallClock& any = clock;
    EXPECT_EQ(any.NowSeconds(), platform::CivilSeconds(any.Now())) << i;
  }
  EXPECT_GT(clock.Now().year, 2026);
}

// Damaged components and extreme steps saturate at the ends of the calendar instead of
// overflowing (the sanitizers of the test build would stop on any overflow).
TEST(LocalDateTime, ExtremeInputsSaturate) {
  using namespace platform;
  const LocalDateTime t{2026, 3, 1, 12, 0, 0};
  const LocalDateTime last{32767, 12, 31, 23, 59, 59};
  const LocalDateTime first{-32767, 1, 1, 0, 0, 0};
  EXPECT_EQ(AddSeconds(t, INT64_MAX), last);
  EXPECT_EQ(AddSeconds(t, INT64_MIN), first);
  EXPECT_EQ(AddYears(t, INT_MAX).year, 32767);
  EXPECT_EQ(AddYears(t, INT_MIN).year, -32767);
  EXPECT_EQ(AddMonths(t, INT_MAX).year, 32767);
  EXPECT_EQ(AddDays(t, INT_MAX), last);
  EXPECT_EQ(AddHours(t, INT_MIN), first);
  // A day far out of range in a valid month, then all components at either extreme.
  const LocalDateTime damaged[] = {{2026, 3, INT_MIN, 0, 0, 0},
                                   {INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX},
                                   {INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN}};
  for (const LocalDateTime& d : damaged) {
    const LocalDateTime r = AddSeconds(d, 1);
    EXPECT_GE(r.year, -32767);
    EXPECT_LE(r.year, 32767);
    // From t to the end of the calendar is about 9.7e11 seconds, well inside the bound. INT_MAX
    // years taken without saturating would be about 6.8e16 and fall outside it.
    EXPECT_GE(SecondsBetween(d, t), -1e16);
  }
  EXPECT_EQ(FromCivilSeconds(INT64_MAX), last);
}
