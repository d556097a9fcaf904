/*
 * Holds the primitives the other builders are made of, layered on one another: Box places a node,
 * Panel adds an image to it, and ButtonNode, Glyph, HintDot and Dimmer build on Panel, as
 * LocalizedText does on Text. The returned pointer is for further set-up, as the node already
 * hangs under its parent. The parent is used unchecked, so it must not be null.
 */
#include "scene/kit/SceneKit.h"

#include "scene/Game.h"
#include "shell/LocalizationText.h"

namespace scene {

// Takes 0xRRGGBB and scales each byte to 0..1: 0x1d2d48 gives 29, 45 and 72 over 255, about 0.11,
// 0.18 and 0.28. Bits above the lowest 24 are ignored.
platform::Color Rgb(unsigned hex, float alpha) {
  return {((hex >> 16) & 0xff) / 255.f, ((hex >> 8) & 0xff) / 255.f, (hex & 0xff) / 255.f, alpha};
}

platform::Node* Box(platform::Node* parent, std::string_view name, platform::Vec2 pos, platform::Vec2 size) {
  platform::Node* n = parent->AddChild(name);
  n->position = pos;
  n->size = size;
  return n;
}

platform::Node* Panel(platform::Node* parent, std::string_view name, platform::Vec2 pos, platform::Vec2 size,
                      std::string sprite, platform::Color color) {
  platform::Node* n = Box(parent, name, pos, size);
  n->AddImage(std::move(sprite), color);
  return n;
}

platform::Node* Text(platform::Node* parent, std::string_view name, platform::Vec2 pos, platform::Vec2 size,
                     std::string text, float fontSize, platform::Color color, platform::TextAlign align) {
  platform::Node* n = Box(parent, name, pos, size);
  n->AddLabel(std::move(text), fontSize, color).align = align;
  return n;
}

platform::Node* LocalizedText(Game& game, platform::Node* parent, std::string_view name, platform::Vec2 pos,
                              platform::Vec2 size, std::string key, float fontSize, platform::Color color,
                              platform::TextAlign align) {
  // The label starts empty; its text comes from the LocalizationText created next, which is given
  // the node and the key.
  platform::Node* n = Text(parent, name, pos, size, {}, fontSize, color, align);
  game.AddManager<LocalizationText>(n, std::move(key));
  return n;
}

platform::Node* ButtonNode(platform::Node* parent, std::string_view name, platform::Vec2 pos, platform::Vec2 size,
                           std::string sprite, platform::Color color, std::function<void()> onClick) {
  platform::Node* n = Panel(parent, name, pos, size, std::move(sprite), color);
  n->AddButton(std::move(onClick));
  return n;
}

platform::Node* Glyph(platform::Node* parent, std::string_view name, platform::Vec2 pos, float size,
                      const std::string& glyph, platform::Color color) {
  platform::Node* n = Panel(parent, name, pos, {size, size}, "glyph:" + glyph, color);
  // Glyphs often lie on buttons, and one that caught taps would keep them from the button.
  n->image()->raycastTarget = false;
  return n;
}

// The place is worked out once from the parent's size, so that must be set beforehand, and a later
// resize does not move the dot. On a 200 × 160 parent it is centred at (86, -66) and sticks out 3
// past both edges.
platform::Node* HintDot(platform::Node* parent, std::string_view name) {
  platform::Node* n =
      Panel(parent, name, {parent->size.x / 2 - 14, -parent->size.y / 2 + 14}, {34, 34}, "circle", Rgb(0xff3b30));
  n->image()->raycastTarget = false;
  n->SetActive(false);
  return n;
}

platform::Node* Dimmer(platform::Node* parent, float alpha) {
  return Panel(parent, "dimmer", {0, 0}, {1080 * 3, 1920 * 3}, "rect", {0, 0, 0, alpha});
}

}  // namespace scene
