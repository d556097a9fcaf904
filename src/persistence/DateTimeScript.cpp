/*
 * Reads the wall clock through the engine, shifts or compares moments, and returns them as date
 * arrays; the rest turns durations into text. GetNewDateTime is GetNewDateTimeBaseOneDateTime
 * started from the present moment. The floating-point ShowTime brings its input into integer range
 * and hands it to the int64_t one, which does the formatting.
 */
#include "persistence/DateTimeScript.h"

#include <limits>

#include "platform/Engine.h"

namespace {

platform::LocalDateTime Now() { return platform::Engine::Get().clock.Now(); }

// Writes two digits, or more when the value needs them.
char* AppendField(char* out, int64_t v) {
  // Needs v >= 0. Digits come out lowest first and are copied back reversed: 7 gives "07", 123
  // gives "123".
  if (v <= 9) *out++ = '0';
  char digits[20];
  int n = 0;
  do {
    digits[n++] = static_cast<char>('0' + v % 10);
    v /= 10;
  } while (v > 0);
  while (n > 0) *out++ = digits[--n];
  return out;
}

}  // namespace

platform::DateArray DateTimeScript::GetDateTime_Now() { return platform::ToArray(Now()); }

platform::DateArray DateTimeScript::GetNewDateTime(int year, int month, int day, int hour, int minute, int second) {
  return GetNewDateTimeBaseOneDateTime(year, month, day, hour, minute, second, Now());
}

platform::DateArray DateTimeScript::GetNewDateTimeBaseOneDateTime(int year, int month, int day, int hour, int minute,
                                                                  int second, platform::LocalDateTime oneDateTime) {
  platform::LocalDateTime t = oneDateTime;
  // Each step starts from the result of the one before, so the order counts: 28 February 2023 plus
  // a month and a day is 29 March, but day first would give 1 April.
  if (year > 0) t = platform::AddYears(t, year);
  if (month > 0) t = platform::AddMonths(t, month);
  if (day > 0) t = platform::AddDays(t, day);
  if (hour > 0) t = platform::AddHours(t, hour);
  if (minute > 0) t = platform::AddMinutes(t, minute);
  if (second > 0) t = platform::AddSeconds(t, second);
  return platform::ToArray(t);
}

platform::DateArray DateTimeScript::GetDateTime_Now(platform::LocalDateTime timeLast) {
  // Read once, so that the moment compared is also the moment returned.
  const platform::LocalDateTime now = Now();
  return platform::ToArray(platform::SecondsBetween(timeLast, now) >= 0 ? now : timeLast);
}

std::string DateTimeScript::ShowTime(double seconds) {
  // The comparisons also turn NaN into zero and keep the cast in range.
  constexpr double kLimit = 9.0e18;
  if (!(seconds >= 1)) return ShowTime(int64_t{0});
  if (seconds >= kLimit) return ShowTime(std::numeric_limits<int64_t>::max());
  return ShowTime(static_cast<int64_t>(seconds));
}

std::string DateTimeScript::ShowTime(int64_t seconds) {
  const int64_t s = seconds > 0 ? seconds : 0;
  const int64_t r = s % 3600;
  char text[32];
  // Only the hours are capped: 3725 gives "01:02:05", and 360061 gives "99:01:01".
  char* out = AppendField(text, s >= 360000 ? 99 : s / 3600);
  *out++ = ':';
  out = AppendField(out, r / 60);
  *out++ = ':';
  out = AppendField(out, r % 60);
  return {text, out};
}

double DateTimeScript::SecondsUntil(const platform::LocalDateTime& t) { return platform::SecondsBetween(Now(), t); }
