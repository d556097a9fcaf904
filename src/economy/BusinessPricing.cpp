// Level prices, cycle times and cycle profits: the formulas every other economic figure
// of the game is computed with.
#include <array>
#include <cmath>

#include "economy/BusinessCatalogue.h"
#include "economy/BusinessManager.h"
#include "persistence/SaveData.h"
#include "platform/store/RecentValues.h"

using platform::BigInteger;

namespace {

// The float curve is trusted below this; above it the exact tripling form takes over.
constexpr float kFloatPriceLimit = 10000000.0f;

}  // namespace

BigInteger BusinessManager::CalcuateBusinessLvUpPrice(int64_t parameter1, float growth, int level) const {
  BigInteger price;
  CalcuateBusinessLvUpPrice(price, parameter1, growth, level);
  return price;
}

const BigInteger& BusinessManager::CalcuateBusinessLvUpPrice(BigInteger& price, int64_t parameter1, float growth,
                                                             int level) const {
  // Every step in single precision: prices depend on the exact float roundings.
  const float x = static_cast<float>(level) * growth;
  // From 3^15 (over fourteen million) on, the float curve is past its limit whatever the base:
  // late in the game every price is there, and the power is not worked out only to be dropped.
  if (x >= 15.0f && parameter1 >= 1) return AddExactPrice(price, parameter1, x);
  const auto power = static_cast<float>(std::pow(static_cast<double>(3.0f), static_cast<double>(x)));
  const float product = power * static_cast<float>(parameter1);
  const float v = std::ceil(product);
  if (std::isfinite(v) && v < kFloatPriceLimit) {
    price += BigInteger(static_cast<int64_t>(v));
    return price;
  }
  return AddExactPrice(price, parameter1, x);
}

const BigInteger& BusinessManager::AddExactPrice(BigInteger& price, int64_t parameter1, float x) {
  const float k = std::ceil(x);
  thread_local BigInteger exact;  // reuses its storage: Max mode prices many levels at a time
  exact = PowerOfThree(k > 0 ? static_cast<unsigned>(k) : 0u);
  exact *= parameter1;
  price += exact;
  return price;
}

const BigInteger& BusinessManager::PowerOfThree(unsigned k) {
  // Neighbouring levels share their exponent, and a refresh prices the same levels again.
  thread_local platform::RecentValues<unsigned, BigInteger, 8> powers;
  return powers.Get(k, [](unsigned e, BigInteger& power) { power = BigInteger::Pow(BigInteger(3), e); });
}

BigInteger BusinessManager::PriceFormula(int b, int level) const {
  if (b < 0 || b >= kBusinessCount) return {1};
  BigInteger price;
  PriceFormula(price, b, level);
  return price;
}

const BigInteger& BusinessManager::PriceFormula(BigInteger& price, int b, int level) const {
  if (b < 0 || b >= kBusinessCount) return price;
  const auto& row = business::kCatalogue[static_cast<std::size_t>(b)];
  return CalcuateBusinessLvUpPrice(price, row.priceBase, row.priceGrowth, level);
}

void BusinessManager::ApplyManagerCuts(BigInteger& price, int b, bool cached) const {
  const auto i = static_cast<std::size_t>(b % 10);
  if (b < 10) {
    const bool cut = cached ? theme0Manager1State[i] : SaveData::GetManagerState(b, 1) >= 1;
    const bool tenth = cached ? theme0Manager2State[i] : SaveData::GetManagerState(b, 2) >= 1;
    if (cut) {
      price *= BigInteger(9);
      price /= BigInteger(10);
    }
    if (tenth) price /= BigInteger(10);
  } else {
    const bool cut = cached ? theme1Manager1State[i] : SaveData::GetManagerState(b, 1) >= 1;
    if (cut) {
      price *= BigInteger(3);
      price /= BigInteger(4);
    }
  }
}

BigInteger BusinessManager::ShowBusinessLvUpPrice(int b, int upNum) {
  int level = SaveData::GetBusinessLevel(b);
  const bool kept = level > 0 && b >= 0 && b < kBusinessCount;
  const unsigned discounts = kept ? (SaveData::GetManagerState(b, 1) >= 1 ? 1u : 0u) |
                                        (b < 10 && SaveData::GetManagerState(b, 2) >= 1 ? 2u : 0u) |
                                        (HalfPriceRunning(b / 10) ? 4u : 0u)
                                  : 0u;
  const std::size_t place = upNum == 1 ? 0 : upNum == 10 ? 1 : upNum == 100 ? 2 : kKeptCounts - 1;
  if (kept) {
    const KeptPrice& last = keptPrice_[static_cast<std::size_t>(b)][place];
    if (last.level == level && last.count == upNum && last.discounts == discounts) return last.price;
  }
  BigInteger price;
  const int startLevel = level;
  if (level == 0) {
    price = BigInteger(basicBusinessLvUpPrice[static_cast<std::size_t>(b)]);
    level = 1;
    --upNum;
  }
  for (int i = 0; i < upNum; ++i, ++level) PriceFormula(price, b, level + 1);
  price = DiscountLvUpPrice(std::move(price), b);
  if (price.IsZero()) price = BigInteger(1);
  if (kept) {
    KeptPrice& last = keptPrice_[static_cast<std::size_t>(b)][place];
    last.level = startLevel;
    last.count = upNum;
    last.discounts = discounts;
    last.price = price;
  }
  return price;
}

