#pragma once
#include <cstdint>
#include <random>

namespace platform {

class Random {
 public:
  explicit Random(uint32_t seed = std::random_device{}()) : engine_(seed) {}
  // Uniform integer in [min, max); min when the range is empty.
  int32_t Range(int32_t min, int32_t max) {
    if (max <= min) return min;
    return std::uniform_int_distribution<int32_t>(min, max - 1)(engine_);
  }

 private:
  std::mt19937 engine_;
};

}  // namespace platform
