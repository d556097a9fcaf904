/*
 * Builds the frame shared by the purchase screens and refits it to the real canvas. The builders
 * place parts for a 1080 by 1920 design, with the origin at the centre and y growing downwards;
 * the fitting step then finds them by name. Those names are therefore a contract: a direct child
 * with an unrecognised name is taken for a map's part and stretched over the whole screen.
 */
#include "scene/boosters/PurchaseScreen.h"

#include <algorithm>

#include "platform/Layout.h"
#include "scene/Game.h"
#include "scene/Theme.h"
#include "scene/kit/SceneKit.h"
#include "shell/UIManager.h"

using platform::Node;
using platform::TextAlign;

namespace scene {

namespace {

// Returns the number label, not the chip, so callers can set the value directly. In a 300-wide
// chip the icon spans -133 to -71 and the label -65 to 125, so they do not touch.
Node* Counter(Node* bar, const std::string& name, float x, float width, const std::string& glyph,
              platform::Color iconColor) {
  Node* chip = Panel(bar, name, {x, 70}, {width, 84}, "round:42", Rgb(0x000000, 0.28f));
  chip->image()->raycastTarget = false;
  Glyph(chip, "icon", {-width / 2 + 48, 0}, 62, glyph, iconColor);
  Node* value = Text(chip, "value", {30, 0}, {width - 110, 74}, "0", 48, theme::White(), TextAlign::Left);
  value->label()->bold = true;
  return value;
}

// Keeps a node at its design distance from the top edge of a screen of height h.
void ToTop(Node* n, float designFromTop, float h) {
  if (n) n->position.y = -h / 2 + designFromTop;
}

void FitList(Node* view, float listTop, float w, float h) {
  // A missing node or one without a scroll view is skipped, so callers can pass a FindChild result
  // unchecked.
  if (!view || !view->scrollView()) return;
  // The clamp keeps the height from going negative on a screen shorter than listTop.
  view->size = {w, std::max(0.f, h - listTop)};
  // The position is the view's centre: with h 2400 and listTop 300 the view is 2100 high and
  // centred at -1200 + 300 + 1050 = 150.
  view->position.y = -h / 2 + listTop + view->size.y / 2;
  // Comes last, so that the scrolling is applied to the new size and position.
  platform::ApplyScroll(*view);
}

}  // namespace

void FitPurchaseScreen(Node& screen, float listTop) {
  const float w = screen.size.x, h = screen.size.y;
  for (const auto& child : screen.children()) {
    Node* n = child.get();
    const std::string& name = n->name();
    if (name == "title" || name == "back") {
      ToTop(n, 90, h);
    } else if (name == "tabs") {
      // Half the tabs' own height is added so that their top edge, not their centre, meets the
      // bottom of the bar.
      ToTop(n, kPurchaseBarHeight + n->size.y / 2, h);
    } else if (name == "list") {
      FitList(n, listTop, w, h);
    } else {
      // A map's part: its backdrop, its bar and maybe its own list.
      n->size = {w, h};
      for (const char* fill : {"background", "shade"})
        if (Node* f = n->FindChild(fill)) f->size = {w, h};
      if (Node* bar = n->FindChild("top")) {
        bar->size.x = w;
        ToTop(bar, kPurchaseBarHeight / 2, h);
      }
      FitList(n->FindChild("list"), listTop, w, h);
    }
  }
}

PurchaseHeader BuildPurchaseBackdrop(Node* parent, int t) {
  Node* bg = Panel(parent, "background", {0, 0}, {1080, 1920}, "bg:" + std::to_string(t), theme::White());
  bg->image()->raycastTarget = false;
  Panel(parent, "shade", {0, 0}, {1080, 1920}, "rect", Rgb(0x000000, 0.18f))->image()->raycastTarget = false;
  // Half the bar's height below the design's top edge at -960, so the bar spans -960 to -660 until
  // it is fitted.
  Node* bar =
      Panel(parent, "top", {0, -960 + kPurchaseBarHeight / 2}, {1080, kPurchaseBarHeight}, "round:0", theme::Bar(t));
  PurchaseHeader h;
  h.money = Counter(bar, "money", -170, 560, "💰", theme::Gold());
  h.angels = Counter(bar, "angels", 300, 300, "👼", Rgb(0xfff2b0));
  return h;
}

void BuildPurchaseTitle(Game& game, Node* screen, UIManager& ui, const std::string& titleKey) {
  Node* title = LocalizedText(game, screen, "title", {0, -960 + 90}, {600, 100}, titleKey, 64, theme::White());
  title->label()->bold = true;
  Node* back = ButtonNode(screen, "back", {-440, -960 + 90}, {130, 110}, "round:55", Rgb(0xffffff, 0.92f),
                          [&ui] { ui.ReturnFormerUI(); });
  Glyph(back, "icon", {0, 0}, 64, "◀", theme::Ink());
}

}  // namespace scene
