/*
 * Lays out the career card with its badge and four statistic rows, and stores the badge and value
 * labels in CareerManager. It also wires and shows the menu's career slot, which starts hidden.
 * The career panel and the menu must therefore exist before it runs.
 */
#include "scene/screens/CareerScreen.h"

#include <string>

#include "progression/CareerManager.h"
#include "scene/Game.h"
#include "scene/Theme.h"
#include "scene/kit/SceneKit.h"
#include "shell/UIManager.h"

using namespace scene;
using platform::Node;
using platform::TextAlign;

namespace {

// Returns the value label, not the row, because that is the node CareerManager keeps; its text
// starts empty. Rows are 150 high, so the caller's steps of 170 in y leave gaps of 20.
Node* StatRow(Game& game, Node* card, const std::string& name, float y, const char* glyph, platform::Color iconColor,
              const char* captionKey) {
  Node* row = Panel(card, name, {0, y}, {820, 150}, "round:36", Rgb(0xf1e4cc));
  row->image()->raycastTarget = false;
  Glyph(row, "icon", {-340, 0}, 80, glyph, iconColor);
  LocalizedText(game, row, "caption", {-100, 0}, {380, 80}, captionKey, 40, Rgb(0x6b5a45), TextAlign::Left);
  Node* value = Text(row, "value", {230, 0}, {340, 100}, "", 52, theme::Ink(), TextAlign::Right);
  value->label()->bold = true;
  return value;
}

}  // namespace

void BuildCareerScreen(Game& game, UIManager& ui, CareerManager& career, TipsManager& tips) {
  Node* screen = ui.UIPanel[static_cast<int>(UIType::career)];
  ScreenBackdrop(screen, tips);
  ScreenHeader(game, screen, tips, "生涯", [&ui] { ui.ReturnFormerUI(); });
  Node* card = Panel(screen, "card", {0, 20}, {920, 1060}, "round:48", theme::Card());
  Node* disc = Panel(card, "disc", {0, -340}, {260, 260}, "circle", Rgb(0xfff4d6));
  disc->image()->raycastTarget = false;
  career.labelIma = Glyph(disc, "badge", {0, 0}, 180, "🏙", theme::Accent(0));
  career.themeSprite = {SpriteLook{"glyph:🏙", Rgb(0x1f5fbf)}, SpriteLook{"glyph:🏯", Rgb(0x8c2f1b)}};
  career.money = StatRow(game, card, "money", -110, "💰", theme::Gold(), "当前资金");
  career.moneyCareer = StatRow(game, card, "career", 60, "📈", theme::Green(), "生涯总收入");
  career.resetTimes = StatRow(game, card, "resets", 230, "👼", Rgb(0xe0a100), "天使兑换次数");
  career.star = StatRow(game, card, "stars", 400, "⭐", theme::Gold(), "星级");

  if (Node* entry = game.Find("main/menu/card/career")) {
    Node* menu = game.Find("main/menu");
    entry->button()->onClick = [&ui, &career, menu] {
      // The menu keeps its own active flag, so it is closed before the switch; otherwise it could
      // still be open on the way back.
      platform::SetActive(menu, false);
      ui.SwitchUI(static_cast<int>(UIType::career));
      career.ShowCareerPanel();
    };
    entry->SetActive(true);
  }
}
