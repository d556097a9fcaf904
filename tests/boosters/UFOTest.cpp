/*
 * Follows the UFOs from the timed appearance attempt, through the flight and the tap, to the
 * payment. Kinds 0 and 1 open an offer panel that pays after a video, or for dia in the case of
 * cash, while kind 2 pays directly once its coin animation ends. The kind is drawn at random, so
 * the tests repeat attempts until the wanted one appears. Business 6 has to be open before
 * anything flies, which is why nearly every test unlocks it in the store before starting the game.
 */
#include <gtest/gtest.h>

#include <string>

#include "boosters/UFOManager.h"
#include "persistence/SaveData.h"
#include "shell/UIManager.h"
#include "support/GameFixture.h"

namespace {

// The index is the UFO's kind, the same number that UFOType holds.
const char* const kNodes[3] = {"main/UFO", "main/UFO1", "main/UFO2"};

class UFOTest : public GameFixture {
 protected:
  // Nothing of the tutorial lies over the flying UFOs.
  void SetUp() override { SkipWelcome(); }
  UFOManager& Ufo() { return *UFOManager::instance; }
  // The fast-food stand closed again (as a reset leaves it), so the UFO's cash is the least
  // it offers: business 6's cycle is longer than five minutes.
  void UnlockBusinessSix() {
    store->SetInt("business6", 1);
    store->SetInt("business0", 0);
  }
  bool AnyShown() const {
    for (const char* n : kNodes)
      if (game->Find(n)->activeSelf()) return true;
    return false;
  }
  void HideAll() {
    for (const char* n : kNodes) game->Find(n)->SetActive(false);
  }
  // Brings a UFO of the kind on screen through the appearance attempt itself.
  void ShowKind(int kind) {
    for (int i = 0; i < 100; ++i) {
      // An attempt adds no second UFO while one is on screen, so the last one has to go before the
      // next draw.
      HideAll();
      Ufo().ShowUFO();
      if (Ufo().UFOType == kind) return;
    }
    // FAIL leaves only this helper, and the calling test runs on. With a share of 0.2 the rarest
    // kind is missed by 100 draws about twice in ten billion runs.
    FAIL() << "no UFO of kind " << kind;
  }
  // The next frame makes an appearance attempt.
  void AttemptNow() {
    // Puts the count at its threshold, so that one frame is enough to trigger the attempt instead
    // of two minutes of play.
    Ufo().showTime = UFOManager::kAttemptSeconds;
    game->Frame(1.0f / 60);
  }
};

TEST_F(UFOTest, NoUFOWhileBusinessSixIsLockedInEitherMap) {
  Start();
  for (int theme : {0, 1}) {
    SaveData::SaveNowType(theme);
    for (int i = 0; i < 20; ++i) AttemptNow();
    EXPECT_FALSE(AnyShown()) << "theme " << theme;
    // Without the restart, a refused attempt would be repeated on every following frame.
    EXPECT_LT(Ufo().showTime, 1) << "a failed attempt still restarts the count";
  }
}

TEST_F(UFOTest, AttemptComesEveryTwoMinutesOfPlay) {
  UnlockBusinessSix();
  Start();
  // The checks at 119 and 121 seconds enclose the two minute mark.
  game->Advance(119);
  EXPECT_FALSE(AnyShown());
  game->Advance(2);
  EXPECT_TRUE(AnyShown());
}

TEST_F(UFOTest, KindsComeTwentyFortyForty) {
  UnlockBusinessSix();
  Start();
  int kinds[3] = {};
  constexpr int kAttempts = 5000;
  for (int i = 0; i < kAttempts; ++i) {
    // Clears the previous UFO, which would otherwise block the draw and have its kind counted
    // again.
    HideAll();
    Ufo().ShowUFO();
    ++kinds[Ufo().UFOType];
    EXPECT_TRUE(game->Find(kNodes[Ufo().UFOType])->activeSelf());
  }
  // For 5000 attempts this accepts 900 to 1100 UFOs of kind 0. The tolerance is about three
  // standard deviations for the shares of 0.4, and a little more for this one.
  EXPECT_NEAR(kinds[0] / double(kAttempts), 0.2, 0.02);
  EXPECT_NEAR(kinds[1] / double(kAttempts), 0.4, 0.02);
  EXPECT_NEAR(kinds[2] / double(kAttempts), 0.4, 0.02);
}

TEST_F(UFOTest, OneUFOAtATime) {
  UnlockBusinessSix();
  Start();
  AttemptNow();
  ASSERT_TRUE(AnyShown());
  const int kind = Ufo().UFOType;
  AttemptNow();
  int shown = 0;
  // Counts the nodes instead of asking whether one is shown, since two at once is the failure
  // looked for.
  for (const char* n : kNodes) shown += game->Find(n)->activeSelf() ? 1 : 0;
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(Ufo().UFOType, kind);
  EXPECT_LT(Ufo().showTime, 1) << "the count restarts anyway";
}

TEST_F(UFOTest, UntappedUFOFliesAcrossAndLeavesAfterEightSeconds) {
  UnlockBusinessSix();
  Start();
  AttemptNow();
  const char* path = kNodes[Ufo().UFOType];
  const float x0 = game->Find(path)->position.x;
  game->Advance(4);
  EXPECT_TRUE(game->IsShown(path));
  EXPECT_GT(game->Find(path)->position.x, x0 + 400) << "it crosses the screen";
  // 4 + 3.8 seconds is just short of the eight second lifetime, and the next 0.4 goes just past
  // it.
  game->Advance(3.8);
  EXPECT_TRUE(game->IsShown(path));
  game->Advance(0.4);
  EXPECT_FALSE(game->IsShown(path));
}

TEST_F(UFOTest, CashUFOOffersAtLeastFiftyAndTheVideoPaysTwice) {
  UnlockBusinessSix();
  Start();
  ShowKind(0);
  ASSERT_TRUE(game->Click("main/UFO"));
  ASSERT_TRUE(game->IsShown("UFO"));
  // With business 0 closed and business 6 too slow to finish a cycle in five minutes, the income
  // is nothing and the minimum of 50 applies. The video doubles it to 100.
  EXPECT_EQ(game->Text("UFO/card/money"), "$50");
  EXPECT_TRUE(game->IsShown("UFO/card/videoMoney"));
  EXPECT_TRUE(game->IsShown("UFO/card/diaMoney"));
  EXPECT_FALSE(game->IsShown("UFO/card/dia"));
  EXPECT_FALSE(game->IsShown("UFO/card/videoDia"));
  EXPECT_EQ(SaveData::GetDailyTaskType1Num(0), 1) << "the tap counts for the daily task";
  EXPECT_FALSE(UIManager::instance->MainPanelChildClose()) << "the panel sits over the main screen";
  game->Advance(0.5);
  EXPECT_FALSE(game->IsShown("main/UFO")) << "the tapped UFO fades away";
  ASSERT_TRUE(game->Click("UFO/card/videoMoney"));
  EXPECT_EQ(SaveData::GetPlayerMoney(0), "100");
  EXPECT_FALSE(game->IsShown("UFO"));
}

TEST_F(UFOTest, CashForTwoDiaNeedsTwoDia) {
  const struct {
    int dia;
    bool paid;
  } cases[] = {{2, true}, {1, false}};
  for (const auto& c : cases) {
    store->SetInt("PlayerDia", c.dia);
    // The store outlives the restart, so the 100 paid in the first case would otherwise still be
    // there in the second.
    store->SetString("PlayerMoney0", "0");
    UnlockBusinessSix();
    Restart();
    ShowKind(0);
    ASSERT_TRUE(game->Click("main/UFO"));
    // Taken after the tap on the UFO, so that the write for the daily task is not counted with the
    // purchase.
    const int saves = store->saves();
    ASSERT_TRUE(game->Click("UFO/card/diaMoney"));
    if (c.paid) {
      EXPECT_EQ(SaveData::GetPlayerDia(), 0);
      EXPECT_EQ(SaveData::GetPlayerMoney(0), "100");
      EXPECT_EQ(store->saves(), saves + 1) << "the dia and the cash land in one commit";
      EXPECT_FALSE(game->IsShown("UFO"));
    } else {
      EXPECT_EQ(SaveData::GetPlayerDia(), 1);
      EXPECT_EQ(SaveData::GetPlayerMoney(0), "0");
      EXPECT_TRUE(game->IsShown("toast"));
      EXPECT_TRUE(game->IsShown("getDia"));
      EXPECT_TRUE(game->IsShown("UFO")) << "the panel stays";
    }
  }
}

TEST_F(UFOTest, DiaUFOVideoGivesExactlyTwoDia) {
  UnlockBusinessSix();
  Start();
  ShowKind(1);
  ASSERT_TRUE(game->Click("main/UFO1"));
  EXPECT_TRUE(game->IsShown("UFO/card/dia"));
  EXPECT_FALSE(game->IsShown("UFO/card/money"));
  EXPECT_FALSE(game->IsShown("UFO/card/diaMoney"));
  ASSERT_TRUE(game->Click("UFO/card/videoDia"));
  EXPECT_EQ(SaveData::GetPlayerDia(), 2);
  EXPECT_FALSE(game->IsShown("UFO"));
  // A completion that arrives late, after the offer was used, must find nothing left to pay.
  Ufo().ADOverGetDia();
  EXPECT_EQ(SaveData::GetPlayerDia(), 2) << "a closed offer pays nothing more";
}

TEST_F(UFOTest, DirectUFOCountsAtOnceAndPaysWhenItsCoinsLand) {
  UnlockBusinessSix();
  Start();
  ShowKind(2);
  game->Advance(7.5);  // tapped just before it would leave
  ASSERT_TRUE(game->Click("main/UFO2"));
  EXPECT_EQ(SaveData::GetDailyTaskType1Num(0), 1);
  EXPECT_EQ(game->Find("main/UFO2")->animator()->state, "UFO1GetMoneyAnim1920");
  EXPECT_EQ(SaveData::GetPlayerMoney(0), "0") << "nothing before the animation ends";
  EXPECT_FALSE(game->Click("main/UFO2")) << "a second tap finds nothing";
  // 7.5 + 0.8 is 8.3 seconds, beyond the eight at which an untapped UFO leaves. Leaving now would
  // cut off the payment.
  game->Advance(0.8);
  EXPECT_TRUE(game->IsShown("main/UFO2")) << "the lifetime no longer applies once tapped";
  // 1.2 seconds after the tap the coin animation is over, and the payment comes with its end.
  game->Advance(0.4);
  EXPECT_EQ(SaveData::GetPlayerMoney(0), "50") << "a minute of income, at least 50, not doubled";
  EXPECT_FALSE(game->IsShown("main/UFO2"));
  EXPECT_EQ(SaveData::GetDailyTaskType1Num(0), 1);
}

TEST_F(UFOTest, CashUFOOffersFiveMinutesOfTheOpenedBusinessesWithoutAnyManager) {
  store->SetInt("business6", 1);  // the fast-food stand open, 1 a second, tapped by hand
  Start();
  ShowKind(0);
  ASSERT_TRUE(game->Click("main/UFO"));
  // Five minutes are 300 one-second cycles at 1 each. Business 6 adds nothing, as its cycle is
  // longer than that.
  EXPECT_EQ(game->Text("UFO/card/money"), "$300");
}

TEST_F(UFOTest, CoinAnimationFollowsTheScreenShape) {
  const struct {
    int w, h;
    const char* state;
  } cases[] = {{1080, 1920, "UFO1GetMoneyAnim1920"},
               {1536, 2048, "UFO1GetMoneyAnim1756"},
               {1080, 2340, "UFO1GetMoneyAnim"},
               {1440, 1440, "UFO1GetMoneyAnim"}};
  for (const auto& c : cases) EXPECT_STREQ(UFOManager::CoinAnimState(c.w, c.h), c.state) << c.w << "x" << c.h;
}

TEST_F(UFOTest, PanelCloseLetsTheOfferGo) {
  UnlockBusinessSix();
  Start();
  ShowKind(0);
  ASSERT_TRUE(game->Click("main/UFO"));
  ASSERT_TRUE(game->Click("UFO/card/close"));
  EXPECT_FALSE(game->IsShown("UFO"));
  // The video may end after the player has closed the panel; closing has already given up the
  // offer.
  Ufo().ADOverGetMoney();
  EXPECT_EQ(SaveData::GetPlayerMoney(0), "0");
}

TEST_F(UFOTest, UFOTapsCompleteTheDailyTask) {
  UnlockBusinessSix();
  Start();
  ShowKind(2);
  ASSERT_TRUE(game->Click("main/UFO2"));
  // Waits out the coin animation before going to the task screen, where a single tap is enough to
  // make the daily task collectable.
  game->Advance(1.2);
  ASSERT_TRUE(game->Click("main/bottom/task"));
  EXPECT_TRUE(game->IsShown("task/card/daily/task/collect"));
}

}  // namespace
