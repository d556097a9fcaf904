#pragma once
#include <cmath>

#include "platform/WallClock.h"

namespace platform {

// A clock that moves only when told; fractions of a second accumulate across Advance calls.
class ManualClock final : public WallClock {
 public:
  explicit ManualClock(LocalDateTime start) : base_(CivilSeconds(start)) {}

  LocalDateTime Now() const override { return FromCivilSeconds(base_ + static_cast<int64_t>(std::floor(offset_))); }
  void Set(LocalDateTime t) {
    base_ = CivilSeconds(t);
    offset_ = 0;
  }
  void Advance(double seconds) { offset_ += seconds; }

 private:
  int64_t base_;
  double offset_ = 0;
};

}  // namespace platform
