#pragma once
#include <array>
#include <cstdint>

namespace platform {

// A civil local date-time with whole seconds, like the phone's wall clock. Arithmetic is
// on the civil calendar, so adding hours across a daylight-saving change never drifts.
struct LocalDateTime {
  int year = 1970;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;

  friend bool operator==(const LocalDateTime&, const LocalDateTime&) = default;
};

using DateArray = std::array<int32_t, 6>;

DateArray ToArray(const LocalDateTime& t);
LocalDateTime FromArray(const DateArray& a);

// Seconds since 1970-01-01 00:00:00 of the same civil calendar (no time zone involved).
int64_t CivilSeconds(const LocalDateTime& t);
LocalDateTime FromCivilSeconds(int64_t seconds);

LocalDateTime AddYears(const LocalDateTime& t, int years);
LocalDateTime AddMonths(const LocalDateTime& t, int months);
LocalDateTime AddDays(const LocalDateTime& t, int days);
LocalDateTime AddSeconds(const LocalDateTime& t, int64_t seconds);
inline LocalDateTime AddHours(const LocalDateTime& t, int hours) { return AddSeconds(t, int64_t{hours} * 3600); }
inline LocalDateTime AddMinutes(const LocalDateTime& t, int minutes) { return AddSeconds(t, int64_t{minutes} * 60); }

// later − earlier in seconds.
inline double SecondsBetween(const LocalDateTime& earlier, const LocalDateTime& later) {
  return static_cast<double>(CivilSeconds(later) - CivilSeconds(earlier));
}

}  // namespace platform
