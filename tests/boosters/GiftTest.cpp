/*
 * Plays a headless game through the daily gift calendar: which day is open, what taking it pays,
 * when the next gift falls due and when the screen opens by itself. Progress is set up by writing
 * preference keys for the game to find at its start, and the manual clock is moved by whole days
 * or to the second around a due moment. Taking a gift runs from the day's cell to the take panel
 * and its video button, after which the saved day, the due moment, the holdings and the covers
 * must agree.
 */
#include <gtest/gtest.h>

#include <string>

#include "boosters/GiftManager.h"
#include "economy/BusinessManager.h"
#include "persistence/SaveData.h"
#include "shell/UIManager.h"
#include "support/GameFixture.h"

namespace {

// Days are counted from 0 in the code and in the node paths, so day one of the calendar is day0
// and the seventh is day6.
class GiftTest : public GameFixture {
 protected:
  GiftManager& Gifts() { return *GiftManager::instance; }
  // The first tutorial step done: the start-of-game step then hands over to the gift.
  void PastTheTutorialStart() { store->SetInt("GuideStepSituation0", 1); }
  // An empty part leaves a trailing slash, as in gift/card/day0/, and the tests click that path as
  // the cell itself.
  std::string Day(int i, const std::string& part) const { return "gift/card/day" + std::to_string(i) + "/" + part; }
  bool Covered(int i) const { return game->IsShown(Day(i, "cover")); }
  float CoverAlpha(int i) const { return game->Find(Day(i, "cover"))->image()->color.a; }
  // The icon's animation runs at speed 1 on a day that can be taken and stands still at 0 on a
  // covered one.
  float CellSpeed(int i) const { return game->Find(Day(i, "icon"))->animator()->speed(); }
  // Opens the take panel of the available day and takes its gift by video.
  void TakeToday(int day) {
    // A failed ASSERT leaves only this helper, not the test that called it, so the caller's own
    // checks still run afterwards.
    ASSERT_TRUE(game->Click(Day(day, "")));
    ASSERT_TRUE(game->IsShown("gift/take"));
    ASSERT_TRUE(game->Click("gift/take/card/watch"));
  }
};

TEST_F(GiftTest, FreshInstallOpensTheCalendarWithDayOneAvailable) {
  PastTheTutorialStart();
  Start();
  EXPECT_EQ(UIManager::instance->nowUIType, UIType::gift);
  // The pointer keeps the day the screen last opened for by itself. Once it equals the sign-in
  // day, a restart stays on the main screen, as the end of this test shows.
  EXPECT_EQ(SaveData::GetSignPanelPopPointer(), 0);
  EXPECT_FALSE(Covered(0));
  EXPECT_EQ(CellSpeed(0), 1);
  for (int i = 1; i < GiftManager::kDays; ++i) {
    EXPECT_TRUE(Covered(i)) << "day " << i;
    EXPECT_FLOAT_EQ(CoverAlpha(i), 0.6f);
    EXPECT_EQ(CellSpeed(i), 0);
    EXPECT_FALSE(game->IsShown(Day(i, "done")));
  }
  ASSERT_TRUE(game->Click("gift/card/close"));
  EXPECT_EQ(UIManager::instance->nowUIType, UIType::main);
  Restart();
  EXPECT_EQ(UIManager::instance->nowUIType, UIType::main) << "the untaken gift does not open the screen again";
}

TEST_F(GiftTest, TakingByVideoPaysTheDayAndMovesTheNextGiftADayOn) {
  PastTheTutorialStart();
  Start();
  TakeToday(0);
  EXPECT_EQ(SaveData::GetPlayerGold(), 1);
  EXPECT_EQ(SaveData::GetSignInDay(), 1);
  // The clock has not moved since the gift was taken, so the saved due moment lies exactly 24
  // hours after the taking.
  EXPECT_EQ(platform::SecondsBetween(clock->Now(), SaveData::GetTakeSignInTime()), 86400);
  EXPECT_FALSE(game->IsShown("gift/take"));
  EXPECT_TRUE(game->IsShown(Day(0, "done")));
  EXPECT_TRUE(Covered(1)) << "the next gift is not due yet";
  EXPECT_FLOAT_EQ(CoverAlpha(1), 0.6f);
  EXPECT_EQ(CellSpeed(1), 0);
}

TEST_F(GiftTest, EachDayPreviewsAndPaysItsGift) {
  struct Case {
    int day;
    const char* key;
    int amount;
    const char* preview1;
    const char* preview2;
  };
  // The seventh day pays two gifts: its first preview is the day of income and its second the
  // gold. The key and amount here follow only the gold; the income has its own test.
  const Case cases[] = {{0, "PlayerGold", 1, "x1", ""},    {1, "PlayerMoneyBox", 1, "x1", ""},
                        {2, "PlayerGold", 2, "x2", ""},    {3, "PlayerMoneyBox", 2, "x2", ""},
                        {4, "PlayerGold", 3, "x3", ""},    {5, "PlayerDia", 10, "x10", ""},
                        {6, "PlayerGold", 4, "x1天", "x4"}};
  for (const Case& c : cases) {
    // With the day and the pointer equal, the gift counts as already offered, so the restart does
    // not open the calendar and the side button has to.
    store->SetInt("SignInDay", c.day);
    store->SetInt("SignPanelPopPointer", c.day);
    Restart();
    game->Click("main/side/gift");
    ASSERT_FALSE(Covered(c.day)) << "day " << c.day;
    ASSERT_TRUE(game->Click(Day(c.day, "")));
    EXPECT_EQ(game->Text("gift/take/card/giftNum1"), c.preview1) << "day " << c.day;
    EXPECT_EQ(game->Text("gift/take/card/giftNum2"), c.preview2) << "day " << c.day;
    EXPECT_EQ(game->Find("gift/take")->animator()->state, c.day < 6 ? "GiftAnim0" : "GiftAnim1");
    EXPECT_EQ(game->Find("gift/take/card/gift2")->image()->sprite, c.day < 6 ? "" : Gifts().gold.sprite);
    const int before = store->GetInt(c.key, 0);
    ASSERT_TRUE(game->Click("gift/take/card/watch"));
    EXPECT_EQ(store->GetInt(c.key, 0) - before, c.amount) << "day " << c.day;
    // The day stops at index 6: taking day 5 moves it to 6, and taking day 6 leaves it there, so
    // the last gift repeats.
    EXPECT_EQ(SaveData::GetSignInDay(), std::min(c.day + 1, 6));
    store->SetInt("PlayerGold", 0);
    store->SetInt("PlayerMoneyBox", 0);
    store->SetInt("PlayerDia", 0);
    // Taking the gift put the next due moment 24 hours ahead; without this step the next case
    // would find its day covered.
    clock->Advance(86400);
  }
}

TEST_F(GiftTest, TheDayOfIncomeIsWrittenInThePlayersLanguage) {
  const struct {
    const char* language;
    const char* text;
  } cases[] = {{"English", "x1 day"}, {"ChineseSimplified", "x1天"}};
  for (const auto& c : cases) {
    // The language is an option of the game, so it takes effect with the restart below. The cell
    // and the take panel must then show the same text.
    options.systemLanguage = c.language;
    store->SetInt("SignInDay", 6);
    store->SetInt("SignPanelPopPointer", 6);
    Restart();
    game->Click("main/side/gift");
    EXPECT_EQ(game->Text(Day(6, "icon/amount1")), c.text) << c.language;
    ASSERT_TRUE(game->Click(Day(6, "")));
    EXPECT_EQ(game->Text("gift/take/card/giftNum1"), c.text) << c.language;
  }
}

TEST_F(GiftTest, DaySevenPaysFourGoldAndADayOfIncomeAndRepeats) {
  store->SetInt("SignInDay", 6);
  store->SetInt("SignPanelPopPointer", 6);
  store->SetInt("business0id0", 1);
  Start();
  // The income is priced before the gift is taken, and must be above zero or the money comparison
  // below could pass with nothing paid.
  const platform::BigInteger day = BusinessManager::instance->TimeTravel(86400);
  ASSERT_GT(day, platform::BigInteger(0));
  game->Click("main/side/gift");
  // Counted after the calendar has opened, so that only the writes of the taking itself are
  // measured.
  const int saves = store->saves();
  TakeToday(6);
  EXPECT_EQ(store->saves(), saves + 1) << "the gift and the next due moment land in one commit";
  EXPECT_EQ(SaveData::GetPlayerGold(), 4);
  EXPECT_EQ(SaveData::GetPlayerMoney(0), day.ToString());
  EXPECT_EQ(SaveData::GetSignInDay(), 6);
  EXPECT_TRUE(Covered(6)) << "tomorrow's gift is the same, not due yet";
  clock->Advance(86400);
  // Moving the clock does not redraw the open calendar, so the panel is shown again to work out
  // its covers at the new time.
  Gifts().ShowGiftPanel();
  EXPECT_FALSE(Covered(6));
}

TEST_F(GiftTest, GiftIsDueExactlyWhenTwentyFourHoursHavePassed) {
  PastTheTutorialStart();
  Start();
  TakeToday(0);
  ASSERT_TRUE(game->Click("gift/card/close"));
  // One second short of the day, at 86399 seconds, the gift is not due; the second added further
  // down makes it 86400 and due.
  clock->Advance(86400 - 1);
  EXPECT_FALSE(GiftManager::GiftDue());
  Restart();
  EXPECT_EQ(UIManager::instance->nowUIType, UIType::main);
  clock->Advance(1);
  EXPECT_TRUE(GiftManager::GiftDue());
  Restart();
  EXPECT_EQ(UIManager::instance->nowUIType, UIType::gift) << "the new gift opens the screen by itself";
  EXPECT_FALSE(Covered(1));
  EXPECT_EQ(SaveData::GetSignPanelPopPointer(), 1);
}

TEST_F(GiftTest, AfterTheSeventhGiftTheScreenNeverOpensByItself) {
  PastTheTutorialStart();
  Start();
  // Each restart finds the sign-in day one ahead of the pointer, which opens the screen. After day
  // 5 they are 6 and 5, so it opens once more; after day 6 both are 6, so it stays closed although
  // a gift is due.
  for (int day = 0; day < GiftManager::kDays; ++day) {
    ASSERT_EQ(UIManager::instance->nowUIType, UIType::gift) << "day " << day;
    TakeToday(day);
    clock->Advance(86400);
    Restart();
  }
  EXPECT_EQ(SaveData::GetSignInDay(), 6);
  EXPECT_EQ(SaveData::GetSignPanelPopPointer(), 6);
  EXPECT_TRUE(GiftManager::GiftDue());
  EXPECT_EQ(UIManager::instance->nowUIType, UIType::main);
  ASSERT_TRUE(game->Click("main/side/gift"));
  EXPECT_FALSE(Covered(6)) << "the seventh gift can still be taken from the button";
}

TEST_F(GiftTest, OpeningFromTheButtonBeforeTheNextGiftShowsItCovered) {
  store->SetInt("SignInDay", 2);
  store->SetInt("SignPanelPopPointer", 2);
  Start();
  // Puts the due moment five hours ahead, so that day index 2 is the current day but cannot be
  // taken yet.
  SaveData::SaveTakeSignInTime(platform::ToArray(platform::AddHours(clock->Now(), 5)));
  ASSERT_TRUE(game->Click("main/side/gift"));
  EXPECT_TRUE(Covered(2));
  EXPECT_FLOAT_EQ(CoverAlpha(2), 0.6f);
  EXPECT_EQ(CellSpeed(2), 0);
  EXPECT_TRUE(game->IsShown(Day(1, "done")));
  ASSERT_TRUE(game->Click(Day(2, "cover")));
  EXPECT_TRUE(game->IsShown("toast")) << "a covered day says why it cannot be taken";
  // Calls the end of the video directly, past the cover that blocks the tap, to show that the
  // payout checks the due moment itself.
  Gifts().nowDay = 2;
  Gifts().ADOverTake();
  EXPECT_EQ(SaveData::GetSignInDay(), 2) << "a gift not yet due pays nothing";
  EXPECT_EQ(SaveData::GetPlayerGold(), 0);
}

// The tutorial's first step is not marked done here, so the start does not hand over to the gift
// and the dot can be seen on the main screen.
TEST_F(GiftTest, EntryDotShowsWhileAGiftWaits) {
  Start();
  EXPECT_TRUE(game->IsShown("main/side/gift/tips"));
  game->Click("main/side/gift");
  TakeToday(0);
  game->Click("gift/card/close");
  EXPECT_FALSE(game->IsShown("main/side/gift/tips"));
  clock->Advance(86400);
  // The dot follows the clock only as the game runs, so some play time has to pass before it
  // lights again.
  game->Advance(30);
  EXPECT_TRUE(game->IsShown("main/side/gift/tips"));
}

TEST_F(GiftTest, TakePanelCloseButtonLeavesTheGift) {
  PastTheTutorialStart();
  Start();
  ASSERT_TRUE(game->Click(Day(0, "")));
  ASSERT_TRUE(game->Click("gift/take/card/close"));
  EXPECT_FALSE(game->IsShown("gift/take"));
  EXPECT_EQ(SaveData::GetSignInDay(), 0);
  EXPECT_EQ(CellSpeed(0), 1) << "the day's cell pulses again";
}

}  // namespace

namespace {

TEST_F(GiftTest, TapsOnCoveredDaysReachTheCoverNotTheGift) {
  PastTheTutorialStart();
  Start();
  ASSERT_EQ(UIManager::instance->nowUIType, UIType::gift);
  // Tap goes by canvas position rather than by node name, so this also proves that the cover lies
  // above the cell and catches the tap.
  ASSERT_TRUE(game->Tap(540, 630));  // day 2, covered
  EXPECT_FALSE(game->IsShown("gift/take"));
  EXPECT_TRUE(game->IsShown("toast"));
  ASSERT_TRUE(game->Tap(240, 630));  // day 1, available
  EXPECT_TRUE(game->IsShown("gift/take"));
  EXPECT_EQ(Gifts().nowDay, 0);
}

}  // namespace
