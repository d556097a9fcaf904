/*
 * Shifts dates by two routes. Days and seconds are added to a count of seconds since 1970, which
 * is then split back into components, so the result comes out normalised. Months and years are
 * added to the components themselves and the day is clamped, because months differ in length.
 */
#include "platform/LocalDateTime.h"

#include <algorithm>
#include <chrono>

namespace platform {

namespace {

using namespace std::chrono;

// Components out of range (day 31 of a 30-day month, say) are normalised forwards.
sys_seconds ToSys(const LocalDateTime& t) {
  // The day is added as an offset from the first, so 31 April becomes 1 May; the month gets no
  // such carry and must already be 1 to 12.
  const year_month_day ymd{year{t.year}, month{static_cast<unsigned>(t.month)}, day{1}};
  return sys_days{ymd} + days{t.day - 1} + hours{t.hour} + minutes{t.minute} + seconds{t.second};
}

LocalDateTime FromSys(sys_seconds s) {
  // Rounds towards the past, so the time of day stays non-negative before 1970: second -1 gives 31
  // December 1969, 23:59:59.
  const auto dayPoint = floor<days>(s);
  const year_month_day ymd{dayPoint};
  const hh_mm_ss hms{s - dayPoint};
  return LocalDateTime{static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
                       static_cast<int>(static_cast<unsigned>(ymd.day())), static_cast<int>(hms.hours().count()),
                       static_cast<int>(hms.minutes().count()), static_cast<int>(hms.seconds().count())};
}

// Calendar month addition clamps the day to the end of the target month (31 Jan + 1 month = 28/29 Feb).
LocalDateTime AddCalendarMonths(const LocalDateTime& t, int months) {
  // Counting months from year 0 carries across years: January 2024 less one month is 24287, which
  // splits into year 2023, month 12.
  const int total = t.year * 12 + (t.month - 1) + months;
  LocalDateTime r = t;
  r.year = total / 12;
  r.month = total % 12 + 1;
  const auto last = year_month_day_last{year{r.year}, month_day_last{month{static_cast<unsigned>(r.month)}}};
  r.day = std::min(r.day, static_cast<int>(static_cast<unsigned>(last.day())));
  return r;
}

}  // namespace

DateArray ToArray(const LocalDateTime& t) { return {t.year, t.month, t.day, t.hour, t.minute, t.second}; }

LocalDateTime FromArray(const DateArray& a) { return {a[0], a[1], a[2], a[3], a[4], a[5]}; }

int64_t CivilSeconds(const LocalDateTime& t) { return ToSys(t).time_since_epoch().count(); }

LocalDateTime FromCivilSeconds(int64_t s) { return FromSys(sys_seconds{seconds{s}}); }

LocalDateTime AddYears(const LocalDateTime& t, int years) { return AddCalendarMonths(t, years * 12); }
LocalDateTime AddMonths(const LocalDateTime& t, int months) { return AddCalendarMonths(t, months); }
LocalDateTime AddDays(const LocalDateTime& t, int d) { return FromSys(ToSys(t) + days{d}); }
LocalDateTime AddSeconds(const LocalDateTime& t, int64_t s) { return FromSys(ToSys(t) + seconds{s}); }

}  // namespace platform
