#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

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
    o.store = store;
    o.clock = clock;
    o.randomSeed = 1;
    game = std::make_unique<Game>(o);
    bot = std::make_unique<app::PlayerBot>(*game, *clock, s);
  }
  std::shared_ptr<platform::MemoryPreferenceStore> store = std::make_shared<platform::MemoryPreferenceStore>();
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

// Angels spent are angel bonus lost: the bot buys with angels only what earns more than that.
TEST(PlayerBot, SpendsAngelsOnlyWhereTheGainOutweighsTheBonusTheyTakeAway) {
  BotGame g(app::Strategy::Greedy);
  g.bot->Play(60);  // an income to weigh against
  // Far more angels than anything real costs, so only the two offers below can move the bonus.
  g.store->SetString("PlayerAngel0", "1" + std::string(30, '0'));
  const auto offer = [](const char* what, const std::string& angels, double times) {
    app::Purchase p;
    p.what = what;
    p.kind = app::kOther;
    p.inAngels = true;
    p.price = *platform::BigInteger::Parse(angels);
    p.clicks = {"main/bottom/manager"};
    p.after = {"manager/back"};
    p.gainLog10 = app::PlayerBot::IncomeLog10(0) + std::log10(times);
    return p;
  };
  g.bot->AddSource([&](Game&, int, std::vector<app::Purchase>& out) {
    // Pays back sooner per angel, yet leaves ×11 income on a thousandth of the bonus.
    out.push_back(offer("almost every angel", "999" + std::string(27, '0'), 10));
    // Half the angels for half as much again: ×1.5 income on half the bonus is still more.
    out.push_back(offer("half the angels", "5" + std::string(29, '0'), 1.5));
  });
  g.bot->Play(30);
  int most = 0, half = 0;
  for (const app::BotEvent& e : g.bot->events()) {
    most += e.what == "almost every angel" ? 1 : 0;
    half += e.what == "half the angels" ? 1 : 0;
  }
  EXPECT_EQ(most, 0);
  EXPECT_GT(half, 0);
}

TEST(PlayerBot, ClockTextReadsAsHoursMinutesSeconds) {
  EXPECT_EQ(app::ClockText(5), "5 s");
  EXPECT_EQ(app::ClockText(125), "2 min 05 s");
  EXPECT_EQ(app::ClockText(3725), "1 h 02 min 05 s");
}

}  // namespace
