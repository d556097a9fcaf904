/*
 * Tests how screens replace each other and which panels open over the main screen. SwitchUI puts
 * the screen being left on a stack and shows the new one, and ReturnFormerUI goes back to the one
 * on top. MainPanelChildClose tells whether the main screen is in front with no panel open over
 * it. Further tests check that the platform and the device language decide what the panels show.
 */
#include <gtest/gtest.h>

#include "shell/UIManager.h"
#include "support/GameFixture.h"

namespace {

class ScreenStack : public GameFixture {
 protected:
  UIManager& ui() { return *UIManager::instance; }
};

}  // namespace

TEST_F(ScreenStack, StartsOnMainWithEmptyStack) {
  // Has to come before Start. The test expects no panel over the main screen.
  SkipWelcome();
  Start();
  EXPECT_EQ(ui().nowUIType, UIType::main);
  EXPECT_TRUE(ui().UIStack.empty());
  EXPECT_TRUE(game->IsShown("main"));
  EXPECT_TRUE(ui().MainPanelChildClose());
}

TEST_F(ScreenStack, ReservedScreensChangeNothing) {
  Start();
  // These numbers have no screen to show, so nothing may be pushed or hidden for them.
  for (int reserved : {4, 6, 22}) {
    ui().SwitchUI(reserved);
    EXPECT_EQ(ui().nowUIType, UIType::main);
    EXPECT_TRUE(ui().UIStack.empty());
    EXPECT_TRUE(game->IsShown("main"));
  }
}

TEST_F(ScreenStack, SwitchAndReturn) {
  Start();
  ui().SwitchUI(1);
  EXPECT_EQ(ui().nowUIType, UIType::task);
  EXPECT_TRUE(game->IsShown("task"));
  EXPECT_FALSE(game->IsShown("main"));
  EXPECT_FALSE(ui().MainPanelChildClose());
  ASSERT_EQ(ui().UIStack.size(), 1u);
  // The stack holds the screen to go back to, not the one being shown.
  EXPECT_EQ(ui().UIStack.top(), UIType::main);
  ui().ReturnFormerUI();
  EXPECT_EQ(ui().nowUIType, UIType::main);
  EXPECT_TRUE(game->IsShown("main"));
  EXPECT_FALSE(game->IsShown("task"));
  EXPECT_TRUE(ui().UIStack.empty());
}

TEST_F(ScreenStack, EnteringTheShownScreenAgainPushesItTwice) {
  Start();
  ui().SwitchUI(1);
  // The second call pushes task on top of main. The first return therefore shows task once more,
  // and only the second reaches main.
  ui().SwitchUI(1);
  ui().ReturnFormerUI();
  EXPECT_EQ(ui().nowUIType, UIType::task);
  EXPECT_TRUE(game->IsShown("task"));
  ui().ReturnFormerUI();
  EXPECT_EQ(ui().nowUIType, UIType::main);
}

TEST_F(ScreenStack, ReturningOnAnEmptyStackLandsOnMain) {
  Start();
  // With nothing to go back to, the call must still leave a valid screen showing.
  ui().ReturnFormerUI();
  EXPECT_EQ(ui().nowUIType, UIType::main);
  EXPECT_TRUE(game->IsShown("main"));
}

TEST_F(ScreenStack, OpenChildPanelMeansMainIsNotFree) {
  SkipWelcome();
  Start();
  ASSERT_TRUE(game->Click("main/bottom/menu"));
  EXPECT_TRUE(game->IsShown("main/menu"));
  EXPECT_FALSE(ui().MainPanelChildClose());
  ASSERT_TRUE(game->Click("main/menu/card/close"));
  EXPECT_TRUE(ui().MainPanelChildClose());
}

TEST_F(ScreenStack, MenuShowsFeedbackOnlyWhenThePhoneCanTakeIt) {
  struct Case {
    const char* platform;
    bool shown;
  };
  for (const Case c : {Case{"host", true}, Case{"android", false}, Case{"ios", false}}) {
    options.nativePlatform = c.platform;
    // Each case needs a new game, since the platform is given through the options.
    Restart();
    game->Click("main/bottom/menu");
    EXPECT_EQ(game->IsShown("main/menu/card/feedback"), c.shown) << c.platform;
  }
}

TEST_F(ScreenStack, DiaPanelWordingFollowsTheDeviceLanguage) {
  struct Case {
    const char* system;
    bool chinese;
  };
  for (const Case c : {Case{"ChineseSimplified", true}, Case{"Chinese", true}, Case{"ChineseTraditional", false},
                       Case{"English", false}}) {
    options.systemLanguage = c.system;
    Restart();
    ui().ShowGetDiaPanel();
    EXPECT_TRUE(game->IsShown("getDia"));
    // Exactly one of the two labels may show, so both are checked. "ChineseTraditional" gets the
    // English one, in line with how the language file is chosen.
    EXPECT_EQ(game->IsShown("getDia/card/labelCn"), c.chinese) << c.system;
    EXPECT_EQ(game->IsShown("getDia/card/labelEn"), !c.chinese) << c.system;
    EXPECT_TRUE(game->Click("getDia/card/close"));
    EXPECT_FALSE(game->IsShown("getDia"));
  }
}

TEST_F(ScreenStack, DiaPanelVideoWithoutAdsExplainsWhy) {
  options.systemLanguage = "English";
  options.nativePlatform = "ios";  // no video is ever ready there
  Start();
  ui().ShowGetDiaPanel();
  game->Click("getDia/card/watch");
  // Read without moving game time, while the toast raised by the click is still current.
  EXPECT_EQ(game->Text("toast/text"), "Network is poor, please try again later");
}
