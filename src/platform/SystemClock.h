#pragma once
#include "platform/WallClock.h"

namespace platform {

// The machine's local wall clock.
class SystemClock final : public WallClock {
 public:
  LocalDateTime Now() const override;
};

}  // namespace platform
