#pragma once
#include <algorithm>
#include <cstdint>
#include <limits>

// Integer steps that hold to the int range instead of overflowing: damaged saves and long
// runs can push levels and multipliers to its ends.
namespace model::saturate {

inline constexpr int kIntMax = std::numeric_limits<int>::max();

inline int Add(int a, int64_t b) {
  return static_cast<int>(std::clamp<int64_t>(int64_t{a} + b, std::numeric_limits<int>::min(), kIntMax));
}

inline int Mul(int a, int b) {
  return static_cast<int>(std::clamp<int64_t>(int64_t{a} * b, std::numeric_limits<int>::min(), kIntMax));
}

// The whole part of a count that cannot be negative: 0 for NaN or less, kIntMax beyond.
inline int Count(double v) {
  if (!(v >= 0)) return 0;
  return v >= static_cast<double>(kIntMax) ? kIntMax : static_cast<int>(v);
}

}  // namespace model::saturate
