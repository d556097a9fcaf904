#pragma once
#include <ctime>

#include "platform/WallClock.h"

namespace platform {

// The machine's local wall clock. Asked several times a frame; the local time is worked out
// once a second.
class SystemClock final : public WallClock {
 public:
  LocalDateTime Now() const override;

 private:
  mutable std::time_t at_ = -1;
  mutable LocalDateTime local_;
};

}  // namespace platform