BigInteger BusinessManager::DiscountLvUpPrice(BigInteger price, int b) const {
  ApplyManagerCuts(price, b, false);
  if (HalfPriceRunning(b / 10)) price /= BigInteger(2);
  return price;
}

BigInteger BusinessManager::ShowBusinessTempLvUpPrice(int b, int level, int upNum) {
  BigInteger price;
  for (int i = 1; i <= upNum; ++i) PriceFormula(price, b, level + i);
  ApplyManagerCuts(price, b, true);
  if (HalfPriceRunning(b / 10)) price /= BigInteger(2);
  return price;
}

BigInteger BusinessManager::DiscountedLevelPrice(int b, int level) const {
  BigInteger price;
  PriceFormula(price, b, level);
  ApplyManagerCuts(price, b, true);
  return price;
}

float BusinessManager::CycleTime(int b) const {
  float c =
      productTime[static_cast<std::size_t>(b)] / static_cast<float>(SaveData::GetBusinessSpeedMultiplePermanent(b));
  c = c / static_cast<float>(SaveData::GetBusinessSpeedMultipleTemporary(b));
  if (RocketRunning(b / 10)) c = c * 0.5f;
  return c;
}

void BusinessManager::AddCycleProfit(BigInteger& sum, int b, int multiple) const {
  const int level = SaveData::GetBusinessLevel(b);
  const BigInteger& permanent = SaveData::GetBusinessProfitMultiplePermanent(b);
  const BigInteger& temporary = SaveData::GetBusinessProfitMultipleTemporary(b);
  // A business restarts many times a second late in the game, mostly with the same factors:
  // comparing them is cheaper than multiplying them again.
  KeptProfit& kept = keptProfit_[static_cast<std::size_t>(b)];
  const int64_t basic = basicProfit[static_cast<std::size_t>(b)];
  if (!kept.known || kept.basic != basic || kept.level != level || kept.permanent != permanent ||
      kept.temporary != temporary) {
    // basicProfit × level fits in 64 bits for every level the game can reach.
    kept.profit.Assign(basic * static_cast<int64_t>(level));
    kept.profit *= permanent;
    kept.profit *= temporary;
    kept.basic = basic;
    kept.level = level;
    kept.permanent = permanent;
    kept.temporary = temporary;
    kept.known = true;
  }
  if (multiple == 1) {
    sum += kept.profit;
    return;
  }
  BigInteger& p = profitScratch_;
  p = kept.profit;
  p *= int64_t{multiple};
  sum += p;
}

void BusinessManager::ApplyAngelFactor(BigInteger& amount, int theme) {
  const BigInteger& angels = SaveData::GetPlayerAngelValue(theme);
  if (angels.IsZero()) return;
  // Every frame, while the angels and their percentage change only at an exchange or a buy.
  struct KeptFactor {
    BigInteger angels;
    int multiple = 0;
    BigInteger factor;
    // The last few amounts and what they came to: a map's frame sums repeat, as the same
    // businesses finish their cycles again.
    platform::RecentValues<BigInteger, BigInteger, 8> recent;
  };
  static std::array<KeptFactor, 2> kept;
  KeptFactor& k = kept[theme == 0 ? 0 : 1];
  const int multiple = SaveData::GetAngelMultiple(theme);
  if (k.multiple != multiple || k.angels != angels || k.factor.IsZero()) {
    k.factor = angels;
    k.factor *= int64_t{multiple};
    k.factor += int64_t{100};
    k.angels = angels;
    k.multiple = multiple;
    k.recent.Forget();
  }
  const BigInteger& factor = k.factor;
  // A product of these lengths cannot pass the capacity.
  if (amount.BitLength() + factor.BitLength() <= static_cast<std::size_t>(BigInteger::kCapacityBits)) {
    amount = k.recent.Get(amount, [&factor](const BigInteger& before, BigInteger& result) {
      result = before;
      result *= factor;
      result /= int64_t{100};
    });
    return;
  }
  const BigInteger before = amount;
  amount *= factor;
  if (amount != BigInteger::Max() && amount != -BigInteger::Max()) {
    amount /= int64_t{100};
    return;
  }
  // The product passed the capacity, the result need not: with before = 100q + r and
  // factor = 100f + g, before·factor/100 = q·factor + r·f + r·g/100, each term within the result.
  const BigInteger hundred(100);
  const BigInteger q = before / hundred;
  const BigInteger r = before - q * hundred;
  const BigInteger f = factor / hundred;
  const BigInteger g = factor - f * hundred;
  amount = q * factor;
  amount += r * f;
  amount += r * g / hundred;
}
