/*
 * Lets callers read local time whatever clock supplies it.
 */
#pragma once
#include "platform/LocalDateTime.h"

namespace platform {

class WallClock {
 public:
  virtual ~WallClock() = default;
  virtual LocalDateTime Now() const = 0;
};

}  // namespace platform
