#pragma once
#include <functional>
#include <string>

#include "platform/Node.h"

class Game;

// The frame the reward screens share: a dimmer over the main screen, a card with a gold
// ribbon title and a round close button in its top-right corner.
namespace scene {

struct RewardCard {
  platform::Node* card = nullptr;
  platform::Node* close = nullptr;
};

RewardCard BuildRewardCard(Game& game, platform::Node* screen, const std::string& titleKey, platform::Vec2 size,
                           std::function<void()> onClose);
// A wide rounded button with an icon glyph and a label (a language key, or plain text when
// `localized` is false); returns the button.
platform::Node* IconButton(Game& game, platform::Node* parent, std::string name, platform::Vec2 pos,
                           platform::Vec2 size, platform::Color color, const std::string& glyph,
                           const std::string& text, bool localized, std::function<void()> onClick);
// Wires a main-screen entry slot: its tap, shown from now on.
platform::Node* WireEntrySlot(Game& game, const char* path, std::function<void()> onClick);

}  // namespace scene
