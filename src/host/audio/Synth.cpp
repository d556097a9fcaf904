#include "host/audio/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace app {

namespace {

constexpr float kTau = 2 * std::numbers::pi_v<float>;

float Note(int semitonesFromA4) { return 440.f * std::pow(2.f, semitonesFromA4 / 12.f); }

// A mono float buffer mixed into, then written out as stereo.
struct Track {
  int rate;
  std::vector<float> s;
  // A looping track: what rings past the end sounds over the beginning, so the loop joins
  // without a seam.
  bool wrap = false;
  Track(int sampleRate, float seconds, bool loops = false)
      : rate(sampleRate), s(static_cast<std::size_t>(static_cast<float>(sampleRate) * seconds)), wrap(loops) {}

  // The sample at offset i from start index i0, or null past the end of a one-shot sound.
  float* At(int i0, int i) {
    const int n = static_cast<int>(s.size());
    int k = i0 + i;
    if (wrap) {
      k %= n;
      if (k < 0) k += n;
    } else if (k < 0 || k >= n) {
      return nullptr;
    }
    return &s[static_cast<std::size_t>(k)];
  }

  // A tone with an exponential decay, a short attack and optional pitch glide and partials.
  void Tone(float start, float len, float f0, float f1, float gain, float decay, float bright = 0,
            float attack = 0.004f) {
    const int i0 = static_cast<int>(start * rate);
    const int n = static_cast<int>(len * rate);
    float phase = 0;
    for (int i = 0; i < n; ++i) {
      float* out = At(i0, i);
      if (!out) {
        if (i0 + i >= 0) break;
        continue;
      }
      const float t = static_cast<float>(i) / rate;
      const float f = f0 + (f1 - f0) * (t / len);
      phase += kTau * f / rate;
      const float env = std::min(1.f, t / attack) * std::exp(-t * decay) * std::min(1.f, (len - t) * 200);
      float v = std::sin(phase) + bright * 0.5f * std::sin(2 * phase) + bright * 0.25f * std::sin(3.01f * phase);
      *out += v * env * gain;
    }
  }

  // A bell: inharmonic partials ringing down.
  void Bell(float start, float f, float gain, float len = 0.5f) {
    Tone(start, len, f, f, gain, 7);
    Tone(start, len * 0.7f, f * 2.76f, f * 2.76f, gain * 0.35f, 11);
    Tone(start, len * 0.5f, f * 5.4f, f * 5.4f, gain * 0.15f, 16);
  }

  // A plucked string (Karplus-Strong), for the ancient theme.
  void Pluck(float start, float f, float gain, float len, uint32_t seed) {
    const int period = std::max(2, static_cast<int>(rate / f));
    std::vector<float> ring(period);
    for (float& r : ring) {
      seed = seed * 1664525u + 1013904223u;
      r = ((seed >> 9) / 4194304.f) - 1;
    }
    const int i0 = static_cast<int>(start * rate);
    const int n = static_cast<int>(len * rate);
    for (int i = 0; i < n; ++i) {
      float* out = At(i0, i);
      if (!out) break;
      const int k = i % period;
      const float v = ring[k];
      ring[k] = 0.4985f * (v + ring[(k + 1) % period]);
      *out += v * gain * std::min(1.f, (n - i) / (0.01f * rate));
    }
  }

  // Filtered noise: `smooth` near 1 is a soft hiss, small values a dull thump.
  void Noise(float start, float len, float gain, float decay, float smooth = 0.3f, bool highPass = false) {
    uint32_t seed = 99 + static_cast<uint32_t>(start * 1000);
    float lp = 0;
    const int i0 = static_cast<int>(start * rate);
    for (int i = 0; i < static_cast<int>(len * rate); ++i) {
      float* out = At(i0, i);
      if (!out) break;
      seed = seed * 1664525u + 1013904223u;
      const float white = ((seed >> 9) / 4194304.f) - 1;
      lp += smooth * (white - lp);
      const float v = highPass ? white - lp : lp;
      const float t = static_cast<float>(i) / rate;
      *out += v * gain * std::exp(-t * decay) * std::min(1.f, t / 0.002f);
    }
  }

  // A soft kick: a sine falling in pitch.
  void Kick(float start, float gain) { Tone(start, 0.25f, 120, 45, gain, 14, 0, 0.002f); }

