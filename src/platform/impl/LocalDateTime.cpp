#include "platform/LocalDateTime.h"

#include <algorithm>
#include <chrono>

namespace platform {

namespace {

using namespace std::chrono;

// The years chrono's calendar holds; moments beyond them saturate at their ends.
constexpr int kFirstYear = -32767;
constexpr int kLastYear = 32767;

int64_t FloorDiv(int64_t a, int64_t b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

int ClampYear(int64_t y) { return static_cast<int>(std::clamp<int64_t>(y, kFirstYear, kLastYear)); }

sys_seconds Earliest() { return sys_days{year{kFirstYear} / January / 1}; }
sys_seconds Latest() { return sys_days{year{kLastYear} / December / 31} + hours{23} + minutes{59} + seconds{59}; }

// Components out of range (day 31 of a 30-day month, say) are normalised forwards, in 64 bits
// so that no component, however damaged, overflows.
sys_seconds ToSys(const LocalDateTime& t) {
  const int64_t months = int64_t{t.year} * 12 + (int64_t{t.month} - 1);
  const int64_t y = FloorDiv(months, 12);
  const year_month_day ymd{year{ClampYear(y)}, month{static_cast<unsigned>(months - y * 12 + 1)}, day{1}};
  const int64_t within = (int64_t{t.day} - 1) * 86400 + int64_t{t.hour} * 3600 + int64_t{t.minute} * 60 + t.second;
  const int64_t base = sys_seconds{sys_days{ymd}}.time_since_epoch().count();
  return sys_seconds{seconds{base + within}};
}

// s + d, held to the calendar's range.
sys_seconds Plus(sys_seconds s, int64_t d) {
  const int64_t lo = Earliest().time_since_epoch().count(), hi = Latest().time_since_epoch().count();
  const int64_t v = s.time_since_epoch().count();
  if (d > 0 && v > hi - d) return Latest();
  if (d < 0 && v < lo - d) return Earliest();
  return std::clamp(sys_seconds{seconds{v + d}}, Earliest(), Latest());
}

LocalDateTime FromSys(sys_seconds s) {
  s = std::clamp(s, Earliest(), Latest());
  const auto dayPoint = floor<days>(s);
  const year_month_day ymd{dayPoint};
  const hh_mm_ss hms{s - dayPoint};
  return LocalDateTime{static_cast<int>(ymd.year()),
                       static_cast<int>(static_cast<unsigned>(ymd.month())),
                       static_cast<int>(static_cast<unsigned>(ymd.day())),
                       static_cast<int>(hms.hours().count()),
                       static_cast<int>(hms.minutes().count()),
                       static_cast<int>(hms.seconds().count())};
}

// Calendar month addition clamps the day to the end of the target month (31 Jan + 1 month = 28/29 Feb).
LocalDateTime AddCalendarMonths(const LocalDateTime& t, int64_t months) {
  const int64_t total = int64_t{t.year} * 12 + (int64_t{t.month} - 1) + months;
  const int64_t y = FloorDiv(total, 12);
  LocalDateTime r = t;
  r.year = ClampYear(y);
  r.month = static_cast<int>(total - y * 12) + 1;
  if (y != r.year) r.month = y < r.year ? 1 : 12;
  const auto last = year_month_day_last{year{r.year}, month_day_last{month{static_cast<unsigned>(r.month)}}};
  r.day = std::min(r.day, static_cast<int>(static_cast<unsigned>(last.day())));
  // Damaged smaller components are carried over into a real date.
  return FromSys(ToSys(r));
}

}  // namespace

DateArray ToArray(const LocalDateTime& t) { return {t.year, t.month, t.day, t.hour, t.minute, t.second}; }

LocalDateTime FromArray(const DateArray& a) { return {a[0], a[1], a[2], a[3], a[4], a[5]}; }

int64_t CivilSeconds(const LocalDateTime& t) { return ToSys(t).time_since_epoch().count(); }

LocalDateTime FromCivilSeconds(int64_t s) { return FromSys(Plus(sys_seconds{}, s)); }

LocalDateTime AddYears(const LocalDateTime& t, int years) { return AddCalendarMonths(t, int64_t{years} * 12); }
LocalDateTime AddMonths(const LocalDateTime& t, int months) { return AddCalendarMonths(t, months); }
LocalDateTime AddDays(const LocalDateTime& t, int d) { return FromSys(Plus(ToSys(t), int64_t{d} * 86400)); }
LocalDateTime AddSeconds(const LocalDateTime& t, int64_t s) { return FromSys(Plus(ToSys(t), s)); }

}  // namespace platform
