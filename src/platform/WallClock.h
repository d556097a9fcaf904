#pragma once
#include <cstdint>

#include "platform/LocalDateTime.h"

namespace platform {

class WallClock {
 public:
  virtual ~WallClock() = default;
  virtual LocalDateTime Now() const = 0;
  // The present moment in civil seconds (see CivilSeconds), asked every frame.
  virtual int64_t NowSeconds() const { return CivilSeconds(Now()); }
};

}  // namespace platform
