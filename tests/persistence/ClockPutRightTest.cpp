// A game played with a clock years ahead set its timers years ahead; once the clock is put right,
// each of them waits no longer than its own period.
#include <gtest/gtest.h>

#include <string>

#include "boosters/GiftManager.h"
#include "boosters/TaskManager.h"
#include "model/state/StoredValues.h"
#include "persistence/SaveData.h"
#include "support/GameFixture.h"

namespace {

class ClockPutRight : public GameFixture {
 protected:
  // Writes a date in the stored form, under the given key prefix, straight into the fixture's
  // store.
  void StoreDate(const std::string& prefix, const platform::LocalDateTime& t) {
    model::stored::WriteDate(*store, prefix, platform::ToArray(t));
  }
};

TEST_F(ClockPutRight, TheWheelTheTimeBoxAndTheGiftWaitTheirPeriodsNotTheClocksError) {
  SkipWelcome();
  const platform::LocalDateTime yearsAhead = platform::AddYears(kStart, 5);
  for (const char* prefix : {"DayTurnTableOverTime", "TaskTimeBoxUnlockTime", "TakeSignInTime"})
    StoreDate(prefix, yearsAhead);
  // The dates are stored before the start, so the game meets them as a saved game would.
  Start();

  ASSERT_TRUE(game->Click("main/side/turntable"));
  ASSERT_TRUE(game->IsShown("turntable/card/lastTime"));
  // The wheel shows its full ten hours, not the five years left until the stored date.
  EXPECT_NE(game->Text("turntable/card/lastTime").find("10:00:00"), std::string::npos)
      << game->Text("turntable/card/lastTime");
  ASSERT_TRUE(game->Click("turntable/card/close"));

  TaskManager::instance->ShowTimeBox();
  EXPECT_LE(TaskManager::instance->boxTime, 10 * 3600);
  EXPECT_FALSE(GiftManager::GiftDue());

  // One second past a day ends the gift's wait and, with it, both ten-hour waits.
  clock->Advance(24 * 3600 + 1);
  EXPECT_TRUE(GiftManager::GiftDue()) << "the gift after a day";
  TaskManager::instance->ShowTimeBox();
  // A negative time means that the box's wait is over.
  EXPECT_LT(TaskManager::instance->boxTime, 0) << "the time box after ten hours";
  ASSERT_TRUE(game->Click("main/side/turntable"));
  EXPECT_FALSE(game->IsShown("turntable/card/lastTime")) << "the free spin after ten hours";
}

}  // namespace
