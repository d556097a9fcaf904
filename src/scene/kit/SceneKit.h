#pragma once
#include <functional>
#include <string>

#include "platform/Node.h"

class Game;

// Small helpers the screen builders share: nodes in reference units (1080 × 1920, y down,
// positions are centre offsets from the parent's centre).
namespace scene {

platform::Color Rgb(unsigned hex, float alpha = 1);

platform::Node* Box(platform::Node* parent, std::string name, platform::Vec2 pos, platform::Vec2 size);
platform::Node* Panel(platform::Node* parent, std::string name, platform::Vec2 pos, platform::Vec2 size,
                      std::string sprite, platform::Color color);
platform::Node* Text(platform::Node* parent, std::string name, platform::Vec2 pos, platform::Vec2 size,
                     std::string text, float fontSize, platform::Color color,
                     platform::TextAlign align = platform::TextAlign::Center);
// A label filled from its language key on creation.
platform::Node* LocalizedText(Game& game, platform::Node* parent, std::string name, platform::Vec2 pos,
                              platform::Vec2 size, std::string key, float fontSize, platform::Color color,
                              platform::TextAlign align = platform::TextAlign::Center);
platform::Node* ButtonNode(platform::Node* parent, std::string name, platform::Vec2 pos, platform::Vec2 size,
                           std::string sprite, platform::Color color, std::function<void()> onClick);
platform::Node* Glyph(platform::Node* parent, std::string name, platform::Vec2 pos, float size,
                      const std::string& glyph, platform::Color color);
// A small red dot in the top-right corner of its parent, hidden at first.
platform::Node* HintDot(platform::Node* parent, std::string name);
// A full-screen dimmer that swallows clicks, for modal panels.
platform::Node* Dimmer(platform::Node* parent, float alpha = 0.55f);

}  // namespace scene
