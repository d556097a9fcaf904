#pragma once
#include <cstdint>
#include <span>

#include "platform/BigInteger.h"

// What a gift, a wheel sector, a task or a box pays: one kind of goods and how much.
enum class RewardKind : uint8_t { dia, gold, moneyBox, key, incomeHours, cash };

struct Reward {
  RewardKind kind = RewardKind::dia;
  // A count for dia, gold, money boxes and keys (negative spends); for incomeHours, hours of
  // what the current theme's opened businesses earn, priced when the reward is paid.
  int amount = 0;
  // For cash only: the sum, fixed when the reward was offered.
  platform::BigInteger cash{};
};

// Pays every reward through the wallet, in order, all in one commit (or in the caller's,
// when one is open). Keys and cash go to `theme`, the current one for every caller. Nothing
// without a wallet.
void PayRewards(std::span<const Reward> rewards, int theme);

// The calendar's gift of a day from 0 to 6 (the seventh repeats), and a wheel sector's prize;
// nothing for a sector out of range.
std::span<const Reward> GiftRewards(int day);
std::span<const Reward> WheelPrize(int sector);
