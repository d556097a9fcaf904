/*
 * Covers the SaveData calls that do more than move a value: they clamp, multiply, take magnitudes,
 * set animation speeds or raise the task hint. Tests put the starting state directly into the
 * store, make one SaveData call, then look at the stored value and at the business manager's
 * fields. The hint depends on the theme's current task as well as on the value saved, so those
 * keys have to be in place before the call. The scoped helpers decide whether a manager exists,
 * and the value must be stored either way.
 */
#include <climits>
#include <string>
#include <vector>

#include "persistence/PersistenceFixture.h"
#include "persistence/SaveData.h"

using SaveDataEffects = PersistenceTest;

TEST_F(SaveDataEffects, SignInCountersStopAtSix) {
  const struct {
    int saved;
    int stored;
  } cases[] = {{9, 6}, {7, 6}, {6, 6}, {3, 3}, {0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.saved);
    SaveData::SaveSignInDay(c.saved);
    SaveData::SaveSignPanelPopPointer(c.saved);
    // Reading the store directly shows that the cap is applied when saving, not only when reading.
    // The fallback -9 can't be mistaken for a stored value.
    EXPECT_EQ(store->GetInt("SignInDay", -9), c.stored);
    EXPECT_EQ(store->GetInt("SignPanelPopPointer", -9), c.stored);
  }
}

TEST_F(SaveDataEffects, BoostsMultiply) {
  SaveData::SavePlayerBoost(3, 0);
  EXPECT_EQ(SaveData::GetPlayerBoost(0), "3");
  SaveData::SavePlayerBoost(9, 0);
  // Saving multiplies the stored boost instead of replacing it: 3 * 9 = 27. Saving the same boost
  // twice therefore applies it twice.
  EXPECT_EQ(SaveData::GetPlayerBoost(0), "27");
  EXPECT_EQ(store->GetString("PlayerBoost0", ""), "27");
  // Theme 1 has no boost yet and still reads as the neutral factor.
  EXPECT_EQ(SaveData::GetPlayerBoost(1), "1");
  EXPECT_EQ(store->unflushedWrites(), 0);

  const platform::BigInteger e30 = platform::BigInteger::Pow(10, 30);
  SaveData::SavePlayerBoost(e30, 1);
  SaveData::SavePlayerBoost(e30, 1);
  // 10^30 * 10^30 = 10^60, a 1 followed by sixty zeros, far beyond any built-in integer.
  EXPECT_EQ(SaveData::GetPlayerBoost(1), "1" + std::string(60, '0'));
}

TEST_F(SaveDataEffects, MultipliersActByTheirMagnitude) {
  store->SetString("business3ProfitMultiplePermanent", "-8");
  store->SetString("business3ProfitMultipleTemporary", "-123456789012345678901234567890");
  store->SetInt("business3SpeedMultiplePermanent", -4);
  // The magnitude of INT_MIN is 2147483648, one more than INT_MAX, so plain negation would
  // overflow.
  store->SetInt("business3SpeedMultipleTemporary", INT_MIN);
  EXPECT_EQ(SaveData::GetBusinessProfitMultiplePermanent(3), platform::BigInteger(8));
  EXPECT_EQ(SaveData::GetBusinessProfitMultipleTemporary(3).ToString(), "123456789012345678901234567890");
  EXPECT_EQ(SaveData::GetBusinessSpeedMultiplePermanent(3), 4);
  // The one int without a magnitude of its own saturates instead of overflowing.
  EXPECT_EQ(SaveData::GetBusinessSpeedMultipleTemporary(3), INT_MAX);
}