  std::vector<int16_t> Stereo(float volume) const {
    float peak = 1e-6f;
    for (float v : s) peak = std::max(peak, std::abs(v));
    const float k = volume / std::max(peak, 1.f);
    std::vector<int16_t> out(s.size() * 2);
    for (std::size_t i = 0; i < s.size(); ++i) {
      const auto v = static_cast<int16_t>(std::clamp(s[i] * k, -1.f, 1.f) * 32000);
      out[2 * i] = out[2 * i + 1] = v;
    }
    return out;
  }
};

uint32_t Hash(std::string_view s) {
  uint32_t h = 2166136261u;
  for (char c : s) h = (h ^ static_cast<uint8_t>(c)) * 16777619u;
  return h;
}

}  // namespace

std::vector<int16_t> SynthEffect(std::string_view name, int rate) {
  const int C5 = 3, E5 = 7, G5 = 10, C6 = 15;
  if (name == "open") {
    Track t(rate, 0.2f);
    t.Tone(0, 0.09f, Note(E5), Note(E5), 0.6f, 25, 0.3f);
    t.Tone(0.06f, 0.14f, Note(G5 + 2), Note(G5 + 2), 0.6f, 20, 0.3f);
    return t.Stereo(0.5f);
  }
  if (name == "close") {
    Track t(rate, 0.2f);
    t.Tone(0, 0.09f, Note(G5), Note(G5), 0.6f, 25, 0.3f);
    t.Tone(0.06f, 0.14f, Note(C5), Note(C5), 0.6f, 20, 0.3f);
    return t.Stereo(0.45f);
  }
  if (name == "expand") {
    Track t(rate, 0.3f);
    for (int i = 0; i < 3; ++i) t.Tone(i * 0.05f, 0.15f, Note(C5 + i * 4), Note(C5 + i * 4), 0.5f, 18, 0.6f);
    return t.Stereo(0.5f);
  }
  if (name == "achieve" || name == "angelReset") {
    Track t(rate, 0.9f);
    const int notes[] = {C5, E5, G5, C6};
    for (int i = 0; i < 4; ++i) t.Tone(i * 0.09f, 0.5f, Note(notes[i]), Note(notes[i]), 0.45f, 5, 0.7f);
    t.Bell(0.36f, Note(C6 + 12), 0.3f, 0.5f);
    return t.Stereo(0.6f);
  }
  if (name == "buy" || name == "takeGold" || name == "sign" || name.find("coin") != std::string_view::npos) {
    Track t(rate, 0.45f);
    t.Bell(0, Note(C6 + 11), 0.5f, 0.3f);
    t.Bell(0.08f, Note(C6 + 16), 0.6f, 0.37f);
    return t.Stereo(0.5f);
  }
  if (name == "openReward") {
    Track t(rate, 0.7f);
    t.Noise(0, 0.25f, 0.4f, 10);
    for (int i = 0; i < 5; ++i) t.Bell(0.05f + i * 0.06f, Note(C6 + i * 3), 0.35f, 0.35f);
    return t.Stereo(0.55f);
  }
  if (name == "turnTable") {
    Track t(rate, 1.6f);
    float at = 0, gap = 0.04f;
    while (at < 1.5f) {
      t.Tone(at, 0.02f, 2200, 1800, 0.6f, 120);
      at += gap;
      gap *= 1.08f;
    }
    return t.Stereo(0.4f);
  }
  if (name == "ufo") {
    Track t(rate, 0.9f);
    for (int i = 0; i < static_cast<int>(t.s.size()); ++i) {
      const float x = static_cast<float>(i) / rate;
      t.s[i] = std::sin(kTau * (700 * x + 30 * std::sin(kTau * 7 * x) / 7)) * std::min(1.f, (0.9f - x) * 8);
    }
    return t.Stereo(0.3f);
  }
  if (name == "unlock") {
    // A rising chime with a sparkle on top.
    Track t(rate, 0.8f);
    const int notes[] = {C5, G5, C6, E5 + 12};
    for (int i = 0; i < 4; ++i) t.Bell(i * 0.07f, Note(notes[i]), 0.4f, 0.45f);
    t.Noise(0.2f, 0.4f, 0.06f, 9, 0.6f, true);
    return t.Stereo(0.55f);
  }
  if (name == "refuse") {
    // Two soft low notes, falling: "not yet".
    Track t(rate, 0.3f);
    t.Tone(0, 0.11f, Note(-5), Note(-6), 0.6f, 18, 0.5f);
    t.Tone(0.12f, 0.16f, Note(-10), Note(-11), 0.6f, 16, 0.5f);
    return t.Stereo(0.4f);
  }
  if (name == "whoosh") {
    Track t(rate, 0.35f);
    t.Noise(0, 0.35f, 1, 8);
    return t.Stereo(0.35f);
  }
  // Anything else: a soft click whose pitch depends on the name.
  Track t(rate, 0.06f);
  t.Tone(0, 0.06f, 900.f + (Hash(name) % 600), 700, 0.8f, 60, 0.2f);
  return t.Stereo(0.4f);
}

