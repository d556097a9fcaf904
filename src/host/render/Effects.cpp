/*
 * Computes how a node or particle is moved, scaled, turned and faded at a given moment.
 * AnimatorEffect has KindOf choose a motion from words in the state name, then evaluates it at the
 * animator's elapsed time; ParticleAt does the same for one particle of a burst. Nothing is stored
 * between calls, so equal inputs give equal pictures and frames may be skipped freely.
 */
#include "host/render/Effects.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace app {

namespace {

// In seconds. For entering and leaving, these cap a known state length as well as replace a
// missing one; for the other three they are only the fallback.
constexpr float kEnterTime = 0.3f;
constexpr float kExitTime = 0.3f;
constexpr float kFlyTime = 0.9f;
constexpr float kShakeTime = 0.4f;
constexpr float kBumpTime = 0.25f;

bool Has(std::string_view s, std::string_view word) { return s.find(word) != std::string_view::npos; }

// Runs from 0 to 1 but overshoots to about 1.1 on the way, so an entering node swells to about
// 1.04 of its size before settling.
float EaseOutBack(float u) {
  const float c1 = 1.70158f, c3 = c1 + 1;
  const float v = u - 1;
  return 1 + c3 * v * v * v + c1 * v * v;
}

float EaseOutCubic(float u) {
  const float v = 1 - u;
  return 1 - v * v * v;
}

// A length of zero counts as unknown, so callers can divide by the result.
float LengthOr(const platform::Animator& a, float fallback) {
  auto it = a.stateLengths.find(a.state);
  return it != a.stateLengths.end() && it->second > 0 ? it->second : fallback;
}

// Trailing digits of a state name ("TurnTableAnim3" → 3), -1 when there are none.
int TrailingNumber(std::string_view s) {
  std::size_t i = s.size();
  while (i > 0 && s[i - 1] >= '0' && s[i - 1] <= '9') --i;
  // More than four digits also gives -1, which keeps the sum below far from overflowing.
  if (i == s.size() || s.size() - i > 4) return -1;
  int v = 0;
  for (std::size_t k = i; k < s.size(); ++k) v = v * 10 + (s[k] - '0');
  return v;
}

// Scatters the bits so that neighbouring inputs, such as h + 1 and h + 2, give unrelated results.
uint32_t Mix(uint32_t h) {
  h ^= h >> 16;
  h *= 0x7feb352du;
  h ^= h >> 15;
  h *= 0x846ca68bu;
  h ^= h >> 16;
  return h;
}

// Uses the top 24 bits, which a float holds exactly, so the result is at least 0 and stays below
// 1.
float Unit(uint32_t h) { return (h >> 8) / 16777216.f; }

}  // namespace

uint32_t HashName(std::string_view s) {
  // 32-bit FNV-1a. The cast to uint8_t keeps the hash the same whether char is signed or not.
  uint32_t h = 2166136261u;
  for (char c : s) h = (h ^ static_cast<uint8_t>(c)) * 16777619u;
  return h;
}

// The first match wins, so the order of the tests is part of the rule: "CoinShow" flies rather
// than enters, and a name with both "Turn" and "Stop" stays still. Matching is case-sensitive, and
// an unmatched name pulses.
EffectKind KindOf(std::string_view s) {
  if (s.empty()) return EffectKind::None;
  if (Has(s, "Shake")) return EffectKind::Shake;
  if (Has(s, "Bump")) return EffectKind::Bump;
  if (Has(s, "Close") || Has(s, "Out") || Has(s, "Hide")) return EffectKind::Exit;
  if (Has(s, "Stop")) return EffectKind::None;
  if (Has(s, "Rotate") || Has(s, "Spin") || Has(s, "Turn")) return EffectKind::Spin;
  if (Has(s, "Tips")) return EffectKind::Pulse;
  if (Has(s, "progressMax")) return EffectKind::Breathe;
  if (Has(s, "product")) return EffectKind::Slide;
  if (Has(s, "conveyor")) return EffectKind::None;
  if (Has(s, "Money") || Has(s, "Coin") || Has(s, "Dia") || Has(s, "Gold") || Has(s, "Offline") || Has(s, "Angel"))
    return EffectKind::Fly;
  if (Has(s, "Show") || Has(s, "Open") || Has(s, "In") || Has(s, "Pop") || Has(s, "Reward") || Has(s, "Gift") ||
      Has(s, "BoxAnim") || Has(s, "chievement"))
    return EffectKind::Enter;
  return EffectKind::Pulse;
}