TEST_F(SaveDataEffects, LayerClampsToTheMilestoneTable) {
  ScopedBusinessManager bm;
  // Five milestones make 4 the highest layer, and 22 rows cover the businesses 0 to 21 used here.
  bm.manager.achievementLevel.assign(22, std::vector<int32_t>{25, 50, 100, 200, 300});  // n = 5

  SaveData::SaveBusinessLevelLayer(3, 3);
  // Layer 3 is still below the last milestone, so the maximum flag stays unset.
  EXPECT_EQ(SaveData::GetBusinessLevelLayerMax(3), 0);
  EXPECT_EQ(SaveData::GetBusinessLevelLayer(3), 3);

  SaveData::SaveBusinessLevelLayer(3, 4);  // n − 1: the last milestone
  EXPECT_EQ(store->GetInt("BusinessLevelLayerMax3", 0), 1);
  EXPECT_EQ(store->GetInt("BusinessLevelLayer3", 0), 4);

  // Written past SaveData, so the reader alone has to bring 8 down to 4.
  store->SetInt("BusinessLevelLayer21", 8);  // n + 3
  EXPECT_EQ(SaveData::GetBusinessLevelLayer(21), 4);
  // Clamping on read does not set the maximum flag; in this test only saving the last layer did.
  EXPECT_EQ(SaveData::GetBusinessLevelLayerMax(21), 0);
}

// Without the milestone table there is nothing to clamp against.
TEST_F(SaveDataEffects, LayerReadsAsStoredWithoutMilestoneRow) {
  store->SetInt("BusinessLevelLayer5", 40);
  {
    ScopedNoBusinessManager none;
    EXPECT_EQ(SaveData::GetBusinessLevelLayer(5), 40);
    SaveData::SaveBusinessLevelLayer(6, 40);
    // With no table to say where the last milestone is, even layer 40 does not count as the
    // maximum.
    EXPECT_EQ(SaveData::GetBusinessLevelLayerMax(6), 0);
  }

  ScopedBusinessManager bm;
  // Three rows give each situation an index: 5 has no row, 1 has an empty one and 2 has a usable
  // one.
  bm.manager.achievementLevel = {{25, 50}, {}, {25, 50}};
  EXPECT_EQ(SaveData::GetBusinessLevelLayer(5), 40);  // row absent
  store->SetInt("BusinessLevelLayer1", 7);
  EXPECT_EQ(SaveData::GetBusinessLevelLayer(1), 7);  // row empty
  SaveData::SaveBusinessLevelLayer(1, 7);
  // A negative index must be treated like a missing row and not used to look into the table.
  SaveData::SaveBusinessLevelLayer(-1, 7);
  EXPECT_EQ(SaveData::GetBusinessLevelLayerMax(1), 0);
  EXPECT_EQ(SaveData::GetBusinessLevelLayerMax(-1), 0);
  EXPECT_EQ(SaveData::GetBusinessLevelLayer(2), 0);
}

TEST_F(SaveDataEffects, SpeedMultiplierSetsAnimationSpeed) {
  ScopedBusinessManager bm;
  const struct {
    int multiple;
    int index;
  } cases[] = {{1, 0}, {2, 1}, {3, 1}, {8, 4}, {13, 6}, {14, 6}, {1000, 6}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.multiple);
    SaveData::SaveBusinessSpeedMultipleTemporary(19, c.multiple);
    EXPECT_EQ(bm.manager.productAnimIndexNow[19], c.index);
    EXPECT_EQ(bm.manager.conveyorAnimIndexNow[19], c.index);
    EXPECT_EQ(store->GetInt("business19SpeedMultipleTemporary", 0), c.multiple);
  }
  // The neighbouring business must be untouched.
  EXPECT_EQ(bm.manager.productAnimIndexNow[18], 0);

  // Outside the twenty businesses only the value is written.
  SaveData::SaveBusinessSpeedMultipleTemporary(20, 8);
  // Both arrays would be indexed out of range by 20 or -1, so these calls may only write their
  // key.
  SaveData::SaveBusinessSpeedMultipleTemporary(-1, 8);
  EXPECT_EQ(store->GetInt("business20SpeedMultipleTemporary", 0), 8);
  EXPECT_EQ(store->GetInt("business-1SpeedMultipleTemporary", 0), 8);
}

