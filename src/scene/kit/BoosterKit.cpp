/*
 * Builds the shared parts of booster screens: full-screen frames, modal cards, buttons, sliders
 * and reward effects. Coordinates are relative to the parent's centre with y growing downwards, on
 * a canvas of 1080 by 1920, so the top edge is at -960. The builders return the node a caller goes
 * on to fill or update, which is not always the outermost one they made. ButtonShell and the two
 * caption helpers keep the different button kinds in one layout.
 */
#include "scene/kit/BoosterKit.h"

#include "boosters/Purchase.h"
#include "scene/Game.h"
#include "scene/Theme.h"
#include "scene/kit/SceneKit.h"
#include "shell/UIManager.h"

using platform::Node;

namespace scene::boosters {

namespace {

// ScreenFrame places both the bar and the body from this height, so the two always meet.
constexpr float kBarHeight = 300;

}  // namespace

Node* ScreenFrame(Game& game, Node& screen, UIManager& ui, const std::string& titleKey, const std::string& glyph) {
  // Three times the canvas in each direction, so the backdrop still covers the edges when the
  // visible area is larger than 1080 by 1920.
  Node* backdrop = Panel(&screen, "backdrop", {0, 0}, {1080 * 3, 1920 * 3}, "rect", Rgb(0x1d2d48));
  backdrop->image()->raycastTarget = true;  // nothing behind the screen answers taps
  Node* bar = Panel(&screen, "bar", {0, -960 + kBarHeight / 2}, {1080, kBarHeight}, "round:0", theme::Bar(0));
  bar->image()->raycastTarget = false;
  Glyph(bar, "icon", {-250, -48}, 86, glyph, theme::Gold());
  Node* title = LocalizedText(game, bar, "title", {40, -48}, {520, 100}, titleKey, 64, theme::White());
  title->label()->bold = true;
  Node* back = ButtonNode(&screen, "back", {-440, -960 + 102}, {140, 120}, "round:40", Rgb(0xffffff, 0.16f),
                          [&ui] { ui.ReturnFormerUI(); });
  Glyph(back, "icon", {0, 0}, 70, "◀", theme::White());
  // With a bar of 300 the body is 1620 high and centred at 150, so it runs from -660, the bar's
  // lower edge, to 960, the bottom of the canvas.
  return Box(&screen, "body", {0, kBarHeight / 2}, {1080, 1920 - kBarHeight});
}

// The chip is named with "Chip" appended and the label inside has the plain name, giving the path
// name + "Chip/" + name. At y -732 it lies in the lower part of ScreenFrame's bar, though its
// parent is the screen.
Node* BarChip(Node* screen, const std::string& name, float x, const std::string& glyph, platform::Color iconColor) {
  Node* chip = Panel(screen, name + "Chip", {x, -960 + 228}, {300, 74}, "round:37", Rgb(0x000000, 0.28f));
  chip->image()->raycastTarget = false;
  Glyph(chip, "icon", {-110, 0}, 58, glyph, iconColor);
  return Text(chip, name, {30, 0}, {220, 66}, "0", 42, theme::White(), platform::TextAlign::Left);
}

Node* ModalCard(Game& game, Node& root, const std::string& name, platform::Vec2 cardSize, const std::string& titleKey,
                std::function<void()> onClose) {
  Node* panel = Box(&root, name, {0, 0}, {1080, 1920});
  panel->SetActive(false);
  // The empty handler makes the dimmer take taps outside the card, so they neither reach the
  // screen below nor close the panel.
  Dimmer(panel, 0.6f)->AddButton([] {});
  Node* card = Panel(panel, "card", {0, -20}, cardSize, "round:48", theme::Card());
  // The ribbon's centre is 20 below the card's top edge and its height is 120, so it sticks out 40
  // above the card.
  Node* ribbon = Panel(card, "ribbon", {0, -cardSize.y / 2 + 20}, {640, 120}, "round:60", theme::Gold());
  ribbon->image()->raycastTarget = false;
  LocalizedText(game, ribbon, "title", {0, 0}, {600, 96}, titleKey, 54, theme::Ink())->label()->bold = true;
  Node* close = ButtonNode(card, "close", {cardSize.x / 2 - 50, -cardSize.y / 2 + 50}, {96, 96}, "circle", theme::Red(),
                           std::move(onClose));
  Glyph(close, "icon", {0, 0}, 50, "✖", theme::White());
  return card;
}

namespace {

// The button and its icon; the caption is the caller's.
Node* ButtonShell(Node* parent, const std::string& name, platform::Vec2 pos, platform::Vec2 size, platform::Color color,
                  const std::string& glyph, std::function<void()> onClick) {
  // A corner radius of half the height gives round ends: a button 140 high gets "round:70".
  Node* button = ButtonNode(parent, name, pos, size, "round:" + std::to_string(static_cast<int>(size.y / 2)), color,
                            std::move(onClick));
  // For a 420 by 140 button the icon is 70 wide and centred at -140, so it spans -175 to -105 and
  // leaves half its width free at the left.
  const float icon = size.y * 0.5f;
  Glyph(button, "icon", {-size.x / 2 + icon, 0}, icon, glyph, theme::White());
  return button;
}

// For the same 420 by 140 button the caption is centred at 42 and 252 wide, spanning -84 to 168,
// clear of the icon. The width must exceed 1.2 times the height, or no room is left for text.
platform::Vec2 CaptionPos(platform::Vec2 size) { return {size.y * 0.3f, 0}; }
platform::Vec2 CaptionSize(platform::Vec2 size) { return {size.x - size.y * 1.2f, size.y * 0.8f}; }

}  // namespace

Node* IconButton(Node* parent, const std::string& name, platform::Vec2 pos, platform::Vec2 size, platform::Color color,
                 const std::string& glyph, const std::string& caption, std::function<void()> onClick) {
  Node* button = ButtonShell(parent, name, pos, size, color, glyph, std::move(onClick));
  Text(button, "label", CaptionPos(size), CaptionSize(size), caption, size.y * 0.38f, theme::White())->label()->bold =
      true;
  return button;
}

// The caption is a language key and is set slightly smaller than IconButton's plain text, 0.34 of
// the height against 0.38.
Node* KeyButton(Game& game, Node* parent, const std::string& name, platform::Vec2 pos, platform::Vec2 size,
                platform::Color color, const std::string& glyph, const std::string& key,
                std::function<void()> onClick) {
  Node* button = ButtonShell(parent, name, pos, size, color, glyph, std::move(onClick));
  LocalizedText(game, button, "label", CaptionPos(size), CaptionSize(size), key, size.y * 0.34f, theme::White())
      ->label()
      ->bold = true;
  return button;
}

Node* VideoButton(Game& game, Node* parent, const std::string& name, platform::Vec2 pos, platform::Vec2 size,
                  const std::string& tag, const std::string& key) {
  // The tag is copied into the handler, so the caller's string may go away. The leading :: is
  // needed because inside this namespace "boosters" would mean scene::boosters.
  return KeyButton(game, parent, name, pos, size, theme::Green(), "▶", key, [tag] { ::boosters::RequestVideo(tag); });
}

Node* BarSlider(Node* parent, const std::string& name, platform::Vec2 pos, platform::Vec2 size, platform::Color track,
                platform::Color fill) {
  Node* bar = Panel(parent, name, pos, size, "round:" + std::to_string(static_cast<int>(size.y / 2)), track);
  bar->image()->raycastTarget = false;
  // The fill is inset by 6 on each side and its radius is 6 smaller, which keeps the curves
  // parallel: a track 40 high has radius 20, its fill is 28 high with radius 14.
  Node* part = Panel(bar, "fill", {0, 0}, {size.x - 12, size.y - 12},
                     "round:" + std::to_string(static_cast<int>(size.y / 2 - 6)), fill);
  part->image()->raycastTarget = false;
  part->image()->fill = platform::Image::Fill::Horizontal;
  part->image()->fillAmount = 0;
  // The fill moves only through this callback and starts at 0. The value is used unscaled as the
  // filled fraction, so the slider's range has to stay 0 to 1.
  bar->AddSlider().onValueChanged = [part](float v) { part->image()->fillAmount = v; };
  return bar;
}

Node* RewardEffect(Node* parent, const std::string& name, platform::Vec2 size, platform::Color color) {
  Node* n = Box(parent, name, {0, 0}, size);
  n->AddParticle("shine", color);
  return n;
}

// A path that is not found is ignored, so a main screen without that slot still works. Calling it
// again for the same slot replaces the earlier action.
void WireSlot(Game& game, const std::string& path, std::function<void()> onClick) {
  Node* slot = game.Find(path);
  if (!slot) return;
  // An existing button is kept and only its action changes. The image must then accept raycasts,
  // as a decorative slot may have had them turned off.
  if (!slot->button()) slot->AddButton();
  slot->button()->onClick = std::move(onClick);
  if (slot->image()) slot->image()->raycastTarget = true;
  slot->SetActive(true);
}

}  // namespace scene::boosters
