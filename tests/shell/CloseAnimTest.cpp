#include <gtest/gtest.h>

#include "shell/CloseAnim.h"
#include "shell/ResetParticle.h"
#include "support/GameFixture.h"

namespace {

class AnimationHooks : public GameFixture {
 protected:
  std::shared_ptr<platform::RecordingAudioPlayer> player = std::make_shared<platform::RecordingAudioPlayer>();
  void SetUp() override {
    options.audio = player;
    Start();
  }
};

}  // namespace

TEST_F(AnimationHooks, CloseHidesItsObjectAndAlwaysPlaysTheResetSound) {
  platform::Node* panel = game->root().AddChild("SomePanel");
  CloseAnim hook(panel);
  store->SetInt("ReviveTimes0", 1);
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
  for (const char* name : {"p0", "p1", "p2"}) holder->AddChild(name)->AddParticle();
  ResetParticle reset(holder);
  reset.ResetPt();
  EXPECT_EQ(holder->child(0)->particle()->restarts, 1);
  EXPECT_EQ(holder->child(1)->particle()->restarts, 0);
  reset.Reset2Pt();
  EXPECT_EQ(holder->child(0)->particle()->restarts, 2);
  EXPECT_EQ(holder->child(1)->particle()->restarts, 1);
  EXPECT_EQ(holder->child(2)->particle()->restarts, 0);
  EXPECT_TRUE(holder->child(1)->particle()->playing);
  // An object with fewer children restarts what it has.
  ResetParticle(holder->child(2)).Reset2Pt();
}
