// Production across pauses, quits and restarts: every cycle is paid exactly once, and what the
// screen shows follows the boosts that ended meanwhile.
#include <gtest/gtest.h>

#include "economy/BusinessManager.h"
#include "economy/OffLineManager.h"
#include "persistence/DateTimeScript.h"
#include "persistence/SaveData.h"
#include "support/GameFixture.h"

namespace {

// Business 1: 3 s cycles, 60 per cycle at level 1.
class PausedProduction : public GameFixture {
 protected:
  std::string Money() const { return store->GetString("PlayerMoney0", "0"); }
  // Writes a moment as the six integers of its DateArray, each under the prefix plus the matching
  // SaveData::datetime suffix, so a test can plant a stored date before Start reads it.
  void StoreDate(const std::string& prefix, const platform::LocalDateTime& t) {
    const platform::DateArray a = platform::ToArray(t);
    for (std::size_t i = 0; i < 6; ++i) store->SetInt(prefix + std::string(SaveData::datetime[i]), a[i]);
  }
};

TEST_F(PausedProduction, ATapFinishedDuringAPauseIsPaidOnce) {
  SkipWelcome();
  store->SetInt("business1", 1);
  Start();
  ASSERT_TRUE(game->Click("main/list/0/business/1/tap"));
  game->Advance(0.5);
  game->Pause();
  clock->Advance(60);
  game->Resume();
  ASSERT_TRUE(game->IsShown("offline"));
  // The tap had 2.5 s left when the game paused. A minute away would hold 20 cycles of 3 s, or
  // 1200, yet a tap is worth a single cycle, so 60 is offered.
  EXPECT_EQ(OffLineManager::instance->gatherMoney, platform::BigInteger(60));
  ASSERT_TRUE(game->Click("offline/card/collect"));
  game->Advance(2);
  EXPECT_EQ(Money(), "60");
}

TEST_F(PausedProduction, ATapRunningAtQuitGoesOnAndPaysOnceAfterTheRestart) {
  store->SetInt("business1", 1);
  Start();
  ASSERT_TRUE(game->Click("main/list/0/business/1/tap"));
  game->Advance(0.5);
  game->Quit();
  clock->Advance(1);
  Restart();
  EXPECT_FALSE(game->IsShown("offline"));
  // Time runs on while the game is closed: 3 s less 0.5 s played and 1 s closed leaves 1.5 s. The
  // tolerance absorbs the frame steps.
  EXPECT_NEAR(BusinessManager::instance->businessProductLastTime[1], 1.5f, 0.05f);
  game->Advance(3);
  EXPECT_EQ(Money(), "60");
  // Two more cycle lengths, enough to show a tap that had started itself again.
  game->Advance(6);
  EXPECT_EQ(Money(), "60") << "a tap pays one cycle";
}

TEST_F(PausedProduction, ATapThatRanOutWhileTheGameWasClosedIsOfferedOnceAndNotPaidAgain) {
  store->SetInt("business1", 1);
  Start();
  ASSERT_TRUE(game->Click("main/list/0/business/1/tap"));
  game->Advance(0.5);
  game->Quit();
  clock->Advance(60);
  Restart();
  ASSERT_TRUE(game->IsShown("offline"));
  ASSERT_TRUE(game->Click("offline/card/collect"));
  // A full cycle passes after collecting. If the finished tap had been restored as well as
  // offered, the money would read 120.
  game->Advance(3);
  EXPECT_EQ(Money(), "60");
}

TEST_F(PausedProduction, ProfitLabelsStopDoublingWhenDoubleProfitEndedDuringAPause) {
  store->SetString("business0ProfitMultiplePermanent", "1000");
  // The boost outlasts the first check at 0.5 s but ends within the 60 s pause, so the label has
  // to fall from 2000 to 1000.
  StoreDate("BusinessProfitTime0", platform::AddSeconds(kStart, 10));
  Start();
  game->Advance(0.5);
  const std::string label = "main/list/0/business/0/panel/progress/profit";
  EXPECT_EQ(game->Text(label), "2000");
  game->Pause();
  clock->Advance(60);
  game->Resume();
  // The click's result is not asserted, because the label is what matters here, whether or not a
  // panel came up.
  game->Click("offline/card/collect");
  game->Frame(Game::kFrameTime);
  EXPECT_EQ(game->Text(label), "1000");
}

// Behind the start-up offline panel the decorations rest, also after the rows are rebuilt.
TEST_F(PausedProduction, DecorationsStayHiddenBehindTheStartUpOfflinePanel) {
  store->SetInt("business1", 5);
  store->SetInt("business1id0", 1);
  // A stored moment one hour before the start gives the offline panel a reason to open.
  StoreDate("GatherNameStr", platform::AddSeconds(kStart, -3600));
  Start();
  ASSERT_TRUE(game->IsShown("offline"));
  for (platform::Node* p : BusinessManager::instance->businessParticle) {
    // Entries of businessParticle can be null, so both loops test the pointer first.
    if (p) {
      EXPECT_FALSE(p->activeSelf()) << p->Path();
    }
  }
  ASSERT_TRUE(game->Click("offline/card/collect"));
  // One active decoration is enough, as the test does not fix which of them come back.
  bool anyShown = false;
  for (platform::Node* p : BusinessManager::instance->businessParticle) anyShown = anyShown || (p && p->activeSelf());
  EXPECT_TRUE(anyShown);
}

}  // namespace
