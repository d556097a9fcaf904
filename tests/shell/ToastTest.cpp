/*
 * Shows short messages through PopTextTipsManager and moves game time to check that the panel goes
 * after half a second, even when its text is empty.
 */
#include <gtest/gtest.h>

#include "shell/PopTextTipsManager.h"
#include "support/GameFixture.h"

using Toasts = GameFixture;

TEST_F(Toasts, HiddenHalfASecondLater) {
  Start();
  PopTextTipsManager::instance->ShowTips("hello");
  EXPECT_TRUE(game->IsShown("toast"));
  EXPECT_EQ(game->Text("toast/text"), "hello");
  game->Advance(0.45);
  EXPECT_TRUE(game->IsShown("toast"));
  game->Advance(0.1);
  EXPECT_FALSE(game->IsShown("toast"));
}

TEST_F(Toasts, SecondToastIsCutShortByTheFirstClose) {
  Start();
  PopTextTipsManager::instance->ShowTips("first");
  game->Advance(0.3);
  PopTextTipsManager::instance->ShowTips("second");
  EXPECT_EQ(game->Text("toast/text"), "second");
  // This is 0.55 seconds after the first toast but only 0.25 after the second. The close scheduled
  // by the first hides the panel, because a new toast does not put it off.
  game->Advance(0.25);
  EXPECT_FALSE(game->IsShown("toast"));
}

TEST_F(Toasts, EmptyTextStillShowsThePanel) {
  Start();
  PopTextTipsManager::instance->ShowTips("");
  EXPECT_TRUE(game->IsShown("toast"));
  game->Advance(0.55);
  EXPECT_FALSE(game->IsShown("toast"));
}
