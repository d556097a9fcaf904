// Geometry a player notices: icons never over the numbers they label, decorations inside
// their cards and clear of the bars.
#include <gtest/gtest.h>

#include <string>

#include "platform/Layout.h"
#include "support/GameFixture.h"

namespace {

class CardLayout : public GameFixture {
 protected:
  // Places the node on a canvas of the root's own size, so rectangles taken from different paths
  // share one coordinate system. A path that finds nothing records a failure and yields a default
  // Rect, and the test carries on.
  platform::Rect RectOf(const std::string& path) {
    const platform::Node* n = game->Find(path);
    EXPECT_NE(n, nullptr) << path;
    if (!n) return {};
    return platform::Place(*n, game->root().size.x, game->root().size.y).rect;
  }
  // Edges that touch count as inside, so a decoration may sit flush with its card's border.
  static bool Inside(const platform::Rect& inner, const platform::Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
  }
};

}  // namespace

TEST_F(CardLayout, TopBarIconsStayClearOfTheirValues) {
  Start();
  // The third pair compares the whole angels group with the money, not an icon with its own value:
  // the group must not run into its neighbour.
  const std::pair<const char*, const char*> pairs[] = {
      {"main/top0/cashIcon", "main/top0/money"},
      {"main/top0/angels/icon", "main/top0/angels/count"},
      {"main/top0/angels", "main/top0/money"},
      {"main/counters/diaChip/icon", "main/counters/diaChip/dia"},
      {"main/counters/goldChip/icon", "main/counters/goldChip/gold"},
      {"main/counters/boostChip/icon", "main/counters/boostChip/boost"},
      {"main/counters/moneyBoxChip/icon", "main/counters/moneyBoxChip/moneyBox"}};
  for (const auto& [icon, value] : pairs) EXPECT_FALSE(RectOf(icon).Overlaps(RectOf(value))) << icon << " / " << value;
}

TEST_F(CardLayout, ManagerBadgeAndDecorationsStayInsideTheirCardAndOffTheBars) {
  Start();
  for (int b = 0; b < 10; ++b) {
    const std::string row = "main/list/0/business/" + std::to_string(b) + "/panel";
    EXPECT_FALSE(RectOf(row + "/manager").Overlaps(RectOf(row + "/progress"))) << b;
    EXPECT_FALSE(RectOf(row + "/name").Overlaps(RectOf(row + "/progress"))) << b;
  }
  struct Decoration {
    const char* path;
    int business;
  };
  const Decoration decorations[] = {{"main/list/0/business/business7", 7},
                                    {"main/list/0/business/business8", 8},
                                    {"main/list/1/business/business12", 12},
                                    {"main/list/1/business/business13", 13},
                                    {"main/list/1/business/business19", 19}};
  for (const Decoration& d : decorations) {
    // The list number is the business number divided by ten, while the row keeps the full number:
    // 12 gives main/list/1/business/12/panel and 7 gives main/list/0/business/7/panel.
    const std::string row =
        "main/list/" + std::to_string(d.business / 10) + "/business/" + std::to_string(d.business) + "/panel";
    // A decoration hangs beside the rows under the business node, not inside a panel, so nothing
    // in the tree ties it to its card. Its place has to be measured.
    const platform::Rect r = RectOf(d.path);
    EXPECT_TRUE(Inside(r, RectOf(row))) << d.path;
    for (const char* part : {"/progress", "/belt", "/timer"})
      EXPECT_FALSE(r.Overlaps(RectOf(row + part))) << d.path << part;
  }
}

TEST_F(CardLayout, TheMenuShowsItsEntriesWithoutHolesAndItsSwitchesClearOfTheirLabels) {
  Start();
  ASSERT_TRUE(game->Click("main/bottom/menu"));
  const char* order[] = {"settings", "timeTools", "boost", "exchange", "achievement", "career", "rate", "feedback"};
  // Counts the entries that are shown. A hidden entry is skipped without raising k, so the next
  // shown one is expected in its slot, and a gap fails the position checks.
  int k = 0;
  for (const char* name : order) {
    const platform::Node* row = game->Find(std::string("main/menu/card/") + name);
    ASSERT_NE(row, nullptr) << name;
    if (!row->activeSelf()) continue;
    // Even k is the left column, odd k the right, and the row is k / 2 in whole numbers. For k = 3
    // that is x 205 and y -340 + 1 * 150 = -190.
    EXPECT_FLOAT_EQ(row->position.x, k % 2 == 0 ? -205.f : 205.f) << name;
    EXPECT_FLOAT_EQ(row->position.y, -340.f + static_cast<float>(k / 2) * 150) << name;
    ++k;
  }
  // Without a minimum the loop would pass with the whole menu hidden.
  EXPECT_GE(k, 4);
  // The switches moved to the settings screen.
  ASSERT_TRUE(game->Click("main/menu/card/settings"));
  for (const char* name : {"music", "effects"}) {
    const std::string row = std::string("settings/") + name;
    EXPECT_FALSE(RectOf(row + "/label").Overlaps(RectOf(row + "/on"))) << name;
  }
}
