/*
 * Checks how a map's career cash turns into stars and how the career panel prints that map's
 * figures. The parameterised tests save one career amount, start the game, select the map and ask
 * for the star count directly. The panel tests go through the menu button instead and read the
 * card's texts, so they also cover the clicks that lead there.
 */
#include <gtest/gtest.h>

#include "persistence/SaveData.h"
#include "progression/CareerManager.h"
#include "support/GameFixture.h"

namespace {

struct StarCase {
  int theme;
  const char* career;
  int stars;
};

class CareerStars : public GameFixture, public testing::WithParamInterface<StarCase> {};

TEST_P(CareerStars, CountsTheThresholdsPassed) {
  store->SetString("PlayerCareerMoney" + std::to_string(GetParam().theme), GetParam().career);
  Start();
  // Must follow Start(), because a run begins on map 0; CalculateStar() takes no map, so map 1's
  // cases would otherwise be counted on map 0.
  SaveData::SaveNowType(GetParam().theme);
  EXPECT_EQ(CareerManager::instance->CalculateStar(), GetParam().stars);
}

// The star cases keep bare pointers into these strings, so the strings need static lifetime.
const std::string k12 = "1" + std::string(12, '0');
// One above k12, which pins map 0's first threshold as strict: 10^12 gives no star, 10^12 + 1
// gives one.
const std::string k12plus = "1" + std::string(11, '0') + "1";
const std::string k15 = "1" + std::string(15, '0');
const std::string k23 = "1" + std::string(23, '0');
const std::string kAll0 = "106" + std::string(315, '0');
const std::string kAll1 = "2" + std::string(228, '0');

INSTANTIATE_TEST_SUITE_P(Thresholds, CareerStars,
                         testing::Values(StarCase{0, "0", 0}, StarCase{0, k12.c_str(), 0},
                                         StarCase{0, k12plus.c_str(), 1}, StarCase{0, k15.c_str(), 1},
                                         StarCase{1, k15.c_str(), 1}, StarCase{0, k23.c_str(), 1},
                                         StarCase{1, k23.c_str(), 2}, StarCase{0, kAll0.c_str(), 10},
                                         StarCase{1, kAll1.c_str(), 10}));

class CareerPanel : public GameFixture {
 protected:
  void SetUp() override { IntroduceFeatures(); }
};

TEST_F(CareerPanel, FreshMapShowsNoExchangesAndNoStars) {
  Start();
  ASSERT_TRUE(game->Click("main/bottom/menu"));
  ASSERT_TRUE(game->Click("main/menu/card/career"));
  EXPECT_TRUE(game->IsShown("career"));
  EXPECT_FALSE(game->IsShown("main/menu")) << "the menu closes behind it";
  EXPECT_EQ(game->Text("career/card/resets/value"), "x0");
  EXPECT_EQ(game->Text("career/card/stars/value"), "x0");
  EXPECT_EQ(game->Text("career/card/money/value"), "0");
  ASSERT_TRUE(game->Click("career/header/back"));
  EXPECT_TRUE(game->IsShown("main"));
}

// 1234567 must come out as 1.234m, cut and not rounded up to 1.235m. 10^23 is 100 times 10^21,
// written 100.000ac, and earns two stars here where map 0 would give one.
TEST_F(CareerPanel, ShowsTheCurrentMapsFigures) {
  store->SetString("PlayerMoney1", "1234567");
  store->SetString("PlayerCareerMoney1", k23);
  store->SetInt("ReviveTimes1", 4);
  Start();
  ASSERT_TRUE(game->Click("main/bottom/theme"));
  ASSERT_TRUE(game->Click("theme/card1"));
  ASSERT_TRUE(game->Click("main/bottom/menu"));
  ASSERT_TRUE(game->Click("main/menu/card/career"));
  EXPECT_EQ(game->Text("career/card/money/value"), "1.234m");
  EXPECT_EQ(game->Text("career/card/career/value"), "100.000ac");
  EXPECT_EQ(game->Text("career/card/resets/value"), "x4");
  EXPECT_EQ(game->Text("career/card/stars/value"), "x2");
  EXPECT_EQ(game->Find("career/card/disc/badge")->image()->sprite, "glyph:🏯");
}

}  // namespace
