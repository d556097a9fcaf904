#include <gtest/gtest.h>

#include <cstdlib>

#include "host/audio/Synth.h"

namespace {

TEST(Synth, EveryEffectIsAShortAudibleStereoSound) {
  for (const char* name : {"open", "close", "expand", "achieve", "angelReset", "buy", "takeGold", "sign", "openReward",
                           "turnTable", "ufo", "whoosh", "unlock", "refuse", "something new"}) {
    const std::vector<int16_t> pcm = app::SynthEffect(name, 22050);
    ASSERT_EQ(pcm.size() % 2, 0u) << name;
    EXPECT_GT(pcm.size(), 2u * 22050 / 50) << name;
    EXPECT_LT(pcm.size(), 2u * 22050 * 2) << name << " is at most two seconds";
    int peak = 0;
    for (int16_t s : pcm) peak = std::max(peak, std::abs(static_cast<int>(s)));
    EXPECT_GT(peak, 3000) << name;
  }
  EXPECT_NE(app::SynthEffect("buy", 22050), app::SynthEffect("open", 22050));
}

// A loop joins without a click: the step from its last sample back to its first is no
// bigger than the steps the music takes anyway, and it does not fall silent at the seam.
TEST(Synth, MusicLoopsAreLongAndJoinWithoutASeam) {
  const std::vector<int16_t> city = app::SynthMusic("newBgm", 22050), old = app::SynthMusic("oldBgm", 22050);
  for (const auto* pcm : {&city, &old}) {
    ASSERT_GT(pcm->size(), 2u * 22050 * 10);
    int largestStep = 0;
    for (std::size_t i = 2; i < pcm->size(); i += 2)
      largestStep = std::max(largestStep, std::abs((*pcm)[i] - (*pcm)[i - 2]));
    const int seam = std::abs(pcm->front() - (*pcm)[pcm->size() - 2]);
    EXPECT_LE(seam, largestStep / 2);
    int nearSeam = 0;
    for (std::size_t i = 0; i < 2 * 2205; i += 2) nearSeam = std::max(nearSeam, std::abs(static_cast<int>((*pcm)[i])));
    EXPECT_GT(nearSeam, 500) << "sounding through the seam";
  }
  EXPECT_NE(city.size(), old.size());
}

}  // namespace
