#include "economy/BusinessTestFixture.h"
#include "platform/Layout.h"

class BusinessRows : public BusinessTest {
 protected:
  // Scrolls list t so that its content's top sits `offset` above the view's top.
  void ScrollTo(int t, float offset) {
    platform::Node* view = game->Find("main/list/" + std::to_string(t));
    auto* s = view->scrollView();
    const float travel = s->contentHeight - view->size.y;
    ASSERT_GE(travel, offset);
    const float target = 1 - offset / travel;
    platform::ScrollBy(*view, (s->verticalPosition - target) * travel);
  }
  // Scrolls list t to its end.
  void ScrollToEnd(int t) {
    platform::Node* view = game->Find("main/list/" + std::to_string(t));
    platform::ScrollBy(*view, view->scrollView()->contentHeight);
  }
  bool Running(const std::string& path) { return game->Find(path)->animator()->speed() > 0; }
  bool Shown(const std::string& path) { return game->Find(path)->activeSelf(); }
};

TEST_F(BusinessRows, BothThemesHaveEveryRowWithItsControls) {
  Start();
  for (int b = 0; b < 20; ++b) {
    SCOPED_TRACE(b);
    for (const char* child : {"panel",
                              "tap",
                              "levelUp",
                              "levelUp/count",
                              "levelUp/price",
                              "levelUp/cantLvUp",
                              "unlock",
                              "unlock/plate/shade",
                              "unlock/plate/price",
                              "goldBuff",
                              "panel/levelBadge/level",
                              "panel/progress/profit",
                              "panel/progress/progress0",
                              "panel/progress/progress1",
                              "panel/progress/progressMax",
                              "panel/timer/countdown",
                              "panel/manager",
                              "panel/iconBg/clickIma",
                              "panel/belt",
                              "panel/belt/product",
                              "panel/iconBg/upParticle",
                              "panel/milestoneTrack/milestone",
                              "panel/goldBadge"})
      EXPECT_NE(game->Find(Row(b, child)), nullptr) << child;
    EXPECT_NE(game->Find(Row(b, "tap"))->button(), nullptr);
  }
  for (const char* path :
       {"main/boostBar/lvUpType", "main/boostBar/goldBuff", "main/boostBar/rocket/time", "main/boostBar/double/time",
        "main/milestone/0", "main/milestone/1", "main/list/0/business/business7", "main/list/0/business/business8",
        "main/list/1/business/business12", "main/list/1/business/business13", "main/list/1/business/business19",
        "main/list/0/business/sparkle0"})
    EXPECT_NE(game->Find(path), nullptr) << path;
  // Only the current map's list shows; the first business of each map starts unlocked.
  EXPECT_TRUE(game->IsShown("main/list/0"));
  EXPECT_FALSE(game->IsShown("main/list/1"));
  EXPECT_TRUE(Shown(Row(10, "panel")));
  EXPECT_FALSE(Shown(Row(11, "panel")));
  // A locked row swaps its panel for the unlock plate, so exactly one of the two is on.
  EXPECT_TRUE(Shown(Row(11, "unlock")));
  // The two maps look different.
  const auto& a = game->Find(Row(0, "panel"))->image()->color;
  const auto& b = game->Find(Row(10, "panel"))->image()->color;
  EXPECT_TRUE(a.r != b.r || a.g != b.g || a.b != b.b);
}

TEST_F(BusinessRows, ControlsAnswerClicksAndTapsOnTheVisibleRow) {
  SkipWelcome();
  // Enough for the step to level 2, which costs 5.
  SetMoney(0, "1000");
  Start();
  EXPECT_TRUE(game->Click("main/list/0/business/0/tap"));
  EXPECT_GT(bm->businessProductLastTime[0], 0);
  // A tap on the level-up button's spot reaches it: row 0 sits at the top of list 0.
  platform::Node* button = game->Find(Row(0, "levelUp"));
  const auto place = platform::Place(*button, 1080, 1920);
  // Taps a screen point instead of naming the node, so layout and hit testing take part and not
  // just the button's handler.
  EXPECT_TRUE(game->Tap(place.cx, place.cy));
  EXPECT_EQ(SaveData::GetBusinessLevel(0), 2);
  // The hidden map's rows do not take clicks.
  EXPECT_FALSE(game->Click(Row(10, "tap")));
}

