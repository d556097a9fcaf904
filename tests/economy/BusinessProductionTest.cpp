#include "economy/BusinessTestFixture.h"

using platform::BigInteger;

namespace {
constexpr float kFrame = 1.0f / 60;
}

class BusinessProduction : public BusinessTest {};

TEST_F(BusinessProduction, ATappedBusinessPaysOnceOnTheFrameAfterItsCountdownRanOut) {
  Start();
  EXPECT_TRUE(game->IsShown(Row(0, "panel/iconBg/clickIma")));
  ASSERT_TRUE(game->Click(Row(0, "tap")));
  EXPECT_FALSE(game->IsShown(Row(0, "panel/iconBg/clickIma")));
  EXPECT_FLOAT_EQ(bm->businessProductLastTime[0], 1.0f);
  // 60 frames bring a one-second countdown to (about) zero; nothing is paid yet.
  for (int i = 0; i < 60; ++i) game->Frame(kFrame);
  // Sixty float steps of 1/60 may not add up to exactly one second, so one more frame takes up any
  // small rest before the paying frame.
  if (bm->businessProductLastTime[0] > 0) game->Frame(kFrame);
  EXPECT_TRUE(bm->allProfitTheme1.IsZero());
  game->Frame(kFrame);
  EXPECT_EQ(bm->allProfitTheme1.ToString(), "1");
  EXPECT_TRUE(game->IsShown(Row(0, "panel/iconBg/clickIma")));
  // It waits for the next tap.
  for (int i = 0; i < 120; ++i) game->Frame(kFrame);
  EXPECT_EQ(bm->allProfitTheme1.ToString(), "1");
  // Up to here the profit sits in the frame sum; the credit tick is what moves it into the stored
  // money.
  CreditTick();
  EXPECT_EQ(Money(0), "1");
}

TEST_F(BusinessProduction, ATapBetweenTheEndOfACycleAndItsPaymentKeepsThatCyclesProfit) {
  Start();
  ASSERT_TRUE(game->Click(Row(0, "tap")));
  while (bm->businessProductLastTime[0] > 0) game->Frame(kFrame);
  // The countdown has run out but the paying frame has not come yet: a quick player taps again.
  ASSERT_TRUE(game->Click(Row(0, "tap")));
  EXPECT_FLOAT_EQ(bm->businessProductLastTime[0], 1.0f) << "the next cycle starts";
  // Sixty frames for the cycle, with ten to spare for a rounding step and the paying frame. Extra
  // frames cannot add a third payment, because the business then waits for a tap.
  for (int i = 0; i < 70; ++i) game->Frame(kFrame);
  CreditTick();
  EXPECT_EQ(Money(0), "2") << "both cycles are paid, each once";
}

TEST_F(BusinessProduction, TappingARunningOrAutomatedBusinessDoesNothing) {
  // With id 0 hired a business restarts by itself, so business 10 is the automated one here and
  // business 0 the tapped one.
  Hire(10, 0);
  Start();
  game->Click(Row(0, "tap"));
  game->Advance(0.5);
  const float left = bm->businessProductLastTime[0];
  game->Click(Row(0, "tap"));
  // Compared exactly, since an ignored tap must leave the very same value and no arithmetic lies
  // between the two reads.
  EXPECT_EQ(bm->businessProductLastTime[0], left);
  // The automated business runs on its own; a tap leaves its countdown alone.
  game->Advance(0.5);
  const float automated = bm->businessProductLastTime[10];
  // Calls the production step directly, so the refusal is tested in Product itself and not just in
  // the button.
  bm->Product(10);
  EXPECT_EQ(bm->businessProductLastTime[10], automated);
  EXPECT_FALSE(game->IsShown(Row(10, "panel/iconBg/clickIma")));
}

