/*
 * Runs a whole headless game with a recording audio player and checks what the game asked it to
 * play. StartWithPlayer puts the recorder into the options before the game is built; the tests
 * then flip the two switches on the settings screen, change screens or call MusicManager directly.
 * The recorder gathers effect names, so tests clear the list before the part they check.
 */
#include <gtest/gtest.h>

#include "shell/MusicManager.h"
#include "shell/UIManager.h"
#include "support/GameFixture.h"

namespace {

class Audio : public GameFixture {
 protected:
  std::shared_ptr<platform::RecordingAudioPlayer> player = std::make_shared<platform::RecordingAudioPlayer>();

  Game& StartWithPlayer() {
    options.audio = player;
    return Start();
  }
  // The switches sit on the settings screen, opened from the menu.
  void OpenMenu() {
    ASSERT_TRUE(game->Click("main/bottom/menu"));
    ASSERT_TRUE(game->Click("main/menu/card/settings"));
  }
};

}  // namespace

TEST_F(Audio, FreshInstallPlaysTheCityTrackWithBothSwitchesOn) {
  StartWithPlayer();
  EXPECT_EQ(player->music, "newBgm");
  EXPECT_EQ(player->musicStarts, 1);
  OpenMenu();
  EXPECT_TRUE(game->IsShown("settings/music/on"));
  EXPECT_FALSE(game->IsShown("settings/music/off"));
  EXPECT_TRUE(game->IsShown("settings/effects/on"));
  EXPECT_FALSE(game->IsShown("settings/effects/off"));
}

TEST_F(Audio, MusicSwitchStopsAtOnceAndRestartsTheCurrentMapsTrackFromTheStart) {
  StartWithPlayer();
  OpenMenu();
  ASSERT_TRUE(game->Click("settings/music"));
  EXPECT_EQ(player->music, "");
  EXPECT_TRUE(game->IsShown("settings/music/off"));
  EXPECT_FALSE(game->IsShown("settings/music/on"));

  // Only the stored key changes here and the music is still off, so the next tap must look up the
  // map again to pick oldBgm. The second start counted below is this one; the first came with the
  // game.
  store->SetInt("NowType", 1);  // the old town is the current map now
  ASSERT_TRUE(game->Click("settings/music"));
  EXPECT_EQ(player->music, "oldBgm");
  EXPECT_EQ(player->musicStarts, 2);
  EXPECT_TRUE(game->IsShown("settings/music/on"));
}

TEST_F(Audio, WithEffectsOffScreensOpenSilentlyWhileTheMusicGoesOn) {
  StartWithPlayer();
  OpenMenu();
  ASSERT_TRUE(game->Click("settings/effects"));
  EXPECT_TRUE(game->IsShown("settings/effects/off"));
  player->effects.clear();
  UIManager::instance->SwitchUI(static_cast<int>(UIType::task));
  UIManager::instance->ReturnFormerUI();
  EXPECT_TRUE(player->effects.empty());
  EXPECT_EQ(player->music, "newBgm");

  ASSERT_TRUE(game->Click("settings/effects"));
  UIManager::instance->SwitchUI(static_cast<int>(UIType::task));
  // The whole list is compared, so the tap that turned effects on must add no sound of its own.
  EXPECT_EQ(player->effects, std::vector<std::string>{"open"});
}

TEST_F(Audio, EffectsStartedTogetherBothPlayAndTheReservedOneIsSilent) {
  StartWithPlayer();
  player->effects.clear();
  MusicManager::instance->PlayMusicEffect(MusicManager::expand);
  MusicManager::instance->PlayMusicEffect(MusicManager::achieve);
  // 3 is the gap in the numbering, 12 is one past the last effect and -1 lies below the first; all
  // three must be ignored without disturbing the two sounds already recorded.
  MusicManager::instance->PlayMusicEffect(3);
  MusicManager::instance->PlayMusicEffect(12);
  MusicManager::instance->PlayMusicEffect(-1);
  EXPECT_EQ(player->effects, (std::vector<std::string>{"expand", "achieve"}));
}

TEST_F(Audio, EveryEffectHasItsOwnSound) {
  StartWithPlayer();
  player->effects.clear();
  const std::vector<std::string> expected{"achieve",    "angelReset", "buy",      "close",     "expand", "open",
                                          "openReward", "sign",       "takeGold", "turnTable", "ufo"};
  // Pairs with the names above by position. Number 3 is left out, so from there the two differ by
  // one: the fourth name, close, belongs to type 4.
  for (int type : {0, 1, 2, 4, 5, 6, 7, 8, 9, 10, 11}) MusicManager::instance->PlayMusicEffect(type);
  EXPECT_EQ(player->effects, expected);
}

// A switch is durable the moment it flips: nothing waits for a later flushing write that a
// killed process never makes.
TEST_F(Audio, SwitchesReachTheDiskWhenTheyFlipAndHoldAcrossARestart) {
  StartWithPlayer();
  OpenMenu();
  for (const char* path : {"settings/music", "settings/effects"}) {
    SCOPED_TRACE(path);
    const int saves = store->saves();
    ASSERT_TRUE(game->Click(path));
    EXPECT_GT(store->saves(), saves);
    EXPECT_EQ(store->unflushedWrites(), 0);
  }
  // A new recorder has to be in the options before Restart builds the game, so that the zero
  // starts below describe the second run alone.
  player = std::make_shared<platform::RecordingAudioPlayer>();
  options.audio = player;
  Restart();
  EXPECT_EQ(player->music, "");
  EXPECT_EQ(player->musicStarts, 0);
  player->effects.clear();
  UIManager::instance->SwitchUI(static_cast<int>(UIType::task));
  UIManager::instance->ReturnFormerUI();
  EXPECT_TRUE(player->effects.empty());
  OpenMenu();
  EXPECT_TRUE(game->IsShown("settings/music/off"));
  EXPECT_TRUE(game->IsShown("settings/effects/off"));
}
