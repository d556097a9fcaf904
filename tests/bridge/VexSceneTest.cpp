// The bridge inside a running game: its settings, and the video and store controls.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "bridge/VexCommonUtils.h"
#include "bridge/VexListener.h"
#include "bridge/VexManager.h"
#include "bridge/VexNativeCallbacks.h"
#include "bridge/VexPlatform.h"
#include "persistence/SaveData.h"
#include "platform/LocalDateTime.h"
#include "platform/TextResources.h"
#include "shell/UIManager.h"
#include "support/GameFixture.h"

namespace {

class BridgeInGame : public GameFixture {
 protected:
  // Stores the moment of leaving as six date parts, counted back from the test clock. It is called
  // before Start, so that the game finds the absence when it works out the offline offer.
  void LeftSecondsAgo(int seconds) {
    const platform::DateArray a = platform::ToArray(platform::AddSeconds(clock->Now(), -seconds));
    for (int i = 0; i < 6; ++i) store->SetInt(std::string("GatherNameStr") + std::string(SaveData::datetime[i]), a[i]);
  }
};

TEST_F(BridgeInGame, OfflineVideoCollectsTwiceTheOfferOnce) {
  // Business 1 automated at level 5 earns 300 every 3 s: 30 s away offer 3000.
  store->SetInt("business1", 5);
  store->SetInt("business1id0", 1);
  LeftSecondsAgo(30);
  Start();
  ASSERT_TRUE(game->IsShown("offline"));
  ASSERT_TRUE(game->Click("offline/card/video"));
  EXPECT_FALSE(game->IsShown("offline"));
  EXPECT_TRUE(game->IsShown("collected")) << "the coins fly in as for a plain collect";
  // Ten cycles of 300 make the offer of 3000, and the video pays 6000. The balance is checked
  // without running a frame, so the click itself has to pay.
  EXPECT_EQ(SaveData::GetPlayerMoney(0), "6000");
  VexListener::OnVideoAdsCompleted(0);  // a duplicated completion from the platform
  EXPECT_EQ(SaveData::GetPlayerMoney(0), "6000");
}

TEST_F(BridgeInGame, TheMenusFeedbackAnswersOnTheDesktop) {
  // Set before Start, because the toast below is compared with its English text.
  options.systemLanguage = "English";
  Start();
  game->Click("main/bottom/menu");
  ASSERT_TRUE(game->Click("main/menu/card/feedback"));
  EXPECT_EQ(game->Text("toast/text"), "The feedback page opens on the phone");
}

TEST_F(BridgeInGame, MessagesFromOtherThreadsArePaidOnTheGamesThreadInTheNextFrame) {
  store->SetInt("PlayerDia", 0);
  Start();
  UIManager::instance->ShowGetDiaPanel();
  // Sets up the reward that a completed video will pay. The three completions below all compete
  // for this single one.
  VexManager::instance->ChooseADType("ADDia,0");
  std::vector<std::thread> platformThreads;
  // The lambda copies code, since the loop variable changes while the threads are still running.
  for (const char* code : {"1", "2", "x"})
    platformThreads.emplace_back([code] { VexNativeCallbacks::Deliver("OnVideoAdsCompleted", code); });
  // Joining first makes the count of waiting messages exactly three and leaves no thread
  // delivering during the frame.
  for (auto& t : platformThreads) t.join();
  EXPECT_EQ(VexNativeCallbacks::Pending(), 3u);
  // Delivery from another thread just queues the message, so the balance stays at 0 until the
  // frame empties the queue.
  EXPECT_EQ(SaveData::GetPlayerDia(), 0);
  game->Frame(1.0f / 60);
  EXPECT_EQ(VexNativeCallbacks::Pending(), 0u);
  EXPECT_EQ(SaveData::GetPlayerDia(), 5) << "three completions of one video pay it once";
  EXPECT_TRUE(VexNativeCallbacks::Deliver("OnBannerReceivedAd", "")) << "the game's own thread is served at once";
  EXPECT_FALSE(VexNativeCallbacks::Deliver("NoSuchMessage", ""));
}

TEST_F(BridgeInGame, TheGameChoosesThePlatformAndTheKey) {
  Start();
  EXPECT_EQ(VexPlatform::Current(), VexPlatform::Kind::host);
  const std::string shipped = VexPlatform::EncryptKey();
  EXPECT_EQ(shipped.size(), 16u) << "the shipped configuration's key";
  // This text is encrypted under the first key and kept, so that it can be tried again under the
  // second key after the restart.
  const std::string cipher = VexCommonUtils::Encrypt("存档");
  EXPECT_EQ(VexCommonUtils::Decrypt(cipher), "存档");

  // The platform and the key are changed in the options, and Restart makes the new game take them
  // up.
  options.nativePlatform = "ios";
  options.encryptKey = "0123456789abcdef";
  Restart();
  EXPECT_EQ(VexPlatform::Current(), VexPlatform::Kind::ios);
  // Pins the exact output for a known key and text, so a change in the cipher or its encoding
  // fails here even if a round trip would still work.
  EXPECT_EQ(VexCommonUtils::Encrypt("hello"), "Z0x+8454yr2c7JwSWCOmOQ==");
  EXPECT_EQ(VexCommonUtils::Decrypt(cipher), "") << "another key cannot read it";
  game.reset();
  EXPECT_EQ(VexPlatform::Current(), VexPlatform::Kind::host) << "a finished game leaves no platform behind";
}

TEST_F(BridgeInGame, ADamagedShippedConfigurationStopsStartUpNamingTheLine) {
  // The process id in the name keeps test runs going on at the same time out of each other's
  // directory.
  const auto dir = std::filesystem::temp_directory_path() / ("tycoon-native-config-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir / "Config");
  struct Case {
    const char* text;
    const char* message;
  };
  const Case cases[] = {
      {"encryptKey=short\n", "resource \"Config/Native\" line 1: encryptKey must be 16 printable ASCII characters"},
      {"\nsecret=0123456789abcdef\n", "resource \"Config/Native\" line 2: unknown setting"},
      {"encryptKey\n", "resource \"Config/Native\" line 1: expected key=value"},
      {"\n", "resource \"Config/Native\" line 1: no encryptKey"},
  };
  options.resourceDir = dir;
  for (const Case& c : cases) {
    // The temporary stream closes at the end of this statement, so the text is on disk before
    // Start reads it.
    std::ofstream(dir / "Config" / "Native.txt") << c.text;
    try {
      Start();
      // Reached only when Start accepts the damaged text. The failure is recorded and the
      // remaining cases still run.
      ADD_FAILURE() << c.text;
    } catch (const platform::ResourceError& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
