/*
 * Checks the countdown text and the civil date arithmetic of DateTimeScript. The ShowTime tests
 * are pure and need no fixture, while the others take the present from a manual clock that starts
 * at kStart and is moved by hand. The tables send the same case through several overloads, or
 * through the clock and an explicit base, so that the variants must agree. The daylight-saving
 * test also changes the time zone of the whole process for as long as it runs.
 */
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <optional>
#include <string>

#include "persistence/DateTimeScript.h"
#include "persistence/PersistenceFixture.h"

using DateTimeScriptTest = PersistenceTest;
using platform::LocalDateTime;

// Negative values show as zero. From 100 hours on, the hour field stays at 99 while minutes and
// seconds run on: 363723 s is 101 h 2 min 3 s and reads 99:02:03, so 360000 s reads lower than
// 359999 s.
TEST(DateTimeScriptShowTime, CountdownText) {
  const struct {
    int64_t seconds;
    const char* text;
  } cases[] = {
      {0, "00:00:00"},
      {59, "00:00:59"},
      {60, "00:01:00"},
      {3600, "01:00:00"},
      {35999, "09:59:59"},
      {36000, "10:00:00"},
      {359999, "99:59:59"},
      {360000, "99:00:00"},
      {363723, "99:02:03"},
      {3599999, "99:59:59"},
      {-1, "00:00:00"},
      {-3600, "00:00:00"},
      {std::numeric_limits<int64_t>::min(), "00:00:00"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.seconds);
    EXPECT_EQ(DateTimeScript::ShowTime(c.seconds), c.text);
    // The int overload is tried only with values that fit, since the cast would turn the 64-bit
    // minimum into a different number.
    if (c.seconds >= std::numeric_limits<int>::min() && c.seconds <= std::numeric_limits<int>::max()) {
      EXPECT_EQ(DateTimeScript::ShowTime(static_cast<int>(c.seconds)), c.text);
    }
    EXPECT_EQ(DateTimeScript::ShowTime(static_cast<double>(c.seconds)), c.text);
    EXPECT_EQ(DateTimeScript::ShowTime(static_cast<long long>(c.seconds)), c.text);
  }
  EXPECT_EQ(DateTimeScript::ShowTime(3723u), "01:02:03");
}

// Fractions are cut, not rounded: 3599.99 stays at 00:59:59 and does not become a full hour. NaN
// counts as no time left.
TEST(DateTimeScriptShowTime, DurationsCutTheirFraction) {
  const struct {
    double seconds;
    const char* text;
  } cases[] = {
      {90.9, "00:01:30"},
      {0.999, "00:00:00"},
      {3599.99, "00:59:59"},
      {-0.5, "00:00:00"},
      {-90.9, "00:00:00"},
      {std::nan(""), "00:00:00"},
      {-std::numeric_limits<double>::infinity(), "00:00:00"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.seconds);
    EXPECT_EQ(DateTimeScript::ShowTime(c.seconds), c.text);
  }
  // Beyond any countdown the hour field stays at 99.
  EXPECT_EQ(DateTimeScript::ShowTime(1e300).substr(0, 3), "99:");
  // Only the hour field is compared. For such extreme input the test leaves minutes and seconds
  // open.
  EXPECT_EQ(DateTimeScript::ShowTime(std::numeric_limits<double>::infinity()).substr(0, 3), "99:");
  EXPECT_EQ(DateTimeScript::ShowTime(std::numeric_limits<int64_t>::max()).substr(0, 3), "99:");
}

TEST_F(DateTimeScriptTest, NowIsTheClock) {
  EXPECT_EQ(DateTimeScript::GetDateTime_Now(), (platform::DateArray{2026, 3, 1, 12, 0, 0}));
  // 61.5 s after noon is 12:01:01, as the half second is dropped.
  clock->Advance(61.5);
  EXPECT_EQ(DateTimeScript::GetDateTime_Now(), (platform::DateArray{2026, 3, 1, 12, 1, 1}));
}

