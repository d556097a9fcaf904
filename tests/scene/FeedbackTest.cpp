/*
 * Checks what the player sees and hears in answer to a tap: refusals, payouts, flying coins,
 * unlock celebrations and the cycle timer. Tests set cash or levels, start the game, tap, then
 * step frames and read animator states, shown nodes and the list of played clips. Animators are
 * added on first use, so a null one before the first answer is expected.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "economy/BusinessTestFixture.h"
#include "economy/NumberManager.h"
#include "platform/Audio.h"
#include "platform/Layout.h"

namespace {

class Feedback : public BusinessTest {
 protected:
  const std::vector<std::string>& Effects() {
    // The cast is to a reference, so it throws std::bad_cast if the engine runs with another kind
    // of audio player.
    return dynamic_cast<platform::RecordingAudioPlayer&>(game->engine().audio).effects;
  }
  // Looks through all clips recorded so far, so it tells that a clip was played but not when.
  bool Played(const std::string& clip) { return std::count(Effects().begin(), Effects().end(), clip) > 0; }
  // Null for a node without an animator as well as for an unknown path, so dereference it only
  // after an answer has added one.
  platform::Animator* AnimatorOf(const std::string& path) {
    platform::Node* n = game->Find(path);
    return n ? n->animator() : nullptr;
  }
};

}  // namespace

TEST_F(Feedback, AnUnaffordableLevelUpShakesAndSaysNoButBuysNothing) {
  SkipWelcome();
  // One short of the 5 that is enough in the affordable case.
  SetMoney(0, "4");
  Start();
  ASSERT_TRUE(game->IsShown(Row(0, "levelUp/cantLvUp")));
  // A tap where the button is reaches it through the cover, and is refused.
  const platform::Placement p = platform::Place(*game->Find(Row(0, "levelUp")), 1080, 1920);
  // Tap goes by the button's centre on a 1080 by 1920 screen, so the cover lying over it takes
  // part as it would for a finger.
  EXPECT_FALSE(game->Tap(p.cx, p.cy));
  EXPECT_EQ(AnimatorOf(Row(0, "levelUp"))->state, "refuseShake");
  EXPECT_TRUE(Played("refuse"));
  EXPECT_EQ(SaveData::GetBusinessLevel(0), 1);
  EXPECT_EQ(Money(0), "4");
  // The shake ends by itself.
  game->Advance(1);
  EXPECT_TRUE(AnimatorOf(Row(0, "levelUp"))->finished);
}

TEST_F(Feedback, AnUnaffordableUnlockShakesItsPriceAndSaysNo) {
  SetMoney(0, "10");
  Start();
  EXPECT_FALSE(game->Click(Row(1, "unlock")));
  EXPECT_EQ(AnimatorOf(Row(1, "unlock/plate"))->state, "refuseShake");
  EXPECT_TRUE(Played("refuse"));
  EXPECT_EQ(SaveData::GetBusinessLevel(1), 0);
}

TEST_F(Feedback, AnAffordableLevelUpIsNotRefused) {
  SetMoney(0, "5");
  Start();
  EXPECT_TRUE(game->Click(Row(0, "levelUp")));
  EXPECT_FALSE(Played("refuse"));
  const platform::Animator* a = AnimatorOf(Row(0, "levelUp"));
  // No animator at all, or one with an empty state, both mean that the button never shook.
  EXPECT_TRUE(!a || a->state.empty());
}

TEST_F(Feedback, ATappedCyclePopsWhatItPaidAndSendsCoinsToTheCounter) {
  SetLevel(0, 25);
  Start();
  ASSERT_TRUE(game->Click(Row(0, "tap")));
  // The tap only starts the cycle; the payout comes at its end.
  EXPECT_FALSE(game->IsShown(Row(0, "panel/payout")));
  // Run until the cycle pays.
  for (int f = 0; f < 600 && !game->IsShown(Row(0, "panel/payout")); ++f) game->Frame(1.0f / 60);
  // The loop before gives up after 600 frames, or ten seconds, so this tells a payout from a
  // timeout. Single frames catch the pop-up while it is still up.
  ASSERT_TRUE(game->IsShown(Row(0, "panel/payout")));
  platform::BigInteger paid;
  // Adds to a total that starts at zero, so paid holds exactly one cycle of business 0.
  bm->AddCycleProfit(paid, 0);
  EXPECT_EQ(game->Text(Row(0, "panel/payout/text")), "+" + NumberManager::SwitchNum(paid.ToString()));
  EXPECT_TRUE(game->IsShown("main/coins"));
  game->Advance(2);
  // Coins arrived with their sound, and the pop-up and coins are gone again.
  EXPECT_TRUE(Played("coin"));
  EXPECT_FALSE(game->IsShown("main/coins"));
  EXPECT_FALSE(game->IsShown(Row(0, "panel/payout")));
}

TEST_F(Feedback, AnAutomatedBusinessPopsNothing) {
  // The hired manager runs the cycles, so five seconds pass with payouts but without a tap.
  Hire(0, 0);
  Start();
  game->Advance(5);
  EXPECT_FALSE(game->IsShown(Row(0, "panel/payout")));
  EXPECT_FALSE(game->IsShown("main/coins"));
}

TEST_F(Feedback, AnUnlockCelebrates) {
  SetMoney(0, "1000");
  Start();
  ASSERT_TRUE(game->Click(Row(1, "unlock")));
  EXPECT_EQ(AnimatorOf(Row(1, "panel"))->state, "unlockShow");
  EXPECT_TRUE(game->IsShown(Row(1, "panel/payout")));
  EXPECT_EQ(game->Text(Row(1, "panel/payout/text")), "新店开张！");
  EXPECT_TRUE(Played("unlock"));
}

TEST_F(Feedback, ACycleOfASecondOrLessShowsItsLengthInsteadOfACountdownAtZero) {
  struct Case {
    int speed;  // temporary speed multiple of business 0, whose own cycle is one second
    const char* language;
    const char* shown;
  };
  // The length is one second divided by the speed, with at most two decimals: speed 4 gives 0.25,
  // and speed 8 gives 0.125, shown as 0.12.
  const Case cases[] = {{1, "ChineseSimplified", "1 秒"},
                        {2, "ChineseSimplified", "0.5 秒"},
                        {4, "ChineseSimplified", "0.25 秒"},
                        {2, "English", "0.5 s"},
                        {8, "English", "0.12 s"}};
  for (const Case& c : cases) {
    // A fresh store keeps one case's speed and progress out of the next.
    store = std::make_shared<platform::MemoryPreferenceStore>();
    SetSpeedTemporary(0, c.speed);
    Start(c.language);
    EXPECT_EQ(game->Text(Row(0, "panel/timer/countdown")), c.shown) << c.speed << " " << c.language;
    // Running it does not bring the zeros back.
    ASSERT_TRUE(game->Click(Row(0, "tap")));
    // Ten frames last about 0.17 seconds, so at speed 8 the check runs past the end of a
    // 0.125-second cycle.
    for (int f = 0; f < 10; ++f) {
      game->Frame(1.0f / 60);
      EXPECT_EQ(game->Text(Row(0, "panel/timer/countdown")), c.shown) << c.speed;
    }
    game.reset();
  }
}

TEST_F(Feedback, ControlsThatNeverAnsweredCarryNoMovingPart) {
  // Shakes, springs and bumps are added at their first use: until then the frame's walk over
  // moving parts never meets them.
  SetMoney(0, "4");
  Start();
  for (const std::string& path :
       {Row(0, "levelUp"), Row(1, "unlock/plate"), Row(0, "panel"), std::string("main/top0/cashIcon")})
    EXPECT_EQ(AnimatorOf(path), nullptr) << path;
  // The refusal itself adds the part, which shows that the null results above came from paths that
  // can carry one.
  EXPECT_FALSE(game->Click(Row(0, "levelUp")));
  EXPECT_NE(AnimatorOf(Row(0, "levelUp")), nullptr);
}
