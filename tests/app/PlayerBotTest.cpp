#include <gtest/gtest.h>

#include <memory>

#include "app/PlayerBot.h"
#include "app/SimulationReport.h"
#include "persistence/SaveData.h"
#include "platform/ManualClock.h"
#include "platform/MemoryPreferenceStore.h"
#include "scene/Game.h"

namespace {

struct BotGame {
  explicit BotGame(app::Strategy s) {
    GameOptions o;
    o.store = std::make_shared<platform::MemoryPreferenceStore>();
    o.clock = clock;
    o.randomSeed = 1;
    game = std::make_unique<Game>(o);
    bot = std::make_unique<app::PlayerBot>(*game, *clock, s);
  }
  std::shared_ptr<platform::ManualClock> clock =
      std::make_shared<platform::ManualClock>(platform::LocalDateTime{2026, 3, 1, 12, 0, 0});
  std::unique_ptr<Game> game;
  std::unique_ptr<app::PlayerBot> bot;
};

TEST(PlayerBot, TapsAndBuysThroughTheControls) {
  BotGame g(app::Strategy::Active);
  g.bot->Play(180);
  EXPECT_GT(SaveData::GetBusinessLevel(0), 1) << "levels bought";
  EXPECT_GE(SaveData::GetBusinessLevel(1), 1) << "the second row unlocked";
  const app::PacingSummary s = app::Summarise(*g.bot);
  ASSERT_FALSE(s.unlocks.empty());
  EXPECT_EQ(s.unlocks.front().first, 1);
  const app::TimelineRow row = app::SampleTimeline(g.bot->second(), *g.bot);
  EXPECT_EQ(row.minute, 3);
  EXPECT_GT(row.incomeLog10, 0);
  EXPECT_EQ(row.purchases, g.bot->purchases());
}

TEST(PlayerBot, IdlePlayerIsAwayBetweenSessionsAndCollectsWhatWasEarned) {
  BotGame g(app::Strategy::Idle);
  g.bot->Play(9 * 3600.0);
  // Five minutes at the screen, eight hours gone, five more minutes: far past nine hours of clock.
  EXPECT_GE(g.bot->second(), 9 * 3600.0);
  EXPECT_FALSE(g.game->IsShown("offline")) << "the offer was collected";
}

TEST(PlayerBot, ClockTextReadsAsHoursMinutesSeconds) {
  EXPECT_EQ(app::ClockText(5), "5 s");
  EXPECT_EQ(app::ClockText(125), "2 min 05 s");
  EXPECT_EQ(app::ClockText(3725), "1 h 02 min 05 s");
}

}  // namespace