// Each negative part counts as zero on its own: 2 h and -30 min give 14:00, not 13:30. A day that
// the target month lacks becomes its last day, so 31 January plus one month is 28 February, and 29
// February 2028 plus one year is 28 February 2029.
TEST_F(DateTimeScriptTest, MovesNowForward) {
  const struct {
    LocalDateTime now;
    int y, mo, d, h, mi, s;
    LocalDateTime expected;
  } cases[] = {
      {{2026, 12, 31, 20, 30, 15}, 0, 0, 0, 10, 0, 0, {2027, 1, 1, 6, 30, 15}},
      {{2026, 3, 1, 12, 0, 0}, 0, 0, 0, -5, 0, 0, {2026, 3, 1, 12, 0, 0}},
      {{2026, 3, 1, 12, 0, 0}, -1, -1, -1, -1, -1, -1, {2026, 3, 1, 12, 0, 0}},
      {{2026, 3, 1, 12, 0, 0}, 0, 0, 0, 0, 0, 3600, {2026, 3, 1, 13, 0, 0}},
      {{2026, 3, 1, 12, 0, 0}, 0, 0, 0, 2, -30, 0, {2026, 3, 1, 14, 0, 0}},
      {{2026, 1, 31, 8, 0, 0}, 0, 0, 1, 0, 0, 0, {2026, 2, 1, 8, 0, 0}},
      {{2026, 2, 28, 23, 0, 0}, 0, 0, 0, 1, 0, 0, {2026, 3, 1, 0, 0, 0}},
      {{2028, 2, 28, 23, 0, 0}, 0, 0, 0, 1, 0, 0, {2028, 2, 29, 0, 0, 0}},
      {{2026, 1, 31, 8, 0, 0}, 0, 1, 0, 0, 0, 0, {2026, 2, 28, 8, 0, 0}},
      {{2028, 2, 29, 8, 0, 0}, 1, 0, 0, 0, 0, 0, {2029, 2, 28, 8, 0, 0}},
      // Months before days: 30 Jan + 1 month = 29 Feb, then + 1 day = 1 Mar.
      {{2028, 1, 30, 8, 0, 0}, 0, 1, 1, 0, 0, 0, {2028, 3, 1, 8, 0, 0}},
      {{2026, 3, 1, 12, 0, 0}, 0, 0, 1, 0, 0, 0, {2026, 3, 2, 12, 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.now.year << "-" << c.now.month << "-" << c.now.day << " " << c.now.hour << " +"
                                    << c.y << "y" << c.mo << "m" << c.d << "d" << c.h << "h" << c.mi << "min" << c.s
                                    << "s");
    clock->Set(c.now);
    EXPECT_EQ(DateTimeScript::GetNewDateTime(c.y, c.mo, c.d, c.h, c.mi, c.s), platform::ToArray(c.expected));
    // The clock is moved away from the case's moment, so the second variant passes only if it
    // counts from the base it is given.
    clock->Set(kStart);
    EXPECT_EQ(DateTimeScript::GetNewDateTimeBaseOneDateTime(c.y, c.mo, c.d, c.h, c.mi, c.s, c.now),
              platform::ToArray(c.expected));
  }
}

// With an argument, GetDateTime_Now gives the later of that moment and the clock: 13:00 stays
// 13:00, while 11:00 becomes 12:00.
TEST_F(DateTimeScriptTest, RecordedMomentNeverMovesBack) {
  const LocalDateTime later = platform::AddHours(kStart, 1);
  const LocalDateTime earlier = platform::AddHours(kStart, -1);
  EXPECT_EQ(DateTimeScript::GetDateTime_Now(later), platform::ToArray(later));
  EXPECT_EQ(DateTimeScript::GetDateTime_Now(earlier), platform::ToArray(kStart));
  EXPECT_EQ(DateTimeScript::GetDateTime_Now(kStart), platform::ToArray(kStart));
}

// The result is signed, so a moment one day past gives -86400, which ShowTime would print as
// zeros.
TEST_F(DateTimeScriptTest, SecondsUntil) {
  EXPECT_EQ(DateTimeScript::SecondsUntil(platform::AddHours(kStart, 10)), 36000.0);
  EXPECT_EQ(DateTimeScript::SecondsUntil(platform::AddDays(kStart, -1)), -86400.0);
  EXPECT_EQ(DateTimeScript::ShowTime(DateTimeScript::SecondsUntil(platform::AddSeconds(kStart, 3723))), "01:02:03");
}

// Sets TZ for the scope and restores it after.
class ScopedTimeZone {
 public:
  explicit ScopedTimeZone(const char* zone) {
    // The value is copied because setenv may invalidate the pointer that getenv returned.
    if (const char* old = std::getenv("TZ")) previous_ = old;
    setenv("TZ", zone, 1);
    // Makes the C library read TZ again. The destructor does the same after putting the old value
    // back.
    tzset();
  }
  ~ScopedTimeZone() {
    if (previous_)
      setenv("TZ", previous_->c_str(), 1);
    else
      unsetenv("TZ");
    tzset();
  }

 private:
  // Stays empty if TZ was not set, so that the destructor removes the variable instead of setting
  // it to an empty value.
  std::optional<std::string> previous_;
};

// Offsets are civil: the hour skipped or repeated by a daylight-saving change does not
// shift an end moment.
TEST_F(DateTimeScriptTest, DaylightSavingKeepsCivilArithmetic) {
  ScopedTimeZone berlin("Europe/Berlin");
  // The first case passes through a skipped hour: 00:30 plus 3 h reads 03:30, though only two real
  // hours go by. In the second, 01:30 plus 2 h also reads 03:30, though three do.
  const struct {
    LocalDateTime now;
    int hours;
    LocalDateTime expected;
  } cases[] = {
      {{2026, 3, 29, 0, 30, 0}, 3, {2026, 3, 29, 3, 30, 0}},    // clocks go forward at 02:00
      {{2026, 10, 25, 1, 30, 0}, 2, {2026, 10, 25, 3, 30, 0}},  // clocks go back at 03:00
      {{2026, 3, 28, 20, 0, 0}, 10, {2026, 3, 29, 6, 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.now.month);
    clock->Set(c.now);
    EXPECT_EQ(DateTimeScript::GetNewDateTime(0, 0, 0, c.hours, 0, 0), platform::ToArray(c.expected));
    // The difference is civil as well: the first case gives 10800 s, matching the hours that were
    // added and not the 7200 s that really pass.
    EXPECT_EQ(DateTimeScript::SecondsUntil(c.expected), c.hours * 3600.0);
  }
  // One day later is noon again, although the change overnight makes that day 23 hours long.
  clock->Set({2026, 3, 28, 12, 0, 0});
  EXPECT_EQ(DateTimeScript::GetNewDateTime(0, 0, 1, 0, 0, 0), (platform::DateArray{2026, 3, 29, 12, 0, 0}));
}
