/*
 * Builds a summary screen with one row per track and a detail screen with a grid of milestone
 * cells, then wires the menu entry that leads to them. The nodes start out blank and are handed to
 * AchievementsManager through its fields, so names, levels and rewards are filled in later. A tap
 * on a row switches to the detail panel through UIManager and then has the manager show that
 * track. Detail rows are built on demand through the addDetailRow hook. UIManager's panels must
 * exist before the build, because they are fetched from UIPanel and given children at once.
 */
#include "scene/screens/AchievementScreen.h"

#include <string>

#include "economy/BusinessCatalogue.h"
#include "progression/AchievementsManager.h"
#include "progression/TipsManager.h"
#include "scene/Game.h"
#include "scene/Theme.h"
#include "scene/kit/SceneKit.h"
#include "shell/UIManager.h"

using namespace scene;
using platform::Node;
using platform::TextAlign;

namespace {

constexpr float kRowHeight = 200;
constexpr float kRowPitch = 220;
// Y grows downwards from the screen's centre, so -640 to 900 gives a list 1540 tall, centred at
// 130. The progress strip ends at -650, just above it.
constexpr float kListTop = -640;
constexpr float kListBottom = 900;
constexpr float kCellWidth = 225;
// Cells 225 wide at a pitch of 240 leave gaps of 15; four of them span 945 and fit the row's 960.
constexpr float kCellPitch = 240;

// Scroll view between the progress strip and the bottom of the screen; returns the content.
Node* ScrollArea(Node* screen, const std::string& name, AchievementsManager&, Node*& view) {
  // The content starts exactly as tall as the view. A caller with longer content must raise both
  // the content's own height and the scroll view's contentHeight, as the summary list does.
  view = Box(screen, name, {0, (kListTop + kListBottom) / 2}, {1080, kListBottom - kListTop});
  Node* content = Box(view, "content", {0, 0}, {1080, view->size.y});
  auto& scroll = view->AddScrollView(content);
  scroll.contentHeight = view->size.y;
  scroll.verticalPosition = 1;
  return content;
}

// Returns the bar, whose slider carries the value, and hands back the "0/0" label through the out
// parameter.
Node* ProgressStrip(Node* screen, Node*& text) {
  Node* strip = Panel(screen, "progress", {0, -700}, {960, 100}, "round:50", Rgb(0x000000, 0.35f));
  strip->image()->raycastTarget = false;
  Glyph(strip, "icon", {-430, 0}, 64, "🏆", theme::Gold());
  Node* bar = ProgressBar(strip, "bar", {-30, 0}, {680, 56}, theme::Gold());
  text = Text(strip, "text", {390, 0}, {160, 70}, "0/0", 40, theme::White());
  return bar;
}

// Places row i by the content's height, so that height must be final before the first call. Row 0
// starts 20 below the content's top edge, and each further row lies 220 lower.
void BuildSummaryRow(Node* content, AchievementsManager& a, UIManager& ui, TipsManager& tips, int i) {
  const auto r = static_cast<std::size_t>(i);
  // Rows 0 to 9 pass their own index to the detail; the row after them passes kThemeRow for the
  // map-wide track.
  const int business = i < 10 ? i : AchievementsManager::kThemeRow;
  const float y = -content->size.y / 2 + 20 + kRowPitch * static_cast<float>(i) + kRowHeight / 2;
  Node* row = ButtonNode(content, "row" + std::to_string(i), {0, y}, {960, kRowHeight}, "round:36", theme::Card(),
                         [&a, &ui, business] {
                           ui.SwitchUI(static_cast<int>(UIType::achievementDetail));
                           a.ShowAchievementDetail(business);
                         });
  // The icon's disc in each map's colour.
  for (int t = 0; t < 2; ++t) {
    // Both maps' discs lie in the same spot. Each is registered in its map's list on TipsManager,
    // and only the first map's starts visible.
    Node* disc =
        Panel(row, "disc" + std::to_string(t), {-370, 0}, {160, 160}, "circle", t == 0 ? Rgb(0xdce9ff) : Rgb(0xf0d9a8));
    disc->image()->raycastTarget = false;
    disc->SetActive(t == 0);
    (t == 0 ? tips.Theme0Btn : tips.Theme1Btn).push_back(disc);
  }
  a.businessImageBig[r] = Glyph(row, "icon", {-370, 0}, 110, "🏆", theme::Accent(0));
  a.businessName[r] = Text(row, "name", {-120, -45}, {340, 70}, "", 44, theme::Ink(), TextAlign::Left);
  a.businessName[r]->label()->bold = true;
  a.businessLevelNow[r] = Text(row, "level", {-120, 40}, {340, 60}, "", 36, Rgb(0x5b6b88), TextAlign::Left);
  Node* arrow = Box(row, "arrow", {0, 40}, {200, 60});
  Glyph(arrow, "icon", {30, 0}, 44, "➜", theme::Accent(0));
  a.nextLevelLayer[r] = Text(arrow, "next", {120, 0}, {140, 60}, "", 38, theme::Ink(), TextAlign::Left);
  a.arrowAndNum[r] = arrow;
  a.businessImageSmall[r] = Glyph(row, "small", {280, -45}, 64, "🏆", theme::Accent(0));
  a.type[r] = Text(row, "kind", {250, 40}, {150, 60}, "", 34, Rgb(0x5b6b88), TextAlign::Right);
  a.multiple[r] = Text(row, "reward", {370, 40}, {120, 64}, "", 46, theme::Green(), TextAlign::Left);
  a.multiple[r]->label()->bold = true;
}

// One grid row of four milestone cells, hidden until a detail fills it.
void AddDetailRow(Node* content, AchievementsManager& a) {
  // The row's index is the number of rows already in DetailGroup, so the row has to be pushed at
  // the end for the next one to get a new name.
  const int g = static_cast<int>(a.DetailGroup.size());
  Node* row = Box(content, "row" + std::to_string(g), {0, 0}, {960, AchievementsManager::kGridRowHeight});
  for (int c = 0; c < AchievementsManager::kCellsPerRow; ++c) {
    // Columns 0 to 3 land at x = -360, -120, 120 and 360, symmetric about the centre.
    Node* cell = Box(row, "cell" + std::to_string(c), {-360 + kCellPitch * static_cast<float>(c), 0},
                     {kCellWidth, AchievementsManager::kGridRowHeight - AchievementsManager::kGridGap});
    Node* frame = Panel(cell, "frame", {0, 0}, cell->size, "round:30", Rgb(0xf0f8fc));
    frame->image()->raycastTarget = false;
    Panel(frame, "inner", {0, -40}, {170, 170}, "circle", Rgb(0x808080))->image()->raycastTarget = false;
    Text(cell, "level", {0, -145}, {210, 50}, "", 36, theme::Ink())->label()->bold = true;
    Text(cell, "reward", {75, 85}, {90, 56}, "", 40, theme::Green(), TextAlign::Left)->label()->bold = true;
    Text(cell, "kind", {-40, 85}, {130, 50}, "", 30, Rgb(0x5b6b88), TextAlign::Right);
    Glyph(cell, "icon", {0, -40}, 110, "🏆", theme::Accent(0));
    Glyph(cell, "reached", {0, 140}, 46, "✔", theme::Green());
    Glyph(cell, "locked", {0, 140}, 42, "🔒", Rgb(0x808080));
    cell->SetActive(false);
  }
  row->SetActive(false);
  a.DetailGroup.push_back(row);
}

void SetLooks(AchievementsManager& a) {
  for (std::size_t k = 0; k < a.businessSprite.size(); ++k) {
    // Tracks 0 to 9 and track 20 take the city's blue; the others take the old town's red.
    const bool city = k < 10 || k == 20;
    a.businessSprite[k] = {std::string("glyph:") + business::kTrackGlyphs[k], city ? Rgb(0x1f5fbf) : Rgb(0x8c2f1b)};
  }
  a.arrowPositions = {20, 40, 60, 80};
  a.rewardEnglishX = 392;
  a.detailRewardEnglishX = 85;
}

}  // namespace