TEST_F(BusinessProduction, AnAutomatedFastBusinessRestartsEveryFifthOfASecondAndPaysThreeCycles) {
  // 1 s / 20 = 0.0500000007 s: 0.2 / c = 3.99…, truncated to 3.
  Hire(0, 0);
  SetSpeedTemporary(0, 20);
  Start();
  game->Frame(kFrame);
  EXPECT_EQ(bm->allProfitTheme1.ToString(), "3");
  EXPECT_FLOAT_EQ(bm->businessProductLastTime[0], 0.2f);
  EXPECT_FLOAT_EQ(bm->businessProductTime[0], 0.05f);
  // The call writes the number of cycles per restart into this variable; starting at 1 shows that
  // 3 really came from it.
  int multiple = 1;
  bm->FreshBusinessProductLastTime(0, multiple);
  EXPECT_EQ(multiple, 3);
  // Over ten seconds every payment comes in threes, once per restart.
  game->Advance(10);
  CreditTick();
  const BigInteger money = Big(Money(0));
  // Integer division drops a remainder, so this equality holds just for multiples of three.
  EXPECT_EQ((money / BigInteger(3)) * BigInteger(3), money);
  // A restart every 12 to 14 frames: the float countdown may need a thirteenth step to reach 0.
  EXPECT_GE(money, BigInteger(3 * 42)) << money.ToString();
  // Ten seconds at sixty frames a second are 600 frames: 14 frames a restart give 42 full
  // restarts, 12 give 50. The upper bound leaves two more, which also covers the payment made
  // before the ten seconds began.
  EXPECT_LE(money, BigInteger(3 * 52)) << money.ToString();
}

TEST_F(BusinessProduction, AQuarterSecondCyclePaysOncePerRestartWithTheFullSpeedBar) {
  Hire(10, 0);
  // A quarter second is longer than the 0.2 s restart of the faster businesses, so each restart
  // covers one cycle and the multiple stays 1.
  SetSpeedTemporary(10, 8);  // 2 s / 8 = 0.25 s
  Start();
  game->Frame(kFrame);
  EXPECT_EQ(bm->allProfitTheme2.ToString(), "1");
  EXPECT_FLOAT_EQ(bm->businessProductLastTime[10], 0.25f);
  game->Frame(kFrame);
  EXPECT_TRUE(game->Find(Row(10, "panel/progress/progressMax"))->activeSelf());
  EXPECT_FLOAT_EQ(game->Find(Row(10, "panel/progress"))->slider()->value, 1.0f);
  int multiple = 1;
  bm->FreshBusinessProductLastTime(10, multiple);
  EXPECT_EQ(multiple, 1);
}

TEST_F(BusinessProduction, BothThemesProduceAtOnceAndCreditOnTheSixteenthFixedStep) {
  Hire(0, 0);
  Hire(10, 0);
  SetLevel(0, 3);
  SetLevel(10, 5);
  Start();
  game->Frame(kFrame);  // both restart and pay: 3 and 5
  EXPECT_EQ(bm->allProfitTheme1.ToString(), "3");
  EXPECT_EQ(bm->allProfitTheme2.ToString(), "5");
  // Starts from the manager's own counter because steps may already have run since the start. At
  // 15 nothing is credited yet; the next step credits both themes, empties the sum and sets the
  // counter back to 0.
  for (int i = bm->fixedTime; i < 15; ++i) game->FixedStep();
  EXPECT_EQ(Money(0), "0");
  EXPECT_EQ(Money(1), "0");
  game->FixedStep();
  EXPECT_EQ(Money(0), "3");
  EXPECT_EQ(Money(1), "5");
  EXPECT_TRUE(bm->allProfitTheme1.IsZero());
  EXPECT_EQ(bm->fixedTime, 0);
}

struct FactorCase {
  const char* name;
  const char* angels0;
  bool double0, double1;
  const char* sum0;  // theme 0 frame sum of a level-1 business 0
  const char* sum1;  // theme 1 frame sum of business 10 at level 7
};

class BusinessFactors : public BusinessTest, public ::testing::WithParamInterface<FactorCase> {};

// Angels come before doubling, and truncation decides the small cases: 49 angels make 1 × 198 /
// 100 = 1, while 50 make 2, which doubles to 4. Angels of theme 0 leave theme 1 alone, where 7
// changes just through its own double profit.
TEST_P(BusinessFactors, AngelsAndDoubleProfitApplyPerThemeToTheFrameSum) {
  const FactorCase& c = GetParam();
  Hire(0, 0);
  Hire(10, 0);
  SetLevel(10, 7);
  store->SetString("PlayerAngel0", c.angels0);
  if (c.double0) SetBoostEnd("BusinessProfitTime", 0, 3600);
  if (c.double1) SetBoostEnd("BusinessProfitTime", 1, 3600);
  Start();
  game->Frame(kFrame);
  EXPECT_EQ(bm->allProfitTheme1.ToString(), c.sum0);
  EXPECT_EQ(bm->allProfitTheme2.ToString(), c.sum1);
}

