#include <string>

#include "progression/ProgressionFixture.h"
#include "shell/UIManager.h"

namespace {

struct Shape {
  const char* name;
  int width, height;
  friend void PrintTo(const Shape& s, std::ostream* os) { *os << s.name; }
};

class PurchaseScreenShapes : public ProgressionTest, public ::testing::WithParamInterface<Shape> {};

// Bars keep to the top of the canvas and the lists reach its bottom, however tall the window.
TEST_P(PurchaseScreenShapes, BarsAtTheTopListsDownToTheBottom) {
  screenWidth = GetParam().width;
  screenHeight = GetParam().height;
  Start();
  for (const char* screen : {"manager", "upgrade"}) {
    SCOPED_TRACE(screen);
    // Opened as any caller opens it (the tutorial goes through the screen stack too).
    UIManager::instance->SwitchUI(
        static_cast<int>(std::string(screen) == "manager" ? UIType::manager : UIType::upgrade));
    const platform::Node* panel = game->Find(screen);
    const float top = -panel->size.y / 2, bottom = panel->size.y / 2;
    const platform::Node* bar = game->Find(std::string(screen) + "/0/top");
    EXPECT_FLOAT_EQ(bar->position.y - bar->size.y / 2, top);
    EXPECT_FLOAT_EQ(game->Find(std::string(screen) + "/back")->position.y, top + 90);
    const platform::Node* list = game->Find(std::string(screen) == "manager" ? "manager/0/list" : "upgrade/list");
    EXPECT_FLOAT_EQ(list->position.y + list->size.y / 2, bottom);
    EXPECT_GE(list->position.y - list->size.y / 2, bar->position.y + bar->size.y / 2);
    ASSERT_TRUE(game->Click(std::string(screen) + "/back"));
    EXPECT_TRUE(game->IsShown("main"));
  }
}

INSTANTIATE_TEST_SUITE_P(Phones, PurchaseScreenShapes,
                         ::testing::Values(Shape{"design", 1080, 1920}, Shape{"tall", 1080, 2340},
                                           Shape{"tablet", 1536, 2048}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
