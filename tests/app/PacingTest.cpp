#include <gtest/gtest.h>

#include <memory>

#include "bridge/VexPlatform.h"
#include "platform/ManualClock.h"
#include "platform/MemoryPreferenceStore.h"
#include "scene/Game.h"
#include "sim/PlayerBot.h"
#include "sim/SimulationReport.h"

namespace {

// The first hour of the modern city as the active bot plays it, held to the pacing the shipped
// tables were tuned for: a later table change that breaks it fails here.
TEST(Pacing, TheFirstHourOfTheModernCity) {
  VexPlatform::SetLogSink([](std::string_view) {});
  GameOptions o;
  auto store = std::make_shared<platform::MemoryPreferenceStore>();
  app::MarkTutorialDone(*store);
  o.store = store;
  auto clock = std::make_shared<platform::ManualClock>(platform::LocalDateTime{2026, 3, 1, 12, 0, 0});
  o.clock = clock;
  o.randomSeed = 1;
  Game game(o);
  app::PlayerBot bot(game, *clock, app::Strategy::Active);
  bot.Play(3600);
  VexPlatform::SetLogSink({});

  const app::PacingSummary s = app::Summarise(bot);
  ASSERT_EQ(s.unlocks.size(), 9u) << "every business of the city opens within the hour";
  // Within the first minute: boosts stay locked until the tutorial has introduced them.
  EXPECT_LE(s.unlocks.front().second, 60) << "the first unlock";
  EXPECT_LE(s.unlocks.back().second, 3600);
  ASSERT_GE(s.firstAutomation, 0);
  EXPECT_LE(s.firstAutomation, 5 * 60) << "the first automation manager";
  EXPECT_LE(s.longestDrought, 10 * 60) << "never ten minutes without something to buy";
  // Sixteen angels may wait by the end of the hour; an exchange worth its reset is hours away.
  EXPECT_TRUE(s.worthTaking.empty()) << "the first exchange worth taking is hours away, not minutes";
}

}  // namespace
