#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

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

TEST(SdlAudio, OpeningSaysNothingOnTheTerminalWhateverTheSoundSystemsReport) {
  // The sound libraries may write while they try their devices (ALSA without a card writes
  // eight lines); none of it reaches the terminal. Whatever else writes meanwhile still does.
  std::FILE* capture = std::tmpfile();
  ASSERT_NE(capture, nullptr);
  std::fflush(stderr);
  const int saved = dup(STDERR_FILENO);
  dup2(fileno(capture), STDERR_FILENO);
  for (const char* driver : {"alsa", "no-such-driver", "dummy"}) {
    UseAudioDriver(driver);
    {
      app::SdlAudio audio;
      std::fputs("", stderr);
    }
    unsetenv("SDL_AUDIODRIVER");
  }
  std::fputs("after\n", stderr);
  std::fflush(stderr);
  dup2(saved, STDERR_FILENO);
  close(saved);
  std::rewind(capture);
  std::string text;
  char buf[512];
  while (std::fgets(buf, sizeof buf, capture)) text += buf;
  std::fclose(capture);
  EXPECT_EQ(text, "after\n");
}

}  // namespace
