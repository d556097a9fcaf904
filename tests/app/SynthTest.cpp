#include <gtest/gtest.h>

#include <cstdlib>

#include "app/Synth.h"

namespace {

TEST(Synth, EveryEffectIsAShortAudibleStereoSound) {
  for (const char* name : {"open", "close", "expand", "achieve", "angelReset", "buy", "takeGold", "sign", "openReward",
                           "turnTable", "ufo", "whoosh", "something new"}) {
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

TEST(Synth, MusicLoopsAreLongAndWrapQuietly) {
  const std::vector<int16_t> city = app::SynthMusic("newBgm", 22050), old = app::SynthMusic("oldBgm", 22050);
  for (const auto* pcm : {&city, &old}) {
    EXPECT_GT(pcm->size(), 2u * 22050 * 10);
    EXPECT_LT(std::abs(pcm->back()), 200) << "ends near silence";
    EXPECT_LT(std::abs(pcm->front()), 200) << "starts near silence";
  }
  EXPECT_NE(city.size(), old.size());
}

}  // namespace
