#include <gtest/gtest.h>

#include <cstdlib>

#include "app/SdlAudio.h"

namespace {

// SDL reads the driver name when the audio subsystem starts.
void UseAudioDriver(const char* name) { setenv("SDL_AUDIODRIVER", name, 1); }

TEST(SdlAudio, PlaysSynthesisedSoundsOnADevice) {
  UseAudioDriver("dummy");
  app::SdlAudio audio;
  ASSERT_TRUE(audio.open()) << audio.error();
  audio.PlayMusic("newBgm");
  audio.PlayEffect("open");
  audio.PlayEffect("a name nobody planned");
  EXPECT_EQ(Mix_Playing(0), 1) << "the music channel loops";
  EXPECT_GE(Mix_Playing(-1), 2);
  audio.PlayMusic("oldBgm");
  EXPECT_EQ(Mix_Playing(0), 1);
  audio.StopMusic();
  EXPECT_EQ(Mix_Playing(0), 0);
  unsetenv("SDL_AUDIODRIVER");
}

TEST(SdlAudio, WithoutADeviceTheGameIsSilent) {
  UseAudioDriver("no-such-driver");
  app::SdlAudio audio;
  EXPECT_FALSE(audio.open());
  EXPECT_FALSE(audio.error().empty());
  audio.PlayMusic("newBgm");
  audio.PlayEffect("open");
  audio.StopMusic();
  unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
