#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/BigInteger.h"

namespace model {

// The fractional counter of Max mode's estimate: where along the price curve the step triples.
struct TripleClock {
  float frac;
  bool ready;
  float p2;
  // One level's turn of the counter; true when that level triples the step.
  bool Next() {
    if (frac > 1) {
      frac = frac - 1;
      ready = true;
    }
    const bool triple = ready && static_cast<double>(frac) >= 0.4;
    if (triple) ready = false;
    frac = frac + p2;
    return triple;
  }
};

// Max mode's estimate past the first hundred levels: level after level, each priced at the
// step s·3^t (t counts the clock's triplings so far), bought while the money covers the sum.
//
// The pattern of triplings depends on the starting clock alone, not on the money, so it is
// remembered: for every stretch j of equal step, its length c_j, and the running total
// P = Σ c_k·3^k up to it as base-3 digits. A refresh with other money then finds where the
// sum crosses the money by comparing digits, and builds the cost with one conversion and one
// product: a handful of big-integer operations whatever the number of levels. The stretch
// the last answer fell in is also kept in binary (its total before and after, and 3^j), so
// the next refresh — money a little changed — needs no base conversion at all. Only a new
// starting clock (a level bought) walks the pattern again, in single-precision steps.
class MaxLevelWalk {
 public:
  // From sum0 (the price so far, its last level priced at s), the number of further levels
  // the money covers one by one, and in cost the sum before the first level it no longer
  // covers. Identical to walking level by level, saturation at the capacity included.
  int Walk(const TripleClock& start, const platform::BigInteger& money, const platform::BigInteger& sum0,
           const platform::BigInteger& s, platform::BigInteger& cost);

 private:
  void Restart(const TripleClock& start);
  // Walks the clock until `count` stretches are complete.
  void Complete(std::size_t count);
  // Compares high·3^pos + (digits below pos) with q (base 3, most significant first).
  int Compare(uint64_t high, std::size_t pos, const std::string& q);
  // Moves the kept stretch towards Q; true when Q now falls in it.
  bool Slide();
  // The levels and cost for Q in the kept stretch.
  int Answer(const platform::BigInteger& sum0, const platform::BigInteger& s, platform::BigInteger& cost);

  TripleClock start_{-1, false, 0};
  TripleClock clock_{0, false, 0};
  int open_ = 0;                  // levels of the stretch still open
  std::vector<int32_t> lengths_;  // c_j of the completed stretches
  std::vector<int64_t> before_;   // levels before stretch j
  std::vector<uint64_t> carry_;   // P after stretch j, divided by 3^(j+1)
  std::string digits_;            // P's base-3 digits below 3^(j+1), least significant first
  int64_t levels_ = 0;            // levels in the completed stretches
  std::string q_, scratch_;
  platform::BigInteger room_, p_;
  // The stretch of the last answer: P before it, 3^j, P after it.
  bool window_ = false;
  std::size_t windowJ_ = 0;
  platform::BigInteger windowBefore_, windowPow_, windowAfter_, term_;
};

// The same walk done level by level in runs of equal step, for money at the very top of the
// capacity where sums saturate.
int WalkLevels(TripleClock clock, const platform::BigInteger& money, platform::BigInteger sum,
               platform::BigInteger step, platform::BigInteger& cost);

}  // namespace model
