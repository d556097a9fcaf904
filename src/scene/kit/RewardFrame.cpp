/*
 * Builds the card, icon button and entry wiring for reward screens, with fixed measures where the
 * look is shared. BuildRewardCard adds its dimmer and card straight to the screen it is given and
 * returns the nodes the caller goes on to fill.
 */
#include "scene/kit/RewardFrame.h"

#include "scene/Game.h"
#include "scene/Theme.h"
#include "scene/kit/SceneKit.h"

namespace scene {

using platform::Node;

RewardCard BuildRewardCard(Game& game, Node* screen, const std::string& titleKey, platform::Vec2 size,
                           std::function<void()> onClose) {
  Dimmer(screen, 0.6f);
  RewardCard out;
  out.card = Panel(screen, "card", {0, 0}, size, "round:48", theme::Card());
  // With y pointing down the top edge is negative: a card 1000 high has it at -500. The ribbon,
  // centred at -480 and 130 high, then rises 45 above the card.
  const float top = -size.y / 2;
  Panel(out.card, "ribbon", {0, top + 20}, {620, 130}, "round:65", theme::Gold());
  LocalizedText(game, out.card, "title", {0, top + 20}, {560, 100}, titleKey, 58, theme::Ink())->label()->bold = true;
  out.close = ButtonNode(out.card, "close", {size.x / 2 - 40, top + 40}, {110, 110}, "circle", theme::Red(),
                         std::move(onClose));
  Glyph(out.close, "icon", {0, 0}, 56, "✖", theme::White());
  return out;
}

Node* IconButton(Game& game, Node* parent, std::string name, platform::Vec2 pos, platform::Vec2 size,
                 platform::Color color, const std::string& glyph, const std::string& text, bool localized,
                 std::function<void()> onClick) {
  Node* b = ButtonNode(parent, std::move(name), pos, size, "round:" + std::to_string(static_cast<int>(size.y / 2)),
                       color, std::move(onClick));
  // For a 400 × 100 button the icon is centred at -145 and ends at -120, and the label's box runs
  // from -115 to 175, so they do not overlap.
  const float iconX = -size.x / 2 + size.y * 0.55f;
  Glyph(b, "icon", {iconX, 0}, size.y * 0.5f, glyph, theme::White());
  const platform::Vec2 labelPos{size.y * 0.3f, 0};
  const platform::Vec2 labelSize{size.x - size.y * 1.1f, size.y * 0.7f};
  if (localized) {
    LocalizedText(game, b, "label", labelPos, labelSize, text, 42, theme::White());
  } else {
    Text(b, "label", labelPos, labelSize, text, 42, theme::White());
  }
  // Both branches name their node "label", which lets one lookup serve either.
  b->FindChild("label")->label()->bold = true;
  return b;
}

// Unlike WireSlot, this needs a slot that already has a button; otherwise it returns null and
// leaves the slot as it was.
Node* WireEntrySlot(Game& game, const char* path, std::function<void()> onClick) {
  Node* slot = game.Find(path);
  if (!slot || !slot->button()) return nullptr;
  slot->button()->onClick = std::move(onClick);
  slot->SetActive(true);
  return slot;
}

}  // namespace scene
