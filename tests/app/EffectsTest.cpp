/*
 * Pins down how an animator's state name and playing time turn into what is drawn. KindOf sorts
 * the name into a look, and AnimatorEffect reads scale, alpha and angle from the animator at its
 * present moment. Time moves only through Advance, so each figure belongs to a known instant, and
 * bursts of particles are sampled by ParticleAt in the same way.
 */
#include <gtest/gtest.h>

#include "host/render/Effects.h"

namespace {

TEST(Effects, StateNamesPickTheirLook) {
  using K = app::EffectKind;
  // Near twins must land apart: MainBoxAnim enters but MainBoxTipsAnim pulses, and TurnTableAnim3
  // spins but TurnTableAnimStop does nothing, so a looser match on a shared beginning breaks a
  // case.
  const std::pair<const char*, K> cases[] = {
      {"", K::None},
      {"ShowPanel", K::Enter},
      {"OpenBox", K::Enter},
      {"FlyIn", K::Enter},
      {"RewardAnim", K::Enter},
      {"GiftAnim0", K::Enter},
      {"MainBoxAnim", K::Enter},
      {"achievementAnim", K::Enter},
      {"CloseUFO", K::Exit},
      {"FadeOut", K::Exit},
      {"HidePanel", K::Exit},
      {"TurnTableAnim3", K::Spin},
      {"TurnTableAnimStop", K::None},
      {"Rotate", K::Spin},
      {"DiaAnim1314", K::Fly},
      {"UFO1GetMoneyAnim1920", K::Fly},
      {"Offline1756", K::Fly},
      {"MainBoxTipsAnim", K::Pulse},
      {"business7", K::Pulse},
      {"progressMax", K::Breathe},
      {"product", K::Slide},
      {"conveyor", K::None},
  };
  for (auto [state, kind] : cases) EXPECT_EQ(app::KindOf(state), kind) << state;
}

TEST(Effects, EnterGrowsInAndSettles) {
  platform::Animator a;
  a.Play("ShowPanel");
  const app::Effect start = app::AnimatorEffect(a);
  EXPECT_LT(start.scale, 0.7f);
  EXPECT_LT(start.alpha, 0.1f);
  a.Advance(1);
  EXPECT_TRUE(app::AnimatorEffect(a).identity());
}

TEST(Effects, ExitFadesAndStaysGone) {
  platform::Animator a;
  a.Play("CloseUFO");
  EXPECT_FLOAT_EQ(app::AnimatorEffect(a).alpha, 1);
  a.Advance(0.15f);
  EXPECT_NEAR(app::AnimatorEffect(a).alpha, 0.5f, 0.01f);
  a.Advance(5);
  EXPECT_FLOAT_EQ(app::AnimatorEffect(a).alpha, 0);
}

TEST(Effects, TimedSpinComesToRestOnItsSector) {
  platform::Animator a;
  a.stateLengths.emplace("TurnTableAnim2", 3.f);
  a.Play("TurnTableAnim2");
  a.Advance(1);
  const float moving = app::AnimatorEffect(a).angle;
  EXPECT_NE(moving, 0);
  a.Advance(5);
  // Six seconds played is past the 3 s length, so this is the resting angle, 240 degrees.
  EXPECT_NEAR(app::AnimatorEffect(a).angle, 360 - 120, 0.01f);
}

TEST(Effects, StoppedAnimatorsDoNotMove) {
  platform::Animator a;
  a.Play("business7");
  a.SetSpeed(0);
  a.Advance(1);
  EXPECT_TRUE(app::AnimatorEffect(a).identity());
}

TEST(Effects, ParticlesAreDeterministicAndFade) {
  platform::ParticleEffect p;
  p.Restart();
  p.Advance(0.3f);
  const app::Particle a = app::ParticleAt(p, 42, 3, 100, 100), b = app::ParticleAt(p, 42, 3, 100, 100);
  EXPECT_EQ(a.dx, b.dx);
  EXPECT_EQ(a.dy, b.dy);
  EXPECT_GT(a.alpha, 0);
  // Only the second argument changes, from 42 to 43, and the offset must change with it.
  const app::Particle other = app::ParticleAt(p, 43, 3, 100, 100);
  EXPECT_NE(a.dx, other.dx);
  p.Advance(1);
  EXPECT_EQ(app::ParticleAt(p, 42, 3, 100, 100).alpha, 0) << "finished bursts draw nothing";
}

}  // namespace
