// Calendar arithmetic and countdown texts on any components and any steps.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "persistence/DateTimeScript.h"
#include "platform/LocalDateTime.h"

namespace {

// Takes the next bytes of the input as a T and moves past them. If fewer than sizeof(T) are left,
// the remaining bytes of v stay zero, so short or empty input still gives a full set of arguments.
// memcpy also avoids a misaligned read.
template <class T>
T Take(const uint8_t*& data, size_t& size) {
  T v{};
  const size_t n = size < sizeof v ? size : sizeof v;
  std::memcpy(&v, data, n);
  data += n;
  size -= n;
  return v;
}

void InCalendar(const platform::LocalDateTime& t) {
  if (t.year < -32767 || t.year > 32767 || t.month < 1 || t.month > 12 || t.hour < 0 || t.hour > 23) std::abort();
}

}  // namespace

// The components go in unnormalised, so a month of 0 or a day of two billion is possible, and each
// result must still pass InCalendar.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  platform::LocalDateTime t;
  t.year = Take<int32_t>(data, size);
  t.month = Take<int32_t>(data, size);
  t.day = Take<int32_t>(data, size);
  t.hour = Take<int32_t>(data, size);
  t.minute = Take<int32_t>(data, size);
  t.second = Take<int32_t>(data, size);
  const int32_t step = Take<int32_t>(data, size);
  const int64_t seconds = Take<int64_t>(data, size);
  double real;
  const uint64_t bits = Take<uint64_t>(data, size);
  // Copying raw bits reaches every kind of double, including NaN and the infinities.
  std::memcpy(&real, &bits, sizeof real);

  InCalendar(platform::AddYears(t, step));
  InCalendar(platform::AddMonths(t, step));
  InCalendar(platform::AddDays(t, step));
  InCalendar(platform::AddHours(t, step));
  InCalendar(platform::AddMinutes(t, step));
  InCalendar(platform::AddSeconds(t, seconds));
  InCalendar(platform::FromCivilSeconds(seconds));
  (void)platform::SecondsBetween(t, platform::FromCivilSeconds(seconds));
  (void)platform::CivilSeconds(t);
  (void)DateTimeScript::GetNewDateTimeBaseOneDateTime(step, step, step, step, step, step, t);
  (void)DateTimeScript::ShowTime(real);
  (void)DateTimeScript::ShowTime(seconds);
  return 0;
}