INSTANTIATE_TEST_SUITE_P(All, BusinessFactors,
                         ::testing::Values(FactorCase{"plain", "0", false, false, "1", "7"},
                                           FactorCase{"fortyNineAngels", "49", false, false, "1",
                                                      "7"},                                          // 1 × 198 / 100
                                           FactorCase{"fiftyAngels", "50", false, false, "2", "7"},  // 1 × 200 / 100
                                           FactorCase{"doubleCity", "0", true, false, "2", "7"},
                                           FactorCase{"doubleBoth", "0", true, true, "2", "14"},
                                           FactorCase{"angelsThenDouble", "50", true, true, "4", "14"}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(BusinessProduction, ASpeedMilestoneHalvesARunningCountdownAndItsCycle) {
  SetLevel(2, 24);  // business 2: 6 s cycles, first milestone at 25 is speed ×2
  Start();
  game->Click(Row(2, "tap"));
  game->Advance(1.0);
  const float before = bm->businessProductLastTime[2];
  // About five of the six seconds should be left; a much smaller value would mean the countdown
  // had not started with the tap.
  ASSERT_GT(before, 4.5f);
  bm->BusinessLvUp(2, 1);
  // The countdown under way shrinks with the cycle, so a cycle with 5 s left has 2.5 s left after
  // the milestone, and the next ones take 6 / 2 = 3 s.
  EXPECT_FLOAT_EQ(bm->businessProductLastTime[2], before / 2);
  EXPECT_FLOAT_EQ(bm->businessProductTime[2], 3.0f);
  EXPECT_EQ(SaveData::GetBusinessSpeedMultipleTemporary(2), 2);
}

struct BoostLabelCase {
  const char* name;
  double seconds;  // end of the rocket from the start moment
  const char* text;
};

class BusinessBoostLabels : public BusinessTest, public ::testing::WithParamInterface<BoostLabelCase> {};

// Thirty hours show as 24:00:00, and an end moment already past shows zero instead of a negative
// time.
TEST_P(BusinessBoostLabels, RocketCountdownIsCappedAtADay) {
  SetBoostEnd("BusinessSpeedTime", 0, GetParam().seconds);
  SetBoostEnd("BusinessProfitTime", 0, GetParam().seconds);
  Start();
  game->Frame(kFrame);
  EXPECT_EQ(game->Text("main/boostBar/rocket/time"), GetParam().text);
  EXPECT_EQ(game->Text("main/boostBar/double/time"), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(All, BusinessBoostLabels,
                         ::testing::Values(BoostLabelCase{"thirtyHours", 30 * 3600, "24:00:00"},
                                           BoostLabelCase{"expired", -60, "00:00:00"},
                                           BoostLabelCase{"ninetySeconds", 90, "00:01:30"}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(BusinessProduction, TheLastSecondOfDoubleProfitStopsDoublingTheLabels) {
  store->SetString("business0ProfitMultiplePermanent", "1000");
  SetBoostEnd("BusinessProfitTime", 0, 3);
  Start();
  game->Frame(kFrame);
  EXPECT_EQ(game->Text(Row(0, "panel/progress/profit")), "2000");
  // About 0.8 s of the boost are left. The label rounds that up to one second, and at that reading
  // the row already shows the undoubled 1000.
  game->Advance(2.2);  // the label now reads 00:00:01
  EXPECT_EQ(game->Text("main/boostBar/double/time"), "00:00:01");
  EXPECT_EQ(game->Text(Row(0, "panel/progress/profit")), "1000");
}

TEST_F(BusinessProduction, CountdownLabelsChangeOncePerWholeSecond) {
  Start();
  // The level is written after Start(), so the rows must be redrawn before row 3 is unlocked and
  // takes a tap.
  SetLevel(3, 1);
  bm->ShowBusinessUI();
  game->Click(Row(3, "tap"));  // 12 s cycle
  game->Frame(kFrame);
  // One frame leaves 11.98 s of 12, and the label drops the fraction; two seconds later 9.98 s
  // reads as 9.
  EXPECT_EQ(game->Text(Row(3, "panel/timer/countdown")), "00:00:11");
  game->Advance(2.0);
  EXPECT_EQ(game->Text(Row(3, "panel/timer/countdown")), "00:00:09");
}

// The credit tick commits what it pays together with every countdown, in one flush; a tick that
// pays nothing and follows no tap flushes nothing, and a tap is committed by the next tick.
TEST_F(BusinessProduction, TheCreditTickCommitsItsPaymentWithTheCountdownsAndNothingWhenIdle) {
  SkipWelcome();
  Hire(1, 0);
  SetLevel(1, 5);  // 3 s cycles
  SetLevel(2, 1);  // tapped, 6 s cycles
  Start();
  game->Frame(kFrame);  // business 1 pays its first cycle and starts the next
  for (int i = bm->fixedTime; i < 15; ++i) game->FixedStep();
  const int before = store->saves();
  game->FixedStep();
  EXPECT_EQ(store->saves(), before + 1) << "both maps' credit and the countdowns: one commit";
  EXPECT_EQ(store->unflushedWrites(), 0);
  EXPECT_FLOAT_EQ(store->GetFloat("BusinessProductLastTime1", -1), bm->businessProductLastTime[1]);

  game->Advance(0.5);  // ticks with nothing paid
  const int idle = store->saves();
  for (int i = 0; i < 32; ++i) game->FixedStep();
  EXPECT_EQ(store->saves(), idle) << "a tick that pays nothing commits nothing";

  ASSERT_TRUE(game->Click(Row(2, "tap")));
  for (int i = 0; i < 16; ++i) game->FixedStep();
  EXPECT_EQ(store->saves(), idle + 1) << "the tap, at the next tick";
  EXPECT_EQ(store->unflushedWrites(), 0);
  EXPECT_FLOAT_EQ(store->GetFloat("BusinessProductLastTime2", -1), 6);
}

// A row's belt and product run at the speeds of its animation steps: an automated row follows a
// step as it moves, and again after a reset stopped it and its manager came back.
TEST_F(BusinessProduction, RowAnimationsFollowTheirSteps) {
  SetLevel(3, 10);
  Hire(3, 0);
  Start();
  const auto speeds = [&] {
    return std::pair{bm->conveyorAnimator[3]->animator()->speed(), bm->productAnimator[3]->animator()->speed()};
  };
  const auto expected = [&](int step) {
    const auto s = static_cast<std::size_t>(step);
    return std::pair{bm->conveyorAnimIndex[s], bm->productAnimIndex[s] * bm->productAnimSpeedInitial[3]};
  };
  for (int step : {0, 4, 4, 6, 2}) {
    SCOPED_TRACE(step);
    bm->conveyorAnimIndexNow[3] = bm->productAnimIndexNow[3] = step;
    game->Frame(kFrame);
    EXPECT_EQ(speeds(), expected(step));
  }
  // Without its manager the row waits for a tap, standing still; hired again, it runs at its step.
  SaveData::SaveManagerState(3, 0, 0);
  for (int i = 0; i < 60 * 60 && !game->IsShown(Row(3, "panel/iconBg/clickIma")); ++i) game->Frame(kFrame);
  ASSERT_TRUE(game->IsShown(Row(3, "panel/iconBg/clickIma")));
  EXPECT_EQ(speeds(), (std::pair{0.0f, 0.0f}));
  SaveData::SaveManagerState(3, 0, 1);
  game->Frame(kFrame);
  EXPECT_EQ(speeds(), expected(2));
}

// A moving bar repaints only the segments its value crossed, mostly one: after every frame of
// cycles that restart, every segment reads as the value says (full below it, empty above it).
TEST_F(BusinessProduction, EverySegmentOfAMovingBarReadsAsItsValue) {
  SetLevel(1, 10);
  Hire(1, 0);
  Start();
  const auto& bar = bm->barSegments[1];
  ASSERT_NE(bar.value, nullptr);
  int restarts = 0;
  float before = *bar.value;
  for (int frame = 0; frame < 60 * 8; ++frame) {
    game->Frame(kFrame);
    const float v = *bar.value;
    if (v < before) ++restarts;
    before = v;
    const float filled = v * BusinessManager::BarSegments::kCount;
    for (int k = 0; k < BusinessManager::BarSegments::kCount; ++k) {
      const float f = filled - static_cast<float>(k);
      ASSERT_EQ(bar.segments[static_cast<std::size_t>(k)]->fillAmount, f < 0   ? 0.f
                                                                       : f > 1 ? 1.f
                                                                               : f)
          << "frame " << frame << " segment " << k << " value " << v;
    }
  }
  EXPECT_GE(restarts, 2) << "the bar went round more than once";
}
