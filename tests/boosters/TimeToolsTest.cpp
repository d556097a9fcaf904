/*
 * Checks the boosters that sell spans of income for dia or a video, the timed half price on
 * level-ups, and the money boxes. A test usually prepares the store, starts the game, opens the
 * screen, triggers a purchase and then compares cash, dia, labels and commits. Expected amounts
 * come from the business manager's own TimeTravel and PriceFormula, so they follow the economy
 * instead of fixed figures. Video rewards are triggered by calling the completion handlers
 * directly. Half price tests move the clock as well as the frames, because the offer ends at a
 * point in time.
 */
#include "boosters/BoosterFixture.h"
#include "economy/NumberManager.h"

using platform::BigInteger;

namespace {

// One frame at sixty per second, enough to let the screen catch up after a change made outside the
// frame loop.
constexpr float kFrame = 1.0f / 60;

class TimeTools : public BoosterTest {
 protected:
  // Business 0 automated at level 10, so every span of time has an income.
  void StartEarning() {
    Hire(0, 0);
    SetLevel(0, 10);
    Start();
  }
  void OpenTools() { ASSERT_TRUE(game->Click("main/side/timeTools")); }
  std::string Price(int b) { return game->Text(Row(b, "levelUp/price")); }
  // The button sells the next level, so the formula is asked for the stored level plus one: at
  // level 25 it prices level 26.
  std::string FullPrice(int b) { return bm->PriceFormula(b, SaveData::GetBusinessLevel(b) + 1).ToString(); }
  // The halving is done on the BigInteger before it becomes text, so the expected value is a whole
  // number, as on the button.
  std::string HalfPrice(int b) { return (bm->PriceFormula(b, SaveData::GetBusinessLevel(b) + 1) / 2).ToString(); }
};

TEST_F(TimeTools, OpeningPricesEveryToolFromTheIncomeOfItsSpan) {
  StartEarning();
  OpenTools();
  EXPECT_TRUE(game->IsShown("timeTools"));
  EXPECT_FALSE(game->IsShown("main"));
  const BigInteger day = bm->TimeTravel(86400);
  // With no income, the comparisons below would hold as zero equals zero, so a positive day is
  // required first.
  ASSERT_GT(day, BigInteger(0));
  EXPECT_EQ(Tools().money30Min, bm->TimeTravel(1800));
  EXPECT_EQ(Tools().money1Day, day);
  // The longer tools are exact multiples of the one-day amount, not separate calls for a longer
  // span.
  EXPECT_EQ(Tools().money7Day, day * BigInteger(7));
  EXPECT_EQ(Tools().money14Day, day * BigInteger(14));
  EXPECT_EQ(game->Text("timeTools/money14Day/amount"),
            "$" + NumberManager::SwitchNum((day * BigInteger(14)).ToString()));
  EXPECT_FALSE(game->IsShown("timeTools/halfPrice/lastTimeBtn"));
  ASSERT_TRUE(game->Click("timeTools/back"));
  EXPECT_TRUE(game->IsShown("main"));
  EXPECT_FALSE(game->IsShown("timeTools"));
}

TEST_F(TimeTools, TheMenuOpensTheScreenAndClosesItself) {
  Start();
  ASSERT_TRUE(game->Click("main/bottom/menu"));
  ASSERT_TRUE(game->Click("main/menu/card/timeTools"));
  EXPECT_TRUE(game->IsShown("timeTools"));
  ASSERT_TRUE(game->Click("timeTools/back"));
  EXPECT_FALSE(game->IsShown("main/menu"));
}

// One row per dia tool: the index given to BuyTool, its price in dia, and the number of days of
// income it pays. The row {1, 298, 7} charges 298 dia for seven times the one-day amount.
struct DiaTool {
  int index;
  int price;
  int days;
};

class DiaTools : public TimeTools, public ::testing::WithParamInterface<DiaTool> {};

TEST_P(DiaTools, PayTheAmountShownForTheirPriceOrNothing) {
  const DiaTool tool = GetParam();
  // One dia short, for example 47 for the tool at 48, so the first attempt must be refused at the
  // nearest possible balance.
  SetDia(tool.price - 1);
  StartEarning();
  OpenTools();
  const std::string before = Money(0);
  game->Click("timeTools/" +
              std::string(tool.index == 0   ? "money1Day"
                          : tool.index == 1 ? "money7Day"
                                            : "money14Day") +
              "/buy");
  EXPECT_EQ(Money(0), before);
  EXPECT_EQ(Dia(), tool.price - 1);
  EXPECT_TRUE(ToastShows("您的钻石不够，欢迎购买"));
  EXPECT_TRUE(game->IsShown("getDia"));

  // Now the balance equals the price exactly, so the purchase must go through and leave zero.
  store->SetInt("PlayerDia", tool.price);
  // Read before the level is raised to 50, which makes it the amount on show and not the larger
  // income of the new level.
  const BigInteger shownDay = Tools().money1Day;
  // Income grows after the screen opened; the tool still pays what it showed.
  SaveData::SaveBusinessLevel(0, 50);
  const int saves = store->saves();
  Tools().BuyTool(tool.index);
  EXPECT_EQ(Dia(), 0);
  EXPECT_EQ(Big(Money(0)), Big(before) + shownDay * BigInteger(tool.days));
  EXPECT_EQ(store->saves(), saves + 1);
  // Nothing may wait for a later save, or a process ending here could keep the spent dia and lose
  // the cash.
  EXPECT_EQ(store->unflushedWrites(), 0) << "the cash rides in the purchase's commit";
  EXPECT_TRUE(game->Find("timeTools/money" + std::to_string(tool.days) + "Day/effect")->particle()->playing);
}

INSTANTIATE_TEST_SUITE_P(Prices, DiaTools,
                         ::testing::Values(DiaTool{0, 48, 1}, DiaTool{1, 298, 7}, DiaTool{2, 498, 14}));

TEST_F(TimeTools, OtherToolIndicesDoNothing) {
  SetDia(1000);
  StartEarning();
  OpenTools();
  const std::string before = Money(0);
  // The valid indices are 0 to 2, so 3 and -1 are the nearest values outside on either side.
  Tools().BuyTool(3);
  Tools().BuyTool(-1);
  EXPECT_EQ(Dia(), 1000);
  EXPECT_EQ(Money(0), before);
}

TEST_F(TimeTools, TheVideoPaysThirtyMinutesOfIncome) {
  StartEarning();
  OpenTools();
  const BigInteger before = Big(Money(0));
  Tools().ADOverMoney();
  // 1800 seconds are the thirty minutes, taken at the same income as the payment because no frame
  // runs in between.
  EXPECT_EQ(Big(Money(0)), before + bm->TimeTravel(1800));
  EXPECT_TRUE(game->Find("timeTools/money30Min/effect")->particle()->playing);
}

TEST_F(TimeTools, HalfPriceHalvesTheLevelUpPricesForThreeMinutes) {
  SetLevel(0, 25);
  SetMoney(0, "1000000");
  Start();
  const std::string full = FullPrice(0);
  ASSERT_EQ(Price(0), full);
  OpenTools();
  Tools().ADOverhalfPrice();
  EXPECT_DOUBLE_EQ(HalfLeft(), 180);
  EXPECT_TRUE(game->IsShown("timeTools/halfPrice/lastTimeBtn"));
  EXPECT_EQ(game->Text("timeTools/halfPrice/lastTimeBtn/lastTime"), "00:03:00");
  // The row's price label is read only after a frame has run with the offer active.
  game->Frame(kFrame);
  EXPECT_EQ(Price(0), HalfPrice(0));

  // A level bought now costs the half shown.
  ASSERT_TRUE(game->Click("timeTools/back"));
  // Taken before the click, because HalfPrice looks one level above the stored one and would price
  // the following level afterwards.
  const std::string half = HalfPrice(0);
  ASSERT_TRUE(game->Click(Row(0, "levelUp")));
  EXPECT_EQ(Big(Money(0)), Big("1000000") - Big(half));

  // One second more than the 180 of the offer, so the label must be back at the full price, now
  // for the level after the one bought.
  game->Advance(181);
  EXPECT_EQ(Price(0), FullPrice(0));
}

TEST_F(TimeTools, HalfPriceEndsOnTheClockAlsoAcrossAPause) {
  SetLevel(0, 25);
  Start();
  OpenTools();
  Tools().ADOverhalfPrice();
  game->Advance(60);
  EXPECT_EQ(game->Text("timeTools/halfPrice/lastTimeBtn/lastTime"),
            DateTimeScript::ShowTime(static_cast<int64_t>(HalfLeft())));
  game->Pause();
  // Only the clock moves while the game is paused: 60 seconds played and 100 paused use up 160 of
  // the 180, which leaves about 20.
  clock->Advance(100);
  game->Resume();
  game->Frame(kFrame);
  const double left = HalfLeft();
  ASSERT_NEAR(left, 20, 1);
  // The countdown shows what the price follows, not the frame time played.
  EXPECT_EQ(game->Text("timeTools/halfPrice/lastTimeBtn/lastTime"),
            DateTimeScript::ShowTime(static_cast<int64_t>(left)));
  EXPECT_EQ(Price(0), HalfPrice(0));

  game->Advance(left + 1);
  EXPECT_FALSE(game->IsShown("timeTools/halfPrice/lastTimeBtn"));
  EXPECT_EQ(Price(0), FullPrice(0)) << "the buttons no longer show, nor charge, half prices";
}

TEST_F(TimeTools, APauseBeyondTheEndRestoresFullPricesOnReturn) {
  SetLevel(0, 25);
  // This sum covers the half price but not the full one, so whether the later click buys a level
  // shows which price is charged.
  SetMoney(0, "14");
  Start();
  Tools().ADOverhalfPrice();
  game->Frame(kFrame);
  ASSERT_EQ(Price(0), HalfPrice(0));
  ASSERT_GE(Big(Money(0)), Big(HalfPrice(0)));
  game->Pause();
  // Ten minutes away is well past the three minutes of the offer, so it ends while no frame runs.
  clock->Advance(600);
  game->Resume();
  game->Frame(kFrame);
  EXPECT_EQ(Price(0), FullPrice(0));
  // The half price is over: the money that would have paid it buys nothing now.
  game->Click(Row(0, "levelUp"));
  EXPECT_EQ(SaveData::GetBusinessLevel(0), 25);
  EXPECT_EQ(Money(0), "14");
}

TEST_F(TimeTools, ASecondHalfPriceRunsToItsOwnEnd) {
  SetLevel(0, 25);
  Start();
  OpenTools();
  Tools().ADOverhalfPrice();
  game->Advance(120);
  Tools().ADOverhalfPrice();
  // The second purchase sets the end to 180 seconds from now; it does not add to the 60 still
  // left, which would give 240.
  EXPECT_DOUBLE_EQ(HalfLeft(), 180);
  game->Advance(100);  // past the first purchase's end
  EXPECT_TRUE(game->IsShown("timeTools/halfPrice/lastTimeBtn"));
  EXPECT_EQ(Price(0), HalfPrice(0));
  EXPECT_EQ(game->Text("timeTools/halfPrice/lastTimeBtn/lastTime"),
            DateTimeScript::ShowTime(static_cast<int64_t>(HalfLeft())));
  // After the 100 seconds above 80 remain, so 81 more pass the second end.
  game->Advance(81);
  EXPECT_FALSE(game->IsShown("timeTools/halfPrice/lastTimeBtn"));
  EXPECT_EQ(Price(0), FullPrice(0));
}

TEST_F(TimeTools, ReopeningShowsARunningHalfPrice) {
  // The end is in the store before the game starts, so the countdown must come from the saved time
  // and not from a purchase in this session.
  SetBoostEnd("BusinessHalfPriceTime", 0, 90);
  Start();
  OpenTools();
  EXPECT_TRUE(game->IsShown("timeTools/halfPrice/lastTimeBtn"));
  EXPECT_EQ(game->Text("timeTools/halfPrice/lastTimeBtn/lastTime"), "00:01:30");
}

TEST_F(TimeTools, AMoneyBoxPaysThreeHoursOfIncome) {
  store->SetInt("PlayerMoneyBox", 2);
  StartEarning();
  const BigInteger before = Big(Money(0));
  // 10800 seconds are three hours; the value is taken before the tap so that it matches the income
  // at that moment.
  const BigInteger threeHours = bm->TimeTravel(10800);
  ASSERT_GT(threeHours, BigInteger(0));
  ASSERT_TRUE(game->Click("main/counters/moneyBoxChip"));
  EXPECT_EQ(Big(Money(0)), before + threeHours);
  EXPECT_EQ(store->GetInt("PlayerMoneyBox", 0), 1);
  EXPECT_EQ(game->Text("main/counters/moneyBoxChip/moneyBox"), "1");
  EXPECT_FALSE(game->IsShown("moneyBoxOffer"));
}

TEST_F(TimeTools, WithoutBoxesTheButtonOffersTenForSixtyDia) {
  // 119 pays for one pack of 60 and leaves 59, one dia short of a second pack.
  SetDia(119);
  Start();
  OpenTools();
  const std::string before = Money(0);
  // The sparkle stands for the main list's decorations: off while the offer is open and on again
  // once it closes.
  const platform::Node* sparkle = game->Find("main/list/0/business/sparkle1");
  ASSERT_TRUE(sparkle->activeSelf());
  ASSERT_TRUE(game->Click("timeTools/moneyBox/open"));
  EXPECT_TRUE(game->IsShown("moneyBoxOffer"));
  EXPECT_EQ(Money(0), before);
  EXPECT_FALSE(sparkle->activeSelf()) << "the decorations rest behind the offer";

  ASSERT_TRUE(game->Click("moneyBoxOffer/card/buy"));
  EXPECT_EQ(Dia(), 59);
  EXPECT_EQ(store->GetInt("PlayerMoneyBox", 0), 10);
  EXPECT_FALSE(game->IsShown("moneyBoxOffer"));

  // The ten boxes just bought are removed, since with a box in stock the same button would open it
  // instead of showing the offer.
  store->SetInt("PlayerMoneyBox", 0);
  ASSERT_TRUE(game->Click("timeTools/moneyBox/open"));
  ASSERT_TRUE(game->Click("moneyBoxOffer/card/buy"));
  EXPECT_EQ(Dia(), 59);
  EXPECT_EQ(store->GetInt("PlayerMoneyBox", 0), 0);
  EXPECT_TRUE(ToastShows("您的钻石不够，欢迎购买"));
  ASSERT_TRUE(game->Click("moneyBoxOffer/card/close"));
  EXPECT_FALSE(game->IsShown("moneyBoxOffer"));
  EXPECT_TRUE(sparkle->activeSelf());
}

}  // namespace

namespace {

TEST_F(TimeTools, OpeningABoxAndBuyingBoxesEachReachTheStoreInOneCommit) {
  // One box and exactly the price of a pack let the same button go through both of its paths:
  // spend a box, then offer more.
  store->SetInt("PlayerMoneyBox", 1);
  SetDia(60);
  StartEarning();
  int saves = store->saves();
  Tools().MoneyBoxButtonClick();
  EXPECT_EQ(store->saves(), saves + 1);
  EXPECT_EQ(store->unflushedWrites(), 0) << "the box's cash is in the commit that spends the box";
  // The count is taken afresh, so the offer and the purchase are measured apart from the opened
  // box.
  saves = store->saves();
  Tools().MoneyBoxButtonClick();  // none left: the offer, nothing written
  EXPECT_EQ(store->saves(), saves);
  Tools().BuyMoneyBox();
  EXPECT_EQ(store->saves(), saves + 1);
  EXPECT_EQ(store->GetInt("PlayerMoneyBox", 0), 10);
}

}  // namespace
