#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

namespace app {

// The game ships no sound files: every effect and both music loops are synthesised.
// Output is interleaved stereo, signed 16-bit, at the given rate.
std::vector<int16_t> SynthEffect(std::string_view name, int rate);
// "newBgm" (the modern city) and "oldBgm" (ancient life) have their own tunes; any other
// name gets the city's. The loop ends where it starts, so it repeats without a click.
std::vector<int16_t> SynthMusic(std::string_view name, int rate);

}  // namespace app
