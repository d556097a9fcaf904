// The late-game minute must come out the same however the loop is made faster: the amounts
// and countdowns below were recorded from the straightforward per-frame implementation.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "economy/BusinessManager.h"
#include "platform/ManualClock.h"
#include "platform/MemoryPreferenceStore.h"
#include "scene/Game.h"
#include "scene/LateGameSave.h"

namespace {

// Formats with %a, which writes the exact binary value in hexadecimal, so two equal strings mean
// the same float down to the last bit; decimal output could round a small drift away. Widening to
// double is exact, and 32 bytes are ample: the longest finite float, such as -0x1.fffffep+127,
// takes 16 characters.
std::string HexFloat(float f) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%a", static_cast<double>(f));
  return buf;
}

// Recorded once from the loop that walked the whole widget tree and parsed every amount it read;
// a cycle shorter than a second shows its length instead of a countdown stuck at zero.
constexpr const char* kRecorded =
    R"(PlayerMoney0=1000000000000000000000000000000000000000022317583164436815862795102063472876198349597116766637210638617629091630409431582894988551595881938784982862800000000000000000000000000000000000000001115879158221840793139755103173643809917479855838331860531930881454581520471579144749427579794096939249143140000
PlayerMoney1=1000000000000000000000000000000000000000247912183975671733717419535615264900929031610961996180667526010475660898058688559744627251379509343987996292000000000000000000000000000000000000000012395609198783586685870976780763245046451580548099809033376300523783044902934427987231362568975467199399814600000
PlayerCareerMoney0=10000000000000000000000000000000000000000022317583164436815862795102063472876198349597116766637210638617629091630409431582894988551595881938784982862800000000000000000000000000000000000000001115879158221840793139755103173643809917479855838331860531930881454581520471579144749427579794096939249143140000
PlayerCareerMoney1=10000000000000000000000000000000000000000247912183975671733717419535615264900929031610961996180667526010475660898058688559744627251379509343987996292000000000000000000000000000000000000000012395609198783586685870976780763245046451580548099809033376300523783044902934427987231362568975467199399814600000
PlayerAngelMoney0=10000000000000000000000000000000000000000022317583164436815862795102063472876198349597116766637210638617629091630409431582894988551595881938784982862800000000000000000000000000000000000000001115879158221840793139755103173643809917479855838331860531930881454581520471579144749427579794096939249143140000
PlayerAngelMoney1=10000000000000000000000000000000000000000247912183975671733717419535615264900929031610961996180667526010475660898058688559744627251379509343987996292000000000000000000000000000000000000000012395609198783586685870976780763245046451580548099809033376300523783044902934427987231362568975467199399814600000
countdown0=0x1.777778p-3 0.016 秒
countdown1=0x1.777778p-3 0.047 秒
countdown2=0x1.777778p-3 0.094 秒
countdown3=0x1.777778p-3 0.19 秒
countdown4=-0x1.1111ccp-7 0.38 秒
countdown5=0x1.511114p+0 00:00:01
countdown6=0x1.554918p-3 00:00:00
countdown7=0x1.82ac28p+3 00:00:12
countdown8=0x1.e23c44p+1 00:00:03
countdown9=0x1.020402p+9 00:08:36
countdown10=0x1.777778p-3 0.031 秒
countdown11=0x1.777778p-3 0.11 秒
countdown12=0x1.7fffecp-3 0.44 秒
countdown13=0x1.777778p-3 0.031 秒
countdown14=0x1.eaaaa8p-4 0.7 秒
countdown15=0x1.2a2226p+1 00:00:02
countdown16=0x1.72aa86p+2 00:00:05
countdown17=0x1.0e55bep+5 00:00:33
countdown18=0x1.4a1008p+7 00:02:45
countdown19=0x1.338402p+9 00:10:15
)";

// Plays sixty seconds from a prepared save, gathers amounts, cycle times and labels into one text
// and compares it with the recording in a single step.
TEST(LateGameMinute, PlaysToTheRecordedAmountsAndCountdowns) {
  auto store = std::make_shared<platform::MemoryPreferenceStore>();
  // The save has to be in the store before the Game is built on it, so that play starts from the
  // late-game state.
  WriteLateGameSave(*store);
  GameOptions o;
  o.store = store;
  // A set date and a fixed seed keep the result independent of the day of the run and of chance.
  o.clock = std::make_shared<platform::ManualClock>(platform::LocalDateTime{2026, 3, 1, 12, 0, 0});
  o.randomSeed = 1;
  Game game(o);
  game.Advance(60.0);
  const BusinessManager& bm = *BusinessManager::instance;
  std::string got;
  // Key by key, then map by map: this order is part of the expected text, which lists
  // PlayerMoney0, PlayerMoney1, PlayerCareerMoney0 and so on.
  for (const char* key : {"PlayerMoney", "PlayerCareerMoney", "PlayerAngelMoney"})
    for (int t = 0; t < 2; ++t) {
      const std::string k = key + std::to_string(t);
      // A key that was never stored shows up as an empty amount in the difference instead of
      // stopping the test.
      got += k + "=" + store->GetString(k, "") + "\n";
    }
  // Labels are read as a player sees them: the frame sets them on the map shown, and the
  // other map's are set as it is shown.
  std::vector<std::string> countdowns;
  // All the times are taken here, before the clicks below switch maps, so that opening the other
  // map cannot influence them.
  for (int b = 0; b < BusinessManager::kBusinessCount; ++b)
    countdowns.push_back(HexFloat(bm.businessProductLastTime[static_cast<std::size_t>(b)]));
  std::vector<std::string> labels;
  for (int t = 0; t < 2; ++t) {
    // The second map's labels are set only once it is shown, so it is opened through the theme
    // screen's card; a click that finds nothing ends the test here rather than comparing stale
    // labels.
    if (t == 1) {
      ASSERT_TRUE(game.Click("main/bottom/theme"));
      ASSERT_TRUE(game.Click("theme/card1"));
    }
    // Each map holds ten rows numbered on from the last, so map 1 covers businesses 10 to 19.
    for (int b = t * 10; b < t * 10 + 10; ++b)
      labels.push_back(
          game.Text("main/list/" + std::to_string(t) + "/business/" + std::to_string(b) + "/panel/timer/countdown"));
  }
  for (int b = 0; b < BusinessManager::kBusinessCount; ++b) {
    const auto i = static_cast<std::size_t>(b);
    // Pairs the exact time with the text shown for it: business 7 has 0x1.82ac28p+3, about 12.08,
    // beside the label 00:00:12.
    got += "countdown" + std::to_string(b) + "=" + countdowns[i] + " " + labels[i] + "\n";
  }
  // Exact text equality, with no tolerance: one changed digit, even the last of an amount, fails.
  EXPECT_EQ(got, kRecorded);
}

}  // namespace
