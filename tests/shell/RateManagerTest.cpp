/*
 * Checks when the rating prompt appears and what a rating does, stepping a manual clock over the
 * eight-hour waits. PopRatePanel is the timed request: the first call only starts the wait, later
 * ones show the panel when it is due. ShowRatePanel opens it at once, and Change feeds in a slider
 * value. The request count and the praise flag live in the saved data and decide whether the
 * prompt comes again.
 */
#include <gtest/gtest.h>

#include "persistence/SaveData.h"
#include "shell/RateManager.h"
#include "shell/UIManager.h"
#include "support/GameFixture.h"

namespace {

class RatePrompt : public GameFixture {
 protected:
  RateManager& rate() { return *RateManager::instance; }
  bool Shown() { return game->IsShown("rate"); }
  // A star counts as lit when its gray cover is not shown, so the number means something only
  // while the panel is open.
  int LitStars() {
    int lit = 0;
    for (int k = 0; k < 5; ++k)
      if (!game->IsShown("rate/card/slider/star" + std::to_string(k) + "/gray")) ++lit;
    return lit;
  }
  void Close() { ASSERT_TRUE(game->Click("rate/card/later")); }
};

}  // namespace

TEST_F(RatePrompt, FirstRequestOnlySchedulesThePromptEightHoursAhead) {
  Start();
  rate().PopRatePanel();
  EXPECT_FALSE(Shown());
  EXPECT_EQ(SaveData::GetShowPraiseNum(), 1);
  clock->Advance(7 * 3600);
  rate().PopRatePanel();
  EXPECT_FALSE(Shown());
  clock->Advance(3600);
  rate().PopRatePanel();
  EXPECT_TRUE(Shown());
  EXPECT_EQ(SaveData::GetShowPraiseNum(), 2);
  EXPECT_EQ(LitStars(), 4);
}

TEST_F(RatePrompt, ShowsAtMostThreeTimesEightHoursApart) {
  Start();
  rate().PopRatePanel();
  int shown = 0;
  // Twelve steps of four hours make 48. The prompt is due at hours 8, 16 and 24, and the three
  // further waits up to hour 48 must pass without it.
  for (int i = 0; i < 12; ++i) {
    clock->Advance(4 * 3600);
    rate().PopRatePanel();
    if (Shown()) {
      ++shown;
      Close();
      rate().PopRatePanel();  // straight after a prompt: not yet due again
      EXPECT_FALSE(Shown());
    }
  }
  EXPECT_EQ(shown, 3);
  EXPECT_EQ(SaveData::GetShowPraiseNum(), RateManager::kLastRequest);
}

TEST_F(RatePrompt, CloseButtonsShowFromTheStart) {
  Start();
  rate().ShowRatePanel();
  EXPECT_TRUE(game->IsShown("rate/card/close"));
  EXPECT_TRUE(game->IsShown("rate/card/later"));
  ASSERT_TRUE(game->Click("rate/card/close"));
  EXPECT_FALSE(Shown());
}

TEST_F(RatePrompt, SliderValuesPickTheRating) {
  struct Case {
    float value;
    int lit;  // stars lit afterwards
    bool praised;
  };
  // The values fit bands a fifth wide, so 0.5 gives three stars, and choosing four or more saves
  // praise. 0.0 changes nothing: the four stars lit when the panel opens stay lit, and no praise
  // is saved.
  const Case cases[] = {{0.1f, 1, false},
                        {0.2f, 2, false},
                        {0.5f, 3, false},
                        {0.7f, 4, true},
                        {0.9f, 5, true},
                        // Widened, the float nearest 0.8 lies just above it.
                        {0.8f, 5, true},
                        {0.6f, 4, true},
                        {0.0f, 4, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    Restart();
    // Restart keeps the store, so a praise flag set by one case would still be there in the next;
    // 0.0, the last case, would then read 1.
    store->SetInt("IsPraise", 0);
    rate().ShowRatePanel();
    rate().Change(c.value);
    EXPECT_EQ(LitStars(), c.lit);
    EXPECT_TRUE(game->IsShown("rate/card/close"));
    EXPECT_EQ(SaveData::GetIsPraise(), c.praised ? 1 : 0);
  }
}

TEST_F(RatePrompt, TappingAStarRatesThroughTheSlider) {
  Start();
  rate().ShowRatePanel();
  ASSERT_TRUE(game->Click("rate/card/slider/star1"));
  EXPECT_EQ(LitStars(), 2);
  EXPECT_TRUE(game->IsShown("rate/card/later"));
  ASSERT_TRUE(game->Click("rate/card/slider/star4"));
  EXPECT_EQ(LitStars(), 5);
  EXPECT_EQ(SaveData::GetIsPraise(), 1);
  EXPECT_TRUE(Shown()) << "the panel stays until the player closes it";
}

TEST_F(RatePrompt, HighRatingEndsPromptingForGoodButThreeStarsDoNot) {
  Start();
  rate().PopRatePanel();
  clock->Advance(8 * 3600);
  rate().PopRatePanel();
  ASSERT_TRUE(Shown());
  rate().Change(0.5f);
  Close();
  clock->Advance(8 * 3600);
  rate().PopRatePanel();
  ASSERT_TRUE(Shown()) << "three stars ask again later";
  rate().Change(0.9f);
  Close();
  clock->Advance(8 * 3600);
  // Only two prompts have been shown, one short of the limit of three, so it is the praise flag
  // that keeps this one away.
  rate().PopRatePanel();
  EXPECT_FALSE(Shown());
}

TEST_F(RatePrompt, ComingBackToTheMainScreenAsksWhenDue) {
  SkipWelcome();
  Start();
  UIManager::instance->SwitchUI(9);
  UIManager::instance->ReturnFormerUI();
  // Returning to the main screen made the first request, which only starts the wait.
  EXPECT_EQ(SaveData::GetShowPraiseNum(), 1);
  EXPECT_FALSE(Shown());
  clock->Advance(8 * 3600);
  UIManager::instance->SwitchUI(9);
  UIManager::instance->ReturnFormerUI();
  EXPECT_TRUE(Shown());
  EXPECT_FALSE(UIManager::instance->MainPanelChildClose());
}

TEST_F(RatePrompt, MenuEntryOpensThePrompt) {
  Start();
  ASSERT_TRUE(game->Click("main/bottom/menu"));
  ASSERT_TRUE(game->Click("main/menu/card/rate"));
  EXPECT_TRUE(Shown());
  EXPECT_FALSE(game->IsShown("main/menu"));
}
