/*
 * Builds the buttons and bars of the kit from its primitives, and wires entry slots that already
 * exist in the scene tree. Sizes inside a control are derived from its height, so one look serves
 * buttons of many sizes. Handlers are moved into the nodes, so whatever they capture must live as
 * long as the button can be tapped.
 */
#include "boosters/Purchase.h"
#include "scene/Game.h"
#include "scene/Theme.h"
#include "scene/kit/SceneKit.h"

using platform::Node;

namespace scene {

namespace {

// The radius is cut to a whole number: a height of 75 gives "round:37".
std::string Radius(float r) { return "round:" + std::to_string(static_cast<int>(r)); }

}  // namespace

Node* IconButton(Game& game, Node* parent, const std::string& name, platform::Vec2 pos, platform::Vec2 size,
                 platform::Color color, const std::string& glyph, const Caption& caption, std::function<void()> onClick,
                 const IconButtonLook& look) {
  Node* button = ButtonNode(parent, name, pos, size, Radius(size.y / 2), color, std::move(onClick));
  // With kPanelButton a 460 × 120 button puts a 60-unit icon at x = -170, and a caption box 316
  // wide centred at 36, so it starts at -122, clear of the icon's right edge at -140.
  Glyph(button, "icon", {-size.x / 2 + size.y * look.iconInset, 0}, size.y * 0.5f, glyph, theme::White());
  const platform::Vec2 at{size.y * 0.3f, 0};
  const platform::Vec2 box{size.x - size.y * look.captionCut, size.y * look.captionHeight};
  const float font = look.fixedFont > 0 ? look.fixedFont : size.y * (caption.localized ? look.keyFont : look.textFont);
  Node* label = caption.localized ? LocalizedText(game, button, "label", at, box, caption.text, font, theme::White())
                                  : Text(button, "label", at, box, caption.text, font, theme::White());
  label->label()->bold = true;
  return button;
}

Node* VideoButton(Game& game, Node* parent, const std::string& name, platform::Vec2 pos, platform::Vec2 size,
                  const std::string& tag, const std::string& key) {
  // The tag is captured by value, because the caller's string may be gone by the time of the tap.
  return IconButton(game, parent, name, pos, size, theme::Green(), "▶", Key(key),
                    [tag] { ::boosters::RequestVideo(tag); });
}

Node* ProgressBar(Node* parent, const std::string& name, platform::Vec2 pos, platform::Vec2 size, platform::Color fill,
                  platform::Color track) {
  Node* bar = Panel(parent, name, pos, size, Radius(size.y / 2), track);
  bar->image()->raycastTarget = false;
  // Being 12 smaller each way leaves a margin of 6 all round, and a radius 6 smaller keeps the two
  // curves parallel.
  Node* part = Panel(bar, "fill", {0, 0}, {size.x - 12, size.y - 12}, Radius(size.y / 2 - 6), fill);
  part->image()->raycastTarget = false;
  part->image()->fill = platform::Image::Fill::Horizontal;
  part->image()->fillAmount = 0;
  bar->AddSlider().onValueChanged = [part](float v) { part->image()->fillAmount = v; };
  return bar;
}

Node* RewardEffect(Node* parent, const std::string& name, platform::Vec2 size, platform::Color color) {
  Node* n = Box(parent, name, {0, 0}, size);
  n->AddParticle("shine", color);
  return n;
}

// Replaces any handler the slot had, and adds a button first where there is none, so it also works
// on a bare node.
Node* WireSlot(Game& game, const std::string& path, std::function<void()> onClick) {
  Node* slot = game.Find(path);
  if (!slot) return nullptr;
  if (!slot->button()) slot->AddButton();
  slot->button()->onClick = std::move(onClick);
  if (slot->image()) slot->image()->raycastTarget = true;
  slot->SetActive(true);
  return slot;
}

}  // namespace scene