// The canvas takes the screen's shape and the lists fill what the top bar, the strip and the
// bottom bar leave: a 3:4 tablet's canvas is as high as the design, a 9:19.5 phone's taller.
TEST_F(BusinessRows, TheListsFitTheScreenShape) {
  struct Shape {
    int w, h;
    float listHeight;
  };
  for (const Shape& s : {Shape{1080, 1920, 1216}, Shape{1536, 2048, 1216}, Shape{1080, 2340, 1636}}) {
    GameOptions o;
    o.store = store;
    o.clock = clock;
    o.screenWidth = s.w;
    o.screenHeight = s.h;
    Game g(o);
    // As placed: a list narrowed for the buttons beside it is as tall as any.
    for (const char* list : {"main/list/0", "main/list/1"})
      EXPECT_NEAR(platform::Place(*g.Find(list), g.canvasWidth(), g.canvasHeight()).rect.h, s.listHeight, 0.01f)
          << s.w << "x" << s.h << " " << list;
  }
}

TEST_F(BusinessRows, CityDecorationsRestWhileScrolledAway) {
  IntroduceFeatures();
  Start();
  const std::string c = "main/list/0/business/";
  ScrollTo(0, 100);
  EXPECT_TRUE(Shown(c + "sparkle0"));
  EXPECT_FALSE(Shown(c + "sparkle2"));
  EXPECT_FALSE(Running(c + "business7"));
  ScrollTo(0, 2000);
  EXPECT_FALSE(Shown(c + "sparkle0"));
  EXPECT_TRUE(Shown(c + "sparkle1"));
  EXPECT_TRUE(Shown(c + "sparkle2"));
  EXPECT_FALSE(Running(c + "business7"));
  ScrollTo(0, 2500);
  EXPECT_TRUE(Running(c + "business7"));
  EXPECT_FALSE(Running(c + "business8"));
  ScrollTo(0, 2900);
  EXPECT_TRUE(Running(c + "business8"));
  ScrollTo(0, 3200);
  EXPECT_FALSE(Shown(c + "sparkle1"));
  // A frozen animation rests on its first frame.
  ScrollTo(0, 1000);
  EXPECT_EQ(game->Find(c + "business7")->animator()->state, "business7");
  EXPECT_EQ(game->Find(c + "business7")->animator()->time(), 0);
  // While the gold-buff markers show, scrolling leaves the decorations alone.
  ASSERT_TRUE(game->Click("main/boostBar/goldBuff"));
  ScrollTo(0, 2500);
  EXPECT_FALSE(Running(c + "business7"));
}

TEST_F(BusinessRows, OldTownDecorationsFollowTheirRows) {
  store->SetInt("NowType", 1);
  Start();
  store->SetInt("NowType", 1);
  bm->ShowBusinessUI();
  EXPECT_FALSE(game->IsShown("main/list/0"));
  EXPECT_TRUE(game->IsShown("main/list/1"));
  EXPECT_TRUE(game->Click(Row(10, "tap")));
  EXPECT_FLOAT_EQ(bm->businessProductLastTime[10], 2.0f);
  EXPECT_FALSE(game->Click(Row(0, "tap")));
  const std::string c = "main/list/1/business/";
  ScrollTo(1, 800);
  EXPECT_TRUE(Running(c + "business12"));
  EXPECT_TRUE(Running(c + "business13"));
  EXPECT_FALSE(Running(c + "business19"));
  ScrollTo(1, 1300);
  EXPECT_FALSE(Running(c + "business12"));
  EXPECT_TRUE(Running(c + "business13"));
  ScrollToEnd(1);
  EXPECT_TRUE(Running(c + "business19"));
  EXPECT_FALSE(Running(c + "business13"));
}