// The hint needs a level that goes from 0 to above 0, for the one business the current task names.
// In theme 0, tasks 0, 1 and 2 name businesses 1, 4 and 9. In theme 1, task 0 names business 11,
// the second of its own ten.
TEST_F(SaveDataEffects, UnlockingTheTaskBusinessShowsTheTaskHint) {
  const struct {
    int theme, mainTask, b, before, level;
    bool hint;
  } cases[] = {
      {0, 1, 4, 0, 1, true},   // the task's business unlocked
      {0, 1, 4, 1, 2, false},  // already unlocked
      {0, 1, 4, 0, 0, false},  // still locked
      {0, 0, 1, 0, 1, true},   //
      {0, 2, 9, 0, 3, true},   //
      {0, 1, 1, 0, 1, false},  // another task's business
      {0, 3, 4, 0, 1, false},  // not an unlock task
      {1, 0, 11, 0, 1, true},  // theme 1 counts its own businesses
      {1, 0, 1, 0, 1, false},  // a business of the other theme
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "theme " << c.theme << " task " << c.mainTask << " business " << c.b);
    // A manager per case keeps hints from earlier rows out of the count.
    ScopedBusinessManager bm;
    store->SetInt("NowType", c.theme);
    store->SetInt("MainTaskNow" + std::to_string(c.theme), c.mainTask);
    // The old level goes in directly, since SaveBusinessLevel compares against it and could itself
    // raise a hint.
    store->SetInt("business" + std::to_string(c.b), c.before);
    SaveData::SaveBusinessLevel(c.b, c.level);
    EXPECT_EQ(bm.manager.taskTipsShown, c.hint ? 1 : 0);
    EXPECT_EQ(SaveData::GetBusinessLevel(c.b), c.level);
  }
}

TEST_F(SaveDataEffects, WholeThemeAtTheTaskLevelShowsTheTaskHint) {
  const struct {
    int mainTask, required;
  } cases[] = {{7, 10}, {8, 50}, {9, 100}, {10, 150}, {11, 200}, {12, 300}, {20, 1100}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mainTask);
    ScopedBusinessManager bm;
    store->SetInt("NowType", 1);
    store->SetInt("MainTaskNow1", c.mainTask);
    // The ten businesses of theme 1 are numbered 10 to 19, and each of them has to reach the
    // required level.
    for (int b = 10; b < 20; ++b) store->SetInt("business" + std::to_string(b), c.required);
    store->SetInt("business0", 1);  // theme 0 does not count

    // One business a single level short is enough to hold the hint back.
    SaveData::SaveBusinessLevel(15, c.required - 1);
    EXPECT_EQ(bm.manager.taskTipsShown, 0);
    SaveData::SaveBusinessLevel(15, c.required);
    EXPECT_EQ(bm.manager.taskTipsShown, 1);
  }
}

TEST_F(SaveDataEffects, TasksWithoutALevelTargetNeverHint) {
  ScopedBusinessManager bm;
  // NowType is absent and reads as 0, so this is the current theme's task. Task 6 counts
  // level-ups, as the next test shows, so even levels far above the highest target of 1100 raise
  // nothing.
  store->SetInt("MainTaskNow0", 6);
  for (int b = 0; b < 10; ++b) store->SetInt("business" + std::to_string(b), 5000);
  SaveData::SaveBusinessLevel(3, 5001);
  EXPECT_EQ(bm.manager.taskTipsShown, 0);
}

// Tasks 3, 4, 5 and 6 ask for 50, 100, 200 and 300 level-ups. NowType stays absent, so the hint
// follows the theme passed to the call.
TEST_F(SaveDataEffects, LevelUpCountShowsTheTaskHint) {
  const struct {
    int mainTask, times;
    bool hint;
  } cases[] = {{3, 49, false},  {3, 50, true},  {4, 99, false},   {4, 100, true},  {5, 200, true},
               {6, 299, false}, {6, 300, true}, {2, 1000, false}, {7, 1000, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "task " << c.mainTask << " times " << c.times);
    ScopedBusinessManager bm;
    store->SetInt("MainTaskNow1", c.mainTask);
    SaveData::SaveUpgradeTimes(c.times, 1);
    EXPECT_EQ(bm.manager.taskTipsShown, c.hint ? 1 : 0);
    EXPECT_EQ(store->GetInt("UpgradeTimes1", -1), c.times);
  }
}

// The hint belongs to the step across 30 keys, not to holding them: 10 to 45 raises it although 30
// is skipped, 30 to 31 does not.
TEST_F(SaveDataEffects, ThirtyKeysShowTheTaskHint) {
  const struct {
    int before, key;
    bool hint;
  } cases[] = {{29, 30, true}, {10, 45, true}, {30, 31, false}, {0, 29, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.before << " -> " << c.key);
    ScopedBusinessManager bm;
    store->SetInt("PlayerKey0", c.before);
    SaveData::SavePlayerKey(c.key, 0);
    EXPECT_EQ(bm.manager.taskTipsShown, c.hint ? 1 : 0);
    EXPECT_EQ(SaveData::GetPlayerKey(0), c.key);
  }
}

