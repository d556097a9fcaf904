/*
 * Builds two matching panels, rocket and double profit, with one routine that takes their
 * differences as a small record. The panel, slider and time nodes go into ToolManager's fields,
 * and both panels join UIManager's list of main-screen child panels. A chip on the main screen
 * shows its panel and has ToolManager fill it; the buy button calls ToolManager directly.
 */
#include <functional>
#include <string>

#include "boosters/ToolManager.h"
#include "scene/Game.h"
#include "scene/Theme.h"
#include "scene/boosters/BoosterScreens.h"
#include "scene/kit/SceneKit.h"
#include "shell/UIManager.h"

using namespace scene;
using platform::Node;

namespace {

// Holds bare pointers to its strings. The records below are locals, but their strings are literals
// and last for the whole run, so a pointer kept by a widget stays valid.
struct BoostPanelLook {
  const char* name;
  const char* titleKey;
  const char* detailKey;
  const char* glyph;
  platform::Color color;
  const char* videoTag;
};

// The nodes that ToolManager needs after building, passed as plain pointers without ownership.
struct BoostPanelParts {
  Node* panel;
  Node* slider;
  Node* time;
};

BoostPanelParts BuildPanel(Game& game, Node& root, const BoostPanelLook& look, std::function<void()> buy) {
  Node* card = ModalCard(game, root, look.name, {900, 1040}, look.titleKey, {});
  Node* panel = card->parent();
  // The card's parent is what gets shown and hidden, not the card alone. It is known only once
  // ModalCard has returned, so the close handler is set here.
  card->FindChild("close")->button()->onClick = [panel] { panel->SetActive(false); };
  Node* halo = Panel(card, "halo", {0, -230}, {280, 280}, "circle", Rgb(0xdce9ff));
  halo->image()->raycastTarget = false;
  Glyph(halo, "icon", {0, 0}, 190, look.glyph, look.color);
  LocalizedText(game, card, "detail", {0, -40}, {800, 70}, look.detailKey, 38, Rgb(0x6b5a45));
  Node* slider = ProgressBar(card, "slider", {0, 60}, {760, 64}, look.color, Rgb(0x1b2a44, 0.2f));
  Node* time = Text(card, "time", {0, 140}, {600, 80}, "00:00:00", 60, theme::Ink());
  time->label()->bold = true;
  LocalizedText(game, card, "cap", {0, 205}, {700, 50}, "最多24小时", 32, Rgb(0x8a7a65));
  VideoButton(game, card, "video", {-200, 360}, {380, 130}, look.videoTag, "免费");
  // The label takes its price from ToolManager's constant, so a change there shows here without an
  // edit.
  IconButton(game, card, "buy", {200, 360}, {380, 130}, Rgb(0x7b61ff), "💎",
             Plain(std::to_string(ToolManager::kBoostHourPrice)), std::move(buy));
  return {panel, slider, time};
}

// The strip's chip opens its panel, filled at once and then every frame while shown.
void WireChip(Game& game, const char* path, Node* panel, std::function<void()> fill) {
  // The handler runs long after this function has returned, so it takes over fill and copies the
  // panel pointer.
  WireSlot(game, path, [panel, fill = std::move(fill)] {
    panel->SetActive(true);
    fill();
  });
}

}  // namespace

void BuildBoostTimePanels(Game& game, Node& root, UIManager& ui, ToolManager& tools) {
  const BoostPanelLook rocket{"rocketPanel", "火箭加速", "生产速度翻倍，每次加1小时", "🚀", Rgb(0xff7043), "rocket,0"};
  const BoostPanelLook twice{"doublePanel", "双倍收益", "利润翻倍，每次加1小时", "💰", Rgb(0xe0a400), "doubleProfit,0"};
  const BoostPanelParts r = BuildPanel(game, root, rocket, [&tools] { tools.BuyRocket(); });
  tools.rocketPanel = r.panel;
  tools.rocketSlider = r.slider;
  tools.rocketTimeText = r.time;
  const BoostPanelParts d = BuildPanel(game, root, twice, [&tools] { tools.BuyDouble(); });
  tools.doublePanel = d.panel;
  tools.doubleSlider = d.slider;
  tools.doubleTimeText = d.time;
  ui.mainPanelChildPanel.push_back(r.panel);
  ui.mainPanelChildPanel.push_back(d.panel);

  // Wired last, when ToolManager already holds its nodes, so the first click finds them set.
  WireChip(game, "main/boostBar/rocket", r.panel, [&tools] { tools.ShowRocketPanel(); });
  WireChip(game, "main/boostBar/double", d.panel, [&tools] { tools.ShowDoublePanel(); });
}