Effect AnimatorEffect(const platform::Animator& a, float travel) {
  Effect e;
  const EffectKind kind = KindOf(a.state);
  const float t = std::max(a.time(), 0.f);
  switch (kind) {
    case EffectKind::None:
      break;
    case EffectKind::Enter: {
      // A state of 1 s still finishes entering after 0.3 s, while one of 0.2 s takes just 0.2 s.
      const float u = std::min(t / std::min(LengthOr(a, kEnterTime), kEnterTime), 1.f);
      e.scale = 0.6f + 0.4f * EaseOutBack(u);
      e.alpha = std::min(1.f, u * 2.5f);
      break;
    }
    case EffectKind::Exit: {
      const float u = std::min(t / std::min(LengthOr(a, kExitTime), kExitTime), 1.f);
      e.scale = 1 - 0.15f * u;
      e.alpha = 1 - u;
      break;
    }
    case EffectKind::Spin: {
      const int stop = TrailingNumber(a.state);
      auto it = a.stateLengths.find(a.state);
      if (it != a.stateLengths.end() && it->second > 0) {
        // A spin with a known length slows down and comes to rest on its numbered sector.
        const float u = std::min(t / it->second, 1.f);
        // Five full turns less 60 degrees per sector: sector 3 gives 1800 - 180 = 1620, which
        // comes to rest at 180 degrees.
        const float rest = stop >= 0 ? 360.f * 5 - 60.f * stop : 360.f * 5;
        e.angle = std::fmod(rest * EaseOutCubic(u), 360.f);
      } else {
        e.angle = std::fmod(t * 360.f, 360.f);
      }
      break;
    }
    case EffectKind::Fly: {
      const float len = LengthOr(a, kFlyTime);
      if (a.finished || t >= len) break;  // rests where it started once played
      const float u = t / len;
      e.dy = -160 * EaseOutCubic(u);
      e.scale = 1 + 0.25f * std::sin(u * std::numbers::pi_v<float>);
      // Opaque for the first 70 percent, then a straight fade: at u = 0.85 alpha is one half.
      e.alpha = u < 0.7f ? 1 : 1 - (u - 0.7f) / 0.3f;
      break;
    }
    case EffectKind::Slide: {
      // Left to right along the belt, fading in and out at the ends.
      const float u = t * 0.5f - std::floor(t * 0.5f);
      // One pass takes two seconds. At t = 0.5, u is 0.25 and the offset is a quarter of the
      // travel left of centre; the fades fill the first and last eighth of the pass.
      e.dx = (u - 0.5f) * std::max(travel, 0.f);
      e.alpha = std::clamp(std::min(u, 1 - u) * 8, 0.f, 1.f);
      // At time zero the formula gives alpha 0 at the left end, so the default effect is used
      // instead.
      if (t == 0) e = {};
      break;
    }
    case EffectKind::Pulse:
      e.scale = 1 + 0.04f * std::sin(t * 2 * std::numbers::pi_v<float> * 1.2f);
      break;
    case EffectKind::Breathe:
      // Brighter and dimmer at its own size: a glow across a whole bar is not scaled anew
      // every frame.
      // Slowly, in sixteenths: a bar is repainted only when its glow visibly changes.
      e.alpha = std::round((0.75f + 0.25f * std::sin(t * 2 * std::numbers::pi_v<float> * 0.6f)) * 16) / 16;
      break;
    case EffectKind::Shake: {
      // A quick "no": a few sideways swings that die down.
      const float len = LengthOr(a, kShakeTime);
      if (a.finished || t >= len) break;
      const float u = t / len;
      // Four full swings, shrinking in a straight line to nothing at the end.
      e.dx = 26 * std::sin(u * 2 * std::numbers::pi_v<float> * 4) * (1 - u);
      break;
    }
    case EffectKind::Bump: {
      const float len = LengthOr(a, kBumpTime);
      if (a.finished || t >= len) break;
      e.scale = 1 + 0.22f * std::sin(t / len * std::numbers::pi_v<float>);
      break;
    }
  }
  return e;
}

// A stopped effect or one without a duration returns the default particle, which also keeps the
// division below from dividing by zero.
Particle ParticleAt(const platform::ParticleEffect& p, uint32_t seed, int index, float nodeW, float nodeH) {
  Particle out;
  if (!p.playing || p.duration <= 0) return out;
  const float u = std::clamp(p.time / p.duration, 0.f, 1.f);
  // Mixing in the restart count makes each new burst scatter differently, while the seed sets
  // apart effects that play together.
  const uint32_t h = Mix(seed ^ Mix(static_cast<uint32_t>(index) * 0x9e3779b9u + static_cast<uint32_t>(p.restarts)));
  // Each index owns an equal slice of the circle and the hash picks a spot inside it, so the burst
  // looks random without large gaps.
  const float dir = 2 * std::numbers::pi_v<float> * (index + Unit(h)) / kParticleCount;
  const float speed = 0.55f + 0.45f * Unit(Mix(h + 1));
  // A 100x50 node gives 120, raised to 140; the speed factor then spreads the particles' reach
  // from 77 to 140.
  const float reach = std::clamp(std::max(nodeW, nodeH) * 1.2f, 140.f, 420.f) * speed;
  const float d = reach * EaseOutCubic(u);
  out.dx = std::cos(dir) * d;
  out.dy = std::sin(dir) * d + 120 * u * u;  // a little gravity
  out.size = std::clamp(std::min(nodeW, nodeH) * 0.3f, 22.f, 70.f) * (0.7f + 0.5f * Unit(Mix(h + 2))) * (1 - 0.4f * u);
  out.alpha = 1 - u * u;
  out.angle = 360 * Unit(Mix(h + 3)) + 200 * u;
  return out;
}

}  // namespace app
