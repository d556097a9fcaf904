#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "bridge/VexPlatform.h"
#include "cli/SimulateCommand.h"
#include "host/launch/CommandLine.h"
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

namespace {

// The first exchange of the greedy player (no videos, no dia) as `tycoon simulate` plays it,
// in hours; -1 when none came within `hours`.
double GreedyFirstExchangeHours(int map, double hours) {
  std::ostringstream out, err;
  const int rc = app::RunSimulate(app::ParseCommandLine({"simulate", "--hours", std::to_string(hours), "--strategy",
                                                         "greedy", "--map", std::to_string(map)}),
                                  out, err);
  EXPECT_EQ(rc, 0) << err.str();
  const std::string text = out.str();
  const std::string key = "first exchange: ";
  const std::size_t at = text.find(key);
  if (at == std::string::npos || text.compare(at + key.size(), 5, "never") == 0) return -1;
  // "7 h 11 min 45 s", "42 min 05 s": read back as hours.
  std::istringstream clock(text.substr(at + key.size(), text.find('\n', at) - at - key.size()));
  double seconds = 0, value = 0;
  std::string unit;
  while (clock >> value >> unit) seconds += value * (unit == "h" ? 3600 : unit == "min" ? 60 : 1);
  return seconds / 3600;
}

// Without videos and dia the first exchange still comes within a working day on both maps.
TEST(Pacing, TheGreedyPlayersFirstExchangeComesWithinEightHours) {
  for (const int map : {0, 1}) {
    const double first = GreedyFirstExchangeHours(map, 8);
    EXPECT_GE(first, 0) << "map " << map << ": no exchange within 8 hours";
  }
}

}  // namespace
