/*
 * Checks the chain of three daily tasks and the two reward boxes on the task screen. Tests seed
 * the chain position, task kind and counters in the store, start or restart the game and read what
 * the screen shows. Collecting a task shows its rewards one after another, pays them after the
 * last, clears the counters and moves the position on; after the third task a ten-hour wait
 * begins. A box likewise shows its contents first and pays on collection, when its keys are taken
 * or its next opening time is set.
 */
#include <gtest/gtest.h>

#include "boosters/TaskTestFixture.h"
#include "economy/BusinessManager.h"

namespace {

constexpr const char* kKey = "common-rewards-key";
constexpr const char* kGold = "common-rewards-coin";
constexpr const char* kDia = "common-rewards-dmd";
constexpr const char* kCash = "common-rewards-skip";

TEST_F(TaskTest, DailyChainShowsTargetsRequirementsAndRewardsByPositionAndKind) {
  struct Case {
    int position;
    int kind;
    int count;
    const char* requirement;
    const char* progress;
    bool done;
    const char* pictures[2];
    const char* texts[2];
  };
  // The position sets the target (1, 3 or 5) and the rewards, while the kind sets the wording and
  // which counter is read. Progress is not cut at the target: seven activations out of five show
  // as "7/5".
  const Case cases[] = {
      {0, 0, 0, "点击一次UFO", "0/1", false, {kKey, kCash}, {"x2", "x1小时"}},
      {0, 1, 1, "激活一次双倍收益", "0/1", true, {kKey, kCash}, {"x2", "x1小时"}},
      {1, 2, 2, "激活三次加速生产", "2/3", false, {kKey, kGold}, {"x5", "x1"}},
      {1, 0, 3, "点击三次UFO", "3/3", true, {kKey, kGold}, {"x5", "x1"}},
      {2, 1, 4, "激活五次双倍收益", "4/5", false, {kKey, kDia}, {"x5", "x2"}},
      {2, 2, 7, "激活五次加速生产", "7/5", true, {kKey, kDia}, {"x5", "x2"}},
  };
  const char* counters[] = {"DailyTaskType1Num0", "DailyTaskType2Num0", "DailyTaskType3Num0"};
  for (const Case& c : cases) {
    store->SetInt("DailyTaskNow0", c.position);
    store->SetInt("DailyTaskTypeNow0", c.kind);
    // The store outlives Restart, so counts from the previous case are cleared. Then just the
    // counter of the kind under test can give the expected progress.
    for (const char* key : counters) store->SetInt(key, 0);
    store->SetInt(counters[c.kind], c.count);
    store->SetInt("business6", 1);  // UFOs can come
    Restart();
    OpenTasks();
    EXPECT_EQ(Daily("progress/text"), c.progress) << c.requirement;
    EXPECT_EQ(DailyCollectable(), c.done) << c.requirement;
    EXPECT_EQ(game->IsShown("task/card/daily/task/requirement"), !c.done) << c.requirement;
    // The text is filled in for finished tasks too, although the requirement is hidden then.
    EXPECT_EQ(Daily("requirement"), c.requirement);
    // Title sprites are not in the order of the kinds: UFO taps use sprite 6, double profit sprite
    // 0 and faster production sprite 4.
    const int titles[] = {6, 0, 4};
    EXPECT_EQ(game->Find("task/card/daily/task/titleBg/title")->image()->sprite,
              Tasks().taskTitleSprite[static_cast<std::size_t>(titles[c.kind])].sprite);
    for (int i = 0; i < 2; ++i) {
      EXPECT_EQ(DailySlotPicture(i), c.pictures[i]) << c.requirement;
      EXPECT_EQ(DailySlotText(i), c.texts[i]) << c.requirement;
    }
  }
}

TEST_F(TaskTest, DailyCollectionShowsTwoRewardsThenPaysAndMovesAlongTheChain) {
  store->SetInt("DailyTaskType1Num0", 1);
  // Since business6 is not open, the screen replaces the UFO kind with double profit. It is
  // therefore this count of 4 against a target of 1 that makes the task collectable.
  store->SetInt("DailyTaskType2Num0", 4);
  Start();
  OpenTasks();
  ASSERT_TRUE(DailyCollectable());
  ASSERT_TRUE(game->Click("task/card/daily/task/collect"));
  EXPECT_EQ(game->Text("task/reward/card/text"), "x2");
  game->Click("task/reward/card");
  EXPECT_EQ(game->Text("task/reward/card/text"), "x1小时");
  // The second reward is on display but not yet tapped away, so nothing has been paid.
  EXPECT_EQ(SaveData::GetPlayerKey(0), 0);
  game->Click("task/reward/card");
  EXPECT_FALSE(game->IsShown("task/reward"));
  EXPECT_EQ(SaveData::GetPlayerKey(0), 2);
  EXPECT_EQ(SaveData::GetDailyTaskNow(0), 1);
  EXPECT_EQ(SaveData::GetDailyTaskState(0), 0);
  EXPECT_EQ(SaveData::GetDailyTaskType1Num(0), 0) << "every counter starts again";
  EXPECT_EQ(SaveData::GetDailyTaskType2Num(0), 0);
  // The next kind is drawn at random, so the test can just check its range. The target below is 3
  // whichever kind comes, and the surplus from the old counter is not carried over.
  const int kind = SaveData::GetDailyTaskTypeNow(0);
  EXPECT_GE(kind, 0);
  EXPECT_LE(kind, 2);
  EXPECT_EQ(Daily("progress/text"), "0/3");
}

TEST_F(TaskTest, NewKindsAreDrawnUniformly) {
  Start();
  int kinds[3] = {};
  for (int i = 0; i < 3000; ++i) {
    // Each reward moves the position on by one. Putting it back to 0 keeps every draw on the first
    // task and away from the wait at the end of the chain.
    store->SetInt("DailyTaskNow0", 0);
    Tasks().GetDailyReward();
    ++kinds[SaveData::GetDailyTaskTypeNow(0)];
  }
  // With 3000 draws the standard deviation of a share is about 0.0086, so a margin of 0.03 is
  // roughly three and a half deviations.
  for (int k = 0; k < 3; ++k) EXPECT_NEAR(kinds[k] / 3000.0, 1 / 3.0, 0.03) << "kind " << k;
}

TEST_F(TaskTest, LastTaskOfTheChainWaitsTenHoursThenTheNewChainShowsInTheSameFrame) {
  store->SetInt("DailyTaskNow0", 2);
  store->SetInt("DailyTaskTypeNow0", 1);
  store->SetInt("DailyTaskType2Num0", 5);
  Start();
  OpenTasks();
  ASSERT_TRUE(game->Click("task/card/daily/task/collect"));
  TapThroughRewards();
  EXPECT_EQ(SaveData::GetPlayerKey(0), 5);
  EXPECT_EQ(SaveData::GetPlayerDia(), 2);
  // State 1 means the chain is waiting. The position is already back at 0 by then, so the state is
  // what tells a waiting chain from a fresh one.
  EXPECT_EQ(SaveData::GetDailyTaskState(0), 1);
  EXPECT_EQ(SaveData::GetDailyTaskNow(0), 0);
  EXPECT_EQ(platform::SecondsBetween(clock->Now(), SaveData::GetDailyTaskOverTime(0)), 36000);
  EXPECT_FALSE(game->IsShown("task/card/daily/task"));
  EXPECT_TRUE(game->IsShown("task/card/daily/waiting"));
  EXPECT_EQ(game->Text("task/card/daily/waiting/time"), "10:00:00");

  // UFO taps made while the chain waits do not count.
  SaveData::SaveDailyTaskType1Num(3, 0);
  EXPECT_EQ(SaveData::GetDailyTaskType1Num(0), 0);

  // The clock jumps without frames in between, so one frame must bring the text up to date. The
  // second jump lands exactly on the end, and that instant already counts as over.
  clock->Advance(36000 - 2);
  game->Frame(1.0f / 60);
  EXPECT_EQ(game->Text("task/card/daily/waiting/time"), "00:00:02");
  clock->Advance(2);
  game->Frame(1.0f / 60);
  EXPECT_TRUE(game->IsShown("task/card/daily/task")) << "the new chain shows in the frame the wait ends";
  EXPECT_FALSE(game->IsShown("task/card/daily/waiting"));
  EXPECT_EQ(SaveData::GetDailyTaskState(0), 0);
  EXPECT_EQ(Daily("progress/text"), "0/1");
}

TEST_F(TaskTest, WaitingChainRefreshesAcrossMidnightAndARestart) {
  clock->Set({2026, 3, 1, 20, 30, 0});
  store->SetInt("DailyTaskNow0", 2);
  store->SetInt("DailyTaskType1Num0", 5);
  Start();
  // Calling the payout directly ends the chain without opening the screen or going through the
  // collect button.
  Tasks().GetDailyReward();
  // Ten hours from 20:30 end at 06:30 the next day. The end is kept as a full date and time, so at
  // 00:10 after a restart 6 hours 20 minutes remain.
  EXPECT_EQ(SaveData::GetDailyTaskOverTime(0), (platform::LocalDateTime{2026, 3, 2, 6, 30, 0}));
  clock->Set({2026, 3, 2, 0, 10, 0});
  Restart();
  OpenTasks();
  EXPECT_EQ(game->Text("task/card/daily/waiting/time"), "06:20:00");
  clock->Set({2026, 3, 2, 6, 30, 0});
  Restart();
  OpenTasks();
  EXPECT_TRUE(game->IsShown("task/card/daily/task"));
}

TEST_F(TaskTest, DailyTasksBelongToTheirMap) {
  store->SetInt("DailyTaskType1Num0", 1);
  store->SetInt("NowType", 1);
  Start();
  SaveData::SaveNowType(1);
  OpenTasks();
  EXPECT_FALSE(DailyCollectable()) << "theme 1 has its own counters";
}

TEST_F(TaskTest, KeyBoxOpensAtThirtyKeysAndCostsThirty) {
  // One key short: the tap brings up a toast instead of the box.
  store->SetInt("PlayerKey0", 29);
  Start();
  OpenTasks();
  EXPECT_EQ(game->Text("task/card/boxes/key/progress/text"), "29/30");
  EXPECT_FALSE(Tasks().mainBoxUnlock);
  ASSERT_TRUE(game->Click("task/card/boxes/key"));
  EXPECT_FALSE(game->IsShown("task/box"));
  EXPECT_TRUE(game->IsShown("toast"));

  store->SetInt("PlayerKey0", 65);
  Restart();
  OpenTasks();
  EXPECT_EQ(game->Text("task/card/boxes/key/progress/text"), "65/30");
  ASSERT_TRUE(Tasks().mainBoxUnlock);
  EXPECT_EQ(game->Find("task/card/boxes/key/icon")->animator()->state, "MainBoxTipsAnim");
  ASSERT_TRUE(game->Click("task/card/boxes/key"));
  ASSERT_TRUE(game->IsShown("task/box"));
  // The contents are in the order dia, money boxes, gold. They are noted while the box is open, to
  // compare the payment with what was shown.
  const auto reward = Tasks().boxReward;
  EXPECT_EQ(game->Text("task/box/card/dia/amount"), "x" + std::to_string(reward[0]));
  EXPECT_EQ(game->Text("task/box/card/moneyBox/amount"), "x" + std::to_string(reward[1]));
  EXPECT_EQ(game->Text("task/box/card/gold/amount"), "x" + std::to_string(reward[2]));
  EXPECT_EQ(SaveData::GetPlayerKey(0), 65) << "the keys go when the box pays";
  const int saves = store->saves();
  ASSERT_TRUE(game->Click("task/box/card/collect"));
  EXPECT_EQ(store->saves(), saves + 1);
  EXPECT_FALSE(game->IsShown("task/box"));
  // One collection takes 30 of the 65 keys and keeps the remainder.
  EXPECT_EQ(SaveData::GetPlayerKey(0), 35);
  EXPECT_EQ(SaveData::GetPlayerDia(), reward[0]);
  EXPECT_EQ(SaveData::GetPlayerMoneyBox(), reward[1]);
  EXPECT_EQ(SaveData::GetPlayerGold(), reward[2]);
  EXPECT_EQ(game->Text("task/card/boxes/key/progress/text"), "35/30");
  EXPECT_TRUE(Tasks().mainBoxUnlock) << "35 keys open the box again at once";
}

TEST_F(TaskTest, BoxContentsFollowTheirTable) {
  Start();
  int counts[3][5] = {};
  constexpr int kDraws = 4000;
  for (int i = 0; i < kDraws; ++i) {
    Tasks().GetBoxRewardNum();
    // These are the least amounts of dia, money boxes and gold. An extra of 0, 1 or 2 is added
    // with chances of 50, 30 and 20 percent, so dia for example ranges from 2 to 4.
    const int base[3] = {2, 1, 2};
    for (int c = 0; c < 3; ++c) {
      const int extra = Tasks().boxReward[static_cast<std::size_t>(c)] - base[c];
      // Both asserts must come before the increment, because extra is used as an array index.
      ASSERT_GE(extra, 0);
      ASSERT_LE(extra, 2);
      ++counts[c][extra];
    }
  }
  for (int c = 0; c < 3; ++c) {
    EXPECT_NEAR(counts[c][0] / double(kDraws), 0.5, 0.03) << "content " << c;
    EXPECT_NEAR(counts[c][1] / double(kDraws), 0.3, 0.03) << "content " << c;
    EXPECT_NEAR(counts[c][2] / double(kDraws), 0.2, 0.03) << "content " << c;
  }
}

TEST_F(TaskTest, TimeBoxOpensAfterTenHoursAndSchedulesTheNextInTheSameCommit) {
  Start();
  OpenTasks();
  ASSERT_TRUE(game->Click("task/card/close"));
  clock->Advance(36000 + 1);
  Restart();
  OpenTasks();
  // The opening time passed a second ago, yet the countdown stops at zero rather than going below
  // it.
  EXPECT_EQ(game->Text("task/card/boxes/time/countdown"), "00:00:00");
  ASSERT_TRUE(Tasks().timeBoxUnlock);
  EXPECT_EQ(game->Find("task/card/boxes/time/icon")->animator()->state, "BoxTipsAnim");
  ASSERT_TRUE(game->Click("task/card/boxes/time"));
  ASSERT_TRUE(game->IsShown("task/box"));
  const auto reward = Tasks().boxReward;
  const int saves = store->saves();
  ASSERT_TRUE(game->Click("task/box/card/collect"));
  // Payment and the next opening time share one commit. Written separately, a stop between them
  // could leave the box paid but still open.
  EXPECT_EQ(store->saves(), saves + 1);
  EXPECT_EQ(SaveData::GetPlayerDia(), reward[0]);
  EXPECT_EQ(SaveData::GetPlayerMoneyBox(), reward[1]);
  EXPECT_EQ(SaveData::GetPlayerGold(), reward[2]);
  EXPECT_EQ(SaveData::GetPlayerKey(0), 0);
  // The next wait runs from the moment of collection, not from when the box became ready a second
  // earlier.
  EXPECT_EQ(platform::SecondsBetween(clock->Now(), SaveData::GetTaskTimeBoxUnlockTime()), 36000);
  EXPECT_EQ(game->Text("task/card/boxes/time/countdown"), "10:00:00");
  EXPECT_FALSE(Tasks().timeBoxUnlock);
}

TEST_F(TaskTest, TimeBoxOpenedButNotCollectedIsStillThereAfterARestart) {
  Start();
  OpenTasks();
  ASSERT_TRUE(game->Click("task/card/close"));
  clock->Advance(36000 + 1);
  OpenTasks();
  ASSERT_TRUE(game->Click("task/card/boxes/time"));
  ASSERT_TRUE(game->IsShown("task/box"));
  Restart();  // killed with the box overlay up
  OpenTasks();
  EXPECT_TRUE(Tasks().timeBoxUnlock) << "the box was not paid, so it is not used up";
}

TEST_F(TaskTest, CountdownsRunOnlyWhileTheScreenIsShown) {
  Start();
  OpenTasks();
  const std::string shown = game->Text("task/card/boxes/time/countdown");
  ASSERT_TRUE(game->Click("task/card/close"));
  game->Advance(5.5);
  EXPECT_EQ(game->Text("task/card/boxes/time/countdown"), shown) << "no refresh behind the main screen";
  OpenTasks();
  // After 5.5 seconds 35994.5 remain and the text shows 35995, so the countdown rounds up to whole
  // seconds.
  EXPECT_EQ(game->Text("task/card/boxes/time/countdown"), "09:59:55");
}

TEST_F(TaskTest, TheUfoTaskWaitsUntilUfosCanCome) {
  const struct {
    int business6;
    const char* requirement;
    int kindAfter;
  } cases[] = {{0, "激活一次双倍收益", 1}, {1, "点击一次UFO", 0}};
  for (const auto& c : cases) {
    // The first case leaves kind 1 in the store, so the UFO kind has to be put back before the
    // second.
    store->SetInt("DailyTaskTypeNow0", 0);
    store->SetInt("business6", c.business6);
    Restart();
    OpenTasks();
    EXPECT_EQ(Daily("requirement"), c.requirement);
    EXPECT_EQ(SaveData::GetDailyTaskTypeNow(0), c.kindAfter) << "the counters follow the kind shown";
  }
}

TEST_F(TaskTest, DamagedCountersAndPositionsReadWithinRange) {
  store->SetInt("DailyTaskNow0", 9);
  store->SetInt("DailyTaskTypeNow0", -4);
  store->SetInt("MainTaskNow0", -3);
  store->SetInt("PlayerKey0", -8);
  store->SetInt("business6", 1);  // UFOs can come
  Start();
  OpenTasks();
  // Position 9 is read as the last one, 2, which gives the target of five. Kind -4 becomes 0, the
  // UFO task, and the negative main index and key count are read as 0 as well.
  EXPECT_EQ(Daily("progress/text"), "0/5");
  EXPECT_EQ(Daily("requirement"), "点击五次UFO");
  EXPECT_EQ(Main("requirement"), "解锁第二个产业");
  EXPECT_EQ(game->Text("task/card/boxes/key/progress/text"), "0/30");
}

}  // namespace
