#pragma once
#include <cstdint>

#include "model/Saturate.h"
#include "platform/BigInteger.h"

// What a business produces: the length of its cycle and the profit of one.
namespace model {

// Automated cycles shorter than this are paid in batches, one restart per batch.
inline constexpr float kBatchSeconds = 0.2f;

// One cycle without the rocket: the base time divided by both speed multiples, in single
// precision like every countdown.
inline float UnboostedCycleTime(float productTime, int speedPermanent, int speedTemporary) {
  const float c = productTime / static_cast<float>(speedPermanent);
  return c / static_cast<float>(speedTemporary);
}

// One cycle, halved while the rocket of the business's map runs.
inline float CycleTime(float productTime, int speedPermanent, int speedTemporary, bool rocket) {
  const float c = UnboostedCycleTime(productTime, speedPermanent, speedTemporary);
  return rocket ? c * 0.5f : c;
}

// An automated business whose cycle ran out restarts for `countdown` seconds and is paid
// `multiple` cycles: one, or as many as fit a batch when the cycle is shorter than a batch.
struct Restart {
  float countdown = 0;
  int multiple = 1;
  bool batched = false;
};
// Whether a cycle is paid in batches, and how many cycles a batch pays.
inline bool Batched(float cycle) { return !(cycle >= kBatchSeconds); }
inline int CyclesInABatch(float cycle) { return saturate::Count(0.2 / static_cast<double>(cycle)); }
inline Restart AutomatedRestart(float cycle) {
  if (!Batched(cycle)) return {cycle, 1, false};
  return {kBatchSeconds, CyclesInABatch(cycle), true};
}

// basicProfit × level × profit-permanent × profit-temporary, added to sum.
void AddCycleProfit(platform::BigInteger& sum, int64_t basicProfit, int level, const platform::BigInteger& permanent,
                    const platform::BigInteger& temporary);

// One business's cycle profit, kept with what it was made from: a business restarts many
// times a second late in the game, mostly with the same factors, and comparing them is
// cheaper than multiplying them again.
class CycleProfit {
 public:
  const platform::BigInteger& Of(int64_t basicProfit, int level, const platform::BigInteger& permanent,
                                 const platform::BigInteger& temporary) {
    if (!known_ || basic_ != basicProfit || level_ != level || permanent_ != permanent || temporary_ != temporary)
      Make(basicProfit, level, permanent, temporary);
    return profit_;
  }

 private:
  void Make(int64_t basicProfit, int level, const platform::BigInteger& permanent,
            const platform::BigInteger& temporary);
  bool known_ = false;
  int64_t basic_ = 0;
  int level_ = 0;
  platform::BigInteger permanent_, temporary_, profit_;
};

// What the profit label shows a second: a cycle of a second or less pays as often as whole
// cycles fit a second, a longer one is divided by its whole seconds.
platform::BigInteger ProfitPerSecond(const platform::BigInteger& cycleProfit, float cycle);

// Adds a running business's share of the income a second: its cycle profit over its cycle
// time, in thousandths of a second. Nothing for a cycle that is not positive. cycleProfit is
// worked on in place.
void AddIncomePerSecond(platform::BigInteger& total, platform::BigInteger& cycleProfit, float cycle);

}  // namespace model