// Counter 1 serves kind 0, counter 2 kind 1 and counter 3 kind 2. The rows put the target at 1, 3
// and 5 for chain positions 0, 1 and 2, and position 3 has none, so even 50 raises nothing there.
TEST_F(SaveDataEffects, DailyProgressShowsTheHintOfTheCurrentKind) {
  const struct {
    int kindNow, chainPosition, counter, num;
    bool hint;
  } cases[] = {
      {0, 0, 1, 1, true},  {0, 0, 1, 0, false}, {0, 1, 1, 2, false},  {0, 1, 1, 3, true},
      {0, 2, 1, 4, false}, {0, 2, 1, 5, true},  {0, 3, 1, 50, false},  // past the chain's end
      {1, 0, 1, 5, false},                                             // kind 0 counter, kind 1 task
      {1, 1, 2, 3, true},  {0, 1, 2, 3, false}, {2, 2, 3, 5, true},   {1, 2, 3, 5, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kindNow << " position " << c.chainPosition << " counter "
                                    << c.counter << " num " << c.num);
    ScopedBusinessManager bm;
    store->SetInt("DailyTaskTypeNow1", c.kindNow);
    store->SetInt("DailyTaskNow1", c.chainPosition);
    if (c.counter == 1) SaveData::SaveDailyTaskType1Num(c.num, 1);
    if (c.counter == 2) SaveData::SaveDailyTaskType2Num(c.num, 1);
    if (c.counter == 3) SaveData::SaveDailyTaskType3Num(c.num, 1);
    EXPECT_EQ(bm.manager.taskTipsShown, c.hint ? 1 : 0);
    // The progress is stored whether or not it raised a hint.
    EXPECT_EQ(store->GetInt("DailyTaskType" + std::to_string(c.counter) + "Num1", -1), c.num);
  }
}

TEST_F(SaveDataEffects, FinishedDailyChainIgnoresKindZeroProgress) {
  ScopedBusinessManager bm;
  store->SetInt("DailyTaskState0", 1);
  store->SetInt("DailyTaskType1Num0", 2);
  const int savesBefore = store->saves();
  SaveData::SaveDailyTaskType1Num(5, 0);
  // The saved 5 is dropped: the old 2 remains and not even a flush takes place.
  EXPECT_EQ(SaveData::GetDailyTaskType1Num(0), 2);
  EXPECT_EQ(store->saves(), savesBefore);
  EXPECT_EQ(bm.manager.taskTipsShown, 0);

  // Only the first counter is blocked by the finished chain; the other two still store their
  // values.
  SaveData::SaveDailyTaskType2Num(4, 0);
  SaveData::SaveDailyTaskType3Num(6, 0);
  EXPECT_EQ(SaveData::GetDailyTaskType2Num(0), 4);
  EXPECT_EQ(SaveData::GetDailyTaskType3Num(0), 6);

  // The other theme's chain is not finished.
  SaveData::SaveDailyTaskType1Num(5, 1);
  EXPECT_EQ(SaveData::GetDailyTaskType1Num(1), 5);
}

// Writers that complete a task work the same before the business manager exists.
TEST_F(SaveDataEffects, HintsNeedNoBusinessManager) {
  ScopedNoBusinessManager none;
  store->SetInt("MainTaskNow0", 1);
  // Business 4 is the one task 1 waits for, so this call and the next both reach the point where a
  // hint is due.
  SaveData::SaveBusinessLevel(4, 1);
  SaveData::SavePlayerKey(30, 0);
  SaveData::SaveBusinessSpeedMultipleTemporary(4, 8);
  EXPECT_EQ(SaveData::GetBusinessLevel(4), 1);
  EXPECT_EQ(SaveData::GetPlayerKey(0), 30);
  EXPECT_EQ(SaveData::GetBusinessSpeedMultipleTemporary(4), 8);
}
