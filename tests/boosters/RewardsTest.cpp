/*
 * Checks the one routine that pays out rewards of every kind, and the gift and wheel tables that
 * feed it. The tests read a holding, work out what a reward is worth, pay it and compare the
 * difference. They also count the store's commits, since a payout must land in a single one, or in
 * the caller's when a flush group is already open.
 */
#include <gtest/gtest.h>

#include <array>

#include "BoosterFixture.h"
#include "boosters/Rewards.h"
#include "boosters/TurnTableManager.h"
#include "economy/BusinessManager.h"
#include "persistence/SaveData.h"

namespace {

using platform::BigInteger;

class RewardsTest : public BoosterTest {
 protected:
  // What the player holds of a kind in a theme; cash and income both land in the money.
  BigInteger Held(RewardKind kind, int theme = 0) const {
    // Income and cash break out to the shared return below, because both are paid into the theme's
    // money.
    switch (kind) {
      case RewardKind::dia:
        return Dia();
      case RewardKind::gold:
        return Gold();
      case RewardKind::moneyBox:
        return SaveData::GetPlayerMoneyBox();
      case RewardKind::key:
        return SaveData::GetPlayerKey(theme);
      case RewardKind::incomeHours:
      case RewardKind::cash:
        break;
    }
    return Big(Money(theme));
  }
  // What a reward should add to the holding, priced now.
  BigInteger Worth(const Reward& r) const {
    if (r.kind == RewardKind::cash) return r.cash;
    // Hours of income are turned into seconds and priced at the current production, so this has to
    // be called before the payout it is compared with.
    if (r.kind == RewardKind::incomeHours) return bm->TimeTravel(static_cast<float>(r.amount) * 3600);
    return r.amount;
  }
};

// Negative amounts take away. Paid as one list, dia changes by 7 - 4 = 3 and keys by 5 - 2 = 3,
// which is what the list test expects.
const Reward kEveryKind[] = {{RewardKind::dia, 7},         {RewardKind::gold, 3}, {RewardKind::moneyBox, 2},
                             {RewardKind::key, 5},         {RewardKind::key, -2}, {RewardKind::incomeHours, 2},
                             {RewardKind::cash, 0, 12345}, {RewardKind::dia, -4}};

TEST_F(RewardsTest, EachKindPaysWhatItSaysInOneCommit) {
  // Starting stocks of 10 dia and 4 keys leave enough to cover the negative rewards even when one
  // is paid on its own.
  SetDia(10);
  store->SetInt("PlayerKey0", 4);
  Start();
  ASSERT_GT(bm->TimeTravel(3600), BigInteger(0));
  for (const Reward& r : kEveryKind) {
    const BigInteger before = Held(r.kind);
    const BigInteger worth = Worth(r);
    const int saves = store->saves();
    PayRewards(std::span<const Reward>(&r, 1), 0);
    EXPECT_EQ(Held(r.kind) - before, worth) << "kind " << static_cast<int>(r.kind) << " amount " << r.amount;
    EXPECT_EQ(store->saves(), saves + 1) << "kind " << static_cast<int>(r.kind);
  }
}

TEST_F(RewardsTest, AListPaysEveryRewardInOneCommit) {
  SetDia(10);
  store->SetInt("PlayerKey0", 4);
  Start();
  const BigInteger dia = Held(RewardKind::dia), gold = Held(RewardKind::gold);
  const BigInteger boxes = Held(RewardKind::moneyBox), keys = Held(RewardKind::key);
  // The two money rewards add up: two hours of income, 7200 seconds, and 12345 in cash, priced
  // before anything is paid.
  const BigInteger money = Held(RewardKind::cash) + bm->TimeTravel(7200) + 12345;
  const int saves = store->saves();
  PayRewards(kEveryKind, 0);
  EXPECT_EQ(store->saves(), saves + 1);
  EXPECT_EQ(Held(RewardKind::dia), dia + 3);
  EXPECT_EQ(Held(RewardKind::gold), gold + 3);
  EXPECT_EQ(Held(RewardKind::moneyBox), boxes + 2);
  EXPECT_EQ(Held(RewardKind::key), keys + 3);
  EXPECT_EQ(Held(RewardKind::cash), money);
}

TEST_F(RewardsTest, InsideTheCallersGroupTheRewardsWaitForItsCommit) {
  Start();
  const int saves = store->saves();
  {
    // The group holds back the commit until its scope closes, so the payout and the sign-in day
    // saved after it reach the store together.
    SaveData::FlushGroup group;
    PayRewards(kEveryKind, 0);
    EXPECT_EQ(store->saves(), saves);
    SaveData::SaveSignInDay(3);
  }
  EXPECT_EQ(store->saves(), saves + 1);
  EXPECT_EQ(SaveData::GetSignInDay(), 3);
}

TEST_F(RewardsTest, KeysAndCashGoToTheThemeGiven) {
  Start();
  const BigInteger money0 = Held(RewardKind::cash, 0), money1 = Held(RewardKind::cash, 1);
  const BigInteger keys0 = Held(RewardKind::key, 0), keys1 = Held(RewardKind::key, 1);
  const std::array<Reward, 2> rewards{{{RewardKind::key, 6}, {RewardKind::cash, 0, 500}}};
  PayRewards(rewards, 1);
  EXPECT_EQ(Held(RewardKind::key, 1), keys1 + 6);
  EXPECT_EQ(Held(RewardKind::cash, 1), money1 + 500);
  EXPECT_EQ(Held(RewardKind::key, 0), keys0);
  EXPECT_EQ(Held(RewardKind::cash, 0), money0);
}

TEST_F(RewardsTest, NothingToPayWritesNothing) {
  Start();
  const int saves = store->saves();
  PayRewards({}, 0);
  // The indexes just below and just past the wheel's sectors give no prize, so paying them must
  // not cause even an empty commit.
  PayRewards(WheelPrize(-1), 0);
  PayRewards(WheelPrize(TurnTableManager::kSectorCount), 0);
  EXPECT_EQ(store->saves(), saves);
}

TEST_F(RewardsTest, TheCalendarHasOneGiftADayAndTwoOnTheSeventhWhichRepeats) {
  for (int day = 0; day < 6; ++day) EXPECT_EQ(GiftRewards(day).size(), 1u) << "day " << day;
  ASSERT_EQ(GiftRewards(6).size(), 2u);
  EXPECT_EQ(GiftRewards(6)[1].kind, RewardKind::incomeHours);
  EXPECT_EQ(GiftRewards(6)[1].amount, 24);
  // Comparing the data pointers shows that days out of range get the very same list as the nearest
  // valid day: 9 that of day 6, and -1 that of day 0.
  EXPECT_EQ(GiftRewards(9).data(), GiftRewards(6).data());
  EXPECT_EQ(GiftRewards(-1).data(), GiftRewards(0).data());
}

TEST_F(RewardsTest, EveryWheelSectorHasOnePrize) {
  for (int sector = 0; sector < TurnTableManager::kSectorCount; ++sector)
    EXPECT_EQ(WheelPrize(sector).size(), 1u) << "sector " << sector;
}

}  // namespace