void BuildAchievementScreens(Game& game, UIManager& ui, AchievementsManager& a, TipsManager& tips) {
  SetLooks(a);
  Node* summary = ui.UIPanel[static_cast<int>(UIType::achievement)];
  ScreenBackdrop(summary, tips);
  ScreenHeader(game, summary, tips, "成就", [&ui] { ui.ReturnFormerUI(); });
  a.AchievementsProgress = ProgressStrip(summary, a.AchievementsProgressText);
  Node* list = ScrollArea(summary, "list", a, a.AchievementScroll);
  const float height = 40 + kRowPitch * AchievementsManager::kRows;
  a.AchievementScroll->scrollView()->contentHeight = height;
  // The rows are laid out from this size, so it is set before the loop. The 40 extra units leave
  // 20 above the first row and 40 below the last.
  list->size.y = height;
  for (int i = 0; i < AchievementsManager::kRows; ++i) BuildSummaryRow(list, a, ui, tips, i);

  Node* detail = ui.UIPanel[static_cast<int>(UIType::achievementDetail)];
  ScreenBackdrop(detail, tips);
  a.businessTitle = ScreenHeader(game, detail, tips, "业务成就", [&ui, &a] {
    // The manager closes its detail before the UI goes back to the former screen.
    a.CloseAchievementDetail();
    ui.ReturnFormerUI();
  });
  a.AchievementDetailProgress = ProgressStrip(detail, a.AchievementDetailProgressText);
  Node* grid = ScrollArea(detail, "grid", a, a.AchievementDetailScroll);
  a.addDetailRow = [grid, &a] { AddDetailRow(grid, a); };

  // The entry is wired only if the menu has already been built; otherwise this step is skipped and
  // the screens stay without a menu entry.
  if (Node* entry = game.Find("main/menu/card/achievement")) {
    Node* menu = game.Find("main/menu");
    entry->button()->onClick = [&ui, menu] {
      platform::SetActive(menu, false);
      ui.SwitchUI(static_cast<int>(UIType::achievement));
    };
    entry->SetActive(true);
  }
}
