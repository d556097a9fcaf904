/*
 * Clicks the video buttons of the time tools, rocket and double profit panels and checks what each
 * one leaves behind. The tests start the game, open a panel from the main screen, click its video
 * and read money, remaining seconds and daily counters through the fixture.
 */
#include "boosters/BoosterFixture.h"

using platform::BigInteger;

namespace {

// On the desktop host a video is watched to its end at once: each video button of the
// boosters pays its own reward before the click returns.
class BoosterVideos : public BoosterTest {};

TEST_F(BoosterVideos, TheThirtyMinuteVideoPaysTheAmountShown) {
  Hire(0, 0);
  SetLevel(0, 10);
  Start();
  ASSERT_TRUE(game->Click("main/side/timeTools"));
  // Money and the offered amount are both read before the click, and the amount has to be above
  // zero: a payout of nothing would satisfy the equality below without proving it.
  const BigInteger before = Big(Money(0));
  const BigInteger shown = Tools().money30Min;
  ASSERT_GT(shown, BigInteger(0));
  ASSERT_TRUE(game->Click("timeTools/money30Min/video"));
  EXPECT_EQ(Big(Money(0)), before + shown);
  EXPECT_LE(HalfLeft(), 0) << "the half price is another tag";
}

TEST_F(BoosterVideos, TheHalfPriceVideoStartsThreeMinutes) {
  Start();
  ASSERT_TRUE(game->Click("main/side/timeTools"));
  const std::string before = Money(0);
  ASSERT_TRUE(game->Click("timeTools/halfPrice/video"));
  EXPECT_DOUBLE_EQ(HalfLeft(), 180);
  EXPECT_TRUE(game->IsShown("timeTools/halfPrice/lastTimeBtn"));
  EXPECT_EQ(Money(0), before);
}

TEST_F(BoosterVideos, TheRocketAndDoubleProfitVideosEachAddAnHour) {
  Start();
  ASSERT_TRUE(game->Click("main/boostBar/rocket"));
  ASSERT_TRUE(game->Click("rocketPanel/card/video"));
  ASSERT_TRUE(game->Click("rocketPanel/card/video"));
  // Two videos add up, 3600 + 3600 = 7200, while the double profit stays off until its own video.
  EXPECT_DOUBLE_EQ(RocketLeft(), 7200);
  EXPECT_LE(DoubleLeft(), 0);
  ASSERT_TRUE(game->Click("rocketPanel/card/close"));
  ASSERT_TRUE(game->Click("main/boostBar/double"));
  ASSERT_TRUE(game->Click("doublePanel/card/video"));
  EXPECT_DOUBLE_EQ(DoubleLeft(), 3600);
  EXPECT_DOUBLE_EQ(RocketLeft(), 7200);
  EXPECT_EQ(SaveData::GetDailyTaskType3Num(0), 2);
  EXPECT_EQ(SaveData::GetDailyTaskType2Num(0), 1);
  game->Frame(1.0f / 60);
  EXPECT_EQ(game->Text("doublePanel/card/time"), "01:00:00");
  EXPECT_EQ(game->Text("main/boostBar/double/time"), "01:00:00");
}

}  // namespace
