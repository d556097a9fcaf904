#pragma once
#include <concepts>
#include <cstdint>
#include <string>

#include "platform/LocalDateTime.h"

// Date arrays of the present moment or of a moment moved forward, and countdown texts.
// All arithmetic is on the civil calendar of the wall clock, so a daylight-saving change
// never moves an end moment.
class DateTimeScript {
 public:
  DateTimeScript() = delete;

  static platform::DateArray GetDateTime_Now();
  // The present moment moved forward by the positive arguments; the others are ignored.
  static platform::DateArray GetNewDateTime(int year, int month, int day, int hour, int minute, int second);
  // oneDateTime moved forward by the positive arguments, years first, seconds last.
  static platform::DateArray GetNewDateTimeBaseOneDateTime(int year, int month, int day, int hour, int minute,
                                                           int second, platform::LocalDateTime oneDateTime);
  // The later of now and timeLast: a clock set back must not move a recorded moment back.
  static platform::DateArray GetDateTime_Now(platform::LocalDateTime timeLast);

  // "hh:mm:ss", hours shown as "99" from 100 hours on; fractions are cut. A negative
  // duration shows "00:00:00".
  static std::string ShowTime(double seconds);
  static std::string ShowTime(int64_t seconds);
  // Any other whole number of seconds, so ShowTime(3600) is not ambiguous between the two above.
  template <std::integral T>
  static std::string ShowTime(T seconds) {
    return ShowTime(static_cast<int64_t>(seconds));
  }

  // t − now in seconds; negative once t has passed.
  static double SecondsUntil(const platform::LocalDateTime& t);
};
