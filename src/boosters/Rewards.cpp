/*
 * Holds the fixed reward tables of the calendar and the wheel and pays rewards into the wallet.
 * GiftRewards and WheelPrize return views into those tables, which last as long as the program,
 * and PayRewards pays such a view entry by entry.
 */
#include "boosters/Rewards.h"

#include <algorithm>
#include <array>

#include "economy/BusinessManager.h"
#include "economy/CalculationManager.h"
#include "persistence/SaveData.h"

namespace {

constexpr float kSecondsPerHour = 3600;

// Days one to six hold a gift each; the seventh's two gifts are the last two entries.
const std::array<Reward, 8> kGifts{{{RewardKind::gold, 1},
                                    {RewardKind::moneyBox, 1},
                                    {RewardKind::gold, 2},
                                    {RewardKind::moneyBox, 2},
                                    {RewardKind::gold, 3},
                                    {RewardKind::dia, 10},
                                    {RewardKind::gold, 4},
                                    {RewardKind::incomeHours, 24}}};

// The position in the table is the sector number, so reordering entries changes what a sector
// pays.
const std::array<Reward, 6> kWheel{{{RewardKind::dia, 4},
                                    {RewardKind::gold, 1},
                                    {RewardKind::moneyBox, 1},
                                    {RewardKind::incomeHours, 1},
                                    {RewardKind::dia, 2},
                                    {RewardKind::dia, 3}}};

// Cash uses r.cash and ignores the amount. The theme matters only for keys, income hours and cash.
void Pay(CalculationManager& wallet, const Reward& r, int theme) {
  switch (r.kind) {
    case RewardKind::dia:
      wallet.CalculateDia(r.amount);
      break;
    case RewardKind::gold:
      wallet.CalculateGold(r.amount);
      break;
    case RewardKind::moneyBox:
      wallet.CalculateMoneyBox(r.amount);
      break;
    case RewardKind::key:
      wallet.CalculateKey(r.amount, theme);
      break;
    case RewardKind::incomeHours:
      // Hours become seconds, so 24 asks for the income of 86400. Without a BusinessManager this
      // reward pays nothing.
      if (BusinessManager::instance)
        wallet.CalculateMoney(BusinessManager::instance->TimeTravel(static_cast<float>(r.amount) * kSecondsPerHour),
                              theme);
      break;
    case RewardKind::cash:
      wallet.CalculateMoney(r.cash, theme);
      break;
  }
}

}  // namespace

void PayRewards(std::span<const Reward> rewards, int theme) {
  CalculationManager* wallet = CalculationManager::instance;
  // Without a wallet nothing is paid, and the caller isn't told.
  if (!wallet || rewards.empty()) return;
  SaveData::FlushGroup group;
  for (const Reward& r : rewards) Pay(*wallet, r, theme);
}

std::span<const Reward> GiftRewards(int day) {
  // Day 5 gives one entry, {dia, 10}; day 6 gives the last two, 4 gold and 24 income hours. Days
  // out of range are moved to the nearest end.
  const auto d = static_cast<std::size_t>(std::clamp(day, 0, 6));
  return std::span<const Reward>(kGifts).subspan(d, d < 6 ? 1 : 2);
}

std::span<const Reward> WheelPrize(int sector) {
  // An unknown sector yields an empty span, which PayRewards ignores.
  if (sector < 0 || sector >= static_cast<int>(kWheel.size())) return {};
  return std::span<const Reward>(kWheel).subspan(static_cast<std::size_t>(sector), 1);
}
