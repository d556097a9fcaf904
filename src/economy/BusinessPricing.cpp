// Level prices, cycle times and cycle profits as the store holds their inputs now: the rules
// are the model's, this reads their inputs and keeps what the frame asks again.
#include <array>

#include "economy/BusinessManager.h"
#include "model/Angels.h"
#include "model/Catalogue.h"
#include "model/LevelPrice.h"
#include "model/Production.h"
#include "persistence/SaveData.h"

using platform::BigInteger;

BigInteger BusinessManager::CalcuateBusinessLvUpPrice(int64_t parameter1, float growth, int level) const {
  BigInteger price;
  model::AddLevelPrice(price, parameter1, growth, level);
  return price;
}

// Adds to what price already holds, where the overload above starts from a fresh number.
const BigInteger& BusinessManager::CalcuateBusinessLvUpPrice(BigInteger& price, int64_t parameter1, float growth,
                                                             int level) const {
  return model::AddLevelPrice(price, parameter1, growth, level);
}

BigInteger BusinessManager::PriceFormula(int b, int level) const { return model::BusinessLevelPrice(b, level); }

const BigInteger& BusinessManager::PriceFormula(BigInteger& price, int b, int level) const {
  return model::AddBusinessLevelPrice(price, b, level);
}

// Takes the manager states from the save. The tens of b give the theme and only theme 0 has a
// second cut: business 13 asks for half price in theme 1 and never gets secondCut.
model::PriceCuts BusinessManager::StoredCuts(int b) const {
  model::PriceCuts cuts;
  cuts.firstCut = SaveData::GetManagerState(b, 1) >= 1;
  cuts.secondCut = b < 10 && SaveData::GetManagerState(b, 2) >= 1;
  cuts.halfPrice = HalfPriceRunning(b / 10);
  return cuts;
}

// Same rules as StoredCuts, but from the manager flags held in memory, indexed within the theme:
// business 13 reads theme1Manager1State[3].
model::PriceCuts BusinessManager::CachedCuts(int b) const {
  const auto i = static_cast<std::size_t>(b % 10);
  model::PriceCuts cuts;
  cuts.firstCut = b < 10 ? theme0Manager1State[i] : theme1Manager1State[i];
  cuts.secondCut = b < 10 && theme0Manager2State[i];
  cuts.halfPrice = HalfPriceRunning(b / 10);
  return cuts;
}

// Keeps the last price per business and count slot, and reuses it only while level, count and
// discounts all match. Level 0 and numbers that are no business are worked out each time.
BigInteger BusinessManager::ShowBusinessLvUpPrice(int b, int upNum) {
  const int level = SaveData::GetBusinessLevel(b);
  const bool kept = level > 0 && model::IsBusiness(b);
  const model::PriceCuts cuts = model::IsBusiness(b) ? StoredCuts(b) : model::PriceCuts{};
  const unsigned discounts = kept ? cuts.Bits() : 0u;
  // Counts of 1, 10 and 100 have their own slots. Any other count shares the last one, so 25
  // followed by 40 replaces the price kept for 25; that is why the count is compared too.
  const std::size_t place = upNum == 1 ? 0 : upNum == 10 ? 1 : upNum == 100 ? 2 : kKeptCounts - 1;
  if (kept) {
    const KeptPrice& last = keptPrice_[static_cast<std::size_t>(b)][place];
    if (last.level == level && last.count == upNum && last.discounts == discounts) return last.price;
  }
  BigInteger price = model::LevelsPrice(b, level, upNum, cuts);
  if (kept) {
    KeptPrice& last = keptPrice_[static_cast<std::size_t>(b)][place];
    last.level = level;
    last.count = upNum;
    last.discounts = discounts;
    last.price = price;
  }
  return price;
}

BigInteger BusinessManager::DiscountLvUpPrice(BigInteger price, int b) const {
  model::ApplyCuts(price, b, StoredCuts(b));
  return price;
}

// Prices from the level the caller passes, not the saved one, and keeps no result.
BigInteger BusinessManager::ShowBusinessTempLvUpPrice(int b, int level, int upNum) {
  return model::LevelsPriceBeyond(b, level, upNum, CachedCuts(b));
}

float BusinessManager::CycleTime(int b) const {
  return model::CycleTime(productTime[static_cast<std::size_t>(b)], SaveData::GetBusinessSpeedMultiplePermanent(b),
                          SaveData::GetBusinessSpeedMultipleTemporary(b), RocketRunning(b / 10));
}

// Adds the profit before angels and double profit, which callers apply to the sum afterwards. With
// a kept profit of 50 and a multiple of 4, sum grows by 200.
void BusinessManager::AddCycleProfit(BigInteger& sum, int b, int multiple) const {
  const BigInteger& profit = keptProfit_[static_cast<std::size_t>(b)].Of(
      basicProfit[static_cast<std::size_t>(b)], SaveData::GetBusinessLevel(b),
      SaveData::GetBusinessProfitMultiplePermanent(b), SaveData::GetBusinessProfitMultipleTemporary(b));
  if (multiple == 1) {
    sum += profit;
    return;
  }
  // The kept profit is const and serves later calls, so the multiplication works on a copy in a
  // reused member.
  BigInteger& p = profitScratch_;
  p = profit;
  p *= int64_t{multiple};
  sum += p;
}

// With no angels the amount stays as it is. Each theme has its own kept factor, so switching
// between the two in one frame doesn't displace either.
void BusinessManager::ApplyAngelFactor(BigInteger& amount, int theme) {
  const BigInteger& angels = SaveData::GetPlayerAngelValue(theme);
  if (angels.IsZero()) return;
  // Every frame, while the angels and their percentage change only at an exchange or a buy.
  static std::array<model::AngelFactor, 2> kept;
  kept[theme == 0 ? 0 : 1].Apply(amount, angels, SaveData::GetAngelMultiple(theme));
}
