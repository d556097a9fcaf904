/*
 * Checks the dots on the wheel and task buttons that hint at a waiting reward: a dot lights when
 * its reward is ready and goes out once the screen has been opened, even if nothing was taken
 * there.
 */
#include <gtest/gtest.h>

#include "boosters/TurnTableManager.h"
#include "persistence/SaveData.h"
#include "support/GameFixture.h"

namespace {

class RewardHintTest : public GameFixture {
 protected:
  void SetUp() override { IntroduceFeatures(); }
};

TEST_F(RewardHintTest, WheelDotShowsWhileTheFreeSpinIsReadyAndGoesWhenTheWheelOpens) {
  Start();
  EXPECT_TRUE(game->IsShown("main/side/turntable/tips"));
  ASSERT_TRUE(game->Click("main/side/turntable"));
  ASSERT_TRUE(game->Click("turntable/card/close"));
  EXPECT_FALSE(game->IsShown("main/side/turntable/tips"));
  Restart();
  EXPECT_TRUE(game->IsShown("main/side/turntable/tips")) << "lit afresh at every start while the spin is free";
  // Finishes a spin without the screen, which uses up the free one; the restart then reads the
  // cooldown from the save.
  TurnTableManager::instance->ADOver();
  TurnTableManager::instance->GetTurnTableGift();
  Restart();
  EXPECT_FALSE(game->IsShown("main/side/turntable/tips")) << "not while the free spin cools down";
}

TEST_F(RewardHintTest, TaskDotShowsWhenATaskCompletesAndGoesWhenTheScreenOpens) {
  Start();
  EXPECT_FALSE(game->IsShown("main/bottom/task/tips0"));
  // Saved while the game runs, and the dot must light with no time played in between.
  SaveData::SaveBusinessLevel(1, 1);  // main task 0: the second business
  EXPECT_TRUE(game->IsShown("main/bottom/task/tips0"));
  ASSERT_TRUE(game->Click("main/bottom/task"));
  ASSERT_TRUE(game->Click("task/card/close"));
  EXPECT_FALSE(game->IsShown("main/bottom/task/tips0"));
}

}  // namespace
