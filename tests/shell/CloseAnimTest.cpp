/*
 * Calls the hooks that animations use when they end and checks what each does to its object and to
 * the game. The hooks are built on bare nodes added to a running game, so their effects on
 * visibility, sound and particles can be seen alone. The last test follows the offline earnings
 * through to the screen that comes next, first by calling the hook and then by playing the panel
 * as a player would.
 */
#include <gtest/gtest.h>

#include "shell/CloseAnim.h"
#include "shell/GuideManager.h"
#include "shell/ResetParticle.h"
#include "support/GameFixture.h"

namespace {

class AnimationHooks : public GameFixture {
 protected:
  // The fixture shares this player with the game, so tests can read the effects the game played.
  std::shared_ptr<platform::RecordingAudioPlayer> player = std::make_shared<platform::RecordingAudioPlayer>();
  void SetUp() override {
    // Has to be set before Start, which builds the game from the options.
    options.audio = player;
    Start();
  }
};

}  // namespace

TEST_F(AnimationHooks, CloseHidesItsObjectAndAlwaysPlaysTheResetSound) {
  platform::Node* panel = game->root().AddChild("SomePanel");
  CloseAnim hook(panel);
  store->SetInt("ReviveTimes0", 1);
  // Drops whatever start-up played, so the exact comparison below sees only the sound from Close.
  player->effects.clear();
  hook.Close();
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_EQ(player->effects, std::vector<std::string>{"angelReset"});
}

TEST_F(AnimationHooks, CloseAchieveAnimAndTheHandOversHide) {
  platform::Node* a = game->root().AddChild("a");
  platform::Node* b = game->root().AddChild("b");
  platform::Node* c = game->root().AddChild("c");
  CloseAnim(a).CloseAchieveAnim();
  CloseAnim(b).UFO();
  CloseAnim(c).GetOffLineMoney();
  EXPECT_FALSE(a->activeSelf());
  EXPECT_FALSE(b->activeSelf());
  EXPECT_FALSE(c->activeSelf());
}

TEST_F(AnimationHooks, ResetParticleRestartsTheFirstOneOrTwoChildren) {
  platform::Node* holder = game->root().AddChild("holder");
  // Three particles, so that the third can prove Reset2Pt stops after two.
  for (const char* name : {"p0", "p1", "p2"}) holder->AddChild(name)->AddParticle();
  ResetParticle reset(holder);
  reset.ResetPt();
  EXPECT_EQ(holder->child(0)->particle()->restarts, 1);
  EXPECT_EQ(holder->child(1)->particle()->restarts, 0);
  reset.Reset2Pt();
  // Counts add up across both calls: the first child is restarted by each and reaches 2, the
  // second only by Reset2Pt.
  EXPECT_EQ(holder->child(0)->particle()->restarts, 2);
  EXPECT_EQ(holder->child(1)->particle()->restarts, 1);
  EXPECT_EQ(holder->child(2)->particle()->restarts, 0);
  EXPECT_TRUE(holder->child(1)->particle()->playing);
  // An object with fewer children restarts what it has.
  ResetParticle(holder->child(2)).Reset2Pt();
}

// The offline panel hands over to the sign-in gift; a player not yet welcomed gets the
// tutorial's first step instead, as at start-up.
TEST_F(AnimationHooks, CollectedOfflineMoneyHandsOverToTheGiftOrTheWelcome) {
  platform::Node* coins = game->Find("collected");
  ASSERT_NE(coins, nullptr);
  GuideManager::instance->CloseGuide(0);  // welcomed already
  // Runs the opening steps through to the end of step 4, so no tutorial step stands in the way of
  // the gift.
  GuideManager::instance->Guide2();
  GuideManager::instance->CloseGuide(2);
  GuideManager::instance->CloseGuide(3);
  GuideManager::instance->CloseGuide(4);
  coins->SetActive(true);
  CloseAnim(coins).GetOffLineMoney();
  EXPECT_FALSE(coins->activeSelf());
  EXPECT_TRUE(game->IsShown("gift")) << "the day's gift is offered";

  // The old game goes before its store is replaced; the new empty store has no finished steps,
  // which makes this player unwelcomed.
  game.reset();
  store = std::make_shared<platform::MemoryPreferenceStore>();
  store->SetString("OffLineMoney0", "100");  // a new player returning with earnings to collect
  Start();
  ASSERT_TRUE(game->IsShown("offline"));
  ASSERT_TRUE(game->Click("offline/card/collect"));
  // The hook is not called by hand this time: two seconds after the collect click, the coins must
  // have hidden and handed over by themselves.
  game->Advance(2);
  EXPECT_FALSE(game->IsShown("collected"));
  EXPECT_TRUE(GuideManager::instance->PanelShown());
  EXPECT_EQ(GuideManager::instance->ShownStep(), 0);
  EXPECT_FALSE(game->IsShown("gift"));
}
