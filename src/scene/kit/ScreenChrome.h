#pragma once
#include <functional>
#include <string>

#include "platform/Node.h"

class Game;
class TipsManager;

// The frame every full screen of this game shares: the current map's scenery under a veil,
// and a header bar in the map's colours with the screen's title and a way back.
namespace scene {

// Both maps' scenery, each shown while its map is the current one.
void ScreenBackdrop(platform::Node* screen, TipsManager& tips);
// The header bar: title (returned) and a back button at its left that calls onBack.
platform::Node* ScreenHeader(Game& game, platform::Node* screen, TipsManager& tips, const std::string& titleKey,
                             std::function<void()> onBack);
// A horizontal progress bar driven by a slider on the returned node.
platform::Node* ProgressBar(platform::Node* parent, const std::string& name, platform::Vec2 pos, platform::Vec2 size,
                            platform::Color fill);

}  // namespace scene
