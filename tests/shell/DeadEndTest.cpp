// No screen is a dead end: every screen that opens has a way back, and a screen whose feature
// is not built yet is refused with a toast instead of opening empty.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/UIManager.h"
#include "support/GameFixture.h"

namespace {

class DeadEnds : public GameFixture, public ::testing::WithParamInterface<int> {
 protected:
  UIManager& ui() { return *UIManager::instance; }
};

TEST_P(DeadEnds, EveryScreenOpensWithAWayBackOrSaysItIsComingSoon) {
  options.systemLanguage = "English";
  Start();
  const int screen = GetParam();
  ui().SwitchUI(screen);
  if (ui().nowUIType == static_cast<UIType>(screen)) {
    EXPECT_GT(ui().UIPanel[static_cast<std::size_t>(screen)]->childCount(), 0u);
    EXPECT_TRUE(game->Back());
    EXPECT_EQ(ui().nowUIType, UIType::main);
    EXPECT_TRUE(game->IsShown("main"));
    EXPECT_FALSE(ui().UIPanel[static_cast<std::size_t>(screen)]->activeSelf());
  } else {
    EXPECT_EQ(ui().nowUIType, UIType::main);
    EXPECT_TRUE(game->IsShown("main"));
    EXPECT_TRUE(ui().UIStack.empty());
    EXPECT_TRUE(game->IsShown("toast"));
    EXPECT_EQ(game->Text("toast/text"), "Coming soon");
  }
}

// Every screen but the main one and the reserved numbers.
INSTANTIATE_TEST_SUITE_P(All, DeadEnds,
                         ::testing::Values(1, 2, 3, 5, 7, 8, 9, 10, 11, 13, 14, 15, 16, 17, 18, 19, 20, 21, 23, 24, 25,
                                           26, 27));

TEST_F(GameFixture, AnEmptyScreenIsRefusedWithAToastInBothLanguages) {
  for (const char* language : {"English", "ChineseSimplified"}) {
    options.systemLanguage = language;
    Start();
    UIManager& ui = *UIManager::instance;
    // A screen panel with nothing in it, as a feature not built yet would leave it: the career
    // screen's contents are moved out for the test.
    platform::Node* panel = ui.UIPanel[static_cast<int>(UIType::career)];
    ASSERT_NE(panel, nullptr);
    platform::Node* aside = game->root().AddChild("aside");
    aside->SetActive(false);
    while (panel->childCount() > 0) panel->child(0)->SetParent(aside);
    ui.SwitchUI(static_cast<int>(UIType::career));
    EXPECT_EQ(ui.nowUIType, UIType::main);
    EXPECT_FALSE(game->IsShown("career"));
    EXPECT_EQ(game->Text("toast/text"), std::string(language) == "English" ? "Coming soon" : "即将开放");
    game.reset();
  }
}

// The medal button, then a business's gold buff with too few medals: the exchange opens with a
// way back, or says it is coming; the player is never left on an empty screen.
TEST_F(GameFixture, TheGoldBuffWithTooFewMedalsLeadsNowhereEmpty) {
  IntroduceFeatures();
  Start();
  ASSERT_TRUE(game->Click("main/boostBar/goldBuff"));
  ASSERT_TRUE(game->Click("main/list/0/business/0/goldBuff"));
  UIManager& ui = *UIManager::instance;
  if (ui.nowUIType == UIType::exchange) {
    EXPECT_GT(ui.UIPanel[static_cast<int>(UIType::exchange)]->childCount(), 0u);
    EXPECT_TRUE(game->Back());
  } else {
    EXPECT_TRUE(game->IsShown("toast"));
  }
  EXPECT_EQ(ui.nowUIType, UIType::main);
  EXPECT_TRUE(game->IsShown("main"));
}

TEST_F(GameFixture, BackClosesTheDiaOfferFirstAndDoesNothingOnABareMainScreen) {
  Start();
  EXPECT_FALSE(game->Back());
  UIManager::instance->ShowGetDiaPanel();
  ASSERT_TRUE(game->IsShown("getDia"));
  EXPECT_TRUE(game->Back());
  EXPECT_FALSE(game->IsShown("getDia"));
  EXPECT_TRUE(game->IsShown("main"));
}

// Each popup over the main screen, opened as a player opens it, closes with the back key the
// way its close button closes it.
TEST_F(GameFixture, BackClosesThePopupOverTheMainScreen) {
  SkipWelcome();
  store->SetString("PlayerAngelMoney0", "1000000000000000000");
  for (int b = 0; b < 10; ++b) store->SetInt("business" + std::to_string(b), 25);
  Start();
  struct Case {
    std::vector<std::string> clicks;
    const char* popup;
  };
  const Case cases[] = {{{"main/boostBar/rocket"}, "rocketPanel"},
                        {{"main/boostBar/double"}, "doublePanel"},
                        {{"main/counters/moneyBoxChip"}, "moneyBoxOffer"},
                        {{"main/bottom/menu"}, "main/menu"},
                        {{"main/bottom/angel", "angel/card/reset"}, "angelConfirm"}};
  for (const Case& c : cases) {
    for (const std::string& path : c.clicks) {
      ASSERT_TRUE(game->Click(path)) << path;
      game->Advance(0.5);
    }
    ASSERT_TRUE(game->IsShown(c.popup)) << c.popup;
    EXPECT_TRUE(game->Back()) << c.popup;
    game->Advance(1);
    EXPECT_FALSE(game->IsShown(c.popup)) << c.popup;
    EXPECT_EQ(UIManager::instance->nowUIType, UIType::main);
    EXPECT_TRUE(game->IsShown("main"));
  }
  // Nothing is left to close.
  EXPECT_FALSE(game->Back());
}

// The rate prompt shows its close buttons from the start, so back closes it at once.
TEST_F(GameFixture, BackClosesTheRatePromptAtOnce) {
  SkipWelcome();
  Start();
  ASSERT_TRUE(game->Click("main/bottom/menu"));
  ASSERT_TRUE(game->Click("main/menu/card/rate"));
  game->Advance(0.2);
  ASSERT_TRUE(game->IsShown("rate"));
  ASSERT_TRUE(game->IsShown("rate/card/close"));
  EXPECT_TRUE(game->Back());
  game->Advance(1);
  EXPECT_FALSE(game->IsShown("rate"));
}

}  // namespace
