/*
 * Gives the local calendar time, converting only when the second differs from the kept one and
 * otherwise repeating the kept result.
 */
#include "platform/SystemClock.h"

#include <ctime>

namespace platform {

LocalDateTime SystemClock::Now() const {
  const std::time_t now = std::time(nullptr);
  if (now == at_) return local_;
  std::tm local{};
  localtime_r(&now, &local);
  local_ = {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
  at_ = now;
  return local_;
}

}  // namespace platform
