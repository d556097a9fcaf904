/*
 * Checks the manager and upgrade screens both as laid out and as touched. One group starts the
 * game at several window shapes and compares the edges of bar, back button and list with the
 * panel's own height. The other plays through a hire and a purchase by tapping screen positions,
 * so a node lying over a button makes the test fail as it would stop a player.
 */
#include <string>

#include "platform/Layout.h"
#include "progression/ProgressionFixture.h"
#include "shell/UIManager.h"

namespace {

struct Shape {
  const char* name;
  int width, height;
  // GoogleTest finds this by argument type and prints the name in its messages instead of the
  // struct's raw bytes.
  friend void PrintTo(const Shape& s, std::ostream* os) { *os << s.name; }
};

class PurchaseScreenShapes : public ProgressionTest, public ::testing::WithParamInterface<Shape> {};

// Bars keep to the top of the canvas and the lists reach its bottom, however tall the window.
TEST_P(PurchaseScreenShapes, BarsAtTheTopListsDownToTheBottom) {
  // Set before Start(), which copies the size into the game's options.
  screenWidth = GetParam().width;
  screenHeight = GetParam().height;
  Start();
  for (const char* screen : {"manager", "upgrade"}) {
    SCOPED_TRACE(screen);
    // Opened as any caller opens it (the tutorial goes through the screen stack too).
    UIManager::instance->SwitchUI(
        static_cast<int>(std::string(screen) == "manager" ? UIType::manager : UIType::upgrade));
    const platform::Node* panel = game->Find(screen);
    // Positions are centres measured from the panel's middle, with y growing downwards: a panel
    // 1920 high runs from -960 to 960 and its back button sits at -870.
    const float top = -panel->size.y / 2, bottom = panel->size.y / 2;
    const platform::Node* bar = game->Find(std::string(screen) + "/0/top");
    EXPECT_FLOAT_EQ(bar->position.y - bar->size.y / 2, top);
    EXPECT_FLOAT_EQ(game->Find(std::string(screen) + "/back")->position.y, top + 90);
    const platform::Node* list = game->Find(std::string(screen) == "manager" ? "manager/0/list" : "upgrade/list");
    EXPECT_FLOAT_EQ(list->position.y + list->size.y / 2, bottom);
    // The list may touch the bar's lower edge but not slide under it.
    EXPECT_GE(list->position.y - list->size.y / 2, bar->position.y + bar->size.y / 2);
    ASSERT_TRUE(game->Click(std::string(screen) + "/back"));
    EXPECT_TRUE(game->IsShown("main"));
  }
}

INSTANTIATE_TEST_SUITE_P(Phones, PurchaseScreenShapes,
                         ::testing::Values(Shape{"design", 1080, 1920}, Shape{"tall", 1080, 2340},
                                           Shape{"tablet", 1536, 2048}),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace

namespace {

class PurchaseScreenTaps : public ProgressionTest {
 protected:
  // Taps the middle of a node as a finger would: whatever lies on top there answers.
  bool TapOn(const std::string& path) {
    // The size given to Place() below is the fixture's default window, so this helper suits tests
    // that leave screenWidth and screenHeight alone. A missing node returns false, just like a tap
    // that nothing answers.
    const platform::Node* n = game->Find(path);
    if (!n) return false;
    const platform::Rect r = platform::Place(*n, 1080, 1920).rect;
    return game->Tap(r.x + r.w / 2, r.y + r.h / 2);
  }
};

TEST_F(PurchaseScreenTaps, AFingerHiresBuysAndComesBack) {
  SkipWelcome();
  // Enough for both purchases: 300000 less 1000 for the first manager leaves 299000, above the
  // 250000 of the first upgrade.
  SetMoney(0, "300000");
  Start();
  ASSERT_TRUE(TapOn("main/bottom/manager"));
  ASSERT_TRUE(game->IsShown("manager/0"));
  EXPECT_FALSE(TapOn("manager/0/list/content/1/cash")) << "a covered row does not answer";
  ASSERT_TRUE(TapOn("manager/0/list/content/0/cash"));
  EXPECT_TRUE(Hired(0, 0));
  ASSERT_TRUE(TapOn("manager/back"));
  ASSERT_TRUE(TapOn("main/bottom/upgrade"));
  ASSERT_TRUE(game->IsShown("upgrade/list/content/0"));
  ASSERT_TRUE(TapOn("upgrade/list/content/0/buy"));
  EXPECT_EQ(SaveData::GetBusinessProfitMultipleTemporary(0), platform::BigInteger(3));
  ASSERT_TRUE(TapOn("upgrade/tabs/angel"));
  ASSERT_TRUE(TapOn("upgrade/tabs/cash"));
  ASSERT_TRUE(TapOn("upgrade/back"));
  EXPECT_TRUE(game->IsShown("main"));
}

}  // namespace
