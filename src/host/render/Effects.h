#pragma once
#include <cstdint>
#include <string_view>

#include "platform/Widgets.h"

namespace app {

// How an animator's current state changes the way its node (and subtree) is drawn.
struct Effect {
  float scale = 1;
  float alpha = 1;
  float dx = 0;  // reference units
  float dy = 0;
  float angle = 0;  // degrees, clockwise
  bool identity() const { return scale == 1 && alpha == 1 && dx == 0 && dy == 0 && angle == 0; }
};

enum class EffectKind { None, Enter, Exit, Spin, Fly, Slide, Pulse, Breathe, Shake, Bump };

// The look chosen by keywords of the state name: "Shake" swings sideways (a refused tap),
// "Bump" swells for a moment (something arrived), "Close"/"Out"/"Hide" fade out,
// "Rotate"/"Spin"/"Turn" spin, "Money"/"Coin"/"Dia"/"Gold"/"Offline"/"Angel" fly up, "Show"/"Open"/
// "In"/"Pop"/"Reward"/"Gift", box openings and milestone popups scale in, a "product" rides along its belt (a
// "conveyor" itself stays still), a full bar's "progressMax" glow breathes in brightness, "Stop" holds;
// any other state pulses gently.
EffectKind KindOf(std::string_view state);

// `travel` is how far a sliding node may move sideways (its parent's width less its own).
Effect AnimatorEffect(const platform::Animator& a, float travel = 0);

// One sprite of a particle burst at the effect's current time.
struct Particle {
  float dx = 0;  // offset from the node centre, reference units
  float dy = 0;
  float size = 0;
  float alpha = 0;
  float angle = 0;
};

constexpr int kParticleCount = 14;

// Deterministic per seed (a hash of the node and its restart count): directions, speeds and
// sizes never depend on the frame rate.
Particle ParticleAt(const platform::ParticleEffect& p, uint32_t seed, int index, float nodeW, float nodeH);

uint32_t HashName(std::string_view s);

}  // namespace app
