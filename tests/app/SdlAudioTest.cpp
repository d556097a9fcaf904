#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "host/audio/SdlAudio.h"
#include "host/audio/Synth.h"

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
  EXPECT_GE(Mix_Playing(-1), 2) << "effects play at once";
  audio.Settle();
  EXPECT_EQ(Mix_Playing(0), 1) << "the music channel loops";
  audio.PlayMusic("oldBgm");
  audio.Settle();
  EXPECT_EQ(Mix_Playing(0), 1);
  audio.StopMusic();
  EXPECT_EQ(Mix_Playing(0), 0);
  audio.PlayMusic("newBgm");
  EXPECT_EQ(Mix_Playing(0), 1) << "a loop already made starts at once";
  unsetenv("SDL_AUDIODRIVER");
}

// Loops are made on a worker; what the player asked for last is what plays once it is made.
TEST(SdlAudio, OnlyTheLastAskedLoopPlaysOnceMade) {
  UseAudioDriver("dummy");
  const auto bytes = [](const char* loop) { return app::SynthMusic(loop, 44100).size() * sizeof(int16_t); };
  const std::size_t city = bytes("newBgm"), town = bytes("oldBgm");
  ASSERT_NE(city, town);
  struct Case {
    const char* what;
    std::vector<const char*> asks;  // loop names; "" stops the music
    std::size_t playing;            // bytes of the loop on the music channel, 0 for none
  };
  for (const Case& c : {Case{"stopped before it was made", {"newBgm", ""}, 0},
                        Case{"another loop asked meanwhile", {"newBgm", "oldBgm"}, town},
                        Case{"asked twice", {"newBgm", "newBgm"}, city},
                        Case{"back to the first", {"newBgm", "oldBgm", "newBgm"}, city}}) {
    SCOPED_TRACE(c.what);
    app::SdlAudio audio;
    ASSERT_TRUE(audio.open()) << audio.error();
    for (const char* ask : c.asks) {
      if (*ask)
        audio.PlayMusic(ask);
      else
        audio.StopMusic();
    }
    audio.Settle();
    if (c.playing == 0) {
      EXPECT_EQ(Mix_Playing(0), 0);
    } else {
      ASSERT_EQ(Mix_Playing(0), 1);
      ASSERT_NE(Mix_GetChunk(0), nullptr);
      EXPECT_EQ(Mix_GetChunk(0)->alen, c.playing);
    }
  }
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
