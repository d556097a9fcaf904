#pragma once
#include <cmath>
#include <cstdint>

#include "platform/WallClock.h"

namespace platform {

// A clock that moves only when told; fractions of a second accumulate across Advance calls.
class ManualClock final : public WallClock {
 public:
  explicit ManualClock(LocalDateTime start) : base_(CivilSeconds(start)) {}

  LocalDateTime Now() const override {
    const int64_t at = NowSeconds();
    if (at != shownAt_) {
      shown_ = FromCivilSeconds(at);
      shownAt_ = at;
    }
    return shown_;
  }
  int64_t NowSeconds() const override {
    // The floor of the offset without a call into the maths library: asked several times a frame.
    auto whole = static_cast<int64_t>(offset_);
    if (static_cast<double>(whole) > offset_) --whole;
    return base_ + whole;
  }
  void Set(LocalDateTime t) {
    base_ = CivilSeconds(t);
    offset_ = 0;
  }
  void Advance(double seconds) { offset_ += seconds; }

 private:
  int64_t base_;
  double offset_ = 0;
  // The moment last asked for, converted once: the frame asks several times a second.
  mutable int64_t shownAt_ = INT64_MIN;
  mutable LocalDateTime shown_;
};

}  // namespace platform
