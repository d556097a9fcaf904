/*
 * Checks two hour-long boosts, one that halves production cycles and one that doubles income, as
 * started through the tools, by dia and from their panels. Each test seeds the stored state,
 * starts the game, activates boosts and compares the seconds left with the hours expected. Those
 * comparisons are exact wherever no time passes between activation and check. Ends and daily
 * counters are kept per theme, so several tests also check that the other theme stays as it was.
 */
#include "boosters/BoosterFixture.h"

using platform::BigInteger;

namespace {

constexpr double kHour = 3600;
constexpr double kDay = 86400;

class RocketAndDouble : public BoosterTest {};

// How the stored end stands before the first rocket of a theme.
struct NoRocket {
  const char* name;
  bool stored;
  double endFromNow;
};

class FirstRocket : public BoosterTest, public ::testing::WithParamInterface<NoRocket> {};

TEST_P(FirstRocket, HalvesTheRunningCyclesAtOnceAndGivesOneHour) {
  // When stored is false no end is written at all, so endFromNow plays no part in that case.
  // Together the cases cover an absent end, one 100 seconds in the past and one that falls exactly
  // now. Each must count as no rocket running.
  if (GetParam().stored) SetBoostEnd("BusinessSpeedTime", 0, GetParam().endFromNow);
  SetLevel(1, 1);
  Start();
  ASSERT_TRUE(game->Click(Row(0, "tap")));
  ASSERT_TRUE(game->Click(Row(1, "tap")));
  game->Advance(0.5);
  const float left0 = bm->businessProductLastTime[0];
  const float left1 = bm->businessProductLastTime[1];
  // A cycle must still be under way with time left. With nothing left, half of zero would equal
  // zero and the halving checks below would pass without proving anything.
  ASSERT_GT(left0, 0.4f);

  Tools().ADOverRocket();
  EXPECT_FLOAT_EQ(bm->businessProductLastTime[0], left0 * 0.5f);
  EXPECT_FLOAT_EQ(bm->businessProductLastTime[1], left1 * 0.5f);
  // The full cycle length is halved along with the time left, so a cycle begun later under the
  // rocket is short as well.
  EXPECT_FLOAT_EQ(bm->businessProductTime[0], bm->UnboostedCycleTime(0) * 0.5f);
  EXPECT_DOUBLE_EQ(RocketLeft(), kHour);

  // A second rocket at once extends the first without halving again.
  Tools().ADOverRocket();
  // A second halving would leave a quarter of left0 here. The rocket is already running, so just
  // its end moves, from 3600 to 7200 seconds ahead.
  EXPECT_FLOAT_EQ(bm->businessProductLastTime[0], left0 * 0.5f);
  EXPECT_DOUBLE_EQ(RocketLeft(), 2 * kHour);
}

INSTANTIATE_TEST_SUITE_P(Ends, FirstRocket,
                         ::testing::Values(NoRocket{"NeverStored", false, 0}, NoRocket{"Past", true, -100},
                                           NoRocket{"EndingNow", true, 0}),
                         [](const auto& p) { return std::string(p.param.name); });

// One hour bought with r seconds left: the end it leaves, in seconds from now.
struct Extension {
  const char* name;
  double left;
  double after;
};

class OneMoreHour : public BoosterTest, public ::testing::WithParamInterface<Extension> {};

TEST_P(OneMoreHour, RocketAndDoubleProfitFollowTheSameCap) {
  SetBoostEnd("BusinessSpeedTime", 0, GetParam().left);
  SetBoostEnd("BusinessProfitTime", 0, GetParam().left);
  Start();
  Tools().ADOverRocket();
  Tools().ADOverDouble();
  EXPECT_DOUBLE_EQ(RocketLeft(), GetParam().after);
  EXPECT_DOUBLE_EQ(DoubleLeft(), GetParam().after);
}

// The end left is the smaller of left + 3600 and 86400. With 22:59 left, 82740 + 3600 = 86340
// stays a minute under the cap; with 23.5 hours left, 84600 + 3600 = 88200 is cut to 86400. An end
// already 30 hours ahead is pulled back to one day.
INSTANTIATE_TEST_SUITE_P(Caps, OneMoreHour,
                         ::testing::Values(Extension{"OneHourLeft", kHour, 2 * kHour},
                                           Extension{"TwentyTwoHours59", 22 * kHour + 59 * 60, 23 * kHour + 59 * 60},
                                           Extension{"TwentyThreeHours", 23 * kHour, kDay},
                                           Extension{"TwentyThreeHalf", 23.5 * kHour, kDay},
                                           Extension{"AfterClockSetBack", 30 * kHour, kDay}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(RocketAndDouble, HoursAddUpToTheCapAndStayThere) {
  Start();
  for (int k = 1; k <= 26; ++k) {
    Tools().ADOverRocket();
    // At k = 24 the sum itself is 86400, so both branches would agree. Rockets 25 and 26 are the
    // ones that show the cap holding.
    const double expected = k <= 23 ? k * kHour : kDay;
    ASSERT_DOUBLE_EQ(RocketLeft(), expected) << "rocket " << k;
  }
  // Rockets used at the cap add no time but still count towards the daily task.
  EXPECT_EQ(SaveData::GetDailyTaskType3Num(0), 26);
}

TEST_F(RocketAndDouble, FiveDiaBuyAnHourAndFourDoNot) {
  SetDia(5);
  Start();
  // Taken after Start so that commits made during start-up do not enter the comparison.
  const int saves = store->saves();
  Tools().BuyRocket();
  EXPECT_EQ(Dia(), 0);
  EXPECT_DOUBLE_EQ(RocketLeft(), kHour);
  EXPECT_EQ(SaveData::GetDailyTaskType3Num(0), 1);
  EXPECT_EQ(store->saves(), saves + 1) << "the dia and the hour reach the store in one commit";

  // Four is one below the price of five, so both purchases must be refused with the balance, the
  // running rocket and the double-profit counter unchanged.
  store->SetInt("PlayerDia", 4);
  Tools().BuyRocket();
  Tools().BuyDouble();
  EXPECT_EQ(Dia(), 4);
  EXPECT_DOUBLE_EQ(RocketLeft(), kHour);
  EXPECT_LE(DoubleLeft(), 0);
  EXPECT_TRUE(ToastShows("您的钻石不够，欢迎购买"));
  EXPECT_TRUE(game->IsShown("getDia"));
  EXPECT_EQ(SaveData::GetDailyTaskType2Num(0), 0);
}

TEST_F(RocketAndDouble, EachActivationRaisesItsDailyCounterOfTheCurrentTheme) {
  // Ten dia pay for exactly the two purchases below, one rocket and one double profit at five
  // each.
  SetDia(10);
  Start();
  Tools().ADOverRocket();
  Tools().BuyRocket();
  Tools().ADOverDouble();
  Tools().BuyDouble();
  Tools().ADOverDouble();
  // Counter type 3 takes the rockets, one by ad and one bought; type 2 takes the double profits,
  // two by ad and one bought.
  EXPECT_EQ(SaveData::GetDailyTaskType3Num(0), 2);
  EXPECT_EQ(SaveData::GetDailyTaskType2Num(0), 3);
  EXPECT_EQ(SaveData::GetDailyTaskType3Num(1), 0);
  EXPECT_EQ(SaveData::GetDailyTaskType2Num(1), 0);
}

TEST_F(RocketAndDouble, TheRocketDoublesWhatAnAutomatedBusinessProduces) {
  Hire(0, 0);
  SetLevel(0, 10);
  Start();
  game->Advance(1);
  const BigInteger plain = Earn(20);
  Tools().ADOverRocket();
  const BigInteger boosted = Earn(20);
  // One cycle of slack either way for where the measured stretch cuts a cycle.
  EXPECT_GE(boosted, plain * BigInteger(2) - BigInteger(20)) << plain.ToString() << " " << boosted.ToString();
  EXPECT_LE(boosted, plain * BigInteger(2) + BigInteger(20)) << plain.ToString() << " " << boosted.ToString();
  // The fraction of a second is dropped before formatting, so the strip shows whole seconds
  // rounded down.
  EXPECT_EQ(game->Text("main/boostBar/rocket/time"), DateTimeScript::ShowTime(static_cast<int64_t>(RocketLeft())));
}

TEST_F(RocketAndDouble, DoubleProfitDoublesTheIncomeAndTheProfitLabelsAtOnce) {
  Hire(0, 0);
  SetLevel(0, 10);
  Start();
  game->Advance(1);
  EXPECT_EQ(game->Text(Row(0, "panel/progress/profit")), "10");
  const BigInteger plain = Earn(20);
  Tools().ADOverDouble();
  EXPECT_EQ(game->Text(Row(0, "panel/progress/profit")), "20") << "no frame needed to see the boost";
  const BigInteger boosted = Earn(20);
  // The margin of 20 is the profit of one boosted cycle, as the label has just shown.
  EXPECT_GE(boosted, plain * BigInteger(2) - BigInteger(20)) << plain.ToString() << " " << boosted.ToString();
  EXPECT_LE(boosted, plain * BigInteger(2) + BigInteger(20)) << plain.ToString() << " " << boosted.ToString();
}

TEST_F(RocketAndDouble, ThePanelsFollowTheCountdownOfTheStrip) {
  Start();
  ASSERT_TRUE(game->Click("main/boostBar/rocket"));
  EXPECT_TRUE(game->IsShown("rocketPanel"));
  EXPECT_EQ(game->Text("rocketPanel/card/time"), "00:00:00");
  EXPECT_FLOAT_EQ(game->Find("rocketPanel/card/slider")->slider()->value, 0);

  Tools().ADOverRocket();
  game->Advance(10);
  EXPECT_EQ(game->Text("rocketPanel/card/time"), game->Text("main/boostBar/rocket/time"));
  const double left = RocketLeft();
  // About 3590 seconds remain. The tolerance of one second allows for frames that do not add up to
  // exactly ten.
  EXPECT_NEAR(left, kHour - 10, 1);
  EXPECT_EQ(game->Text("rocketPanel/card/time"), DateTimeScript::ShowTime(static_cast<int64_t>(left)));
  // The slider is a share of the one-day cap, not of the hour bought: 3590 / 86400 is about 0.04.
  EXPECT_FLOAT_EQ(game->Find("rocketPanel/card/slider")->slider()->value, static_cast<float>(left / kDay));
  ASSERT_TRUE(game->Click("rocketPanel/card/close"));
  EXPECT_FALSE(game->IsShown("rocketPanel"));
}

TEST_F(RocketAndDouble, AnEndMoreThanADayAheadShowsAFullPanel) {
  SetBoostEnd("BusinessProfitTime", 0, 30 * kHour);
  Start();
  ASSERT_TRUE(game->Click("main/boostBar/double"));
  game->Frame(1.0f / 60);
  // The stored end is 108000 seconds ahead. Without a limit the text would read thirty hours and
  // the slider would be 1.25.
  EXPECT_EQ(game->Text("doublePanel/card/time"), "24:00:00");
  EXPECT_FLOAT_EQ(game->Find("doublePanel/card/slider")->slider()->value, 1);
}

TEST_F(RocketAndDouble, ThePanelsDiaButtonsBuyForTheCurrentTheme) {
  SetDia(10);
  Start();
  ASSERT_TRUE(game->Click("main/boostBar/double"));
  ASSERT_TRUE(game->Click("doublePanel/card/buy"));
  ASSERT_TRUE(game->Click("doublePanel/card/close"));
  ASSERT_TRUE(game->Click("main/boostBar/rocket"));
  ASSERT_TRUE(game->Click("rocketPanel/card/buy"));
  EXPECT_EQ(Dia(), 0);
  EXPECT_DOUBLE_EQ(DoubleLeft(), kHour);
  EXPECT_DOUBLE_EQ(RocketLeft(), kHour);
  EXPECT_LE(RocketLeft(1), 0);
}

}  // namespace

namespace {

TEST_F(RocketAndDouble, InTheOldTownTheBoostsAreTheOldTownsOwn) {
  Start();
  ASSERT_TRUE(game->Click(Row(0, "tap")));
  // Business 10 is the first of theme 1. Its cycle is started directly because theme 0 is still
  // the current one.
  bm->Product(10);
  game->Advance(0.5);
  const float city = bm->businessProductLastTime[0];
  const float town = bm->businessProductLastTime[10];
  // The switch comes after both cycles are running. The boosts go to the theme that is current
  // when they are activated, and the running cycle in theme 0 makes it visible if the halving
  // reached too far.
  SaveData::SaveNowType(1);
  Tools().ADOverRocket();
  Tools().ADOverDouble();
  EXPECT_FLOAT_EQ(bm->businessProductLastTime[10], town * 0.5f);
  EXPECT_FLOAT_EQ(bm->businessProductLastTime[0], city);
  EXPECT_DOUBLE_EQ(RocketLeft(1), 3600);
  EXPECT_DOUBLE_EQ(DoubleLeft(1), 3600);
  EXPECT_LE(RocketLeft(0), 0);
  EXPECT_LE(DoubleLeft(0), 0);
  EXPECT_EQ(SaveData::GetDailyTaskType3Num(1), 1);
  EXPECT_EQ(SaveData::GetDailyTaskType2Num(1), 1);
  EXPECT_TRUE(bm->DoubleProfitRunning(1));
  EXPECT_FALSE(bm->DoubleProfitRunning(0));
}

}  // namespace