std::vector<int16_t> SynthMusic(std::string_view name, int rate) {
  if (name == "oldBgm") {
    // The old town: a plucked pentatonic tune over a soft drone and a wood block, 8 bars of
    // 4 beats at 76 bpm.
    const float beat = 60.f / 76;
    const int bars = 8;
    Track t(rate, bars * 4 * beat, true);
    const int scale[] = {-9, -7, -5, -2, 0, 3, 5, 7, 10, 12};  // C D E G A c d e g a around A4
    const int tune[] = {4, 5, 7, 5, 4, 2, 3, 4, 7, 8, 7, 5, 4, 3,  2,  -1,
                        2, 3, 4, 7, 5, 4, 3, 2, 0, 2, 3, 2, 0, -1, -1, -1};
    uint32_t seed = 7;
    for (int i = 0; i < bars * 4; ++i) {
      if (tune[i] >= 0) t.Pluck(i * beat, Note(scale[tune[i]]), 0.5f, beat * 1.9f, seed += 17);
      if (i % 2 == 1 && tune[i] >= 0) t.Pluck(i * beat + beat / 2, Note(scale[tune[i]] + 12), 0.18f, beat, seed += 31);
      // A light wood block on the off-beats.
      t.Tone(i * beat + beat / 2, 0.06f, 1150, 1100, 0.05f, 60, 0.3f, 0.001f);
    }
    for (int bar = 0; bar < bars; ++bar) {
      const int root = bar % 4 == 2 ? -14 : -21;
      t.Tone(bar * 4 * beat, 4.4f * beat, Note(root), Note(root), 0.16f, 0.3f, 0.2f, 0.3f);
      t.Tone(bar * 4 * beat, 4.4f * beat, Note(root + 7), Note(root + 7), 0.07f, 0.4f, 0, 0.4f);
      t.Pluck(bar * 4 * beat, Note(root + 12), 0.22f, 2 * beat, seed += 5);
    }
    return t.Stereo(0.3f);
  }
  // The city: a bright I–V–vi–IV groove, arpeggios and a bell melody over a bass, soft kick and
  // shaker, 8 bars of 4 beats at 112 bpm.
  const float beat = 60.f / 112;
  const int bars = 8;
  Track t(rate, bars * 4 * beat, true);
  const int chords[4][3] = {{3, 7, 10}, {-2, 2, 5}, {0, 3, 7}, {-4, 0, 3}};  // C G Am F
  // One melody note per beat (semitones from A4), -99 a rest; the second half answers the first.
  const int melody[32] = {15, 14, 10, 7,  14, 12, 10, -99, 12, 10, 7,  10, 8,  7, 3, -99,
                          15, 17, 19, 15, 14, 12, 14, 10,  12, 15, 14, 12, 10, 8, 7, -99};
  for (int bar = 0; bar < bars; ++bar) {
    const auto& c = chords[bar % 4];
    const float b0 = bar * 4 * beat;
    t.Tone(b0, 2 * beat, Note(c[0] - 24), Note(c[0] - 24), 0.32f, 1.2f, 0.5f, 0.01f);
    t.Tone(b0 + 2 * beat, 1.5f * beat, Note(c[0] - 24), Note(c[0] - 24), 0.26f, 1.4f, 0.5f, 0.01f);
    t.Tone(b0 + 3.5f * beat, 0.5f * beat, Note(c[2] - 24), Note(c[2] - 24), 0.2f, 3, 0.5f, 0.01f);
    for (int step = 0; step < 8; ++step) {
      const int n = c[step % 3] + (step >= 4 ? 12 : 0);
      t.Tone(b0 + step * beat / 2, beat * 0.9f, Note(n), Note(n), 0.12f, 5, 0.4f);
      // Shaker on every eighth, a little louder off the beat.
      t.Noise(b0 + step * beat / 2, 0.05f, step % 2 ? 0.05f : 0.03f, 70, 0.5f, true);
    }
    t.Kick(b0, 0.5f);
    t.Kick(b0 + 2 * beat, 0.4f);
    for (int k = 0; k < 4; ++k) {
      const int m = melody[(bar * 4 + k) % 32];
      if (m > -99) t.Bell(b0 + k * beat, Note(m), 0.14f, beat * 1.2f);
    }
  }
  return t.Stereo(0.27f);
}

}  // namespace app
