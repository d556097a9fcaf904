#include "model/Angels.h"

#include <algorithm>

using platform::BigInteger;

namespace model {

namespace {

constexpr int kAdjustSteps = 8;

// amount × factor / 100 where the product passed the capacity but the result need not: with
// amount = 100q + r and factor = 100f + g, amount·factor/100 = q·factor + r·f + r·g/100, each
// term within the result.
// 100 + angels × percentage: what an amount is multiplied by before the division by 100.
void MakeFactor(BigInteger& factor, const BigInteger& angels, int percentage) {
  factor = angels;
  factor *= int64_t{percentage};
  factor += int64_t{100};
}

void ApplyFactor(BigInteger& amount, const BigInteger& factor) {
  const BigInteger before = amount;
  amount *= factor;
  if (amount != BigInteger::Max() && amount != -BigInteger::Max()) {
    amount /= int64_t{100};
    return;
  }
  const BigInteger hundred(100);
  const BigInteger q = before / hundred;
  const BigInteger r = before - q * hundred;
  const BigInteger f = factor / hundred;
  const BigInteger g = factor - f * hundred;
  amount = q * factor;
  amount += r * f;
  amount += r * g / hundred;
}

// The largest n ≥ 0 with n·(h·n + a) ≤ money, h = k1 / 2, by integer Newton steps from above.
// Used where a² + 2·k1·money would not fit the integer's capacity; the square-root rule gives
// the same n wherever both fit, since (a + k1·n)² ≤ a² + 2·k1·money ⇔ n·(k1·n/2 + a) ≤ money.
BigInteger PendingByNewton(const BigInteger& a, const BigInteger& money) {
  const BigInteger h(kAngelPriceStep / 2);
  // A price that reached the capacity is dearer than any cash.
  auto fits = [&](const BigInteger& n) {
    const BigInteger price = n * (h * n + a);
    return price != BigInteger::Max() && price <= money;
  };
  // Both bounds lie above the root: a·n ≤ money and h·n² ≤ money.
  BigInteger x = std::min(money / a, (money / h).Sqrt()) + BigInteger(1);
  for (;;) {
    const BigInteger y = (h * x * x + money) / (BigInteger(2) * h * x + a);
    if (y >= x) break;
    x = y;
  }
  // Saturated products near the capacity can leave the last step a little off either way.
  for (int i = 0; i < kAdjustSteps && x.Sign() > 0 && !fits(x); ++i) x -= BigInteger(1);
  for (int i = 0; i < kAdjustSteps && fits(x + BigInteger(1)); ++i) x += BigInteger(1);
  return x;
}

}  // namespace

void ApplyAngelFactor(BigInteger& amount, const BigInteger& angels, int percentage) {
  if (angels.IsZero()) return;
  BigInteger factor;
  MakeFactor(factor, angels, percentage);
  ApplyFactor(amount, factor);
}

void AngelFactor::Refresh(const BigInteger& angels, int percentage) {
  MakeFactor(factor_, angels, percentage);
  // Split only for a positive factor, where truncation is the floor.
  hundreds_ = factor_.Sign() > 0 ? factor_ / BigInteger(100) : BigInteger();
  rest_ = factor_.Sign() > 0 ? static_cast<int>((factor_ - hundreds_ * BigInteger(100)).ToInt64()) : 0;
  angels_ = angels;
  percentage_ = percentage;
  recent_.Forget();
}

void AngelFactor::ApplyBeyondCapacity(BigInteger& amount) const { ApplyFactor(amount, factor_); }

BigInteger PendingAngels(const BigInteger& angels, const BigInteger& money) {
  if (money.Sign() <= 0) return {};
  // Asked on every credit tick, while the angels held change only at an exchange: their part
  // of the root, a and a², is kept for the angels it was worked out for.
  struct AngelPart {
    BigInteger angels{-1};
    BigInteger a, aa;
  };
  thread_local AngelPart part;
  static const BigInteger kNone;
  const BigInteger& held = angels.Sign() < 0 ? kNone : angels;
  if (part.angels != held) {
    part.a = held;
    part.a *= kAngelPriceStep;
    part.a += kFirstAngelBase;
    part.aa = part.a * part.a;
    part.angels = held;
  }
  thread_local BigInteger d;  // reuses its storage from one credit to the next
  d = money;
  d *= 2 * kAngelPriceStep;
  d += part.aa;
  if (d == BigInteger::Max()) return PendingByNewton(part.a, money);
  BigInteger n = d.Sqrt();
  n -= part.a;
  n /= kAngelPriceStep;
  return n;
}

}  // namespace model
