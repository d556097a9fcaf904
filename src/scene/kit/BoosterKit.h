#pragma once
#include <functional>
#include <string>

#include "platform/Node.h"

class Game;
class UIManager;

// The look the booster screens and panels share with the main screen: the dark top bar,
// cream cards, round buttons with an icon and a caption.
namespace scene::boosters {

// A full screen of the stack: opaque backdrop, top bar with the title and a back button that
// returns to the screen before. Returns the area below the bar.
platform::Node* ScreenFrame(Game& game, platform::Node& screen, UIManager& ui, const std::string& titleKey,
                            const std::string& glyph);
// A counter chip in the top bar of a screen frame (icon and value); returns the value label.
platform::Node* BarChip(platform::Node* screen, const std::string& name, float x, const std::string& glyph,
                        platform::Color iconColor);
// A modal panel over the current screen: dimmer, card with a ribbon title and a close button.
// Returns the card; the panel (card's parent) starts hidden.
platform::Node* ModalCard(Game& game, platform::Node& root, const std::string& name, platform::Vec2 cardSize,
                          const std::string& titleKey, std::function<void()> onClose);
// A wide button with an icon and a plain caption (prices, counts).
platform::Node* IconButton(platform::Node* parent, const std::string& name, platform::Vec2 pos, platform::Vec2 size,
                           platform::Color color, const std::string& glyph, const std::string& caption,
                           std::function<void()> onClick);
// A wide button with an icon and a caption from the language file.
platform::Node* KeyButton(Game& game, platform::Node* parent, const std::string& name, platform::Vec2 pos,
                          platform::Vec2 size, platform::Color color, const std::string& glyph, const std::string& key,
                          std::function<void()> onClick);
// A rewarded-video button: announces the tag to the video dispatch and asks for a video.
platform::Node* VideoButton(Game& game, platform::Node* parent, const std::string& name, platform::Vec2 pos,
                            platform::Vec2 size, const std::string& tag, const std::string& key);
// A bar slider from 0 to 1 whose fill follows its value.
platform::Node* BarSlider(platform::Node* parent, const std::string& name, platform::Vec2 pos, platform::Vec2 size,
                          platform::Color track, platform::Color fill);
// A burst effect for rewards, over its parent.
platform::Node* RewardEffect(platform::Node* parent, const std::string& name, platform::Vec2 size,
                             platform::Color color);
// Wires a hidden entry slot of the main screen (looked up once, here) and shows it.
void WireSlot(Game& game, const std::string& path, std::function<void()> onClick);

}  // namespace scene::boosters
