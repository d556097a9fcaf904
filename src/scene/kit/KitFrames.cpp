/*
 * Assembles the larger frames from the kit's primitives: full screens with a top bar, map-coloured
 * backdrops and headers, and cards over a dimmer. The caller gets back the node it still has to
 * fill or update, such as the body, a label or the card. Parts that depend on the map are built
 * once per map and added to the lists in TipsManager, with map 0's shown at first.
 */
#include "progression/TipsManager.h"
#include "scene/Game.h"
#include "scene/Theme.h"
#include "scene/kit/SceneKit.h"
#include "shell/UIManager.h"

using platform::Node;

namespace scene {

namespace {

constexpr float kBarHeight = 300;

}  // namespace

Node* ScreenFrame(Game& game, Node& screen, UIManager& ui, const std::string& titleKey, const std::string& glyph) {
  // Three times the reference size, so the backdrop still covers a window whose shape differs from
  // 1080 × 1920.
  Node* backdrop = Panel(&screen, "backdrop", {0, 0}, {1080 * 3, 1920 * 3}, "rect", Rgb(0x1d2d48));
  backdrop->image()->raycastTarget = true;  // nothing behind the screen answers taps
  // The top edge of the screen is y = -960, so a bar 300 high is centred at -810 and ends at -660.
  Node* bar = Panel(&screen, "bar", {0, -960 + kBarHeight / 2}, {1080, kBarHeight}, "round:0", theme::Bar(0));
  bar->image()->raycastTarget = false;
  Glyph(bar, "icon", {-250, -48}, 86, glyph, theme::Gold());
  Node* title = LocalizedText(game, bar, "title", {40, -48}, {520, 100}, titleKey, 64, theme::White());
  title->label()->bold = true;
  // The button hangs on the screen, not the bar, yet lines up with the title: -960 + 102 and -810
  // - 48 are both -858. It holds ui by reference, so ui must outlive it.
  Node* back = ButtonNode(&screen, "back", {-440, -960 + 102}, {140, 120}, "round:40", Rgb(0xffffff, 0.16f),
                          [&ui] { ui.ReturnFormerUI(); });
  Glyph(back, "icon", {0, 0}, 70, "◀", theme::White());
  // Centred at 150 and 1620 high, the body runs from -660, where the bar ends, to the bottom edge
  // at 960.
  return Box(&screen, "body", {0, kBarHeight / 2}, {1080, 1920 - kBarHeight});
}

// The chip is placed from the screen's centre, so pass the screen and not its bar. At y = -732 it
// sits in the lower part of the bar, under the title. The label takes the plain name and the chip
// the name with "Chip" added, so the two can be looked up apart.
Node* BarChip(Node* screen, const std::string& name, float x, const std::string& glyph, platform::Color iconColor) {
  Node* chip = Panel(screen, name + "Chip", {x, -960 + 228}, {300, 74}, "round:37", Rgb(0x000000, 0.28f));
  chip->image()->raycastTarget = false;
  Glyph(chip, "icon", {-110, 0}, 58, glyph, iconColor);
  return Text(chip, name, {30, 0}, {220, 66}, "0", 42, theme::White(), platform::TextAlign::Left);
}

void ScreenBackdrop(Node* screen, TipsManager& tips) {
  for (int t = 0; t < 2; ++t) {
    Node* bg = Panel(screen, "background" + std::to_string(t), {0, 0}, {1080, 1920}, "bg:" + std::to_string(t),
                     theme::White());
    // Both pictures fill the same place, so only one may be active at a time.
    bg->SetActive(t == 0);
    (t == 0 ? tips.Theme0Btn : tips.Theme1Btn).push_back(bg);
  }
  // The veil swallows taps, so nothing of the scenery answers through the screen.
  Panel(screen, "veil", {0, 0}, {1080 * 3, 1920 * 3}, "rect", Rgb(0x000000, 0.38f));
}

Node* ScreenHeader(Game& game, Node* screen, TipsManager& tips, const std::string& titleKey,
                   std::function<void()> onBack) {
  Node* header = Box(screen, "header", {0, -960 + 110}, {1080, 220});
  for (int t = 0; t < 2; ++t) {
    Node* bar = Panel(header, "bar" + std::to_string(t), {0, 0}, {1080, 220}, "round:0", theme::Bar(t));
    bar->image()->raycastTarget = false;
    bar->SetActive(t == 0);
    (t == 0 ? tips.Theme0Btn : tips.Theme1Btn).push_back(bar);
  }
  Node* title = LocalizedText(game, header, "title", {0, 20}, {700, 110}, titleKey, 64, theme::White());
  title->label()->bold = true;
  Node* back = ButtonNode(header, "back", {-440, 20}, {130, 130}, "circle", Rgb(0xffffff, 0.18f), std::move(onBack));
  Glyph(back, "icon", {0, 0}, 70, "◀", theme::White());
  return title;
}

// Offsets are measured from the card's top edge, which is negative because y points down. For an
// 800 × 900 card with kRewardCard, top is -450, the ribbon's centre -430 and the close button's
// centre (360, -410).
Card BuildCard(Game& game, Node* screen, const CardLook& look, platform::Vec2 size, const std::string& titleKey,
               std::function<void()> onClose) {
  Dimmer(screen, look.dimmer);
  Card out;
  out.card = Panel(screen, "card", {0, look.cardY}, size, "round:48", theme::Card());
  const float top = -size.y / 2;
  const float ribbonY = top + look.ribbonDown;
  Node* ribbon = Panel(out.card, "ribbon", {0, ribbonY}, look.ribbon,
                       "round:" + std::to_string(static_cast<int>(look.ribbon.y / 2)), theme::Gold());
  ribbon->image()->raycastTarget = look.ribbonCatches;
  // Either parent puts the title's centre on the ribbon's centre; what differs is the node it must
  // be looked up under.
  Node* title =
      look.titleOnRibbon
          ? LocalizedText(game, ribbon, "title", {0, 0}, look.title, titleKey, look.titleFont, theme::Ink())
          : LocalizedText(game, out.card, "title", {0, ribbonY}, look.title, titleKey, look.titleFont, theme::Ink());
  title->label()->bold = true;
  // Without a close button onClose is dropped and out.close stays null, so callers must check it
  // for such a look.
  if (look.close <= 0) return out;
  out.close = ButtonNode(out.card, "close", {size.x / 2 - look.closeIn.x, top + look.closeIn.y},
                         {look.close, look.close}, "circle", theme::Red(), std::move(onClose));
  Glyph(out.close, "icon", {0, 0}, look.closeIcon, "✖", theme::White());
  return out;
}

Node* ModalCard(Game& game, Node& root, const std::string& name, platform::Vec2 cardSize, const std::string& titleKey,
                std::function<void()> onClose) {
  Node* panel = Box(&root, name, {0, 0}, {1080, 1920});
  panel->SetActive(false);
  Node* card = BuildCard(game, panel, kPanelCard, cardSize, titleKey, std::move(onClose)).card;
  // The dimmer is found by the name Dimmer gives it. Its empty handler takes taps beside the card
  // without closing it.
  panel->FindChild("dimmer")->AddButton([] {});
  return card;
}

}  // namespace scene
