#pragma once
#include <cstddef>
#include <cstdint>

#include "platform/BigInteger.h"
#include "platform/store/RecentValues.h"

// Angel investors: what those held add to profit, and how many the cash gained since the
// last exchange would bring.
namespace model {

// Cash gained before the first angel and the dearer step each angel held adds.
inline constexpr int64_t kAngelPriceStep = 95000000000;
inline constexpr int64_t kFirstAngelBase = 686850000000;

// amount × (100 + angels × percentage) / 100, truncated; untouched without angels. Exact
// wherever the result fits the capacity, even when the product does not.
void ApplyAngelFactor(platform::BigInteger& amount, const platform::BigInteger& angels, int percentage);

// The same, keeping the factor for the angels and percentage it was made from, and the last
// few amounts and what they came to: a map's frame sums repeat, as the same businesses finish
// their cycles again, while the angels change only at an exchange or a purchase.
class AngelFactor {
 public:
  // Every frame, on each map's frame sum: the usual case stays in the caller.
  void Apply(platform::BigInteger& amount, const platform::BigInteger& angels, int percentage) {
    if (angels.IsZero()) return;
    if (percentage_ != percentage || angels_ != angels || factor_.IsZero()) Refresh(angels, percentage);
    // A product of these lengths cannot pass the capacity.
    if (amount.BitLength() + factor_.BitLength() > static_cast<std::size_t>(platform::BigInteger::kCapacityBits)) {
      ApplyBeyondCapacity(amount);
      return;
    }
    amount = recent_.Get(amount, [this](const platform::BigInteger& before, platform::BigInteger& result) {
      if (hundreds_.Sign() > 0 && before.Sign() >= 0) {
        // before × (100·hundreds + rest) / 100 = before × hundreds + before × rest / 100, the
        // first whole: the division is of a number as long as before, not of the product.
        result = before;
        result *= hundreds_;
        if (rest_ == 0) return;
        rest100_ = before;
        rest100_ *= int64_t{rest_};
        rest100_ /= int64_t{100};
        result += rest100_;
        return;
      }
      result = before;
      result *= factor_;
      result /= int64_t{100};
    });
  }

 private:
  void Refresh(const platform::BigInteger& angels, int percentage);
  void ApplyBeyondCapacity(platform::BigInteger& amount) const;
  platform::BigInteger angels_;
  int percentage_ = 0;
  platform::BigInteger factor_;
  platform::BigInteger hundreds_, rest100_;  // factor_ = 100 × hundreds_ + rest_, 0 ≤ rest_ < 100
  int rest_ = 0;
  platform::RecentValues<platform::BigInteger, platform::BigInteger, 8> recent_;
};

// The largest n ≥ 0 whose price a·n + k1·n²/2 stays within money, the cash gained since the
// last exchange, with a = k1·angels + k2 (negative angels count as none); 0 without money.
platform::BigInteger PendingAngels(const platform::BigInteger& angels, const platform::BigInteger& money);

}  // namespace model
